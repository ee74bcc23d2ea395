/*
 * Builds the help window and shows one topic in it. showGuida creates a window for each call,
 * fills the title and the read-only text, and blocks in showModal until it closes. Apart from that
 * text, the window offers a link that opens the PDF manual in the program folder and a button that
 * closes it.
 */
#include "shell/Guida.h"

#include "common/services/Services.h"
#include "common/text/Text.h"
#include "shell/ClickLink.h"
#include "shell/Artwork.h"
#include "dialogs/Misc.h"
#include "common/widgets/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TfrmGuida *frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedFrame();
    setPlacement(nx::Placement::Screen);
    setFixedSize(670, 572);

    lblTitolo = nx::makeLabel(this, QStringLiteral("Argomento della guida."), "lblTitolo");
    nx::setBold(lblTitolo, 16);
    QPalette pal = lblTitolo->palette();
    pal.setColor(QPalette::WindowText, QColor(220, 20, 60));
    lblTitolo->setPalette(pal);
    lblTitolo->setWordWrap(true);

    txtGuida = nx::make<QPlainTextEdit>(this, "txtGuida");
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    nx::setBold(txtGuida, 12);

    // The icon and the label beside it are both handed to the ClickLink below, so they have to
    // exist before it is made.
    imgPDF = new nx::Picture(this, "imgPDF", nx::art::pdfIcon, QSize(30, 30));
    lnkWeb = nx::makeLinkLabel(this, "lnkWeb", QStringLiteral("Visualizza guida in formato PDF"));
    btnChiudi = nx::makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));
    btnChiudi->setMinimumWidth(100);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(18, 14, 18, 14);
    root->setSpacing(10);
    root->addWidget(lblTitolo);
    root->addWidget(txtGuida, 1);
    root->addLayout(bottom);

    m_link = new nx::ClickLink(lnkWeb, imgPDF, [this] {
        // The path goes between double quotes so that a program folder with spaces in its name
        // remains one target. The folder is joined directly to the file name, with no separator
        // added here.
        TMisc::Open(this, QStringLiteral("\"") + nx::programFolder() + QStringLiteral("Guida.pdf\""));
    });
    nx::onClick(btnChiudi, this, &TfrmGuida::btnChiudiClick);
    addWayOut(btnChiudi);
}

void TfrmGuida::FormShow()
{
    btnChiudi->setFocus();
}

void TfrmGuida::btnChiudiClick()
{
    closeWindow();
}

// The three link handlers hold no logic of their own: press, release and click go to the same
// ClickLink that the constructor wired to the label and icon.
void TfrmGuida::lnkWebMouseDown()
{
    m_link->press();
}

void TfrmGuida::lnkWebMouseUp()
{
    m_link->release();
}

void TfrmGuida::lnkWebClick()
{
    m_link->click();
}

namespace nx {

QString helpBody(const QStringList &paragraphs)
{
    // The separator goes between paragraphs only: A, B and C give two blank lines, a single
    // paragraph is returned unchanged, and an empty list gives an empty text.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

void showGuida(QWidget *owner, const QString &title, const QStringList &paragraphs)
{
    // The unique_ptr destroys the window when this function ends, also if an exception leaves it,
    // so closed help windows do not pile up under a long-lived owner. The global frmGuida is not
    // set here.
    auto help = std::make_unique<TfrmGuida>(owner);
    help->lblTitolo->setText(title);
    help->txtGuida->setPlainText(displayLineBreaks(helpBody(paragraphs)));
    help->showModal();
}

} // namespace nx
