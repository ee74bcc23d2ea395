#include "common/widgets/CommandBar.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/Window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <cstring>
#include <stdexcept>

namespace nx {

namespace {
// The narrowest a command of a bar gets before the bar takes a second line.
constexpr int kNarrowestCommand = 56;
} // namespace

const QString kHintHelp = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");

InfoBar::InfoBar(QWidget *window, const QString &designText)
    : QLabel(designText, window)
    , m_window(window)
    , m_designText(designText)
{
    setObjectName(QStringLiteral("panInfo"));
    // Coloured through the palette, its top line drawn by paintEvent: a
    // style sheet would give each window's bar a style of its own to build.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xe6, 0xed, 0xf5));
    colours.setColor(QPalette::WindowText, QColor(0x1b, 0x2c, 0x3e));
    setPalette(colours);
    setAutoFillBackground(true);
    setContentsMargins(10, 1, 10, 0);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As wide as the window gives it: a long hint never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 12);
    // Pointer moves over the background reach the window only while it tracks them.
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
    // A character the archives cannot hold is refused where it is typed; the
    // bar says so, or the operator would not notice it is missing.
    connect(RefusedCharacters::of(window), &RefusedCharacters::notice, this, &QLabel::setText);
}

void InfoBar::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), QColor(0xb4, 0xc3, 0xd3));
}

void InfoBar::attach(QWidget *w, const QString &hint)
{
    m_hints.insert(w, hint);
    // Tracking keeps the moves over a command with the command, so they never
    // reach the window and clear its hint.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject *gone) { m_hints.remove(gone); });
}

bool InfoBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::MouseMove)
            clear();
        return false;
    }
    const auto hint = m_hints.constFind(watched);
    if (hint == m_hints.cend())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        setText(*hint);
        return false;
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
    const QSize size = def.caption.isEmpty() ? QSize(26, 26) : QSize(72, 64);
    auto *pic = new Picture(parent, def.name, def.art, size, def.caption);
    pic->setClickable(true);
    if (bar)
        bar->attach(pic, def.hint);
    return pic;
}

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

namespace {

// The commands of a bar laid out in as few lines as the width allows: a
// command narrows (its caption with it) before a line breaks, a line breaks
// where a group ends rather than inside it, and the trailing commands (Help
// and Exit) keep the right end of the first line.
class CommandFlow : public QLayout
{
public:
    explicit CommandFlow(QWidget *parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(2);
    }
    ~CommandFlow() override
    {
        for (const Entry &e : m_entries)
            delete e.item;
    }
    // The next widget, after a gap (the start of a group), or trailing.
    void addCommand(QWidget *w, int gapBefore, bool trailing)
    {
        addChildWidget(w);
        m_entries.push_back({new QWidgetItem(w), gapBefore, trailing});
        invalidate();
    }

    void addItem(QLayoutItem *item) override { m_entries.push_back({item, 0, false}); }
    int count() const override { return int(m_entries.size()); }
    QLayoutItem *itemAt(int i) const override
    {
        return i >= 0 && i < count() ? m_entries[size_t(i)].item : nullptr;
    }
    QLayoutItem *takeAt(int i) override
    {
        if (i < 0 || i >= count())
            return nullptr;
        QLayoutItem *item = m_entries[size_t(i)].item;
        m_entries.erase(m_entries.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override
    {
        int width = 0;
        for (const Entry &e : m_entries)
            width += e.gapBefore + e.item->sizeHint().width() + spacing();
        return {width, lineHeight()};
    }
    QSize minimumSize() const override
    {
        int widest = 0;
        for (const Entry &e : m_entries)
            if (!e.trailing)
                widest = std::max(widest, e.item->minimumSize().width());
        return {trailingWidth(0) + kTrailingGap + widest, lineHeight()};
    }
    void setGeometry(const QRect &r) override
    {
        QLayout::setGeometry(r);
        arrange(r, true);
    }

private:
    struct Entry
    {
        QLayoutItem *item;
        int gapBefore;
        bool trailing;
    };
    static constexpr int kTrailingGap = 16;

    int lineHeight() const
    {
        int h = 0;
        for (const Entry &e : m_entries)
            h = std::max(h, e.item->sizeHint().height());
        return h;
    }
    // An entry's width with every command narrowed by `less`, down to its minimum.
    static int widthOf(const Entry &e, int less)
    {
        return std::max(e.item->minimumSize().width(), e.item->sizeHint().width() - less);
    }
    int trailingWidth(int less) const
    {
        int w = 0;
        for (const Entry &e : m_entries)
            if (e.trailing)
                w += (w ? spacing() : 0) + widthOf(e, less);
        return w;
    }
    // The lines needed at a width with commands narrowed by `less`; places
    // the items when `place`. Returns the height the lines take.
    int flow(const QRect &r, int less, bool place, int *linesOut) const
    {
        const int room = std::max(0, r.width() - trailingWidth(less) - kTrailingGap);
        const int lh = lineHeight();
        int lines = 1;
        int x = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const Entry &e = m_entries[i];
            if (e.trailing)
                continue;
            // A group starting here goes whole to the next line when it does
            // not fit on this one but would on a line of its own.
            int group = widthOf(e, less);
            if (e.gapBefore > 0 || i == 0)
                for (size_t j = i + 1; j < m_entries.size() && !m_entries[j].trailing && m_entries[j].gapBefore == 0; ++j)
                    group += spacing() + widthOf(m_entries[j], less);
            const int gap = x ? e.gapBefore + spacing() : 0;
            const int w = widthOf(e, less);
            const bool breakGroup = (e.gapBefore > 0 && x && x + gap + group > room && group <= room);
            if (x && (breakGroup || x + gap + w > room)) {
                ++lines;
                x = 0;
            }
            x += x ? e.gapBefore + spacing() : 0;
            if (place)
                e.item->setGeometry(QRect(r.x() + x, r.y() + (lines - 1) * (lh + spacing()), w, lh));
            x += w;
        }
        if (place) {
            int right = r.right() + 1;
            for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
                if (it->trailing) {
                    const int w = widthOf(*it, less);
                    right -= w;
                    it->item->setGeometry(QRect(right, r.y(), w, lh));
                    right -= spacing();
                }
        }
        if (linesOut)
            *linesOut = lines;
        return lines * lh + (lines - 1) * spacing();
    }
    // Fewest lines first, then the widest commands that keep to them.
    int arrange(const QRect &r, bool place) const
    {
        int most = 0;
        for (const Entry &e : m_entries)
            most = std::max(most, e.item->sizeHint().width() - e.item->minimumSize().width());
        int fewest = 0;
        flow(r, most, false, &fewest);
        int less = 0;
        for (int lines = 0; less < most; less += 2) {
            flow(r, less, false, &lines);
            if (lines == fewest)
                break;
        }
        return flow(r, less, place, nullptr);
    }

    std::vector<Entry> m_entries;
};

} // namespace

QHBoxLayout *editorCommandBar(QWidget *window, InfoBar *bar, const std::vector<BarCommand> &commands)
{
    auto *strip = new QWidget(window);
    strip->setObjectName(QStringLiteral("panComandi"));
    auto *flow = new CommandFlow(strip);
    int gap = 0;
    bool trailing = false;
    for (const BarCommand &c : commands) {
        const std::string_view name = c.def.name;
        if (name == "cmdGuida")
            trailing = true;
        if (name == "cmdPrimo")
            gap += 12;
        if (name == "cmdAvanti")
            if (auto *position = window->findChild<QLabel *>(QStringLiteral("lblPosizione"))) {
                position->setMinimumWidth(56);
                flow->addCommand(position, gap, trailing);
                gap = 0;
            }
        Picture *p = makeCommand(window, bar, c.def);
        // A narrower command draws its caption smaller; it stays readable.
        p->setMinimumWidth(kNarrowestCommand);
        // An editor's Esci is no way out for Escape: it drops the card on
        // screen, and a key meant for a list or a box must not do that.
        QObject::connect(p, &Picture::clicked, window, c.click);
        flow->addCommand(p, gap, trailing);
        gap = name == "cmdUltimo" ? 12 : 0;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(strip, 1);
    return row;
}

} // namespace nx
