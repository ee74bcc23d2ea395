/*
 * Builds the menu from which the yearly archives of quotes, credit notes and delivery notes are
 * opened. The table of entries drives everything: routesOf turns it into tag and editor pairs for
 * the base class, then the constructor makes one titled box with a year panel per entry. The named
 * edit and button pointers are afterwards picked out of the panels by position, so the order of
 * the table matters.
 */
#include "documents/quotes/MenuPreventivi.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/Picture.h"
#include "documents/creditnotes/CreditNoteKind.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"
#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentHelp.h"
#include "documents/family/DocumentKind.h"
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
    // Reads the global on each call, so a caller sees the window as soon as the pointer is set.
    return frmMenuPreventivi;
}

namespace nx {

const std::vector<DocumentMenuEntry> &documentMenuEntries()
{
    // Built once, on the first call. The constructor and the click methods address these entries
    // by position: 0 is quotes, 1 credit notes, 2 delivery notes. The editor members hold
    // functions rather than windows, so the table can be built while the editors' pointers are
    // still null.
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

// Keeps the order of the entries and pairs each tag with its editor function; the same tag goes to
// addYearPanel, so both sides must agree on it.
std::vector<nx::MenuRoute> routesOf(const std::vector<nx::DocumentMenuEntry> &entries)
{
    std::vector<nx::MenuRoute> routes;
    for (const nx::DocumentMenuEntry &entry : entries)
        routes.push_back({entry.tag, entry.editor});
    return routes;
}

} // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *owner, const std::vector<nx::DocumentMenuEntry> &entries)
    : nx::DocumentMenu(owner, "frmMenuPreventivi",
                       QStringLiteral(" Noltrix - Emissione Preventivi, Note di Credito e Documenti di Trasporto"),
                       QStringLiteral("In questo ambiente è possibile emettere preventivi, note di credito "
                                      "e documenti di trasporto per i propri Clienti."),
                       &nx::help::menuDocumenti, routesOf(entries))
{
    for (const nx::DocumentMenuEntry &entry : entries) {
        auto *box = new QGroupBox(this);
        auto *boxColumn = new QVBoxLayout(box);
        nx::YearPanelSetup year;
        year.extension = entry.extension;
        year.prompt = QStringLiteral("Anno:");
        nx::YearPanel *panel = addYearPanel(box, std::move(year), entry.tag);
        // Skipping three characters drops the "txt" prefix: "txtAnnoPreventivi" becomes
        // "panAnnoPreventivi". A yearEdit must therefore have at least three characters.
        panel->setObjectName(QLatin1String("pan") + QLatin1String(entry.yearEdit + 3));
        panel->txtAnno->setObjectName(QLatin1String(entry.yearEdit));
        panel->btnApri->setObjectName(QLatin1String(entry.button));
        // 32767 is QLineEdit's own default limit, so the delivery note edit accepts more than four
        // characters.
        if (!entry.fourCharacters)
            panel->txtAnno->setMaxLength(32767);
        QLabel *heading = nx::makeLabel(box, entry.title, entry.heading);
        heading->setAlignment(Qt::AlignCenter);
        nx::setBold(heading, 12);
        boxColumn->addWidget(heading);
        boxColumn->addWidget(panel);
        column()->addWidget(box, 1);
    }
    // A menu built with fewer entries leaves the pointers past its end null instead of reading
    // beyond panels.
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
    // This stretch and the one after the loop keep the two pictures centred.
    images->addStretch();
    for (nx::Picture *p : {imgGuida, imgEsci}) {
        p->setToolTip(p->text());
        p->setClickable(true);
        images->addWidget(p);
        images->addSpacing(24);
    }
    images->addStretch();
    column()->addLayout(images);
    column()->addStretch(1);
    connect(imgGuida, &nx::Picture::clicked, this, &TfrmMenuPreventivi::imgGuidaClick);
    connect(imgEsci, &nx::Picture::clicked, this, &TfrmMenuPreventivi::imgEsciClick);
    addWayOut(imgEsci);
}

// These three index panels directly, so each needs its entry to exist in the table the menu was
// built from.
void TfrmMenuPreventivi::btnApriPreventiviClick() { panels[0]->btnApriClick(); }
void TfrmMenuPreventivi::btnApriNDCClick() { panels[1]->btnApriClick(); }
void TfrmMenuPreventivi::btnApriDDTClick() { panels[2]->btnApriClick(); }
