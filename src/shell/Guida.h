#pragma once

#include "common/services/ShellHooks.h"
#include "common/widgets/Window.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace nx { class ClickLink; class Picture; }

// The help window, filled by every area with its own topic.
class TfrmGuida : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);

    void FormShow() override;
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    QLabel *lnkWeb;
    nx::Picture *imgPDF;
    QPushButton *btnChiudi;

private:
    nx::ClickLink *m_link;
};

extern TfrmGuida *frmGuida;

namespace nx {

// A topic's body: its paragraphs, each but the last followed by CR LF CR LF.
QString helpBody(const QStringList &paragraphs);

// The help window behind showHelp: a fresh help window owned by the caller,
// shown modally with the topic and destroyed when it closes.
void showGuida(QWidget *owner, const QString &title, const QStringList &paragraphs);

} // namespace nx
