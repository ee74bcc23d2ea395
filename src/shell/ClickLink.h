#pragma once
// The web and mail links of the help, about and credits windows: underlined
// dark blue text, orange while the pointer is pressed on the link or on its
// icon; a click turns it dark blue again and opens the target.

#include <QColor>
#include <QObject>
#include <functional>

class QLabel;
class QWidget;

namespace nx {

inline QColor linkColour() { return QColor(0, 0, 139); }
inline QColor linkPressedColour() { return QColor(255, 165, 0); }

// An underlined link label that takes no focus.
QLabel *makeLinkLabel(QWidget *parent, const char *name, const QString &text);

class ClickLink : public QObject
{
public:
    // The link and its icon share the three handlers.
    ClickLink(QLabel *link, QWidget *icon, std::function<void()> open);

    void press();
    void release();
    void click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColour(const QColor &c);

    QLabel *m_link;
    QWidget *m_icon;
    std::function<void()> m_open;
};

} // namespace nx
