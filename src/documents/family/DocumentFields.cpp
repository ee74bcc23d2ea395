/*
 * Builds one table of field rules and wires it to the widgets of an editor. Each rule is looked up
 * by object name, then its key, edit, release and leave reactions are connected to small helpers
 * that blank figures, tidy text or cut it. The table is shared by all editors, while the
 * connections belong to the fields of one. The widgets must exist before installation, because a
 * missing name throws.
 */
#include "documents/family/DocumentFields.h"

#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"
#include "common/storage/RecordLayout.h"
#include "common/text/Text.h"
#include "documents/family/DocumentRecord.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

namespace nx {

// These must match the object names of the total labels. A wrong name is not noticed at
// installation but throws at the first key that blanks the totals.
const char *const kDocumentTotals[5] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                                        "txtTotFattura"};

namespace {

std::vector<DocFieldRule> buildRules()
{
    const auto free = [](const char *field, const char *next) {
        return DocFieldRule{QLatin1String(field), QLatin1String(next)};
    };
    const auto upper = [&free](const char *field, const char *next) {
        DocFieldRule r = free(field, next);
        r.release = DocRelease::Upper;
        return r;
    };
    const auto digits = [&free](const char *field, const char *next) {
        DocFieldRule r = free(field, next);
        r.keys = DocKeys::Digits;
        return r;
    };
    // The two rules with extra settings are prepared here and placed in the list below at their
    // position in the tab order.
    DocFieldRule provinceCustomer = upper("txtProvCliente", "txtIvaCliente");
    provinceCustomer.leave = DocLeave::Province;
    DocFieldRule vat = free("txtPercIva", "txtNote");
    vat.keys = DocKeys::Amount;
    vat.blanks = DocBlanks::Totals;
    vat.leave = DocLeave::Number;

    // The list order sets the Tab order, while the second name sets where Return goes, and the two
    // differ at the end. Return in txtNote goes back to txtDitta and closes the cycle, but Tab
    // goes on to txtPercIva and then to the first row. No rule's Return leads to txtPercIva;
    // Return from it joins the cycle at txtNote.
    std::vector<DocFieldRule> rules = {
        free("txtDitta", "txtViaDitta"),
        free("txtViaDitta", "txtCapDitta"),
        free("txtCapDitta", "txtCittaDitta"),
        free("txtCittaDitta", "txtProvDitta"),
        upper("txtProvDitta", "txtIvaDitta"),
        digits("txtIvaDitta", "txtCodFiscDitta"),
        upper("txtCodFiscDitta", "txtLibero01"),
        free("txtLibero01", "txtLibero02"),
        free("txtLibero02", "txtCliente"),
        free("txtCliente", "txtViaCliente"),
        free("txtViaCliente", "txtCapCliente"),
        free("txtCapCliente", "txtCittaCliente"),
        free("txtCittaCliente", "txtProvCliente"),
        provinceCustomer,
        digits("txtIvaCliente", "txtCodFiscCliente"),
        upper("txtCodFiscCliente", "txtRiferimenti"),
        free("txtRiferimenti", "txtNumFatt"),
        free("txtNumFatt", "txtData"),
        free("txtData", "txtPagamento"),
        free("txtPagamento", "txtBanca"),
        free("txtBanca", "txtIban"),
        upper("txtIban", "txtNote"),
        free("txtNote", "txtDitta"),
        vat,
    };
    for (int row = 1; row <= kDocumentRowCount; ++row) {
        const auto number = [row](const char *stem, const char *next, DocLeave leave) {
            // The values are given by position, so this line depends on the member order of
            // DocFieldRule; the 0 is the unused cut length.
            return DocFieldRule{rowName(stem, row), rowName(next, row), DocKeys::Amount, DocBlanks::RowAndTotals,
                                DocRelease::None, 0, leave, row};
        };
        const auto text = [row](const char *stem, const char *next) {
            DocFieldRule r{rowName(stem, row), rowName(next, row)};
            // The text fields carry their row too, although they blank nothing and so never read
            // it.
            r.row = row;
            return r;
        };
        DocFieldRule price = number("txtPrezzo", "txtPercSconto", DocLeave::Price);
        DocFieldRule discount = number("txtPercSconto", "chkEs", DocLeave::Number);
        // Only these two rows cut their text on a key release.
        if (row == 2) {
            price.release = DocRelease::Cut;
            price.cut = 10;
        }
        if (row == 10) {
            discount.release = DocRelease::Cut;
            discount.cut = 6;
        }
        // Pushed in the order Tab visits them. With 30 rows this adds 150 rules to the 24 above,
        // 174 in all.
        rules.push_back(number("txtQuant", "txtCodice", DocLeave::Number));
        rules.push_back(text("txtCodice", "txtDesc"));
        rules.push_back(text("txtDesc", "txtPrezzo"));
        rules.push_back(price);
        rules.push_back(discount);
    }
    return rules;
}

template <typename T>
T *child(QWidget *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    if (!w)
        throw std::logic_error("document component missing: " + name.toStdString());
    return w;
}

// Finds the record field stored for a component by a linear search, which is enough because it
// runs only at installation. An edit without a record field throws instead of accepting text of
// unlimited length.
int capacityOf(const LayoutView &layout, const QString &component)
{
    for (int i = 0; i < layout.count; ++i)
        if (QLatin1String(layout.fields[i].component.data(), qsizetype(layout.fields[i].component.size()))
            == component)
            return layout.fields[i].capacity;
    throw std::logic_error("no record field for " + component.toStdString());
}

// Empties the figures that a change makes out of date, so old totals do not stand beside new
// input. A VAT rate rule has row 0 and must not reach the row label; a quantity in row 3 clears
// that row's amount and then the five totals.
void blank(QWidget *window, const DocFieldRule &rule)
{
    if (rule.blanks == DocBlanks::Nothing)
        return;
    if (rule.blanks == DocBlanks::RowAndTotals)
        child<QLabel>(window, rowName("txtImporto", rule.row))->clear();
    for (const char *total : kDocumentTotals)
        child<QLabel>(window, QLatin1String(total))->clear();
}

void leave(QLineEdit *edit, DocLeave rule)
{
    switch (rule) {
    case DocLeave::None: return;
    // setText does not emit textEdited, so tidying a number on leaving does not blank the totals
    // again.
    case DocLeave::Number: edit->setText(normaliseNumberText(edit->text())); return;
    case DocLeave::Price: edit->setText(normalisePriceText(edit->text())); return;
    case DocLeave::Province: tidyEdit(edit, TextRule::TrimUpper); return;
    }
}

void cut(QLineEdit *edit, int length)
{
    if (edit->text().size() <= length)
        return;
    // setText moves the caret to the end, so its place is saved first and held within the
    // shortened text. With a length of 10, a caret at 3 stays at 3 and one at 12 moves to 10.
    const int caret = std::min(edit->cursorPosition(), length);
    edit->setText(edit->text().left(length));
    edit->setCursorPosition(caret);
}

} // namespace

const std::vector<DocFieldRule> &documentFieldRules()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<DocFieldRule> rules = buildRules();
    return rules;
}

QString normaliseNumberText(const QString &text)
{
    // Text of spaces only is returned as it is, unlike in a price, where it becomes empty.
    if (trim(text).isEmpty())
        return text;
    const std::optional<double> v = parseNumber(text);
    // For example, 2.34567 is rounded to 2.3457 before formatting. Text that does not parse is
    // dropped, so the field never keeps something that is not a number.
    return v ? formatNumber(Rounder(*v, 4)) : QString();
}

QString normalisePriceText(const QString &text)
{
    if (trim(text).isEmpty())
        return QString();
    return normaliseAmount(text);
}

// Call it once for each editor, after its widgets are built: a second call would connect every
// reaction twice.
void installFieldRules(QWidget *editor, const std::vector<DocFieldRule> &rules)
{
    // The record fields the edits are stored in give their capacities.
    const LayoutView layout = kDocumentLayout.view();
    std::vector<QWidget *> order;
    for (const DocFieldRule &rule : rules) {
        QWidget *field = child<QWidget>(editor, rule.field);
        QWidget *next = child<QWidget>(editor, rule.next);
        QLineEdit *edit = lineEditOf(field);
        if (!edit)
            throw std::logic_error("not an edit: " + rule.field.toStdString());
        // The capacity is set only where the named widget is itself the line edit; for a widget
        // that merely contains one, no limit is set here.
        if (field == edit)
            limitTypingOnly(edit, capacityOf(layout, rule.field));
        FieldEvents *events = FieldEvents::of(field);
        // The rule is copied into the handler, and the field as context object ends the connection
        // when it is destroyed.
        QObject::connect(events, &FieldEvents::keyDown, field, [editor, rule, next](KeyPress &k) {
            // Blanking comes before the test for Return, so even Return in a quantity empties the
            // figures, and so does a key that the filter then refuses.
            blank(editor, rule);
            if (k.key == kKeyReturn) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
            if (rule.keys != DocKeys::Free)
                filterNumberKey(k, rule.keys == DocKeys::Amount);
        });
        if (rule.blanks != DocBlanks::Nothing)
            // A change made without a key (cut, paste, drop) blanks as well.
            QObject::connect(edit, &QLineEdit::textEdited, field, [editor, rule] { blank(editor, rule); });
        if (rule.release == DocRelease::Upper)
            tidyAsTyped(field, TextRule::TrimUpper);
        if (rule.release == DocRelease::Cut)
            QObject::connect(events, &FieldEvents::keyUp, field, [edit, n = rule.cut](KeyPress &) { cut(edit, n); });
        if (rule.leave != DocLeave::None)
            QObject::connect(events, &FieldEvents::left, field, [edit, how = rule.leave] { leave(edit, how); });
        order.push_back(field);
        // The exemption box has no rule of its own, so it is added after its row's discount;
        // otherwise Tab would not meet it at this point.
        if (rule.next.startsWith(QLatin1String("chkEs")))
            order.push_back(next);
    }
    // Links each widget to the one before it, so row 1's box leads to row 2's quantity. Starting
    // at 1 also makes an empty list harmless.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace nx
