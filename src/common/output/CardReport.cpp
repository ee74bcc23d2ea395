/*
 * Lays out a one-page card in millimetres, then fills it in by item name. cardTemplate() places
 * the named boxes, rules and folder picture, and prepared() builds a new template on each call and
 * writes the title, rows and print time into it, so printing, preview and PDF export all start
 * from the same content. Both steps form row names with rowName() and a number counted from 1; if
 * they differed, a text would miss its box. The object keeps only its configuration, whose row
 * counts the constructor checks.
 */
#include "common/output/CardReport.h"

#include "common/storage/IniFile.h"
#include "common/text/Text.h"
#include "common/services/Services.h"

#include <QPainter>
#include <QPainterPath>
#include <stdexcept>

namespace nx {

namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kRule(0x60, 0x60, 0x60);
const QColor kValueFrame(0xB8, 0xB8, 0xB8);

// Millimetres inside the 190 x 277 printable area.
constexpr qreal kFirstRowTop = 24;
// Pitch less height leaves 2 mm between rows. With 24 rows the last one starts at 24 + 23 * 10 =
// 254 and ends at 262, so the closing band runs from 268 to 276, just inside the 277 mm page. A
// larger pitch or a 25th row would push it off.
constexpr qreal kRowPitch = 10;
constexpr qreal kRowHeight = 8;
constexpr qreal kTitleLeft = 3.5;
constexpr qreal kTitleWidth = 52;
constexpr qreal kValueLeft = 58.5;
constexpr qreal kValueWidth = 128;

} // namespace

QImage folderSymbol(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn on a 100 x 100 grid; the scale fits it, pen widths included, to
    // the requested size.
    p.scale(size / 100.0, size / 100.0);
    const QPen outline(QColor(0xB0, 0x74, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Back of the folder with its tab.
    QPainterPath back;
    back.moveTo(8, 22);
    back.lineTo(36, 22);
    back.lineTo(43, 30);
    back.lineTo(90, 30);
    back.lineTo(90, 84);
    back.lineTo(8, 84);
    back.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(0xE8, 0xA8, 0x2C));
    p.drawPath(back);

    // A sheet standing out of it.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 18, 62, 50));
    p.setPen(QPen(QColor(0x9A, 0xB4, 0xCC), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(25, 28 + i * 8), QPointF(i == 3 ? 56 : 73, 28 + i * 8));

    // Front flap.
    QPainterPath front;
    front.moveTo(4, 42);
    front.lineTo(94, 42);
    front.lineTo(90, 84);
    front.lineTo(8, 84);
    front.closeSubpath();
    // Painted last, so the flap's solid fill hides the part of the sheet below y = 42 and the
    // sheet seems to stand inside the folder.
    p.setPen(outline);
    p.setBrush(QColor(0xF7, 0xC5, 0x4A));
    p.drawPath(front);
    p.end();
    return image;
}

Report cardTemplate(int rows, const std::function<qreal(Report &, qreal)> &fixedTexts)
{
    Report r(QStringLiteral("Scheda informativa"), QPageLayout::Portrait, 10);
    const qreal width = r.areaMm().width();

    r.addPicture(QStringLiteral("imgLogo"), QRectF(0, 0, 18, 18), folderSymbol());

    TextStyle title;
    title.family = QStringLiteral("Arial");
    title.pointSize = 16;
    title.colour = Qt::white;
    title.background = kDarkOrange;
    title.align = HAlign::Centre;
    title.centreVertically = true;
    r.addText(QStringLiteral("txtTitolo"), QRectF(21, 2, width - 21, 14), title,
              QStringLiteral("Titolo Scheda"));
    r.addLine(QStringLiteral("linSepara01"), QLineF(0, 20.5, width, 20.5), kRule, 0.4);

    TextStyle rowTitle;
    rowTitle.pointSize = 9;
    rowTitle.colour = Qt::white;
    rowTitle.background = kTeal;
    rowTitle.centreVertically = true;
    TextStyle rowValue;
    rowValue.pointSize = 10;
    rowValue.background = Qt::white;
    rowValue.frame = kValueFrame;
    rowValue.centreVertically = true;
    for (int i = 1; i <= rows; ++i) {
        const qreal top = kFirstRowTop + (i - 1) * kRowPitch;
        r.addText(rowName("titCampo", i), QRectF(kTitleLeft, top, kTitleWidth, kRowHeight), rowTitle);
        r.addText(rowName("txtCampo", i), QRectF(kValueLeft, top, kValueWidth, kRowHeight), rowValue);
    }

    // The bottom edge of the last row, 262 for 24 rows. Fixed texts start from it and return their
    // own lower end, which moves the rule and the closing band down with them.
    qreal foot = kFirstRowTop + (rows - 1) * kRowPitch + kRowHeight;
    if (fixedTexts)
        foot = fixedTexts(r, foot);
    r.addLine(QStringLiteral("linSepara02"), QLineF(0, foot + 3, width, foot + 3), kRule, 0.4);
    TextStyle footer;
    footer.pointSize = 10;
    footer.colour = Qt::white;
    footer.background = kDarkOrange;
    footer.align = HAlign::Centre;
    footer.centreVertically = true;
    r.addText(QStringLiteral("txtCalce"), QRectF(0, foot + 6, width, 8), footer,
              QStringLiteral("Termine scheda"));
    return r;
}

CardReport::CardReport(CardConfig config)
    : m_config(std::move(config))
{
    // Rows are compared with the design's own count, not with kRows: 11 rows on a 10-row design
    // throw, because the eleventh would have no boxes to fill.
    if (m_config.designRows > kRows || m_config.rows.size() > m_config.designRows)
        throw std::logic_error("a card holds at most 24 rows");
}

Report CardReport::prepared() const
{
    Report r = cardTemplate(m_config.designRows, m_config.fixedTexts);
    r.setText(QStringLiteral("txtTitolo"), m_config.title);
    // Boxes past the last configured row keep their empty text but stay on the card.
    for (int i = 0; i < m_config.rows.size(); ++i) {
        r.setText(rowName("titCampo", i + 1), m_config.rows[i].title);
        r.setText(rowName("txtCampo", i + 1), m_config.rows[i].value);
    }
    r.setText(QStringLiteral("txtCalce"), printedAtText());
    return r;
}

QString CardReport::pdfPath() const
{
    return programFolder() + m_config.pdfName;
}

void CardReport::print(QWidget *parent) const
{
    const Report r = prepared();
    guarded(parent, [&] { r.print(parent); });
}

void CardReport::preview(QWidget *parent) const
{
    prepared().preview(parent);
}

std::optional<bool> exportPdfAndOffer(QWidget *parent, const Report &report, const QString &path)
{
    try {
        // Only IoFailure is handled here; any other exception goes on to the caller.
        report.exportPdf(path);
    } catch (const IoFailure &) {
        reportUnhandled(parent);
        return std::nullopt;
    }
    const Answer open = message(parent, MessageKind::Confirmation,
                                QStringLiteral("L'esportazione della scheda in PDF è terminata con successo."
                                               "\r\n\r\nSi vuole aprire il file?"));
    if (open == Answer::No)
        return false;
    TMisc::Open(parent, QLatin1Char('"') + path + QLatin1Char('"'));
    return true;
}

bool CardReport::exportPdf(QWidget *parent) const
{
    // Tests whether an answer exists, not its value: declining to open the file gives an optional
    // holding false, which still counts as written.
    return exportPdfAndOffer(parent, prepared(), pdfPath()).has_value();
}

} // namespace nx
