#pragma once
// The print, preview and PDF window of the document family: one window
// configured by the kind and the action. It outputs what the editor that
// owns it shows when the button is pressed, saved or not.

#include "common/widgets/Window.h"
#include "documents/family/DocumentReport.h"

#include <QList>

class QLabel;
class QPushButton;
namespace nx { class PictureBox; }

namespace nx {

class DocumentOutputWindow : public Window
{
    Q_OBJECT
public:
    // The owner is the editor whose components the document takes.
    DocumentOutputWindow(const DocumentKind &kind, OutputAction action, QWidget *owner);

    OutputAction action() const { return m_action; }

    // Each showing: centred on the editor, the issuer's logo or the built-in one.
    void FormShow() override;
    void btnStampaClick();
    void btnAnnullaClick();

    // The document as the button would output it now.
    Report prepared() const;
    QString pdfPath() const;

    PictureBox *imgLogo;
    PictureBox *imgTemp;
    // The texts and buttons, made when the window is first shown (or its
    // components are asked for): start-up creates it without them.
    Late<QLabel> lblTitolo{this};
    const QList<QLabel *> &lblInfo() const // lblInfo01 to lblInfo03
    {
        ensureComponents();
        return m_lblInfo;
    }
    const QList<QLabel *> &lblGuida() const // Label1 to Label5
    {
        ensureComponents();
        return m_lblGuida;
    }
    Late<QPushButton> btnStampa{this};
    Late<QPushButton> btnAnnulla{this};

protected:
    void buildComponents() override;
    void paintEvent(QPaintEvent *event) override;

private:
    const DocumentKind &m_kind;
    OutputAction m_action;
    QList<QLabel *> m_lblInfo;
    QList<QLabel *> m_lblGuida;
};

} // namespace nx
