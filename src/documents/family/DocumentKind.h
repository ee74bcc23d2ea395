#pragma once
// What sets one kind of document apart (invoice, quote, credit note,
// delivery note): the family's editor, dialogs and pickers are configured by
// one of these and hold no text of a kind of their own.

#include "common/storage/RecordLayout.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/CopyMap.h"
#include "common/widgets/Window.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace nx {

struct KindHint
{
    const char *component;
    QString hint;
};

// A command of the editor that opens another window of the kind; an empty
// one does nothing (the kind has no such window).
using KindCommand = std::function<void(QWidget *editor)>;

// The command that opens a fresh window of class W over the editor, shown
// modally and released.
template <typename W>
KindCommand opens()
{
    return [](QWidget *editor) { showFresh<W>(editor); };
}

// The same for a search window, told the kind's tag first.
template <typename W>
KindCommand opensTagged(const QString &tag)
{
    return [tag](QWidget *editor) { showFresh<W>(editor, [&tag](W &w) { w.lblMemory->setText(tag); }); };
}

// A command that a kind adds to its editor. On the command bar it shows
// def.art; an empty def.hint takes the kind's hint of that name.
struct KindButton
{
    CommandDef def;
    KindCommand click;
};

// What the editor holds below the customer, beside the reference: the
// commands of the block and whether it is the rented vehicle (the six
// vehicle labels that the vehicle picker and the vehicle-data dialog write
// into). A kind with a block of its own brings its commands and its dialog.
struct LowerBlock
{
    bool vehicle = false;
    std::vector<KindButton> commands;
};

// The texts of one output window (print, preview or PDF).
struct OutputTexts
{
    QString caption;
    QString title; // lblTitolo
    QString button; // btnStampa
    QStringList explanation; // lblInfo01 to lblInfo03
    QStringList instruction; // Label1 to Label5
};

// An object of the printed document's lower block, in millimetres from the
// top-left corner of the printable area: a frame, a rule (from the box's
// top-left to its bottom-right corner) or a one-line text. A text is fixed,
// or filled with its prefix and the trimmed text of an editor component.
struct ReportPiece
{
    enum class Kind { Box, Rule, Text };
    Kind kind = Kind::Text;
    QString name;
    QRectF mm;
    qreal pointSize = 8;
    QString text;   // the fixed text, or the prefix of the filled one
    QString source; // the editor component filling it; empty: fixed
};

// What the print, preview and PDF windows of a kind output.
struct DocumentOutput
{
    QString reportName;  // the report, the PDF's title and subject: "Fattura"
    QString numberTitle; // before the number: "Fattura n. "
    QString totalTitle;  // titTotFattura: "TOT. FATTURA"
    QString pdfFile;     // in the program folder: "Fattura.pdf"
    qreal numberWidthMm = 96; // txtNumFatt and txtData
    // The PDF copy's txtNumFatt widens to hold its whole text instead of
    // being cut at numberWidthMm.
    bool pdfNumberWidens = false;
    // From the vehicle or transport box down to the foot of the page.
    std::vector<ReportPiece> lowerBlock;
    OutputTexts print, preview, pdf;
};

struct DocumentKind
{
    QString tag;       // caller tag of pickers, dialogs and searches: "fatture"
    QString rowPrefix; // rate picker tags of the rows: "fat_art" gives "fat_art_01"
    QString extension; // ".fat"
    LayoutView layout;

    QString numberingSection; // "Numerazione Fatture"
    QString numberingCaption; // caption of the numbering dialog

    QString windowCaption; // before a year is chosen
    QString yearCaption;   // followed by the year
    QString numberCaption; // beside txtNumFatt
    QString totalCaption;  // beside txtTotFattura
    QString statusCaption; // the box chkSaldata
    QString pendingFlag;   // the stored flag of a pending document: "No" for an unpaid invoice

    QString numberMissing; // Save: no number
    QString dateMissing;   // Save: no date

    // The hints that name the kind, by component.
    std::vector<KindHint> hints;
    // The captions of the commands that name the kind (cmdSospese).
    std::vector<KindHint> captions;

    bool printCalculates = false;
    // On the command bar after cmdEsporta (the invoice's summaries and import).
    std::vector<KindButton> barCommands;
    LowerBlock lowerBlock;

    // The search, pending list and export of the kind.
    std::function<QWidget *()> editorWindow; // whose lblFile names the archive and that a pick writes into
    QString searchCaption;      // " Trova fatture in archivio"
    QString numberFilter;       // the search's first filter: "FATTURA N."
    QString linePrefix;         // of every list line: "Fatt. n. "
    QString searchPrintTitle;   // "Riepilogo fatture emesse"
    QString pendingCaption;     // the pending list's caption and print title
    QString pendingPrintTitle;  // when the print title differs from the caption
    QString exportCaption;      // " Esporta archivio fatture in Microsoft Excel"
    QString exportFile;         // "Fatture.xls"
    QString exportSheet;        // "Riepilogo annuale fatture"
    QString exportNumberTitle;  // column 1: "Fattura n."
    QString exportTotalTitle;   // column 23: "TOTALE FATTURA"
    QString exportStatusTitle;  // column 25: "Saldata"
    QString exportHelpTitle;    // "Esportazione archivio fatture in Microsoft Excel."
    // The grid's columns 20 to 25 take typing, which reaches only the file.
    bool exportTyping = false;

    // The windows the commands open.
    KindCommand find, pending, exportArchive, print, preview, pdf;

    DocumentOutput output;
};

// A command of one kind that opens a window of another area, which
// registers it at start-up (the quote import over the invoice editor): the
// kind names the command and knows nothing of the window.
struct KindOpener
{
    QString name;
    KindCommand open;
};
using KindOpeners = Registrations<&KindOpener::name>;

// The command that runs the opener registered under that name; nothing
// while none is.
KindCommand registeredOpener(const QString &name);

// The hint or caption of a component, empty when the kind has none.
QString kindText(const std::vector<KindHint> &texts, const char *component);

} // namespace nx
