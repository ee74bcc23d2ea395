/*
 * Encodes texts as RTF bytes, gathers a whole document in memory and saves it in the program
 * folder, then offers to open it. Fixed texts and operator values go through one encoder, which
 * differs by kind in what it escapes. A dialog starts the export: its print button compares the
 * caller's tag with its own and calls run(), which can hand a document and a compose function to
 * writeOwnerDocument. That binds the owning editor to the build step, and writeRtfDocument calls
 * it after the operator agrees.
 */
#include "common/output/RtfWriter.h"

#include "common/storage/DiskFlush.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace nx {

namespace {

const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");

// A character of the code page as its byte, or -1.
int win1252Byte(QChar c)
{
    const QString one(c);
    if (!fitsWin1252(one))
        return -1;
    // Without the unsigned cast, a signed char would make è (0xE8) negative, and the caller would
    // take it for a character outside the code page.
    return static_cast<unsigned char>(toWin1252(one).at(0));
}

void appendUnicode(QByteArray &out, char16_t unit)
{
    out += "\\u" + QByteArray::number(qint16(unit)) + '?';
}

enum class Kind { Fixed, Value };

QByteArray encode(const QString &text, Kind kind)
{
    const QString n = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(n.size() + 16);
    for (QChar c : n) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (kind == Kind::Value && (u == u'\\' || u == u'{' || u == u'}'))
                out += '\\';
            // A line break or other control character in a value would split
            // the one-line document.
            out += kind == Kind::Value && (u < 0x20 || u == 0x7f) ? ' ' : char(u);
            continue;
        }
        const int b = c.isSurrogate() ? -1 : win1252Byte(c);
        if (b < 0) {
            appendUnicode(out, u);
        } else if (kind == Kind::Fixed) {
            out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            out += char(b);
        }
    }
    return out;
}

} // namespace

QByteArray rtfFixed(const QString &text)
{
    return encode(text, Kind::Fixed);
}

QByteArray rtfValue(const QString &value)
{
    return encode(value, Kind::Value);
}

QByteArray composedRtf(EditorCompose compose, const QWidget *editor)
{
    RtfText text;
    compose(text, editor);
    return text.bytes();
}

void writeRtfDocument(QWidget *parent, const RtfDocument &document)
{
    if (!confirm(parent, document.askText))
        return;
    RtfText text;
    document.build(text);

    const QString path = programFolder() + document.fileName;
    // The old document is replaced only by a complete new one.
    QSaveFile file(path);
    // The order matters: the commit that replaces the old file is reached only when the file
    // opened and took every byte.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text.bytes()) == text.bytes().size()
                         && commitFlushed(file);
    if (!written) {
        if (file.isOpen())
            file.cancelWriting();
        plain(parent, kExportFailed);
        return;
    }
    // The quotes are stripped again by TMisc::Open, which also reports a failure itself, so its
    // result is not needed here.
    if (message(parent, MessageKind::Confirmation, document.writtenText) != Answer::No)
        TMisc::Open(parent, QLatin1Char('"') + path + QLatin1Char('"'));
}

RtfExportDialog::RtfExportDialog(QWidget *owner, const QString &caption, const QString &tag)
    : Window(owner)
    , m_tag(tag)
{
    setWindowTitle(caption);
    setFixedFrame();
    setPlacement(Placement::Owner);

    lblMemory = makeStateLabel(this, "lblMemory");
    btnStampa = makeButton(this, "btnStampa", QStringLiteral("Esporta e stampa"));
    btnAnnulla = makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));

    auto *sheet = new QFrame(this);
    // A child widget paints its palette's background only with this set; otherwise the white would
    // not show.
    sheet->setAutoFillBackground(true);
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(pal);
    auto *lines = new QVBoxLayout(sheet);
    lines->setContentsMargins(24, 18, 24, 18);
    lines->setSpacing(2);
    const auto addLines = [&](std::initializer_list<const char16_t *> texts) {
        for (const char16_t *t : texts) {
            QLabel *l = makeLabel(sheet, QString::fromUtf16(t));
            l->setAlignment(Qt::AlignCenter);
            lines->addWidget(l);
        }
    };
    addLines({u"Fare clic sul pulsante in calce", u"per esportare il documento", u"in formato RTF."});
    auto *bar = new QFrame(sheet);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Sunken);
    lines->addSpacing(8);
    lines->addWidget(bar);
    lines->addSpacing(8);
    addLines({u"Il testo del documento potrà quindi", u"essere personalizzato prima di",
              u"procedere alla stampa su carta."});

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnStampa);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 14);
    root->setSpacing(14);
    root->addWidget(sheet);
    root->addLayout(buttons);
    setFixedSize(388, 292);

    onClick(btnStampa, this, &RtfExportDialog::btnStampaClick);
    onClick(btnAnnulla, this, &RtfExportDialog::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void RtfExportDialog::btnStampaClick()
{
    // On a different tag nothing is exported and no message appears; the dialog just closes.
    if (trim(lblMemory->text()) == m_tag)
        run();
    closeWindow();
}

void RtfExportDialog::btnAnnullaClick()
{
    closeWindow();
}

void RtfExportDialog::writeOwnerDocument(RtfDocument document, EditorCompose compose)
{
    const QWidget *editor = parentWidget();
    if (!editor)
        return;
    // Replaces any build the caller set. The bare editor pointer is enough because the routine
    // finishes within this call, and the fields are read after the confirmation.
    document.build = [editor, compose](RtfText &t) { compose(t, editor); };
    writeRtfDocument(this, document);
}

} // namespace nx
