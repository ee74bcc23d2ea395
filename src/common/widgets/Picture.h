#pragma once
// A picture drawn by the program itself. It is rendered the first time it is
// painted, not when its window is created, so creating windows stays cheap.
// A clickable picture takes no focus: the keyboard never lands on it.

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace nx {

// Draws the picture into the rectangle; text is the picture's own caption
// (tile captions, titles), empty for plain icons.
using PictureArt = void (*)(QPainter &p, const QRectF &r, const QString &text);

class Picture : public QWidget
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const char *name, PictureArt art, QSize preferred, const QString &text = {});

    const QString &text() const { return m_text; }
    PictureArt art() const { return m_art; }
    bool isRendered() const { return !m_cache.isNull(); }
    void setClickable(bool on);
    bool isClickable() const { return m_clickable; }
    // Whether the picture is drawn highlighted under the pointer.
    bool isHighlighted() const { return m_hover; }

    QSize sizeHint() const override { return m_preferred; }

Q_SIGNALS:
    // A left press and release over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void render();
    void setHover(bool on);

    PictureArt m_art;
    QSize m_preferred;
    QString m_text;
    QPixmap m_cache;
    bool m_clickable = false;
    bool m_hover = false;
    bool m_pressed = false;
};

// Makes the picture clickable and runs the window's handler on a click.
template <typename W>
void onClick(Picture *pic, W *w, void (W::*handler)())
{
    pic->setClickable(true);
    QObject::connect(pic, &Picture::clicked, w, handler);
}

} // namespace nx
