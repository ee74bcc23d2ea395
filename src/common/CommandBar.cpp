/*
 * Builds an editor's row of picture commands and the line of text that explains them.
 * editorCommand looks a command up by name; editorCommandBar places each one through makeCommand,
 * which registers the picture's hint with the InfoBar. From then on the bar works as an event
 * filter on the window and the attached widgets: entering or moving over a command shows its hint,
 * and a move that reaches the window clears it. The bar must exist before the commands if they are
 * to have hints.
 */
#include "common/CommandBar.h"

#include "common/CommandArt.h"
#include "common/FieldKit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <cstring>
#include <stdexcept>

namespace nx {

const QString kHintHelp = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");

InfoBar::InfoBar(QWidget *window, const QString &designText)
    : QLabel(designText, window)
    , m_window(window)
    , m_designText(designText)
{
    setObjectName(QStringLiteral("panInfo"));
    setStyleSheet(QStringLiteral("QLabel#panInfo { background-color: #e6edf5; color: #1b2c3e;"
                                 " border-top: 1px solid #b4c3d3; padding: 0px 10px; }"));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As wide as the window gives it: a long hint never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Measured after the bold font is set, since the height comes from that font's metrics.
    setFixedHeight(fontMetrics().height() + 12);
    // Pointer moves over the background reach the window only while it tracks them.
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
    // A character the archives cannot hold is refused where it is typed; the
    // bar says so, or the operator would not notice it is missing.
    connect(RefusedCharacters::of(window), &RefusedCharacters::notice, this, &QLabel::setText);
}

void InfoBar::attach(QWidget *w, const QString &hint)
{
    m_hints.insert(w, hint);
    // Tracking keeps the moves over a command with the command, so they never
    // reach the window and clear its hint.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    // When destroyed is sent only the QObject part of the widget is left, so the pointer serves
    // purely as a key; the hint goes with its widget.
    connect(w, &QObject::destroyed, this, [this](QObject *gone) { m_hints.remove(gone); });
}

bool InfoBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::MouseMove)
            clear();
        // Not held back: the window still handles its own moves.
        return false;
    }
    const auto hint = m_hints.constFind(watched);
    if (hint == m_hints.cend())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        setText(*hint);
        return false;
    // Sets the hint again, as the bar may have changed since the pointer entered, for instance to
    // the notice of a refused character.
    case QEvent::MouseMove:
        setText(*hint);
        // The move stays with the command. A widget other than a picture may
        // need the moves with a button down (a press dragged off it).
        return qobject_cast<Picture *>(watched) || static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
    default:
        return false;
    }
}

Picture *makeCommand(QWidget *parent, InfoBar *bar, const CommandDef &def)
{
    // A command without a caption gets a small square, one with a caption the room for its text.
    const QSize size = def.caption.isEmpty() ? QSize(26, 26) : QSize(72, 64);
    auto *pic = new Picture(parent, def.name, def.art, size, def.caption);
    pic->setClickable(true);
    // A null bar gives a command without a hint.
    if (bar)
        bar->attach(pic, def.hint);
    return pic;
}

// Exact, case-sensitive match by linear search. The result is a copy, so the shared table stays as
// it is; an unknown name throws instead of giving an empty command.
CommandDef editorCommand(const char *name)
{
    static const CommandDef table[] = {
        {"cmdNuovo", QStringLiteral("Nuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
         art::cmdNuovo},
        {"cmdSalva", QStringLiteral("Salva"), QStringLiteral("Salva la scheda corrente in archivio."), art::cmdSalva},
        {"cmdTrova", QStringLiteral("Trova"), QStringLiteral("Trova una scheda in archivio."), art::cmdTrova},
        {"cmdPrimo", QStringLiteral("Primo"), QStringLiteral("Visualizza la prima scheda in archivio."), art::cmdPrimo},
        {"cmdIndietro", QStringLiteral("Indietro"), QStringLiteral("Visualizza la scheda precedente in archivio."),
         art::cmdIndietro},
        {"cmdAvanti", QStringLiteral("Avanti"), QStringLiteral("Visualizza la scheda successiva in archivio."),
         art::cmdAvanti},
        {"cmdUltimo", QStringLiteral("Ultimo"), QStringLiteral("Visualizza l'ultima scheda in archivio."), art::cmdUltimo},
        {"cmdDuplica", QStringLiteral("Duplica"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
         art::cmdDuplica},
        {"cmdStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa la scheda corrente."), art::cmdStampa},
        {"cmdAnteprima", QStringLiteral("Anteprima"),
         QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."), art::cmdAnteprima},
        {"cmdPDF", QStringLiteral("PDF"), QStringLiteral("Esporta la scheda in formato PDF."), art::cmdPDF},
        {"cmdEsporta", QStringLiteral("Esporta"),
         QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."), art::cmdEsporta},
        {"cmdFile", QStringLiteral("Allegati"), QStringLiteral("Allega file alla scheda corrente."), art::cmdFile},
        {"cmdGuida", QStringLiteral("Guida"), kHintHelp, art::cmdGuida},
        {"cmdEsci", QStringLiteral("Esci"), QStringLiteral("Esci da questa schermata di lavoro."), art::cmdEsci},
    };
    for (const CommandDef &d : table)
        if (std::strcmp(d.name, name) == 0)
            return d;
    throw std::logic_error(std::string("no such editor command: ") + name);
}

QHBoxLayout *editorCommandBar(QWidget *window, InfoBar *bar, const std::vector<BarCommand> &commands)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    for (const BarCommand &c : commands) {
        // As a string_view, so that == compares the characters and not the pointers.
        const std::string_view name = c.def.name;
        // The stretch takes up the spare width and pushes the help command, with what follows it,
        // to the right end.
        if (name == "cmdGuida")
            row->addStretch();
        if (name == "cmdPrimo")
            row->addSpacing(12);
        // The label must already be a child of the window; when it is not found the row goes
        // without it. The minimum width keeps the neighbours in place while its text is short.
        if (name == "cmdAvanti")
            if (auto *position = window->findChild<QLabel *>(QStringLiteral("lblPosizione"))) {
                position->setMinimumWidth(56);
                row->addWidget(position);
            }
        Picture *p = makeCommand(window, bar, c.def);
        // With the window as context, the connection ends when the window goes.
        QObject::connect(p, &Picture::clicked, window, c.click);
        row->addWidget(p);
        if (name == "cmdUltimo")
            row->addSpacing(12);
    }
    return row;
}

} // namespace nx
