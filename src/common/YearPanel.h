#pragma once
// The start panel of a yearly area: the operator types a year of four digits
// and presses "Apri"; the area's archive is then the program folder + the year
// + the area's extension. The panel is shown each time the area is shown and
// hides itself once a year is accepted.

#include "common/FieldKit.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace nx {

class Picture;

extern const QString kYearWarning; // "Attenzione: indicare l'anno solare utilizzando quattro cifre."

// Exactly four characters "0" to "9". Tested on the text, since a pasted
// text never met the key filter.
bool isYearText(const QString &text);

struct YearPanelSetup
{
    QString extension;     // ".car"
    QString captionPrefix; // the window's caption once a year is open, before the year; empty: kept
    QString prompt;        // lblApri
    // The help and exit images; without a handler the image is not shown.
    std::function<void()> help;
    std::function<void()> exit;
    // The year is accepted: lblFile and the caption are set, the panel is
    // hidden; the area shows its work panel.
    std::function<void(const QString &year)> accepted;
    // The year entry of a menu, which hands the year to another window:
    // neither the caption nor the panel change, only `accepted` runs.
    bool menuEntry = false;
};

class YearPanel : public QWidget
{
    Q_OBJECT
public:
    YearPanel(QWidget *window, YearPanelSetup setup);

    // The panel in front with this year in txtAnno and the focus on it.
    void start();
    void btnApriClick();
    void txtAnnoKeyDown(KeyPress &k);
    // An area's own part of the panel: above the year prompt or between the
    // year entry and the help and exit images.
    void addAbove(QWidget *content);
    void addBelow(QWidget *content);

    QLineEdit *txtAnno;
    QPushButton *btnApri;
    QLabel *lblApri;
    Picture *imgGuida;
    Picture *imgEsci;
    QLabel *lblFile; // the open year's archive (hidden)

private:
    YearPanelSetup m_setup;
    QVBoxLayout *m_above;
    QVBoxLayout *m_below;
};

} // namespace nx
