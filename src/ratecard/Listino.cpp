/*
 * Shows the rates of one price list, or of all of them, in two stages within one window. The user
 * first names a list on the selection panel; a complete reading of the archive then swaps that
 * panel for the list panel, where lines can be dropped and the rest printed. The heading and total
 * labels are shared state: the reading and the deletion write them, and the printout takes its
 * title and total from them. Whatever changes the list must therefore refresh the total label as
 * well.
 */
#include "ratecard/Listino.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/FieldKit.h"
#include "common/output/ListReport.h"
#include "common/widgets/Picture.h"
#include "common/windows/SearchWindow.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "ratecard/RateRecord.h"
#include "dialogs/HelpTopics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmListino *frmListino = nullptr;

namespace {

// Serves as the heading when no list is named, and through that label it also reaches the printed
// title.
const QString kAllLists = QStringLiteral("Tutti i listini in archivio.");

nx::ListSetup priceListView()
{
    nx::ListSetup s;
    s.layout = nx::kRateLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kRateFile);
    // The padded fields and the literals between them form the columns. The price goes last and
    // unpadded, so its varying length moves nothing after it.
    s.line = {nx::pad("listDescription", 55), nx::literal(u"  Tariffa "), nx::pad("rateType", 14),
              nx::literal(u"  "),               nx::pad("vehicleType", 20),    nx::literal(u"  Cl. "),
              nx::pad("vehicleClass", 12),      nx::literal(u"  Posti: "),     nx::pad("seats", 4),
              nx::literal(u"  Prezzo: € "),     nx::whole("listPrice")};
    // The view picks nothing: its lines only go to the print.
    s.tagged = false;
    s.picks = false;
    return s;
}

} // namespace

TfrmListino::TfrmListino(QWidget *owner)
    : nx::ListWindow(owner, QStringLiteral(" Noltrix - Listino Tariffe Noleggio Veicoli"), priceListView())
{
    setObjectName(QStringLiteral("frmListino"));
    setWindowState(Qt::WindowMaximized);

    // Selection panel.
    panSelezione = nx::make<QWidget>(this, "panSelezione");
    auto *hint1 = nx::makeLabel(panSelezione, QStringLiteral("Indicare il nome di un listino e premere il pulsante "
                                                             "Visualizza."));
    auto *hint2 = nx::makeLabel(panSelezione, QStringLiteral("Per ottenere l'elenco di tutti i listini in archivio, "
                                                             "premere il pulsante Visualizza senza indicare alcun "
                                                             "nome."));
    txtTipologia = nx::make<QLineEdit>(panSelezione, "txtTipologia");
    nx::setBold(txtTipologia, 22);
    btnVisualizza = nx::makeButton(panSelezione, "btnVisualizza", QStringLiteral("Visualizza"));
    auto *entry = new QHBoxLayout;
    entry->addWidget(txtTipologia, 1);
    entry->addWidget(btnVisualizza);
    // Laid out as the searches' filter panel: the texts on top, then the
    // field; Return in it runs Visualizza.
    auto *selection = new QVBoxLayout(panSelezione);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->setSpacing(6);
    selection->addWidget(hint1);
    selection->addWidget(hint2);
    selection->addSpacing(18);
    selection->addLayout(entry);
    selection->addStretch();
    // Placed at the top for now; the icon row, later inserted at 0 as well, pushes this panel down
    // to second place.
    body()->insertWidget(0, panSelezione, 1);
    connect(nx::FieldEvents::of(txtTipologia), &nx::FieldEvents::keyDown, this, [this](nx::KeyPress &k) {
        if (k.key == nx::kKeyReturn)
            btnVisualizzaClick();
    });

    // Help and exit above both panels, so that either can be left.
    imgGuida = new nx::Picture(this, "imgGuida", nx::art::cmdGuida, QSize(64, 56), QStringLiteral("Guida"));
    imgEsci = new nx::Picture(this, "imgEsci", nx::art::cmdEsci, QSize(64, 56), QStringLiteral("Esci"));
    imgGuida->setClickable(true);
    imgEsci->setClickable(true);
    auto *icons = new QHBoxLayout;
    icons->addStretch();
    icons->addWidget(imgGuida);
    icons->addWidget(imgEsci);
    body()->insertLayout(0, icons);

    // List panel: the shared list with the name and total of this view.
    panContainer->hide();
    // Works on a copy of the list's own font, so that only the size changes and the family stays
    // as the shared list has it.
    QFont mono = lstRecords->font();
    mono.setPointSize(12);
    lstRecords->setFont(mono);

    titTipologia = nx::makeLabel(panContainer, kAllLists, "titTipologia");
    nx::setBold(titTipologia, 14);
    auto *chosen = nx::makeLabel(panContainer, QStringLiteral("Listino selezionato:"));
    nx::setBold(chosen, 14);
    auto *title = new QHBoxLayout;
    title->addWidget(chosen);
    title->addWidget(titTipologia, 1);
    // The shared panel must be laid out by a QVBoxLayout, as the cast does not check it. The
    // heading then goes in at 0 and the gap at 1, between it and the list's own content.
    auto *list = static_cast<QVBoxLayout *>(panContainer->layout());
    list->insertLayout(0, title);
    list->insertSpacing(1, 6);

    auto *total = nx::makeLabel(panContainer, QStringLiteral("Totale tariffe in listino:"));
    nx::setBold(total);
    lblTotale = nx::makeLabel(panContainer, QStringLiteral("0"), "lblTotale");
    nx::setBold(lblTotale);
    btnElimina = nx::makeButton(panContainer, "btnElimina", QStringLiteral("Elimina voce selezionata"));
    btnStampa->setText(QStringLiteral("Stampa listino tariffe"));
    // The shared close button under a second name: btnEsci and btnChiudi are the same widget, so a
    // change to one shows in the other.
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));
    // The row of the list's commands, wherever the shared panel puts it.
    QHBoxLayout *commands = nullptr;
    // Nested layouts are children of the layout that holds them. The row wanted is the one
    // containing the print button; indexOf gives -1 for the others, such as the heading row just
    // added.
    for (QObject *o : list->children())
        if (auto *row = qobject_cast<QHBoxLayout *>(o); row && row->indexOf(btnStampa) >= 0)
            commands = row;
    commands->insertWidget(0, total);
    commands->insertWidget(1, lblTotale);
    // The index is asked for again because the two inserts before it moved the print button. If it
    // stood at 0 it is now at 2, and Elimina takes 2, just ahead of it.
    commands->insertWidget(commands->indexOf(btnStampa), btnElimina);

    nx::onClick(btnVisualizza, this, &TfrmListino::btnVisualizzaClick);
    nx::onClick(btnElimina, this, &TfrmListino::btnEliminaClick);
    nx::onClick(imgEsci, this, &TfrmListino::imgEsciClick);
    addWayOut(imgEsci);
    nx::onClick(imgGuida, this, &TfrmListino::imgGuidaClick);
}

void TfrmListino::open(QWidget *caller, const QString &priceList)
{
    // Only fills in the name: no list is read until the user presses Visualizza or Return, so the
    // name can still be changed.
    nx::showFresh<TfrmListino>(caller, [&priceList](TfrmListino &w) { w.txtTipologia->setText(priceList); });
}

void TfrmListino::FormShow()
{
    // With the cursor already in the name, Return alone runs Visualizza on a pre-filled list.
    txtTipologia->setFocus();
}

void TfrmListino::btnVisualizzaClick()
{
    resetFind();
    // Set to 0 before reading, so that a total from an earlier list cannot stand beside a failed
    // reading.
    lblTotale->setText(QStringLiteral("0"));
    const QString name = txtTipologia->text();
    // A name of blanks is no name: every rate, once.
    titTipologia->setText(nx::trim(name).isEmpty() ? kAllLists : nx::trim(name));
    // The filter gets the name as typed, while the heading shows it trimmed. It is built outside
    // the lambdas, which hold it by reference while the records are read.
    const nx::FilterMatch inList(setup().layout, {"priceList"}, {name});
    // A reading that fails leaves the view on the selection panel.
    if (!filledWhole([&] { fillList([&inList](const char *record) { return inList(record); }, nx::Visit::SideBySide); }))
        return;
    lblTotale->setText(QString::number(lstRecords->count()));
    panSelezione->hide();
    panContainer->show();
    txtTrova->setFocus();
}

void TfrmListino::btnEliminaClick()
{
    const int row = lstRecords->selectedRow();
    // A negative row means that no line is selected.
    if (row < 0) {
        nx::warning(this, QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di "
                                         "premere il pulsante di cancellazione."));
        return;
    }
    // Takes the line out of the shown list and leaves the archive as it is. With 12 lines shown,
    // one deletion makes the total 11, and the printout gives 11 too.
    lstRecords->removeLine(row);
    lblTotale->setText(QString::number(lstRecords->count()));
}

QString TfrmListino::printTitle() const
{
    // With no name given this reads "Listino selezionato: Tutti i listini in archivio."
    return QStringLiteral("Listino selezionato: ") + nx::trim(titTipologia->text());
}

QStringList TfrmListino::printLines() const
{
    // The total comes from the label rather than from a new count, so the label has to be up to
    // date before printing.
    return lines() << QStringLiteral("--------------------------")
                   << QStringLiteral("Totale tariffe in listino: ") + nx::trim(lblTotale->text());
}

void TfrmListino::print()
{
    nx::printList(this, printTitle(), printLines());
}

void TfrmListino::btnEsciClick() { closeWindow(); }
void TfrmListino::imgEsciClick() { closeWindow(); }

void TfrmListino::imgGuidaClick()
{
    const nx::help::Topic topic = nx::help::listino();
    nx::showHelp(this, topic.title, topic.paragraphs);
}
