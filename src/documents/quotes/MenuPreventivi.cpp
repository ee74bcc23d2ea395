#include "documents/quotes/MenuPreventivi.h"

#include "common/CommandArt.h"
#include "common/CopyMap.h"
#include "common/Picture.h"
#include "common/ShellHooks.h"
#include "common/Text.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"
#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/invoices/DocumentEditorWindow.h"
#include "documents/invoices/DocumentHelp.h"
#include "documents/invoices/DocumentKind.h"
#include "documents/quotes/QuoteKind.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMenuPreventivi *frmMenuPreventivi = nullptr;

QWidget *documentsMenuWindow()
{
    return frmMenuPreventivi;
}

namespace nx {

const std::vector<DocumentMenuEntry> &documentMenuEntries()
{
    static const std::vector<DocumentMenuEntry> entries = {
        {"txtAnnoPreventivi", "btnApriPreventivi", "intAnnoPreventivi", QStringLiteral("Archivio preventivi:"), true,
         quoteKind().extension, &quoteEditorWindow, quoteKind().tag},
        {"txtAnnoNDC", "btnApriNDC", "intAnnoNDC", QStringLiteral("Archivio note di credito:"), true,
         creditNoteKind().extension, &creditNoteEditorWindow, creditNoteKind().tag},
        {"txtAnnoDDT", "btnApriDDT", "intAnnoDDT", QStringLiteral("Archivio documenti di trasporto:"), false,
         deliveryNoteKind().extension, &deliveryNoteEditorWindow, deliveryNoteKind().tag},
    };
    return entries;
}

} // namespace nx

namespace {
const QString kAvvio = QStringLiteral("avvio");
}

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *owner, const std::vector<nx::DocumentMenuEntry> &entries)
    : nx::Window(owner)
    , m_entries(entries)
{
    setObjectName(QStringLiteral("frmMenuPreventivi"));
    setWindowTitle(QStringLiteral(" Noltrix - Emissione Preventivi, Note di Credito e Documenti di Trasporto"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    lblMemory = nx::makeStateLabel(this, "lblMemory");
    lblMemory->setText(kAvvio);
    lblInformazioni = nx::makeLabel(this,
                                    QStringLiteral("In questo ambiente è possibile emettere preventivi, note di credito "
                                                   "e documenti di trasporto per i propri Clienti."),
                                    "lblInformazioni");
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setAlignment(Qt::AlignCenter);
    nx::setBold(lblInformazioni, 13);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(40, 30, 40, 30);
    root->addStretch(1);
    root->addWidget(lblInformazioni);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const nx::DocumentMenuEntry &entry = m_entries[i];
        auto *box = new QGroupBox(this);
        auto *column = new QVBoxLayout(box);
        nx::YearPanelSetup year;
        year.extension = entry.extension;
        year.prompt = QStringLiteral("Anno:");
        year.accepted = [this, i](const QString &y) { openEditor(m_entries[i], *panels[i], y); };
        auto *panel = new nx::YearPanel(box, std::move(year));
        panel->setObjectName(QLatin1String("pan") + QLatin1String(entry.yearEdit + 3));
        panel->txtAnno->setObjectName(QLatin1String(entry.yearEdit));
        panel->btnApri->setObjectName(QLatin1String(entry.button));
        if (!entry.fourCharacters)
            panel->txtAnno->setMaxLength(32767);
        QLabel *heading = nx::makeLabel(box, entry.title, entry.heading);
        heading->setAlignment(Qt::AlignCenter);
        nx::setBold(heading, 12);
        column->addWidget(heading);
        column->addWidget(panel);
        root->addWidget(box, 1);
        panels.push_back(panel);
    }
    const auto edit = [this](size_t i) { return i < panels.size() ? panels[i]->txtAnno : nullptr; };
    const auto button = [this](size_t i) { return i < panels.size() ? panels[i]->btnApri : nullptr; };
    txtAnnoPreventivi = edit(0);
    txtAnnoNDC = edit(1);
    txtAnnoDDT = edit(2);
    btnApriPreventivi = button(0);
    btnApriNDC = button(1);
    btnApriDDT = button(2);

    imgGuida = new nx::Picture(this, "imgGuida", nx::art::cmdGuida, QSize(64, 64), QStringLiteral("Guida"));
    imgEsci = new nx::Picture(this, "imgEsci", nx::art::cmdEsci, QSize(64, 64), QStringLiteral("Esci"));
    auto *images = new QHBoxLayout;
    images->addStretch();
    for (nx::Picture *p : {imgGuida, imgEsci}) {
        p->setToolTip(p->text());
        p->setClickable(true);
        images->addWidget(p);
        images->addSpacing(24);
    }
    images->addStretch();
    root->addLayout(images);
    root->addStretch(1);
    connect(imgGuida, &nx::Picture::clicked, this, &TfrmMenuPreventivi::imgGuidaClick);
    connect(imgEsci, &nx::Picture::clicked, this, &TfrmMenuPreventivi::imgEsciClick);
}

void TfrmMenuPreventivi::FormShow()
{
    lblMemory->setText(kAvvio);
    for (nx::YearPanel *p : panels)
        p->start();
    panels.front()->txtAnno->setFocus();
}

void TfrmMenuPreventivi::btnApriPreventiviClick() { panels[0]->btnApriClick(); }
void TfrmMenuPreventivi::btnApriNDCClick() { panels[1]->btnApriClick(); }
void TfrmMenuPreventivi::btnApriDDTClick() { panels[2]->btnApriClick(); }

void TfrmMenuPreventivi::openEditor(const nx::DocumentMenuEntry &entry, const nx::YearPanel &panel,
                                    const QString &year)
{
    auto *editor = qobject_cast<nx::DocumentEditorWindow *>(entry.editor ? entry.editor() : nullptr);
    if (!editor)
        return;
    editor->openYear(panel.lblFile->text(), year);
    lblMemory->setText(entry.tag);
    closeWindow();
}

void TfrmMenuPreventivi::imgEsciClick()
{
    closeWindow();
}

void TfrmMenuPreventivi::imgGuidaClick()
{
    const nx::help::Topic topic = nx::help::menuDocumenti();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

void TfrmMenuPreventivi::FormClose()
{
    const QString tag = nx::trim(lblMemory->text());
    if (tag == kAvvio) {
        nx::showMainMenu();
    } else {
        for (const nx::DocumentMenuEntry &entry : m_entries)
            if (entry.tag == tag) {
                if (QWidget *w = entry.editor ? entry.editor() : nullptr)
                    w->show();
                break;
            }
    }
    hide();
}
