/*
 * Builds the printable page of a document in two passes. documentDesign places named boxes, lines
 * and text cells, measured in millimetres; documentFill reads the editor's components and pairs
 * each text with the name of the object that receives it; documentReport runs both and adds the
 * logo. The passes meet only through object names, so a name changed in one must change in the
 * other. kColumns and kTotals drive both passes, which keeps the repeated cells in step. What
 * differs between kinds arrives in DocumentOutput, and familyOutput supplies the shared part of
 * it.
 */
#include "documents/family/DocumentReport.h"

#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/text/Text.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace nx {

namespace {

// Lavender fills the number box, the bank box and the total captions with fixed wording; orange
// marks the one caption that comes from the kind.
const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);
constexpr qreal kPenMm = 0.26; // a thin outline, as a one-pixel frame prints

constexpr qreal kLarge = 9;
constexpr qreal kSmall = 8;
constexpr qreal kFootnote = 6;

// One column of the item table. The row member is a stem that rowName completes with 1 to 30, and
// the result names both the report cell and the editor component it is filled from. The alignment
// applies to the rows only, since headings are centred.
struct Column
{
    const char *title;
    const char *row;
    qreal left;
    qreal width;
    HAlign align;
    const char16_t *caption;
};

// Each cell starts 1 mm right of a vertical line and ends at least 0.8 mm before the next one. The
// code column runs from 19 to 19 + 39 = 58, between the lines at 18 and 59. The line positions are
// listed separately in documentDesign, so moving a column means changing both places.
const Column kColumns[] = {
    {"titQuant", "txtQuant", 4.0, 13.0, HAlign::Centre, u"Quant."},
    {"titCodice", "txtCodice", 19.0, 39.0, HAlign::Left, u"Codice art."},
    {"titDesc", "txtDesc", 60.0, 75.0, HAlign::Left, u"Descrizione"},
    {"titPrezzo", "txtPrezzo", 137.0, 17.0, HAlign::Right, u"Prezzo"},
    {"titPercSconto", "txtPercSconto", 156.0, 11.0, HAlign::Centre, u"% Sc."},
    {"titImporto", "txtImporto", 169.0, 17.2, HAlign::Right, u"Imp. tot."},
};

// One cell of the totals strip, a caption above and a value below. The value member names both the
// report object and the editor component read for it. The value's width is not stored here:
// documentDesign picks it, depending on whether the cell is the VAT rate.
struct Total
{
    const char *title;
    qreal titleLeft;
    qreal titleWidth;
    const char16_t *caption; // nullptr: the kind's
    const char *value;
    qreal valueLeft;
};

// Captions stop just short of the separators so that their coloured background does not cover the
// lines: the first ends at 3.2 + 31.6 = 34.8, before the line at 35. The last entry has no caption
// and takes both its wording and its colour from that.
const Total kTotals[] = {
    {"titTotImponibile", 3.2, 31.6, u"TOT. IMPONIBILE", "txtTotImponibile", 4.0},
    {"titPercIva", 35.2, 21.6, u"% IVA", "txtPercIva", 35.8},
    {"titTotImposta", 57.4, 31.8, u"TOT. IMPOSTA", "txtTotImposta", 58.2},
    {"titTotIva", 89.8, 32.4, u"TOT. IVA INCLUSA", "txtTotIva", 91.0},
    {"titTotEsente", 122.8, 31.8, u"TOT. ESENTE", "txtTotEsente", 123.8},
    {"titTotFattura", 155.2, 31.8, nullptr, "txtTotFattura", 156.0},
};

// Fixes the font family for the whole page; callers set background, growth or vertical centring on
// the returned copy.
TextStyle style(qreal pointSize, HAlign align = HAlign::Left)
{
    TextStyle s;
    s.family = QStringLiteral("Arial");
    s.pointSize = pointSize;
    s.align = align;
    return s;
}

// Leaving out the fill passes an invalid QColor, the same value the number box gets in the PDF
// copy.
void box(Report &r, const char *name, const QRectF &mm, const QColor &fill = {})
{
    r.addRect(QLatin1String(name), mm, fill, Qt::black, kPenMm);
}

void hline(Report &r, const char *name, qreal x, qreal y, qreal length)
{
    r.addLine(QLatin1String(name), QLineF(x, y, x + length, y), Qt::black, kPenMm);
}

void vline(Report &r, const char *name, qreal x, qreal y, qreal length)
{
    r.addLine(QLatin1String(name), QLineF(x, y, x, y + length), Qt::black, kPenMm);
}

// The design text is what the object holds before the fill. Objects that documentFill does not
// name, such as titSpettabile and titRiferimenti, keep it in the finished document.
void text(Report &r, const char *name, const QRectF &mm, const TextStyle &s, const QString &design = {})
{
    r.addText(QLatin1String(name), mm, s, design);
}

// The text an editor component shows, trimmed: an edit, a combo's edit or
// a label.
QString shown(const QWidget *editor, const QString &name)
{
    // Labels are tried first; a name that finds no label falls through to trimmedText. The
    // const_cast only satisfies findComponent's parameter, as the widget is just read here.
    if (auto *l = qobject_cast<QLabel *>(findComponent(const_cast<QWidget *>(editor), name)))
        return trim(l->text());
    return trimmedText(editor, name.toLatin1().constData());
}

TextRuns plainRuns(const QString &t) { return {{t, false}}; }
TextRuns boldRuns(const QString &t) { return {bold(t)}; }

// An empty source means the piece has no editor component behind it, so documentFill leaves its
// text alone. A Rule's rectangle gives the line's extent, with either the width or the height at
// zero.
ReportPiece piece(ReportPiece::Kind kind, const char *name, QRectF mm, qreal pointSize = kSmall,
                  const QString &text = {}, const char *source = "")
{
    return {kind, QLatin1String(name), mm, pointSize, text, QLatin1String(source)};
}

} // namespace

// The box spans 251 to 268 and is cut at x 95 and at y 257 and 262.5 into two columns of three
// rows. The six cells carry a label and the component that completes it; the two footnotes below
// have no source and print exactly as written. They end at 275.7, just inside the page frame,
// which closes at 276.
std::vector<ReportPiece> vehicleBlock()
{
    using K = ReportPiece::Kind;
    return {
        piece(K::Box, "shpDatiVeicolo", {3, 251, 184, 17}),
        piece(K::Rule, "linSepara15", {95, 251, 0, 17}),
        piece(K::Rule, "linSepara03", {3, 257, 184, 0}),
        piece(K::Rule, "linSepara04", {3, 262.5, 184, 0}),
        piece(K::Text, "txtVeicolo", {5, 252, 88, 4}, kSmall, QStringLiteral("Tipo veicolo:  "), "memVeicolo"),
        piece(K::Text, "txtMarca", {97, 252, 88, 4}, kSmall, QStringLiteral("Marca e modello:  "), "memMarca"),
        piece(K::Text, "txtColore", {5, 258, 88, 4}, kSmall, QStringLiteral("Colore:  "), "memColore"),
        piece(K::Text, "txtImmatricolazione", {97, 258, 88, 4}, kSmall, QStringLiteral("Data immatricolazione:  "),
              "memImmatricolazione"),
        piece(K::Text, "txtAlimentazione", {5, 263.4, 88, 4}, kSmall, QStringLiteral("Alimentazione:  "),
              "memAlimentazione"),
        piece(K::Text, "txtTarga", {97, 263.4, 88, 4}, kSmall, QStringLiteral("Targa:  "), "memTarga"),
        piece(K::Text, "titPrivacy", {3, 269, 183, 3.5}, kFootnote,
              QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 "
                             "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o "
                             "utilizzati per l'invio di pubblicità.")),
        piece(K::Text, "titConai", {3, 272.5, 183, 3.2}, kFootnote,
              QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.")),
    };
}

// Sets only what the kinds share. The report name, number title, number width and total title stay
// at their defaults here, although documentDesign and documentFill read them, so the caller has to
// set them before building a report.
DocumentOutput familyOutput()
{
    DocumentOutput o;
    // Both passes walk this list, so a piece added to it is drawn and filled without touching
    // either of them.
    o.lowerBlock = vehicleBlock();
    o.print.explanation = {QStringLiteral("Questa operazione provvederà a"),
                           QStringLiteral("stampare su carta il documento con"),
                           QStringLiteral("i dati immessi nei campi di testo.")};
    o.preview = {QStringLiteral("Anteprima di stampa"),
                 QStringLiteral("Anteprima di stampa"),
                 QStringLiteral("Mostra anteprima"),
                 {QStringLiteral("Questa operazione consente di"),
                  QStringLiteral("visualizzare in anteprima i dati che"), QStringLiteral("appariranno in stampa.")},
                 {QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
                  QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")}};
    o.pdf = {QStringLiteral("Esporta in PDF"),
             QStringLiteral("Esporta in PDF"),
             QStringLiteral("Crea PDF"),
             {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("esportare in formato PDF il documento"),
              QStringLiteral("con i dati immessi nei campi di testo.")},
             {QStringLiteral("Premere il pulsante Crea PDF"), QStringLiteral("per esportare il documento in"),
              QStringLiteral("un file PDF oppure fare clic su"), QStringLiteral("Annulla se si desidera annullare"),
              QStringLiteral("l'operazione.")}};
    return o;
}

// The action changes only the number box and the number text; everything else is placed alike for
// print, preview and PDF.
Report documentDesign(const DocumentOutput &output, OutputAction action)
{
    Report r(output.reportName, QPageLayout::Portrait, 10);
    box(r, "shpGabbia", {1, 1, 188, 275});
    r.addPicture(QStringLiteral("imgLogo"), {3, 4, 77, 38});

    // Header, customer, reference and payment.
    box(r, "shpNumFatt", {84, 3, 103, 12}, action == OutputAction::Pdf ? QColor() : kLavender);
    TextStyle number = style(kLarge);
    // The number may outgrow its cell only in the PDF copy, and only for a kind that asks for it.
    // In print and preview it keeps numberWidthMm, which the date below always uses.
    number.growsToText = action == OutputAction::Pdf && output.pdfNumberWidens;
    text(r, "txtNumFatt", {87, 4.5, output.numberWidthMm, 4}, number, QStringLiteral("Fattura n."));
    text(r, "txtData", {87, 9.5, output.numberWidthMm, 4}, style(kLarge), QStringLiteral("Data emissione:"));
    text(r, "titSpettabile", {84, 17, 77, 5}, style(kSmall), QStringLiteral("Spettabile"));
    text(r, "txtCliente", {84, 23, 103, 5}, style(kLarge));
    text(r, "txtViaCliente", {84, 27.5, 103, 5}, style(kLarge));
    text(r, "txtCittaCliente", {84, 32, 103, 5}, style(kLarge));
    text(r, "txtIvaCliente", {84, 38, 103, 5}, style(kSmall));
    text(r, "txtCodFiscCliente", {84, 42.5, 103, 5}, style(kSmall));
    text(r, "titRiferimenti", {84, 48, 100, 5}, style(kSmall), QStringLiteral("Riferimenti:"));
    text(r, "txtRiferimenti", {84, 52.5, 103, 5}, style(kSmall));
    box(r, "shpBanca", {84, 58, 103, 17}, kLavender);
    text(r, "txtPagamento", {86, 60, 98, 5}, style(kSmall));
    text(r, "txtBanca", {86, 65, 98, 5}, style(kSmall));
    text(r, "txtIban", {86, 70, 98, 5}, style(kSmall));

    // Issuer.
    text(r, "txtDitta", {3, 46, 77, 5}, style(kLarge));
    text(r, "txtViaDitta", {3, 50.5, 77, 5}, style(kLarge));
    text(r, "txtCittaDitta", {3, 55, 77, 5}, style(kLarge));
    text(r, "txtIvaDitta", {3, 59.5, 77, 5}, style(kSmall));
    text(r, "txtLibero01", {3, 65, 77, 4}, style(kSmall));
    text(r, "txtLibero02", {3, 69.5, 77, 4}, style(kSmall));

    // Runs from 3 to 84 at y 75, so it meets the lower left corner of the bank box, whose bottom
    // is 58 + 17 = 75.
    hline(r, "linNote", 3, 75, 81);
    TextStyle note = style(kSmall);
    note.centreVertically = true;
    text(r, "txtNote", {3, 76, 184, 4}, note);

    // The rows.
    box(r, "shpArticoli", {3, 81.5, 184, 157});
    // These positions are the gaps between the cells of kColumns, and the lines share the top and
    // height of the box they divide.
    const std::pair<const char *, qreal> separators[] = {
        {"linSepara06", 18}, {"linSepara05", 59}, {"linSepara07", 136}, {"linSepara09", 155}, {"linSepara08", 168}};
    for (const auto &[name, x] : separators)
        vline(r, name, x, 81.5, 157);
    for (const Column &c : kColumns)
        text(r, c.title, {c.left, 82.5, c.width, 4}, style(kSmall, HAlign::Centre));
    hline(r, "linSepara01", 3, 87, 184);
    // Rows are 5 mm apart and 4.5 mm high. Row 1 starts at 88 and row 30 at 88 + 5 * 29 = 233,
    // ending at 237.5, while the box closes at 238.5; there is no room for another row. The count
    // must match the loop in documentFill.
    for (const Column &c : kColumns)
        for (int n = 1; n <= 30; ++n)
            r.addText(rowName(c.row, n), {c.left, 88.0 + 5.0 * (n - 1), c.width, 4.5}, style(kSmall, c.align));

    // The totals.
    box(r, "shpRiepilogo", {3, 240, 184, 9.5});
    const std::pair<const char *, qreal> totalSeparators[] = {
        {"linSepara10", 35}, {"linSepara11", 57.2}, {"linSepara12", 89.6}, {"linSepara13", 122.6}, {"linSepara14", 155}};
    for (const auto &[name, x] : totalSeparators)
        vline(r, name, x, 240, 9.6);
    // Separates captions from values: captions end at 240.1 + 4.2 = 244.3, and values start at 245
    // or lower.
    hline(r, "linSepara02", 3, 244.5, 184);
    for (const Total &t : kTotals) {
        TextStyle caption = style(kSmall, HAlign::Centre);
        caption.background = t.caption ? kLavender : kOrange;
        text(r, t.title, {t.titleLeft, 240.1, t.titleWidth, 4.2}, caption);
        // Compares the characters, since two equal literals need not share an address. The rate
        // sits in the narrowest cell, so it gets 20.5 mm and is centred, while the money values
        // get 29.6 mm and align right.
        const bool rate = qstrcmp(t.value, "txtPercIva") == 0;
        text(r, t.value, {t.valueLeft, rate ? 245.0 : 245.4, rate ? 20.5 : 29.6, 3.8},
             style(kSmall, rate ? HAlign::Centre : HAlign::Right));
    }

    // The kind's lower block and foot.
    for (const ReportPiece &p : output.lowerBlock) {
        switch (p.kind) {
        case ReportPiece::Kind::Box: r.addRect(p.name, p.mm, {}, Qt::black, kPenMm); break;
        // A rule goes from the rectangle's top left to its bottom right corner: {95, 251, 0, 17}
        // becomes the vertical line from (95, 251) to (95, 268).
        case ReportPiece::Kind::Rule:
            r.addLine(p.name, QLineF(p.mm.topLeft(), p.mm.bottomRight()), Qt::black, kPenMm);
            break;
        case ReportPiece::Kind::Text: r.addText(p.name, p.mm, style(p.pointSize), p.text); break;
        }
    }
    return r;
}

// Takes a snapshot: the texts are copied out of the editor at the time of the call, so later
// typing does not reach the returned list.
std::vector<FilledText> documentFill(const DocumentOutput &output, const QWidget *editor)
{
    const auto v = [editor](const char *name) { return shown(editor, QLatin1String(name)); };
    // Joins postcode, town and province with single blanks. The blanks stay when a part is empty,
    // so a missing province leaves one at the end.
    const auto place = [&](const char *cap, const char *town, const char *province) {
        return v(cap) + u' ' + v(town) + u' ' + v(province);
    };
    // Drops the prefix together with an empty value, so a customer without a tax code gets an
    // empty line instead of a bare "C.F. ". The other prefixed entries below print their prefix
    // even when nothing follows.
    const auto optional = [&](const QString &prefix, const char *name) {
        const QString value = v(name);
        return plainRuns(value.isEmpty() ? QString() : prefix + value);
    };
    // An object and a component of the same name need not hold the same text: the object
    // txtCittaDitta receives three components and txtIvaDitta receives two.
    std::vector<FilledText> f = {
        {QStringLiteral("txtNumFatt"), boldRuns(output.numberTitle + v("txtNumFatt"))},
        {QStringLiteral("txtData"), boldRuns(QStringLiteral("Data emissione:  ") + v("txtData"))},
        {QStringLiteral("txtDitta"), boldRuns(v("txtDitta"))},
        {QStringLiteral("txtViaDitta"), boldRuns(v("txtViaDitta"))},
        {QStringLiteral("txtCittaDitta"), boldRuns(place("txtCapDitta", "txtCittaDitta", "txtProvDitta"))},
        {QStringLiteral("txtIvaDitta"),
         boldRuns(QStringLiteral("P.IVA: ") + v("txtIvaDitta") + QStringLiteral("  C.F. ") + v("txtCodFiscDitta"))},
        {QStringLiteral("txtLibero01"), plainRuns(v("txtLibero01"))},
        {QStringLiteral("txtLibero02"), plainRuns(v("txtLibero02"))},
        {QStringLiteral("txtCliente"), boldRuns(v("txtCliente"))},
        {QStringLiteral("txtViaCliente"), boldRuns(v("txtViaCliente"))},
        {QStringLiteral("txtCittaCliente"), boldRuns(place("txtCapCliente", "txtCittaCliente", "txtProvCliente"))},
        {QStringLiteral("txtCodFiscCliente"), optional(QStringLiteral("C.F. "), "txtCodFiscCliente")},
        {QStringLiteral("txtIvaCliente"), optional(QStringLiteral("P.IVA: "), "txtIvaCliente")},
        {QStringLiteral("txtRiferimenti"), plainRuns(v("txtRiferimenti"))},
        {QStringLiteral("txtPagamento"), plainRuns(QStringLiteral("Pagamento: ") + v("txtPagamento"))},
        {QStringLiteral("txtBanca"), plainRuns(QStringLiteral("Banca d'appoggio: ") + v("txtBanca"))},
        {QStringLiteral("txtIban"), plainRuns(QStringLiteral("IBAN: ") + v("txtIban"))},
        {QStringLiteral("txtNote"), plainRuns(QStringLiteral("Note: ") + v("txtNote"))},
    };
    for (const Column &c : kColumns)
        f.push_back({QLatin1String(c.title), boldRuns(QString::fromUtf16(c.caption))});
    // All thirty quantities first, then the codes, and so on.
    for (const Column &c : kColumns)
        for (int n = 1; n <= 30; ++n)
            f.push_back({rowName(c.row, n), plainRuns(shown(editor, rowName(c.row, n)))});
    // A null caption is replaced by the kind's total title, matching the test that chose the
    // orange background in documentDesign.
    for (const Total &t : kTotals)
        f.push_back({QLatin1String(t.title),
                     boldRuns(t.caption ? QString::fromUtf16(t.caption) : output.totalTitle)});
    for (const Total &t : kTotals) {
        // The blank inside the bold total keeps it off the box's right edge.
        const bool grand = qstrcmp(t.value, "txtTotFattura") == 0;
        f.push_back({QLatin1String(t.value), grand ? boldRuns(v(t.value) + u' ') : plainRuns(v(t.value))});
    }
    // Boxes and rules hold no text, and text pieces without a source keep their design text. For
    // the others the label is repeated in front of the value: "Rosso" in memColore gives "Colore:
    // Rosso".
    for (const ReportPiece &p : output.lowerBlock)
        if (p.kind == ReportPiece::Kind::Text && !p.source.isEmpty())
            f.push_back({p.name, plainRuns(p.text + shown(editor, p.source))});
    return f;
}

// The design has to come first, because the picture and the runs are assigned to objects by name.
Report documentReport(const DocumentOutput &output, OutputAction action, const QWidget *editor,
                      const QImage &logo)
{
    Report r = documentDesign(output, action);
    r.setPicture(QStringLiteral("imgLogo"), logo);
    for (const FilledText &f : documentFill(output, editor))
        r.setRuns(f.object, f.runs);
    return r;
}

namespace {

QImage drawEuroSign()
{
    // A new QImage has undefined pixels, so the white fill must come before any drawing.
    QImage image(297, 184, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1E, 0x5A, 0xC8);
    // The C of the sign: a thick arc open to the right.
    const QPointF centre(158, 92);
    // The pen is 24 wide and centred on the radius, so the ring reaches 70 + 12 = 82 from the
    // centre, from y 10 to 174 in a picture 184 high.
    const qreal radius = 70;
    QPen pen(blue, 24, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. Starting at 45
    // and sweeping 270 ends at 315, which leaves a quarter open on the right; the flat caps keep
    // the ends from growing into that gap.
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 45 * 16, 270 * 16);
    // The two bars across it.
    p.setPen(Qt::NoPen);
    // The pen is switched off first, otherwise each bar would get a 24-wide outline. The bars lie
    // evenly around the centre line at 92 and start at x 62, 14 pixels left of the ring's outer
    // edge at 76.
    p.setBrush(blue);
    p.drawRect(QRectF(62, 70, 110, 14));
    p.drawRect(QRectF(62, 100, 100, 14));
    return image;
}

} // namespace

// The copies returned share the pixels of the static image until one of them is modified.
QImage euroSign()
{
    // Drawn once: every output window holds the same picture.
    static const QImage sign = drawEuroSign();
    return sign;
}

} // namespace nx
