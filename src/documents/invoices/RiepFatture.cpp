/*
 * Lists the invoices of a year, a month or a quarter, with four running totals and a count, and
 * prints the same content. One class serves the three periods: the yearly window shows its list
 * directly, while the other two first show a panel for choosing the period. btnVisualizzaClick()
 * runs fill() and only then swaps the panel for the list. fill() passes over the archive once,
 * with a filter that also adds up the amounts. Printing reads the labels back, so it depends on a
 * finished fill().
 */
#include "documents/invoices/RiepFatture.h"

#include "common/output/ListReport.h"
#include "common/services/ShellHooks.h"
#include "common/storage/Record.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/DateParts.h"
#include "common/widgets/Picture.h"
#include "common/windows/RecordEditor.h"
#include "documents/family/DocumentEditorWindow.h"
#include "documents/family/DocumentHelp.h"
#include "documents/family/DocumentRecord.h"
#include "documents/family/DocumentSearch.h"
#include "documents/invoices/InvoiceKind.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

TfrmRiepAnnuale *frmRiepAnnuale = nullptr;
TfrmRiepMensile *frmRiepMensile = nullptr;
TfrmRiepTrimestrale *frmRiepTrimestrale = nullptr;

namespace nx {

namespace {

const LayoutView kLayout = kDocumentLayout.view();
// Fields are addressed by their position in the document layout, looked up by name at compile
// time.
constexpr int kIssueDate = kDocumentLayout.index("issueDate");
// Summed into lblTotImponibile, lblTotImposta, lblTotEsente and lblTotale.
constexpr std::array<int, 4> kSummed = {kDocumentLayout.index("taxableTotal"), kDocumentLayout.index("taxTotal"),
                                        kDocumentLayout.index("exemptTotal"), kDocumentLayout.index("documentTotal")};
const QString kNoneCounted = QStringLiteral("Il presente riepilogo contiene 0 fatture.");

// The position in this array is the quarter number, counted from 0, that fill() compares with; the
// entries must stay in calendar order.
const char16_t *const kQuarters[] = {u"GENNAIO, FEBBRAIO, MARZO", u"APRILE, MAGGIO, GIUGNO",
                                     u"LUGLIO, AGOSTO, SETTEMBRE", u"OTTOBRE, NOVEMBRE, DICEMBRE"};

// The archive path is a function, so it is worked out when it is needed and follows the year in
// use at that time. The line format comes from the invoice kind.
ListSetup summaryList()
{
    ListSetup s;
    s.layout = kLayout;
    s.archivePath = [] { return documentArchive(invoiceKind()); };
    s.line = documentLine(invoiceKind());
    s.sorted = false;
    s.tagged = false;
    s.picks = false;
    s.emptyFind = MessageKind::Information;
    return s;
}

QLabel *totalLabel(QWidget *parent, const char *name)
{
    QLabel *l = makeLabel(parent, QStringLiteral("0,00"), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(130);
    setBold(l, 12);
    return l;
}

} // namespace

InvoiceSummary::InvoiceSummary(SummaryPeriod period, const QString &objectName, const QString &caption,
                               QWidget *owner)
    : ListWindow(owner, caption, summaryList())
    , m_period(period)
{
    setObjectName(objectName);
    setWindowState(Qt::WindowMaximized);
    setPlacement(Placement::AsLaidOut);
    // Works on a copy of the list's font, so only the size changes and the family stays as the
    // base window set it.
    QFont mono = lstRecords->font();
    mono.setPointSize(12);
    lstRecords->setFont(mono);

    // Help and exit above both panels.
    icoGuida = new Picture(this, "icoGuida", art::cmdGuida, QSize(64, 56), QStringLiteral("Guida"));
    icoEsci = new Picture(this, "icoEsci", art::cmdEsci, QSize(64, 56), QStringLiteral("Esci"));
    icoGuida->setClickable(true);
    icoEsci->setClickable(true);
    auto *icons = new QHBoxLayout;
    icons->addStretch();
    icons->addWidget(icoGuida);
    icons->addWidget(icoEsci);
    body()->insertLayout(0, icons);
    onClick(icoGuida, this, &InvoiceSummary::icoGuidaClick);
    onClick(icoEsci, this, &InvoiceSummary::icoEsciClick);
    addWayOut(icoEsci);

    // The list panel: subject above, totals and count below.
    const QString designs[] = {QStringLiteral("Fatture emesse nell'anno solare."),
                               QStringLiteral("Fatture emesse nel mese."),
                               QStringLiteral("Fatture emesse nel trimestre.")};
    // The period is used as an index, so the order of designs depends on the values of
    // SummaryPeriod. This text stands until fill() meets a dated invoice.
    titTipologia = makeLabel(panContainer, designs[int(period)], "titTipologia");
    setBold(titTipologia, 14);
    auto *subject = makeLabel(panContainer, QStringLiteral("Tipologia riepilogo:"));
    setBold(subject, 14);
    auto *title = new QHBoxLayout;
    title->addWidget(subject);
    title->addWidget(titTipologia, 1);
    // The cast is unchecked and relies on the base window giving panContainer a vertical box
    // layout.
    auto *list = static_cast<QVBoxLayout *>(panContainer->layout());
    list->insertLayout(0, title);
    list->insertSpacing(1, 6);

    lblTotImponibile = totalLabel(panContainer, "lblTotImponibile");
    lblTotImposta = totalLabel(panContainer, "lblTotImposta");
    lblTotEsente = totalLabel(panContainer, "lblTotEsente");
    lblTotale = totalLabel(panContainer, "lblTotale");
    auto *totals = new QHBoxLayout;
    const std::pair<const char16_t *, QLabel *> pairs[] = {{u"Imponibile:", lblTotImponibile},
                                                           {u"Imposta:", lblTotImposta},
                                                           {u"Esente:", lblTotEsente},
                                                           {u"TOTALE:", lblTotale}};
    for (const auto &[caption, value] : pairs) {
        QLabel *c = makeLabel(panContainer, QString::fromUtf16(caption));
        setBold(c, 12);
        totals->addWidget(c);
        totals->addWidget(value);
        totals->addSpacing(24);
    }
    totals->addStretch();
    // The list's position is asked for after the title and the spacing went in above it, so the
    // totals land directly below the list whatever stands before it.
    list->insertLayout(list->indexOf(lstRecords) + 1, totals);

    panInfo = makeLabel(this, kNoneCounted, "panInfo");
    panInfo->setFrameShape(QFrame::StyledPanel);
    body()->addWidget(panInfo);

    btnStampa->setText(QStringLiteral("Stampa riepilogo"));
    // No second button is made: btnEsci and btnChiudi are the same widget, renamed and relabelled.
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));

    // The yearly window has nothing to choose and ends here. Other methods test cboSelezione and
    // lblAnno to tell whether the choice panel was built, so those pointers must be null in this
    // case.
    if (period == SummaryPeriod::Year)
        return;
    // The choice of the period, in front of the list until it is shown.
    panContainer->hide();
    panSelezione = make<QWidget>(this, "panSelezione");
    cboSelezione = make<QComboBox>(panSelezione, "cboSelezione");
    setBold(cboSelezione, 16);
    if (period == SummaryPeriod::Month) {
        QStringList months;
        // Shown in capitals here; fill() turns the chosen text back to lower case for the subject
        // line. The order of the months matters, as the index is what selects the period.
        for (const QString &m : monthNames())
            months << upperAZ(m);
        cboSelezione->addItems(months);
    } else {
        for (const char16_t *q : kQuarters)
            cboSelezione->addItem(QString::fromUtf16(q));
    }
    // Left empty on purpose: the command that opens the window writes the editor's year into it.
    lblAnno = makeLabel(panSelezione, QString(), "lblAnno");
    setBold(lblAnno, 28);
    auto *prompt = makeLabel(panSelezione, period == SummaryPeriod::Month
                                               ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                               : QStringLiteral("Selezionare un trimestre dell'anno e premere "
                                                                "Visualizza."));
    btnVisualizza = makeButton(panSelezione, "btnVisualizza", QStringLiteral("Visualizza"));
    onClick(btnVisualizza, this, &InvoiceSummary::btnVisualizzaClick);
    auto *choice = new QHBoxLayout;
    choice->addStretch();
    choice->addWidget(cboSelezione);
    choice->addWidget(lblAnno);
    choice->addWidget(btnVisualizza);
    choice->addStretch();
    auto *column = new QVBoxLayout(panSelezione);
    column->addStretch();
    column->addWidget(prompt, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addLayout(choice);
    column->addStretch();
    // Position 1 is just below the icons, which were inserted at 0.
    body()->insertWidget(1, panSelezione, 1);
}

// The monthly and quarterly windows carry the year in their own label, the yearly one reads it
// from the invoice editor. If that editor does not exist the year is empty.
QString InvoiceSummary::year() const
{
    if (lblAnno)
        return trim(lblAnno->text());
    auto *editor = qobject_cast<DocumentEditorWindow *>(invoiceKind().editorWindow());
    return editor ? trim(editor->lblAnno->text()) : QString();
}

void InvoiceSummary::FormShow()
{
    // Maximised: not centred as the other lists.
    ListWindow::FormShow();
    // Starts on January or on the first quarter; the list is filled only when the operator asks
    // for it.
    if (cboSelezione) {
        cboSelezione->setCurrentIndex(0);
        cboSelezione->setFocus();
    }
}

void InvoiceSummary::btnVisualizzaClick()
{
    // A reading that fails leaves the window on its choice.
    if (!filledWhole([this] { fill(); }))
        return;
    // Swapped only after the whole archive has been read, so a partly filled list is not shown.
    panSelezione->hide();
    panContainer->show();
    // fill() already asks for the focus, but on the first showing its panel is still hidden at
    // that moment, so it is asked for again.
    txtTrova->setFocus();
}

// Rebuilds the list, the totals, the subject and the count together. The order matters: labels are
// reset first, the filter gathers the sums during fillList(), and the totals are written after it.
void InvoiceSummary::fill()
{
    resetFind();
    // Same order as kSummed; sums, labels and fields are matched by index alone.
    QLabel *const labels[] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (QLabel *l : labels)
        l->setText(QStringLiteral("0,00"));
    std::array<double, 4> sums{};

    const QString wantedYear = year();
    // A zero-based index. The yearly window has no combo and gets 0, which its branch of the
    // filter ignores.
    const int chosen = cboSelezione ? cboSelezione->currentIndex() : 0;
    const QString period = cboSelezione ? lowerAZ(cboSelezione->currentText()) : QString();
    QString subject;
    switch (m_period) {
    case SummaryPeriod::Year: subject = QStringLiteral("Fatture emesse nell'anno ") + year(); break;
    case SummaryPeriod::Month: subject = QStringLiteral("Fatture emesse nel mese di ") + period + u' ' + year(); break;
    case SummaryPeriod::Quarter:
        subject = QStringLiteral("Fatture emesse nel trimestre di ") + period + u' ' + year();
        break;
    }
    // Months count from 1 and the choice from 0. With choice 1 the monthly window takes month 2.
    // The quarterly one takes months 4, 5 and 6, since (4-1)/3, (5-1)/3 and (6-1)/3 all give 1,
    // while month 7 gives 2.
    const auto inPeriod = [this, chosen](int month) {
        switch (m_period) {
        case SummaryPeriod::Year: return true;
        case SummaryPeriod::Month: return month == chosen + 1;
        case SummaryPeriod::Quarter: break;
        }
        return (month - 1) / 3 == chosen;
    };

    bool titled = false;
    // More than a filter: accepting a record also adds its amounts to sums, so the totals cover
    // the listed invoices and no others. It must run once per record in a filling, or amounts
    // would count twice.
    const auto listed = [&](const char *record) {
        const QByteArrayView date = storedText(record, kLayout, kIssueDate);
        if (date.isEmpty())
            return false;
        // The first record with a date sets the subject, even if that date lies outside the
        // period. An archive without dated records leaves the label as it was.
        if (!titled) {
            titTipologia->setText(subject);
            titled = true;
        }
        const int month = monthInYear(date, wantedYear);
        // Month 0 must be turned away before inPeriod: the yearly branch would accept it, and
        // (0-1)/3 is 0 in C++, so the first quarter would too.
        if (month == 0 || !inPeriod(month))
            return false;
        for (size_t i = 0; i < kSummed.size(); ++i) {
            // An amount that cannot be read counts nothing; the rest goes on.
            const QByteArrayView stored = storedText(record, kLayout, kSummed[i]);
            sums[i] += parseNumber(QString::fromLatin1(stored)).value_or(0.0);
        }
        return true;
    };
    fillList(listed);
    // The sums are formatted only here, so rounding for display does not build up from one invoice
    // to the next.
    for (size_t i = 0; i < sums.size(); ++i)
        labels[i]->setText(QStringLiteral("€ ") + normaliseAmount(formatNumber(sums[i])));
    panInfo->setText(QStringLiteral("Il presente riepilogo contiene ") + QString::number(lstRecords->count())
                     + QStringLiteral(" fatture."));
    txtTrova->setFocus();
}

// Taken from the label on the window, so paper and screen carry the same subject.
QString InvoiceSummary::printTitle() const
{
    return QStringLiteral("Tipologia riepilogo: ") + trim(titTipologia->text());
}

QStringList InvoiceSummary::printLines() const
{
    // The captions are padded to 14 characters, which starts the four amounts in the same column
    // in a fixed-width font. A longer caption needs the others widened with it.
    return lines() << QString(26, u'-') << QStringLiteral("Imponibile:   ") + trim(lblTotImponibile->text())
                   << QStringLiteral("Imposta:      ") + trim(lblTotImposta->text())
                   << QStringLiteral("Esente:       ") + trim(lblTotEsente->text())
                   << QStringLiteral("TOTALE:       ") + trim(lblTotale->text());
}

void InvoiceSummary::print()
{
    guarded(this, [this] { printList(this, printTitle(), printLines()); });
}

void InvoiceSummary::btnEsciClick() { closeWindow(); }
void InvoiceSummary::icoEsciClick() { closeWindow(); }

void InvoiceSummary::icoGuidaClick()
{
    const help::Topic topic = help::riepFatture();
    showHelp(this, topic.title, topic.paragraphs);
}

} // namespace nx

// The three windows differ in period, object name and caption alone; what they do differently is
// decided in InvoiceSummary from the period passed here.
TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *owner)
    : nx::InvoiceSummary(nx::SummaryPeriod::Year, QStringLiteral("frmRiepAnnuale"),
                         QStringLiteral(" Noltrix - Riepilogo annuale fatture emesse"), owner)
{
}

TfrmRiepMensile::TfrmRiepMensile(QWidget *owner)
    : nx::InvoiceSummary(nx::SummaryPeriod::Month, QStringLiteral("frmRiepMensile"),
                         QStringLiteral(" Noltrix - Riepilogo mensile fatture emesse"), owner)
{
}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *owner)
    : nx::InvoiceSummary(nx::SummaryPeriod::Quarter, QStringLiteral("frmRiepTrimestrale"),
                         QStringLiteral(" Noltrix - Riepilogo trimestrale fatture emesse"), owner)
{
}
