/*
 * Asks for a calendar year and turns it into the path of that year's archive. start() offers the
 * current year, Enter moves the focus to btnApri, and btnApriClick checks the text, stores the
 * path in lblFile and calls the accepted handler. archivePath() reads that label back, so it names
 * an archive only once a year has been accepted. m_workPage decides the mode: when set, the panel
 * and the work page take turns in the window; when null, the panel changes neither caption nor
 * pages.
 */
#include "common/windows/YearPanel.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/Picture.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "common/widgets/Window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nx {

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be private to its source file.
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Compares with the plain characters "0" to "9", so digits of other scripts fail, as do "24" and "
// 202"; "0000" passes, since the range of the year is not tested.
bool isYearText(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

namespace {
const QString kStartText = QStringLiteral("color: white; font-weight: bold;");
} // namespace

QLabel *startLabel(QWidget *parent, const char *name, const QString &text)
{
    QLabel *l = makeLabel(parent, text, name);
    l->setStyleSheet(kStartText);
    return l;
}

// The object name and the style selector must stay equal: "lblInfo05" gives a box named
// "boxlblInfo05", styled by "#boxlblInfo05". Selecting by name keeps the band off the widgets
// inside. The box takes over `content`, which must not belong to another layout yet, and the
// widgets in it become children of the box.
QWidget *startBox(QWidget *parent, const char *captionName, const QString &caption, QLayout *content)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("box") + QLatin1String(captionName));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#box%1 { background: #46608a; border-radius: 8px; }")
                           .arg(QLatin1String(captionName)));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(14, 10, 14, 12);
    column->addWidget(startLabel(box, captionName, caption), 0, Qt::AlignHCenter);
    column->addLayout(content);
    return box;
}

// Delegates first, so m_workPage is still null while the other constructor builds the panel, and
// is set only here. Adding both pages to the root layout makes them children of `window`.
YearPanel::YearPanel(QWidget *window, QWidget *workPage, YearPanelSetup setup)
    : YearPanel(window, std::move(setup))
{
    m_workPage = workPage;
    auto *root = new QVBoxLayout(window);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(this);
    root->addWidget(m_workPage);
    m_workPage->hide();
}

YearPanel::YearPanel(QWidget *parent, YearPanelSetup setup)
    : QWidget(parent)
    , m_setup(std::move(setup))
{
    setObjectName(QStringLiteral("panAvvio"));

    txtAnno = make<QLineEdit>(this, "txtAnno");
    txtAnno->setMaxLength(4);
    setBold(txtAnno, 22);
    txtAnno->setAlignment(Qt::AlignCenter);
    // Room for five digits plus 24 pixels, measured in the edit's current font, so a change of
    // font has to come before this line.
    txtAnno->setFixedWidth(txtAnno->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
    btnApri = makeButton(this, "btnApri", QStringLiteral("Apri"));
    btnApri->setMinimumHeight(txtAnno->sizeHint().height());
    lblApri = makeLabel(this, m_setup.prompt, "lblApri");
    lblApri->setAlignment(Qt::AlignCenter);
    imgGuida = new Picture(this, "imgGuida", art::cmdGuida, QSize(64, 64), QStringLiteral("Guida"));
    imgEsci = new Picture(this, "imgEsci", art::cmdEsci, QSize(64, 64), QStringLiteral("Esci"));
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgEsci->setToolTip(QStringLiteral("Esci"));
    lblFile = makeStateLabel(this, "lblFile");
    // Placeholder until a year is accepted; archivePath() returns it if called before then.
    lblFile->setText(QStringLiteral("FilePath"));

    auto *entry = new QHBoxLayout;
    entry->addStretch();
    entry->addWidget(txtAnno);
    entry->addWidget(btnApri);
    entry->addStretch();
    auto *images = new QHBoxLayout;
    images->addStretch();
    images->addWidget(imgGuida);
    images->addSpacing(24);
    images->addWidget(imgEsci);
    images->addStretch();
    m_below = new QVBoxLayout;
    auto *column = new QVBoxLayout(this);
    // The stretches of 2 here and 3 at the end set the content a little above the middle: of 100
    // spare pixels, 40 go above and 60 below.
    column->addStretch(2);
    if (m_setup.boxCaption.isEmpty()) {
        column->addWidget(lblApri);
        column->addSpacing(12);
        column->addLayout(entry);
    } else {
        // Inside the box the prompt stands on the dark band, so it takes the same white style as
        // the caption.
        lblApri->setStyleSheet(kStartText);
        auto *yearBox = new QVBoxLayout;
        yearBox->addWidget(lblApri);
        yearBox->addSpacing(6);
        yearBox->addLayout(entry);
        auto *centred = new QHBoxLayout;
        centred->addStretch();
        centred->addWidget(startBox(this, "lblInfo05", m_setup.boxCaption, yearBox));
        centred->addStretch();
        column->addLayout(centred);
    }
    column->addSpacing(24);
    column->addLayout(m_below);
    column->addLayout(images);
    column->addStretch(3);

    connect(FieldEvents::of(txtAnno), &FieldEvents::keyDown, this, &YearPanel::txtAnnoKeyDown);
    onClick(btnApri, this, &YearPanel::btnApriClick);
    if (m_setup.help)
        connect(imgGuida, &Picture::clicked, this, [this] { m_setup.help(); });
    else
        imgGuida->hide();
    if (m_setup.exit) {
        connect(imgEsci, &Picture::clicked, this, [this] { m_setup.exit(); });
        // The top-level window is looked up once, here, so the panel must already stand inside its
        // Window when built, or the exit image is not registered with it.
        if (auto *w = qobject_cast<Window *>(window()))
            w->addWayOut(imgEsci);
    } else {
        imgEsci->hide();
    }
    imgGuida->setClickable(true);
    imgEsci->setClickable(true);
}

void YearPanel::addBelow(QWidget *content)
{
    m_below->addWidget(content);
    m_below->addSpacing(24);
}

// Changes only what is visible: the caption, the year typed and lblFile stay as they are until
// start() or btnApriClick() sets them.
void YearPanel::toFront()
{
    if (m_workPage)
        m_workPage->hide();
    show();
    raise();
}

// lblFile is not reset here, so archivePath() keeps naming the year accepted earlier until another
// one is accepted.
void YearPanel::start()
{
    if (m_workPage)
        window()->setWindowTitle(m_setup.caption);
    toFront();
    txtAnno->setText(today().toString(QStringLiteral("yyyy")));
    txtAnno->setFocus();
}

QString YearPanel::archivePath() const
{
    return trim(lblFile->text());
}

void YearPanel::txtAnnoKeyDown(KeyPress &k)
{
    // Enter only moves to "Apri"; a second Enter presses it.
    if (k.key == kKeyReturn) {
        btnApri->setFocus();
        return;
    }
    filterNumberKey(k, false);
}

// A refused text leaves lblFile, the caption and the pages untouched. For an accepted one the path
// and the pages come first and the handler last, so the handler can already call archivePath().
void YearPanel::btnApriClick()
{
    if (!isYearText(txtAnno->text())) {
        warning(window(), kYearWarning);
        txtAnno->setFocus();
        return;
    }
    const QString year = trim(txtAnno->text());
    // The parts are joined with nothing between them, so programFolder() has to end with its
    // separator: "2024" and ".nsc" add "2024.nsc" to it.
    lblFile->setText(programFolder() + year + m_setup.extension);
    if (m_workPage) {
        window()->setWindowTitle(m_setup.caption + QStringLiteral(" anno ") + year);
        hide();
        m_workPage->show();
    }
    if (m_setup.accepted)
        m_setup.accepted(year);
}

} // namespace nx
