#pragma once
// How the 174 edits of a document editor react to the keyboard and the
// focus, as one table: where Return goes, which keys pass, what a key
// blanks, what a key release and leaving the field do. The same in every
// kind of document.

#include <QString>
#include <vector>

class QWidget;

namespace nx {

enum class DocKeys { Free, Digits, Amount };
// What any key in the field empties first: nothing, the five totals, or the
// row's amount and the five totals.
enum class DocBlanks { Nothing, Totals, RowAndTotals };
enum class DocRelease { None, Upper, Cut };
enum class DocLeave { None, Number, Price, Province };

struct DocFieldRule
{
    QString field;
    QString next; // where Return moves the focus
    DocKeys keys = DocKeys::Free;
    DocBlanks blanks = DocBlanks::Nothing;
    DocRelease release = DocRelease::None;
    int cut = 0; // DocRelease::Cut: the length kept
    DocLeave leave = DocLeave::None;
    int row = 0; // 1 to 30 for the row fields
};

// The header cycle, the VAT rate, then row by row.
const std::vector<DocFieldRule> &documentFieldRules();

// The five total labels.
extern const char *const kDocumentTotals[5];

// Leaving a quantity, a discount or the VAT rate: empty stays empty, a
// number is rounded to four decimals in its shortest form, anything else
// becomes empty.
QString normaliseNumberText(const QString &text);
// Leaving a price: the amount normalisation, but empty stays empty.
QString normalisePriceText(const QString &text);

// Connects the rules to the editor's edits, sets their tab order (each
// block as its chain, each row from quantity to discount) and holds each
// edit's typing to its record capacity.
void installFieldRules(QWidget *editor, const std::vector<DocFieldRule> &rules);

} // namespace nx
