#pragma once
// The command images of the work-area windows and the information bar that
// shows each command's hint while the pointer is over it.

#include "common/widgets/Picture.h"

#include <QHash>
#include <QLabel>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

class QHBoxLayout;

namespace nx {

// The information bar panInfo. Moving the pointer over a command shows its
// hint; moving it over the window's background clears the bar.
class InfoBar : public QLabel
{
    Q_OBJECT
public:
    // The bar is a child of `window`, named panInfo, showing designText.
    InfoBar(QWidget *window, const QString &designText);
    // Shows `hint` while the pointer is over `w`. With an empty hint, `w`
    // counts as background (a card or a grid covering the window).
    void attach(QWidget *w, const QString &hint);
    const QString &designText() const { return m_designText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_window;
    QString m_designText;
    QHash<const QObject *, QString> m_hints;
};

struct CommandDef
{
    const char *name;  // cmdNuovo, cmdSalva, ...
    QString caption;   // under the picture
    QString hint;      // in the information bar
    PictureArt art;
};

// A command image: a clickable picture (no focus) with its caption, its hint
// attached to the bar. Without a caption it is a small picture for beside a
// field.
Picture *makeCommand(QWidget *parent, InfoBar *bar, const CommandDef &def);

// A command that every card editor has, by name (cmdNuovo, cmdSalva,
// cmdTrova, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo, cmdDuplica,
// cmdStampa, cmdAnteprima, cmdPDF, cmdEsporta, cmdFile, cmdGuida, cmdEsci),
// with its caption, hint and picture. Another name is a programming error
// (std::logic_error).
CommandDef editorCommand(const char *name);

// A command of a bar and what its click runs.
struct BarCommand
{
    CommandDef def;
    std::function<void()> click;
};

// Binds a command to a handler of its window.
template <typename W, typename C>
BarCommand barCommand(W *window, const CommandDef &def, void (C::*click)())
{
    static_assert(std::is_base_of_v<C, W>);
    return {def, [window, click] { (window->*click)(); }};
}
template <typename W, typename C>
BarCommand barCommand(W *window, const char *name, void (C::*click)())
{
    return barCommand(window, editorCommand(name), click);
}

// The command row of a card editor, the commands in order: a gap after
// Find, the record position lblPosizione between Previous and Next, a gap
// after Last, and Help and Exit pushed to the far right. Too many for the
// window's width, the commands narrow, then take a second line.
QHBoxLayout *editorCommandBar(QWidget *window, InfoBar *bar, const std::vector<BarCommand> &commands);

// Hints that every window repeats word for word.
extern const QString kHintHelp;  // "Visualizza la pagina della guida sensibile al contesto."

} // namespace nx
