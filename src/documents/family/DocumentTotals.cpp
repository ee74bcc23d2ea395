/*
 * Computes line amounts and totals from the texts of a document and writes them back as texts.
 * calculateDocument works on its own copy of the figures: it fills in the amount of each priced
 * row, reads the amounts back from their texts, then sums them by the exempt flag. An unreadable
 * or too large value ends the work through stop, which returns the figures so far with the place
 * of the failure.
 */
#include "documents/family/DocumentTotals.h"

#include "common/text/Numbers.h"
#include "common/text/Text.h"

#include <cmath>

namespace nx {

namespace {

// A value as a label holds it: through its 15-digit text and read back, so
// that what is rounded is what would be shown.
std::optional<double> throughText(double value)
{
    return parseNumber(formatNumber(value));
}

std::optional<double> readNumber(const QString &text)
{
    return parseNumber(trim(text));
}

} // namespace

Calculation calculateDocument(DocumentFigures f)
{
    // Moves the figures out, so nothing may use them afterwards; callers return its result at
    // once. Row amounts already written are kept.
    const auto stop = [&f](int row, FigureField field) {
        for (QString *total : {&f.taxableTotal, &f.taxTotal, &f.totalWithVat, &f.exemptTotal, &f.documentTotal})
            *total = QStringLiteral("0,00");
        return Calculation{std::move(f), UnreadFigure{row, field}};
    };

    for (int row = 1; row <= kDocumentRowCount; ++row) {
        DocumentLine &line = f.lines[std::size_t(row - 1)];
        const bool noQuantity = trim(line.quantity).isEmpty();
        const bool noPrice = trim(line.price).isEmpty();
        if (noQuantity && noPrice)
            continue;
        // The defaults go into the figures and so reach the editor: a price alone counts as
        // quantity 1, a quantity alone as price "0,00".
        if (noQuantity)
            line.quantity = QStringLiteral("1");
        if (noPrice)
            line.price = QStringLiteral("0,00");
        // The discount is read first, then price and quantity; with several unreadable texts in a
        // row, this order decides which one is reported.
        double discount = 0;
        if (!trim(line.discount).isEmpty()) {
            const std::optional<double> d = readNumber(line.discount);
            if (!d)
                return stop(row, FigureField::Discount);
            discount = *d;
        }
        const std::optional<double> price = readNumber(line.price);
        if (!price)
            return stop(row, FigureField::Price);
        const std::optional<double> quantity = readNumber(line.quantity);
        if (!quantity)
            return stop(row, FigureField::Quantity);
        // Three pieces at 10 with a 10 percent discount: 30, less 3, gives 27.
        double amount = *price * *quantity;
        const double less = amount * discount / 100;
        amount = amount - less;
        const std::optional<double> shown = throughText(amount);
        if (!shown)
            return stop(row, FigureField::Amount);
        // The next pass reads this text, so the sums add the amounts as written, not the values
        // computed here.
        line.amount = displayAmount(Rounder(*shown, 4));
    }

    // Every amount counts, also one a row that was skipped still shows.
    std::array<double, kDocumentRowCount> amounts{};
    for (int row = 1; row <= kDocumentRowCount; ++row) {
        const QString &text = f.lines[std::size_t(row - 1)].amount;
        // A blank amount keeps the zero the array was initialised with.
        if (trim(text).isEmpty())
            continue;
        const std::optional<double> v = readNumber(text);
        if (!v)
            return stop(row, FigureField::Amount);
        amounts[std::size_t(row - 1)] = *v;
    }
    const auto sum = [&](bool exempt) {
        double s = 0;
        for (std::size_t i = 0; i < amounts.size(); ++i)
            if (f.lines[i].exempt == exempt)
                s += amounts[i];
        return s;
    };

    const double taxable = sum(false);
    const std::optional<double> taxableShown = throughText(taxable);
    if (!taxableShown)
        return stop(0, FigureField::Sum);
    f.taxableTotal = displayAmount(Rounder(*taxableShown, 2));

    // A blank rate is written back as "0" and yields no VAT.
    if (trim(f.vatRate).isEmpty())
        f.vatRate = QStringLiteral("0");
    const std::optional<double> rate = readNumber(f.vatRate);
    if (!rate)
        return stop(0, FigureField::VatRate);
    // VAT, the sum with VAT and the total come from the unrounded sums.
    const double vat = *rate * taxable / 100;
    const double withVat = taxable + vat;
    // These values skip throughText, so overflow has to be caught here.
    if (!std::isfinite(vat) || !std::isfinite(withVat))
        return stop(0, FigureField::Sum);
    f.taxTotal = displayAmount(Rounder(vat, 2));
    f.totalWithVat = displayAmount(Rounder(withVat, 2));

    const double exempt = sum(true);
    const std::optional<double> exemptShown = throughText(exempt);
    if (!exemptShown)
        return stop(0, FigureField::Sum);
    f.exemptTotal = displayAmount(Rounder(*exemptShown, 2));

    // With 100 taxable at 22 percent and 50 exempt, this is 122 + 50 = 172.
    const double total = withVat + exempt;
    if (!std::isfinite(total))
        return stop(0, FigureField::Sum);
    f.documentTotal = displayAmount(Rounder(total, 2));
    return Calculation{std::move(f), std::nullopt};
}

} // namespace nx
