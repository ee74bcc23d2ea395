#pragma once
// The RTF documents the operator finishes in a word processor (the extended
// contract, the appeal letter): a document of fixed texts and values built
// in memory, the routine that asks, writes and offers to open it, and the
// small dialog that runs that routine for its caller's tag.

#include "common/widgets/Window.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace nx {

// A fixed text of the program: RTF control words pass as written; every
// character above ASCII becomes \'xx (its Windows-1252 byte) or, outside
// that code page, \uN?.
QByteArray rtfFixed(const QString &text);
// An operator's value: \ { } escaped so that the document keeps its
// structure; Windows-1252 characters as their raw bytes; any other
// character as \uN? (N the signed 16-bit code unit, one per surrogate);
// a control character as a blank, so that the document stays one line.
QByteArray rtfValue(const QString &value);

class RtfText
{
public:
    RtfText &fixed(const QString &text)
    {
        m_bytes += rtfFixed(text);
        return *this;
    }
    RtfText &fixed(const char16_t *text) { return fixed(QString::fromUtf16(text)); }
    RtfText &value(const QString &text)
    {
        m_bytes += rtfValue(text);
        return *this;
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A document made from the components of an editor window.
using EditorCompose = void (*)(RtfText &text, const QWidget *editor);
QByteArray composedRtf(EditorCompose compose, const QWidget *editor);

struct RtfDocument
{
    QString fileName;     // a file of the program folder
    QString askText;      // the question before anything is written
    QString writtenText;  // the question that offers to open the file
    std::function<void(RtfText &)> build;
};

// Asks; on Yes writes the whole document (the old file is replaced only by a
// complete new one) and offers to open it. A file that cannot be written
// gets the plain export failure message.
void writeRtfDocument(QWidget *parent, const RtfDocument &document);

// "Esporta e stampa" with its six lines of explanation. The button runs the
// document's routine when the trimmed caller tag is exactly the dialog's
// own, and closes the dialog whatever happened.
class RtfExportDialog : public Window
{
    Q_OBJECT
public:
    RtfExportDialog(QWidget *owner, const QString &caption, const QString &tag);

    virtual void btnStampaClick();
    void btnAnnullaClick();

    QLabel *lblMemory;
    QPushButton *btnStampa;
    QPushButton *btnAnnulla;

protected:
    // The window's own routine (subContrattoNSC, subRicorso): usually
    // writeOwnerDocument.
    virtual void run() = 0;
    // The document made from the editor that owns the dialog, by `compose`
    // (document.build is not used); without an editor nothing is written.
    void writeOwnerDocument(RtfDocument document, EditorCompose compose);

private:
    QString m_tag;
};

} // namespace nx
