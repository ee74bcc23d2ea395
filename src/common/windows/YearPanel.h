#pragma once
// The start page of a yearly area: the operator types a year of four digits
// and presses "Apri"; the area's archive is then the program folder + the year
// + the area's extension. A yearly editor's window holds two pages, this one
// and the work page behind it; the start page is in front each time the area
// is shown and gives way to the work page once a year is accepted. A menu or a
// search places the panel as a year entry of its own page instead.

#include "common/widgets/FieldKit.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLayout;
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
    QString extension; // ".car"
    // The window's caption on the start page; once a year is open, " anno "
    // and the year follow it. Not used by an entry (no work page).
    QString caption;
    QString prompt = QStringLiteral("Indicare l'anno solare e premere Apri."); // lblApri
    // When set, the prompt and the year entry stand in a titled box, under
    // this white caption.
    QString boxCaption;
    // The help and exit images; without a handler the image is not shown.
    std::function<void()> help;
    std::function<void()> exit;
    // The year is accepted: lblFile is set and, with a work page, the
    // caption too and the work page is in front.
    std::function<void(const QString &year)> accepted;
};

// A titled box of a start page: a white caption `captionName` over the
// content, on a slate-blue band.
QWidget *startBox(QWidget *parent, const char *captionName, const QString &caption, QLayout *content);
// A white bold label of a start page's box.
QLabel *startLabel(QWidget *parent, const char *name, const QString &text);

class YearPanel : public QWidget
{
    Q_OBJECT
public:
    // Lays out both pages on `window`, which has no layout yet; the work page
    // starts hidden.
    YearPanel(QWidget *window, QWidget *workPage, YearPanelSetup setup);
    // A year entry that its owner places: accepting a year changes neither
    // the caption nor what is shown; only `accepted` runs.
    YearPanel(QWidget *parent, YearPanelSetup setup);

    // The panel in front, with this year in txtAnno and the focus on it; with
    // a work page, the window's caption without a year.
    void start();
    // The start page in front and the work page hidden, as the next showing
    // finds them.
    void toFront();
    void btnApriClick();
    void txtAnnoKeyDown(KeyPress &k);
    // An area's own part of the page, between the year entry and the help
    // and exit images.
    void addBelow(QWidget *content);
    // The open year's archive: lblFile trimmed.
    QString archivePath() const;

    QLineEdit *txtAnno;
    QPushButton *btnApri;
    QLabel *lblApri;
    Picture *imgGuida;
    Picture *imgEsci;
    QLabel *lblFile; // the open year's archive (hidden)

private:
    YearPanelSetup m_setup;
    QWidget *m_workPage = nullptr;
    QVBoxLayout *m_below;
};

} // namespace nx
