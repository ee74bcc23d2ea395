#include "documents/family/DocumentOutputWindow.h"

#include "common/output/CardReport.h"
#include "common/services/Services.h"
#include "dialogs/Logo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace nx {

namespace {

const OutputTexts &textsOf(const DocumentOutput &o, OutputAction a)
{
    switch (a) {
    case OutputAction::Preview: return o.preview;
    case OutputAction::Pdf: return o.pdf;
    case OutputAction::Print: break;
    }
    return o.print;
}

QLabel *line(QWidget *parent, const QString &text, const QString &name)
{
    QLabel *l = makeLabel(parent, text);
    l->setObjectName(name);
    QFont f(reportFontFamily(QStringLiteral("Verdana")));
    f.setPointSize(12);
    l->setFont(f);
    return l;
}

} // namespace

DocumentOutputWindow::DocumentOutputWindow(const DocumentKind &kind, OutputAction action, QWidget *owner)
    : Window(owner)
    , m_kind(kind)
    , m_action(action)
{
    setWindowTitle(textsOf(kind.output, action).caption);
    setFixedFrame();
    setPlacement(Placement::Owner);

    imgLogo = make<PictureBox>(this, "imgLogo");
    imgLogo->hide();
    imgTemp = make<PictureBox>(this, "imgTemp");
    imgTemp->hide();
    imgTemp->setPicture(euroSign());
    imgLogo->setPicture(imgTemp->picture());
}

void DocumentOutputWindow::buildComponents()
{
    const OutputTexts &t = textsOf(m_kind.output, m_action);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panTesto"));
    panel->setStyleSheet(QStringLiteral("#panTesto { background: white; }"));
    lblTitolo = makeLabel(panel, t.title, "lblTitolo");
    QFont title(reportFontFamily(QStringLiteral("Verdana")));
    title.setBold(true);
    title.setPointSize(m_action == OutputAction::Preview ? 18 : 20);
    lblTitolo->setFont(title);
    lblTitolo->setStyleSheet(QStringLiteral("color: #8B4513;"));
    auto *bar = new QFrame(panel);
    bar->setFixedHeight(4);
    bar->setStyleSheet(QStringLiteral("background: #708090;"));

    auto *text = new QVBoxLayout(panel);
    text->setContentsMargins(18, 12, 18, 14);
    text->setSpacing(2);
    text->addWidget(lblTitolo);
    text->addWidget(bar);
    text->addSpacing(8);
    for (int i = 0; i < t.explanation.size(); ++i) {
        m_lblInfo << line(panel, t.explanation[i], QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        text->addWidget(m_lblInfo.back());
    }
    text->addSpacing(10);
    for (int i = 0; i < t.instruction.size(); ++i) {
        m_lblGuida << line(panel, t.instruction[i], QStringLiteral("Label%1").arg(i + 1));
        text->addWidget(m_lblGuida.back());
    }

    btnAnnulla = makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));
    btnStampa = makeButton(this, "btnStampa", t.button);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnStampa);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(14, 14, 14, 12);
    root->setSpacing(12);
    root->addWidget(panel);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    onClick(btnStampa, this, &DocumentOutputWindow::btnStampaClick);
    onClick(btnAnnulla, this, &DocumentOutputWindow::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void DocumentOutputWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x5F, 0x9E, 0xA0));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}

void DocumentOutputWindow::FormShow()
{
    const QImage stored = loadPicture(programFolder() + QStringLiteral("Logo.bmp"));
    imgLogo->setPicture(stored.isNull() ? imgTemp->picture() : stored);
}

QString DocumentOutputWindow::pdfPath() const
{
    return programFolder() + m_kind.output.pdfFile;
}

Report DocumentOutputWindow::prepared() const
{
    return documentReport(m_kind.output, m_action, parentWidget(), imgLogo->picture());
}

void DocumentOutputWindow::btnStampaClick()
{
    if (!parentWidget())
        return;
    switch (m_action) {
    case OutputAction::Print: {
        const Report r = prepared();
        try {
            r.print(this);
        } catch (const std::exception &) {
            reportUnhandled(this);
            return;
        }
        // Printed or cancelled, the window has done its work.
        closeWindow();
        break;
    }
    case OutputAction::Preview:
        prepared().preview(this);
        closeWindow();
        break;
    case OutputAction::Pdf: {
        // The path is taken when the button is pressed.
        const QString path = pdfPath();
        const std::optional<bool> opened = exportPdfAndOffer(this, prepared(), path);
        if (opened && *opened)
            closeWindow();
        break;
    }
    }
}

void DocumentOutputWindow::btnAnnullaClick()
{
    closeWindow();
}

} // namespace nx
