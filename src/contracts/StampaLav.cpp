/*
 * Lays out and prints two pages, the rental contract and the vehicle check sheet, and holds the
 * dialog that prints them. A page is built in two steps: a design places named boxes and fixed
 * texts in millimetres, then fill and finish put values, logo and print time into those boxes by
 * name. The section helpers take the y where they start and the designs carry it downwards, so a
 * height changed near the top moves what is below. The values come from the dialog's parent
 * widget, read when a print button is clicked.
 */
#include "contracts/StampaLav.h"

#include "common/windows/EditorFields.h"
#include "common/services/Services.h"
#include "dialogs/Logo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>
#include <vector>

TfrmStampaLav *frmStampaLav = nullptr;

namespace {

using nx::Report;
using nx::TextStyle;

const QColor kBar(0x1F, 0x4E, 0x79);
const QColor kFrame(0x1F, 0x4E, 0x79);
const QColor kRule(0x40, 0x40, 0x40);

// Millimetres inside the 190 x 277 printable area.
constexpr qreal kWidth = 190;
constexpr qreal kInset = 2;            // from a section's frame to its memos
constexpr qreal kBarHeight = 4.5;      // a section's title bar
constexpr qreal kRowHeight = 4.6;      // one line of 8 pt
// Less than three times kRowHeight, 13.8, because lines wrapped inside one memo lie closer than
// separate rows.
constexpr qreal kThreeLines = 10.6;    // three lines of 8 pt
constexpr qreal kGap = 2;              // between sections
constexpr qreal kLogoWidth = 51;       // the logo box keeps the logo's 297 x 184
// 51 x 184 / 297 = 31.6, so a change of width needs this worked out again.
constexpr qreal kLogoHeight = 31.6;
constexpr qreal kRightColumn = kLogoWidth + 3;

// A memo of the editor's value after its caption; no caption: the value alone.
struct Memo
{
    // Serves twice in fill: it finds the component in the editor and the box in the report, so
    // both have to bear it.
    const char *name;
    const char16_t *caption;
};

// A memo placed in a row: its width in millimetres.
struct Cell
{
    const char *name;
    // The widths of a full row add up to kWidth - 2 * kInset, 186; row doesn't adjust them to that
    // sum.
    qreal width;
};

// The starting point for the memos; the section bars build their own style. Callers change their
// copy: signature captions, legend and footer, for instance, turn shrinkToFit off to keep their
// size.
TextStyle memoStyle(qreal pointSize = 8)
{
    TextStyle s;
    s.family = QStringLiteral("Arial");
    s.pointSize = pointSize;
    s.flow = nx::TextFlow::Wrapped;
    // A value longer than its box is drawn smaller, never cut.
    s.shrinkToFit = true;
    s.centreVertically = true;
    return s;
}

class Sheet
{
public:
    explicit Sheet(Report &r)
        : m_r(r)
    {
    }

    // A framed section with its title bar; returns the top of its body.
    qreal section(const QString &key, const QString &title, qreal x, qreal y, qreal w, qreal h)
    {
        // The frame is filled white, so it is added before the bar and memos that lie on it; a
        // frame added after them could hide them.
        m_r.addRect(QStringLiteral("shp") + key, QRectF(x, y, w, h), Qt::white, kFrame, 0.3);
        // An untitled section has no bar, so its body starts 1 mm below the frame's top instead of
        // 5.1.
        if (title.isEmpty())
            return y + 1;
        TextStyle bar;
        bar.pointSize = 8;
        bar.bold = true;
        bar.colour = Qt::white;
        bar.background = kBar;
        bar.centreVertically = true;
        m_r.addText(QStringLiteral("bar") + key, QRectF(x, y, w, kBarHeight), bar, title);
        // The height h is the caller's to work out: bar, contents and 1.6, of which 0.6 is spent
        // here above the body and 1 stays below it. Three lines make 4.5 + 10.6 + 1.6 = 16.7.
        return y + kBarHeight + 0.6;
    }

    // Memos side by side from the left edge of a full-width section.
    void row(qreal y, std::initializer_list<Cell> cells, qreal height = kRowHeight, qreal left = kInset)
    {
        qreal x = left;
        for (const Cell &c : cells) {
            memo(c.name, QRectF(x, y, c.width, height));
            x += c.width;
        }
    }

    void memo(const char *name, const QRectF &box, const TextStyle &style = memoStyle(), const QString &design = {})
    {
        // The design text stays on the page unless fill or finish later sets the same name; that
        // is how txtCalce gets its time while the captions keep their words.
        m_r.addText(QLatin1String(name), box, style, design);
    }

    // The two signatures, each caption over the line where one signs.
    void signatures(qreal y)
    {
        TextStyle caption = memoStyle(8);
        caption.bold = true;
        caption.align = nx::HAlign::Centre;
        caption.shrinkToFit = false;
        memo("lblFirmaLocatore", QRectF(8, y, 78, kRowHeight), caption, QStringLiteral("FIRMA DEL LOCATORE"));
        memo("lblFirmaCliente", QRectF(104, y, 78, kRowHeight), caption, QStringLiteral("FIRMA DEL CLIENTE"));
        // Both lines are 78 wide and 8 from the page's edges. They lie 12 below y, and the callers
        // move on by 14 plus kGap.
        m_r.addLine(QStringLiteral("linFirmaLocatore"), QLineF(8, y + 12, 86, y + 12), kRule, 0.3);
        m_r.addLine(QStringLiteral("linFirmaCliente"), QLineF(104, y + 12, 182, y + 12), kRule, 0.3);
    }

    void footer(qreal y, const QString &noteText, qreal noteHeight)
    {
        TextStyle note = memoStyle(7.5);
        note.shrinkToFit = false;
        note.align = nx::HAlign::Centre;
        // The parts follow from noteHeight: the note, 1 mm, the rule, 1 mm and the 5 mm bar, so a
        // note of 7.6 makes a footer of 14.6 from y.
        memo("titPrivacy", QRectF(0, y, kWidth, noteHeight), note, noteText);
        m_r.addLine(QStringLiteral("linSepara"), QLineF(0, y + noteHeight + 1, kWidth, y + noteHeight + 1), kRule,
                    0.3);
        TextStyle foot = memoStyle(8);
        foot.shrinkToFit = false;
        foot.colour = Qt::white;
        foot.background = kBar;
        foot.align = nx::HAlign::Centre;
        memo("txtCalce", QRectF(0, y + noteHeight + 2, kWidth, 5), foot, QStringLiteral("Data e ora stampa"));
    }

    Report &report() { return m_r; }

private:
    // Not owned: the Report has to outlive the Sheet, which holds in the designs because both are
    // locals and the Report is declared first.
    Report &m_r;
};

// The top of both pages: the logo at the left, the number box at the right
// from `top`; returns where the number box ends.
qreal header(Sheet &s, qreal top)
{
    // The logo stays at the page's corner whatever top is. The contract passes 0, the check sheet
    // 15.6, which puts the number box under the title and its lower edge level with the logo's at
    // 31.6.
    s.report().addPicture(QStringLiteral("imgLogo"), QRectF(0, 0, kLogoWidth, kLogoHeight));
    const qreal w = kWidth - kRightColumn;
    s.section(QStringLiteral("Numero"), {}, kRightColumn, top, w, 16);
    TextStyle number = memoStyle(9);
    // The three memos end at 0.8 + 5.2 + 4.6 + 4.6 = 15.2 of the box's 16, so the offsets and the
    // height change together.
    s.memo("txtNumContratto", QRectF(kRightColumn + kInset, top + 0.8, w - 2 * kInset, 5.2), number);
    s.memo("txtData", QRectF(kRightColumn + kInset, top + 6, w - 2 * kInset, 4.6));
    s.memo("txtLuogo", QRectF(kRightColumn + kInset, top + 10.6, w - 2 * kInset, 4.6));
    return top + 16;
}

// The lessor and customer sections from y; returns where they end.
qreal lessorAndCustomer(Sheet &s, qreal y)
{
    qreal body = s.section(QStringLiteral("Locatore"), QStringLiteral("DATI LOCATORE"), 0, y, kWidth,
                           kBarHeight + kThreeLines + 1.6);
    s.row(body, {{"txtDitta", kWidth - 2 * kInset}}, kThreeLines);
    y = body + kThreeLines + 1 + kGap;

    // Six single rows and the three-line driver: 4.5 + 27.6 + 10.6 + 1.6 = 44.3. A row added below
    // needs another kRowHeight here, or it runs out of the frame.
    const qreal customerHeight = kBarHeight + 6 * kRowHeight + kThreeLines + 1.6;
    body = s.section(QStringLiteral("Cliente"), QStringLiteral("DATI CLIENTE"), 0, y, kWidth, customerHeight);
    s.row(body, {{"txtCliente", 100}, {"txtCodFisc", 56}, {"txtSesso", 30}});
    // body is moved on inside the argument, before the row is placed, so each of these lines sits
    // one kRowHeight lower and their order is the order on paper.
    s.row(body += kRowHeight, {{"txtIndirizzoRes", 100}, {"txtComuneRes", 86}});
    s.row(body += kRowHeight, {{"txtProvRes", 22}, {"txtCapRes", 26}, {"txtRecapito", 138}});
    s.row(body += kRowHeight, {{"txtDataNasc", 52}, {"txtComuneNasc", 104}, {"txtProvNasc", 30}});
    s.row(body += kRowHeight, {{"txtTipoPat", 62}, {"txtNumPat", 124}});
    s.row(body += kRowHeight, {{"txtEnteRil", 96}, {"txtDataRil", 45}, {"txtDataSca", 45}});
    s.row(body += kRowHeight, {{"txtConducente", kWidth - 2 * kInset}}, kThreeLines);
    return y + customerHeight + kGap;
}

// The vehicle rows both pages share, from body; returns where they end.
qreal vehicleRows(Sheet &s, qreal body, bool withKm)
{
    // Places the boxes alone; the frame is the caller's and has to allow for five rows, 23 mm.
    s.row(body, {{"txtVeicolo", 62}, {"txtMarca", 80}, {"txtTarga", 44}});
    s.row(body += kRowHeight, {{"txtColore", 62}, {"txtAlimentazione", 80}, {"txtPosti", 44}});
    // The check sheet has its kilometres in a section of their own, so the total of days takes the
    // wider place.
    if (withKm)
        s.row(body += kRowHeight, {{"txtLivello", 62}, {"txtKmParte", 80}, {"txtTotGiorni", 44}});
    else
        s.row(body += kRowHeight, {{"txtLivello", 62}, {"txtTotGiorni", 80}});
    s.row(body += kRowHeight, {{"txtDataInizio", 42}, {"txtOraInizio", 32}, {"txtSedeRit", 112}});
    s.row(body += kRowHeight, {{"txtDataFine", 42}, {"txtOraFine", 32}, {"txtSedeRic", 112}});
    return body + kRowHeight;
}

// A full-width section holding one memo (three lines unless told);
// returns where the next section starts.
qreal longTextSection(Sheet &s, const QString &key, const QString &title, const char *memo, qreal y,
                      qreal height = kThreeLines, const TextStyle &style = memoStyle(), const QString &design = {})
{
    const qreal body = s.section(key, title, 0, y, kWidth, kBarHeight + height + 1.6);
    // height is the memo's alone. The frame is 6.1 more, and the value returned adds kGap: with
    // three lines, y + 16.7 + 2.
    s.memo(memo, QRectF(kInset, body, kWidth - 2 * kInset, height), style, design);
    return body + height + 1 + kGap;
}

// Two half-width sections side by side, each with one centred memo; returns
// where the next section starts.
struct HalfSection
{
    const char16_t *key;
    const char16_t *title;
    const char *memo;
};
qreal halfSections(Sheet &s, HalfSection left, HalfSection right, qreal y, qreal height, qreal pointSize)
{
    // (190 - 2) / 2 = 94, so the left section covers 0 to 94 and the right one 96 to 190.
    const qreal half = (kWidth - kGap) / 2;
    TextStyle centred = memoStyle(pointSize);
    centred.align = nx::HAlign::Centre;
    qreal body = y;
    qreal x = 0;
    for (const HalfSection &h : {left, right}) {
        body = s.section(QString::fromUtf16(h.key), QString::fromUtf16(h.title), x, y, half,
                         kBarHeight + height + 1.6);
        s.memo(h.memo, QRectF(x + kInset, body, half - 2 * kInset, height), centred);
        x += half + kGap;
    }
    return body + height + 1 + kGap;
}

// Goes into txtRaccomandazioni as design text. No Memo table has that name, so fill leaves it
// alone; the check sheet has a box of the same name that holds kLiability.
const QString kConsent = QStringLiteral(
    "Ai sensi del D.Lgs. 30 giugno 2003, n. 196 (Codice in materia di protezione dei dati personali), il Cliente "
    "è informato che i dati personali forniti con il presente contratto saranno trattati, anche con strumenti "
    "informatici, per la stipula e la gestione dei contratti di noleggio, per la tenuta dell'archivio dei clienti, "
    "per i sistemi di pagamento e per la notifica dei verbali di contravvenzione al Codice della Strada. Il "
    "trattamento avviene con modalità idonee a garantire la sicurezza e la riservatezza dei dati. Il titolare del "
    "trattamento è indicato sotto la presente informativa; il Cliente può esercitare in ogni momento i diritti di "
    "accesso, rettifica, cancellazione e opposizione previsti dalla legge. Con la firma del presente contratto il "
    "Cliente presta il proprio consenso al trattamento dei dati per le finalità indicate.");

const QString kLiability = QStringLiteral(
    "Il Cliente risponde dei danni al veicolo derivanti da un uso improprio o da un'usura sproporzionata rispetto "
    "alla durata del noleggio e ai chilometri percorsi. Il Locatore potrà addebitare al Cliente i danni dovuti a "
    "suo dolo o a sua colpa grave. Resta salva per il Cliente la facoltà di provare che il danno è derivato da "
    "cause a lui non imputabili (art. 1588 del codice civile).");

// The back it speaks of is not drawn here: it is the PDF opened by btnCondizioniClick.
const QString kContractNote = QStringLiteral(
    "Il presente contratto di autonoleggio senza conducente è composto da due pagine. Le condizioni contrattuali "
    "riportate sul retro costituiscono parte integrante del documento.");

const QString kCheckNote = QStringLiteral(
    "Il Locatore si riserva di effettuare, entro quindici giorni lavorativi dalla riconsegna del veicolo, "
    "l'addebito al Cliente di eventuali ulteriori danni non rilevati alla restituzione del mezzo.");

// The vehicle's outlines, for the operator to mark the damage on.
class Outline
{
public:
    explicit Outline(const QRectF &box)
        : m_box(box)
    {
    }
    // x and y are fractions of the box, counted from its top left corner: in a box of 54 x 24,
    // at(0.5, 0.25) is 27 right and 6 down. The drawings therefore stretch with their box.
    QPointF at(qreal x, qreal y) const
    {
        return {m_box.left() + x * m_box.width(), m_box.top() + y * m_box.height()};
    }
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const
    {
        return {at(x, y), at(x + w, y + h)};
    }
    // A four-sided pane of glass or of body, corners given as x, y pairs.
    QPolygonF quad(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3, qreal x4, qreal y4) const
    {
        // Corners have to come in order round the shape; swapping two neighbours makes its sides
        // cross.
        return QPolygonF({at(x1, y1), at(x2, y2), at(x3, y3), at(x4, y4)});
    }

private:
    QRectF m_box;
};

void sideView(QPainter &p, const QRectF &box, bool frontRight)
{
    p.save();
    // The car is drawn facing right. For the other side x becomes left + right - x, which maps the
    // box onto itself: in a box from 0 to 54, 10 goes to 44. save and restore keep the mirroring
    // from the views drawn next.
    if (!frontRight) {
        p.translate(box.left() + box.right(), 0);
        p.scale(-1, 1);
    }
    const Outline o(box);
    QPainterPath body;
    body.moveTo(o.at(0.02, 0.78));
    body.lineTo(o.at(0.02, 0.52));
    body.quadTo(o.at(0.03, 0.42), o.at(0.14, 0.40));
    body.lineTo(o.at(0.28, 0.38));
    body.quadTo(o.at(0.38, 0.10), o.at(0.52, 0.10));
    body.lineTo(o.at(0.66, 0.10));
    body.quadTo(o.at(0.76, 0.12), o.at(0.86, 0.38));
    body.quadTo(o.at(0.98, 0.42), o.at(0.98, 0.58));
    body.lineTo(o.at(0.98, 0.78));
    // Closing draws the lower edge at 0.78; the wheels, filled white and centred at 0.80, later
    // cover parts of it.
    body.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(body);

    // The side windows, each with its curved edge.
    for (const auto &[straight, curve, end] : {std::tuple{0.58, 0.41, 0.33}, std::tuple{0.62, 0.73, 0.80}}) {
        QPainterPath glass;
        glass.moveTo(o.at(straight, 0.38));
        glass.lineTo(o.at(straight, 0.17));
        // The upper corner is the midpoint moved 0.07 towards the straight edge: (0.58 + 0.33) / 2
        // + 0.07 = 0.525 for the first window and (0.62 + 0.80) / 2 - 0.07 = 0.64 for the second.
        // The sign depends on which side the curve lies.
        glass.lineTo(o.at((straight + end) / 2 + (end > straight ? -0.07 : 0.07), 0.17));
        glass.quadTo(o.at(curve, 0.18), o.at(end, 0.38));
        glass.closeSubpath();
        p.drawPath(glass);
    }

    // Doors and handles.
    p.drawLine(o.at(0.60, 0.38), o.at(0.60, 0.74));
    p.drawLine(o.at(0.31, 0.40), o.at(0.33, 0.74));
    p.drawLine(o.at(0.40, 0.47), o.at(0.45, 0.47));
    p.drawLine(o.at(0.66, 0.47), o.at(0.71, 0.47));
    // Lights.
    p.drawRect(o.rect(0.93, 0.46, 0.04, 0.06));
    p.drawRect(o.rect(0.03, 0.46, 0.03, 0.08));

    // Taken from the width for both axes, so the wheels stay round however the box is shaped: a
    // width of 54 gives 6.21, and circles with radii of 3.85 and 1.86.
    const qreal r = 0.115 * box.width();
    for (qreal x : {0.20, 0.80}) {
        const QPointF c = o.at(x, 0.80);
        p.drawEllipse(c, r * 0.62, r * 0.62);
        p.drawEllipse(c, r * 0.30, r * 0.30);
    }
    p.restore();
}

void topView(QPainter &p, const QRectF &box)
{
    const Outline o(box);
    p.setBrush(Qt::white);
    p.drawRoundedRect(o.rect(0.18, 0.02, 0.64, 0.96), box.width() * 0.16, box.width() * 0.16);
    // Windscreen at the top (the front), rear window at the bottom, the roof between.
    p.drawPolygon(o.quad(0.24, 0.34, 0.30, 0.24, 0.70, 0.24, 0.76, 0.34));
    p.drawPolygon(o.quad(0.26, 0.78, 0.31, 0.85, 0.69, 0.85, 0.74, 0.78));
    p.drawRect(o.rect(0.27, 0.36, 0.46, 0.40));
    // Mirrors and the bonnet's line.
    p.drawEllipse(o.rect(0.08, 0.30, 0.10, 0.05));
    p.drawEllipse(o.rect(0.82, 0.30, 0.10, 0.05));
    p.drawLine(o.at(0.30, 0.06), o.at(0.30, 0.20));
    p.drawLine(o.at(0.70, 0.06), o.at(0.70, 0.20));
}

void endView(QPainter &p, const QRectF &box, bool front)
{
    const Outline o(box);
    p.setBrush(Qt::white);
    p.drawPolygon(o.quad(0.12, 0.42, 0.24, 0.08, 0.76, 0.08, 0.88, 0.42));
    p.drawPolygon(o.quad(0.19, 0.40, 0.28, 0.14, 0.72, 0.14, 0.81, 0.40));
    p.drawRect(o.rect(0.12, 0.86, 0.14, 0.12));
    p.drawRect(o.rect(0.74, 0.86, 0.14, 0.12));
    p.drawRoundedRect(o.rect(0.04, 0.42, 0.92, 0.44), box.width() * 0.05, box.width() * 0.05);
    p.drawEllipse(o.rect(0.00, 0.34, 0.08, 0.06));
    p.drawEllipse(o.rect(0.92, 0.34, 0.08, 0.06));
    // The one difference between the two views: oval lamps and two boxes in front, rectangular
    // lamps and one box behind.
    if (front) {
        p.drawEllipse(o.rect(0.10, 0.50, 0.16, 0.10));
        p.drawEllipse(o.rect(0.74, 0.50, 0.16, 0.10));
        p.drawRect(o.rect(0.32, 0.52, 0.36, 0.12));
        p.drawRect(o.rect(0.36, 0.70, 0.28, 0.08));
    } else {
        p.drawRect(o.rect(0.08, 0.50, 0.16, 0.10));
        p.drawRect(o.rect(0.76, 0.50, 0.16, 0.10));
        p.drawRect(o.rect(0.36, 0.62, 0.28, 0.10));
    }
}

void vehicleOutlines(QPainter &p, const QRectF &box)
{
    // 186 is the box's width in millimetres, kWidth - 2 * kInset, so width / 186 is one millimetre
    // in the painter's units. With a box 1860 units wide, mm is 10 and the pen 3, which keeps the
    // line at 0.3 mm. A box of another width needs the number changed here and in mm.
    QPen pen(Qt::black, box.width() / 186 * 0.3 * 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const qreal mm = box.width() / 186;
    const auto part = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(box.left() + x * mm, box.top() + y * mm, w * mm, h * mm);
    };
    const qreal h = box.height() / mm;
    // From left to right with 4 between them: left-facing side, front, top, rear, right-facing
    // side. 54 + 20 + 22 + 20 + 54 and four gaps make the 186.
    sideView(p, part(0, h / 2 - 12, 54, 24), false);
    endView(p, part(58, h / 2 - 9, 20, 18), true);
    topView(p, part(82, 0, 22, h));
    endView(p, part(108, h / 2 - 9, 20, 18), false);
    sideView(p, part(132, h / 2 - 12, 54, 24), true);
}

// Shared by both pages, and matched by the boxes of lessorAndCustomer. The spaces at the end of a
// caption are the gap before the value, as fill puts nothing between them.
const std::vector<Memo> kCustomerMemos = {
    {"txtCliente", u"Cognome e nome:  "},
    {"txtCodFisc", u"Codice Fiscale:  "},
    {"txtSesso", u"Sesso:  "},
    {"txtIndirizzoRes", u"Indirizzo:  "},
    {"txtComuneRes", u"Città:  "},
    {"txtProvRes", u"Prov.  "},
    {"txtCapRes", u"CAP:  "},
    {"txtRecapito", u"Tel.  "},
    {"txtDataNasc", u"Data nasc.  "},
    {"txtComuneNasc", u"Luogo nasc.  "},
    {"txtProvNasc", u"Prov.  "},
    {"txtTipoPat", u"Tipo patente:  "},
    {"txtNumPat", u"N.  "},
    {"txtEnteRil", u"Ente ril.  "},
    {"txtDataRil", u"Data ril.  "},
    {"txtDataSca", u"Data scad.  "},
    {"txtConducente", u"Conducente supplementare:  "},
};

const std::vector<Memo> kVehicleMemos = {
    {"txtVeicolo", u"Tipo:  "},
    {"txtMarca", u"Marca:  "},
    {"txtTarga", u"Targa:  "},
    {"txtColore", u"Colore:  "},
    {"txtAlimentazione", u"Alimentazione:  "},
    {"txtLivello", u"Livello carburante:  "},
    {"txtPosti", u"Posti:  "},
    {"txtKmParte", u"Km partenza:  "},
    {"txtDataInizio", u"Data inizio:  "},
    {"txtOraInizio", u"Ora inizio:  "},
    {"txtSedeRit", u"Sede ritiro:  "},
    {"txtDataFine", u"Data fine:  "},
    {"txtOraFine", u"Ora fine:  "},
    {"txtSedeRic", u"Sede riconsegna:  "},
    {"txtTotGiorni", u"Tot. giorni:  "},
    {"txtImpianti", u"Accessori:  "},
};

// An empty caption is for a box whose section bar already says what it holds. The euro sign
// belongs to the caption, so it is printed even beside an empty amount.
const std::vector<Memo> kContractOnlyMemos = {
    {"txtNumContratto", u"Contratto autonoleggio senza conducente n. "},
    {"txtData", u"Data stipula:  "},
    {"txtLuogo", u"Luogo:  "},
    {"txtPagamento", u""},
    {"txtDitta", u""},
    {"txtTariffa", u"Tipo tariffa:  "},
    {"txtImporto", u"Imp. unitario:  € "},
    {"txtTotale", u"Imp. totale:  € "},
    {"txtCauzione", u"Cauzione:  € "},
    {"txtConteggio", u"Criterio conteggio:  "},
    {"txtEccedenza", u"Calcolo eccedenza:  "},
    {"txtAssicurazioni", u""},
    {"txtPrivacy", u""},
    {"txtForo", u""},
    {"txtNote", u""},
};

const std::vector<Memo> kCheckOnlyMemos = {
    {"txtNumContratto", u"Rif. Contratto n. "},
    {"txtData", u"Data stipula:  "},
    {"txtLuogo", u"Luogo:  "},
    {"txtDitta", u""},
    {"txtKmParte", u""},
    {"txtKmRientro", u""},
    {"txtDifetti", u""},
};

// Sets each memo: its caption in bold, then the editor's value.
void fill(Report &r, const QWidget *editor, const std::vector<Memo> &memos)
{
    for (const Memo &m : memos) {
        const QString value = nx::trimmedText(editor, m.name);
        const QString caption = QString::fromUtf16(m.caption);
        // An empty value still leaves its caption on the paper. With AB123 in txtTarga the box
        // gets Targa: in bold, then AB123 in normal type.
        if (caption.isEmpty())
            r.setText(QLatin1String(m.name), value);
        else
            r.setRuns(QLatin1String(m.name), {nx::bold(caption), {value, false}});
    }
}

void finish(Report &r, const QImage &logo)
{
    r.setPicture(QStringLiteral("imgLogo"), logo);
    r.setText(QStringLiteral("txtCalce"), nx::printedAtText());
}

} // namespace

namespace nx {

Report contractDesign()
{
    Report r(QStringLiteral("Contratto NSC"), QPageLayout::Portrait, 10);
    Sheet s(r);
    header(s, 0);
    // 1.6 below the number box, which ends at 16. The payment section ends at 31.6 + 2.4 = 34, and
    // the 2.4 comes back in the y of the lessor section, which starts at 36; change both together.
    const qreal payTop = 17.6;
    const qreal payWidth = kWidth - kRightColumn;
    qreal body = s.section(QStringLiteral("Pagamento"), QStringLiteral("Modalità di pagamento:"), kRightColumn,
                           payTop, payWidth, kLogoHeight - payTop + 2.4);
    s.memo("txtPagamento", QRectF(kRightColumn + kInset, body, payWidth - 2 * kInset, kThreeLines));

    qreal y = lessorAndCustomer(s, kLogoHeight + 2.4 + kGap);

    const qreal vehicleHeight = kBarHeight + 5 * kRowHeight + kThreeLines + 1.6;
    body = s.section(QStringLiteral("Veicolo"), QStringLiteral("DATI VEICOLO LOCATO"), 0, y, kWidth, vehicleHeight);
    body = vehicleRows(s, body, true);
    s.row(body, {{"txtImpianti", kWidth - 2 * kInset}}, kThreeLines);
    y += vehicleHeight + kGap;

    // One row and two three-line memos, 4.5 + 4.6 + 21.2 + 1.6 = 31.9, to be kept in step with the
    // rows below.
    const qreal costHeight = kBarHeight + kRowHeight + 2 * kThreeLines + 1.6;
    body = s.section(QStringLiteral("Costi"), QStringLiteral("COSTI NOLEGGIO"), 0, y, kWidth, costHeight);
    s.row(body, {{"txtTariffa", 72}, {"txtImporto", 38}, {"txtTotale", 38}, {"txtCauzione", 38}});
    s.row(body += kRowHeight, {{"txtConteggio", kWidth - 2 * kInset}}, kThreeLines);
    s.row(body += kThreeLines, {{"txtEccedenza", kWidth - 2 * kInset}}, kThreeLines);
    y += costHeight + kGap;

    y = longTextSection(s, QStringLiteral("Assicurazioni"), QStringLiteral("COPERTURE ASSICURATIVE"),
                        "txtAssicurazioni", y);

    y = longTextSection(s, QStringLiteral("Dati"), QStringLiteral("TRATTAMENTO DEI DATI PERSONALI"),
                        "txtRaccomandazioni", y, 16, memoStyle(7.5), kConsent);

    y = halfSections(s, {u"Titolare", u"TITOLARE PRIVACY", "txtPrivacy"},
                     {u"Foro", u"FORO DI COMPETENZA", "txtForo"}, y, 7.6, 8);

    s.signatures(y);
    // signatures returns nothing, so its height is repeated here: 12 down to the lines and 2 to
    // spare.
    y += 14 + kGap;

    y = longTextSection(s, QStringLiteral("Note"), QStringLiteral("ANNOTAZIONI"), "txtNote", y);
    s.footer(y, kContractNote, 7.6);
    return r;
}

Report checkSheetDesign()
{
    Report r(QStringLiteral("Verifica Stato Veicolo"), QPageLayout::Portrait, 10);
    Sheet s(r);
    TextStyle title = memoStyle(12);
    title.bold = true;
    title.colour = Qt::white;
    title.background = kBar;
    title.align = HAlign::Centre;
    title.shrinkToFit = false;
    s.memo("txtTitolo", QRectF(kRightColumn, 0, kWidth - kRightColumn, 9), title,
           QStringLiteral("SCHEDA DI VERIFICA STATO VEICOLO"));
    header(s, kLogoHeight - 16);

    qreal y = lessorAndCustomer(s, kLogoHeight + kGap);

    const qreal vehicleHeight = kBarHeight + 5 * kRowHeight + 1.6;
    qreal body =
        s.section(QStringLiteral("Veicolo"), QStringLiteral("DATI VEICOLO LOCATO"), 0, y, kWidth, vehicleHeight);
    vehicleRows(s, body, false);
    y += vehicleHeight + kGap;

    y = halfSections(s, {u"KmParte", u"KM PARTENZA:", "txtKmParte"}, {u"KmRientro", u"KM RIENTRO:", "txtKmRientro"},
                     y, 6, 10);

    // The damage marking: instruction, legend, outlines.
    const qreal drawingHeight = 46;
    // From the top: the untitled section's 1, the instruction, two rows of legend, 1, the drawing
    // and 1 below, 65.8 in all. The steps of body further down use the same figures.
    const qreal damageHeight = 1 + 7.6 + 2 * kRowHeight + 1 + drawingHeight + 1;
    body = s.section(QStringLiteral("Danni"), {}, 0, y, kWidth, damageHeight);
    TextStyle instruction = memoStyle(8);
    instruction.bold = true;
    instruction.shrinkToFit = false;
    s.memo("lblIstruzioni", QRectF(kInset, body, kWidth - 2 * kInset, 7.6), instruction,
           QStringLiteral("Indicare a penna eventuali danni e anomalie visibili all'esterno e all'interno del "
                          "veicolo. Apporre la lettera corrispondente al danno sulla parte danneggiata nei grafici "
                          "sottostanti:"));
    body += 7.6;
    static const char16_t *const legend[] = {u"A = Ammaccato", u"B = Bruciato",  u"D = Distaccato", u"F = Forato",
                                             u"G = Graffiato", u"I = Imbrattato", u"M = Mancante",   u"S = Spaccato",
                                             u"T = Tagliato",  u"U = Usurato"};
    TextStyle item = memoStyle(8);
    item.shrinkToFit = false;
    const qreal itemWidth = (kWidth - 2 * kInset) / 5;
    // Five to a row: i = 7 is column 2 of row 1, at x 2 + 2 * 37.2 = 76.4, named lblDanno08. The
    // 10 has to match the number of entries in legend.
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("lblDanno%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        r.addText(name, QRectF(kInset + (i % 5) * itemWidth, body + (i / 5) * kRowHeight, itemWidth, kRowHeight),
                  item, QString::fromUtf16(legend[i]));
    }
    body += 2 * kRowHeight + 1;
    r.addDrawing(QStringLiteral("imgVeicolo"), QRectF(kInset, body, kWidth - 2 * kInset, drawingHeight),
                 vehicleOutlines);
    y += damageHeight + kGap;

    y = longTextSection(s, QStringLiteral("Difetti"), QStringLiteral("DIFETTI RISCONTRATI AL RIENTRO"),
                        "txtDifetti", y);

    y = longTextSection(s, QStringLiteral("Responsabilita"), QStringLiteral("RESPONSABILITA' DEL CLIENTE"),
                        "txtRaccomandazioni", y, 10.4, memoStyle(7.5), kLiability);

    s.signatures(y);
    y += 14 + kGap;
    s.footer(y, kCheckNote, 7.6);
    return r;
}

Report contractReport(const QWidget *editor, const QImage &logo)
{
    // The design comes first, since the fills need its boxes to exist. The three tables share no
    // name, so their order among themselves doesn't matter.
    Report r = contractDesign();
    fill(r, editor, kContractOnlyMemos);
    fill(r, editor, kCustomerMemos);
    fill(r, editor, kVehicleMemos);
    finish(r, logo);
    return r;
}

Report checkSheetReport(const QWidget *editor, const QImage &logo)
{
    Report r = checkSheetDesign();
    fill(r, editor, kCheckOnlyMemos);
    fill(r, editor, kCustomerMemos);
    // A copy without two entries. txtKmParte was set above from kCheckOnlyMemos without a caption,
    // and this later fill would write it again with one; txtImpianti has no box on this page.
    std::vector<Memo> vehicle;
    for (const Memo &m : kVehicleMemos) {
        // The sheet carries the kilometres in their own boxes and no accessories.
        if (qstrcmp(m.name, "txtKmParte") != 0 && qstrcmp(m.name, "txtImpianti") != 0)
            vehicle.push_back(m);
    }
    fill(r, editor, vehicle);
    finish(r, logo);
    return r;
}

} // namespace nx

TfrmStampaLav::TfrmStampaLav(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmStampaLav"));
    setWindowTitle(QStringLiteral("Stampa Contratto N.S.C."));
    setFixedFrame();
    setPlacement(nx::Placement::Owner);

    imgLogo = nx::make<nx::PictureBox>(this, "imgLogo");
    imgLogo->hide();
    imgTemp = nx::make<nx::PictureBox>(this, "imgTemp");
    imgTemp->hide();
    // The two hidden boxes just store pictures: imgTemp the built-in logo, imgLogo the one to
    // print, chosen in FormShow.
    imgTemp->setPicture(nx::defaultLogo());

    btnStampa = nx::makeButton(this, "btnStampa", QStringLiteral("Stampa"));
    btnSchedaVerifica =
        nx::makeButton(this, "btnSchedaVerifica", QStringLiteral("Stampa Scheda verifica stato veicolo"));
    btnCondizioni = nx::makeButton(this, "btnCondizioni", QStringLiteral("Stampa Condizioni contrattuali (retro)"));
    btnAnnulla = nx::makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));

    QLabel *title = nx::makeLabel(this, QStringLiteral("Stampa Contratto N.S.C."));
    nx::setBold(title, 13);
    title->setAlignment(Qt::AlignCenter);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    for (const char16_t *line : {u"Questa operazione provvederà a", u"stampare su carta il documento con",
                                 u"i dati immessi nei campi di testo.", u"Premere il pulsante Stampa per",
                                 u"dare avvio alla stampa su carta", u"oppure premere Annulla per",
                                 u"annullare l'operazione."}) {
        QLabel *l = nx::makeLabel(this, QString::fromUtf16(line));
        l->setAlignment(Qt::AlignCenter);
        text->addWidget(l);
    }

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnSchedaVerifica);
    buttons->addWidget(btnCondizioni);
    buttons->addWidget(btnAnnulla);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 18, 24, 18);
    root->setSpacing(14);
    root->addWidget(title);
    root->addLayout(text);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    nx::onClick(btnStampa, this, &TfrmStampaLav::btnStampaClick);
    nx::onClick(btnSchedaVerifica, this, &TfrmStampaLav::btnSchedaVerificaClick);
    nx::onClick(btnCondizioni, this, &TfrmStampaLav::btnCondizioniClick);
    nx::onClick(btnAnnulla, this, &TfrmStampaLav::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void TfrmStampaLav::FormShow()
{
    // The name is appended directly, so programFolder has to end in a separator. A file that can't
    // be read gives a null image, and then the built-in logo is taken.
    const QImage stored = nx::loadPicture(nx::programFolder() + QStringLiteral("Logo.bmp"));
    imgLogo->setPicture(stored.isNull() ? imgTemp->picture() : stored);
}

void TfrmStampaLav::printReport(const nx::Report &report)
{
    // The window closes once the guarded call returns, so printing the other page means opening
    // the dialog again.
    nx::guarded(this, [&] { report.print(this); });
    closeWindow();
}

void TfrmStampaLav::btnStampaClick()
{
    // The fields are read at the click, so the page shows what the editor holds then. The parent
    // has to be that editor, and FormShow must have run first, as it gives imgLogo its picture.
    printReport(nx::contractReport(parentWidget(), imgLogo->picture()));
}

void TfrmStampaLav::btnSchedaVerificaClick()
{
    printReport(nx::checkSheetReport(parentWidget(), imgLogo->picture()));
}

void TfrmStampaLav::btnCondizioniClick()
{
    // The quotes keep a path with spaces in one piece. Unlike the two print buttons, this leaves
    // the window open.
    TMisc::Open(this, QLatin1Char('"') + nx::programFolder() + QStringLiteral("Condizioni_Contrattuali_NSC.pdf")
                + QLatin1Char('"'));
}

void TfrmStampaLav::btnAnnullaClick()
{
    closeWindow();
}
