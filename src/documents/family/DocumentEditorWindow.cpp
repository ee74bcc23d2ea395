/*
 * Builds and drives one editor window for a family of documents, with a DocumentKind supplying the
 * layout, wording and commands that differ. buildComponents creates the fields, build moves them
 * into panels, and configureEditor hands the shared editor its callbacks for New and Save. Totals
 * make a round trip: figures reads the screen, calculateDocument works them out and showFigures
 * writes them back. openYear must supply the archive path before records are counted or stored.
 * registerDocumentTargets enters the tags that the click handlers pass to the pickers.
 */
#include "documents/family/DocumentEditorWindow.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/CopyMap.h"
#include "common/storage/DocumentNumbering.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"
#include "common/text/Provinces.h"
#include "common/storage/RecordArchive.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "customers/TrovaClienti.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/family/DocumentFields.h"
#include "documents/family/DocumentHelp.h"
#include "documents/family/IssuerSettings.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/Logo.h"
#include "dialogs/Numerazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nx {

namespace {

// Pads a row or page number to two digits, so 7 gives "07" and 12 stays "12". The page names and
// the row tags of the rate picker are built with it.
QString nn(int row)
{
    return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

// Indexed with page - 1, so page 1 gets A and page 6 gets F in the names of its arrows; a further
// page would need a further letter.
const char kPageLetters[] = "ABCDEF";

// The issuer block that New keeps, with payment, bank, IBAN and VAT rate.
const std::vector<std::string_view> kKeptByNew = {
    "txtDitta",  "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta", "txtCodFiscDitta",
    "txtLibero01", "txtLibero02", "txtPagamento", "txtBanca", "txtIban", "txtPercIva"};

// The fields emptied by btnCancDittaClick. They are the first nine names of kKeptByNew; payment,
// bank, IBAN and VAT rate are left out, so clearing the issuer leaves those four in place.
const char *const kIssuerBlock[] = {"txtDitta",     "txtViaDitta", "txtCapDitta",     "txtCittaDitta", "txtProvDitta",
                                    "txtIvaDitta",  "txtCodFiscDitta", "txtLibero01", "txtLibero02"};

// Shown by calculateForSave when a quantity, price, discount, amount or VAT rate could not be
// read. The text names no field; the focus set after the warning points to it.
const QString kUnreadable = QStringLiteral(
    "Attenzione: il campo evidenziato non contiene un numero valido e i totali non possono essere calcolati.\n\r\n\r"
    "Per poter salvare la scheda è necessario correggerlo.");
// Shown by calculateForSave for a sum that Calculate reports, and for a computed text longer than
// the archive's amount field.
const QString kTooLong = QStringLiteral(
    "Attenzione: un importo calcolato supera i dieci caratteri, virgola e segno compresi, che l'archivio può "
    "contenere.\n\r\n\r"
    "Per poter salvare la scheda è necessario ridurre le quantità o i prezzi indicati.");

// Looks up a component's caption in the layout; the first match counts, and a component the layout
// does not name gives an empty text. The caption carries its own length, so its size is passed
// along instead of relying on a closing zero.
QString captionOf(const LayoutView &layout, const char *component)
{
    for (int i = 0; i < layout.count; ++i)
        if (layout.fields[i].component == component)
            return QString::fromUtf8(layout.fields[i].caption.data(), qsizetype(layout.fields[i].caption.size()));
    return {};
}

// A framed label that shows a computed amount.
void styleFigure(QLabel *l)
{
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    // A label that was hidden explicitly stays hidden when its parent appears, so it has to be
    // shown explicitly here.
    l->show();
}

} // namespace

// Creates the four labels that carry state as text: the archive path, the year, and the start and
// calendar-year settings of the numbering. They exist from construction on, so openYear can fill
// them before buildComponents has made the fields.
DocumentEditorWindow::DocumentEditorWindow(const DocumentKind &kind, QWidget *owner)
    : EditorWindow(owner)
    , m_kind(kind)
    , m_issuer(issuerSettings())
{
    setWindowTitle(kind.windowCaption);
    lblFile = makeStateLabel(this, "lblFile");
    lblAnno = makeStateLabel(this, "lblAnno");
    lblInizio = makeStateLabel(this, "lblInizio");
    lblSolare = makeStateLabel(this, "lblSolare");
}

// The steps build on each other: createFieldComponents makes the fields, build finds them by name
// and moves them into the panels, and the field rules and the editor's configuration follow once
// the form is complete.
void DocumentEditorWindow::buildComponents()
{
    createFieldComponents(this, m_kind.layout);
    for (const char *province : {"txtProvDitta", "txtProvCliente"})
        findChild<QComboBox *>(QLatin1String(province))->addItems(provinceCodes());
    // Adding items to an empty combo box makes Qt select the first one. Setting -1 takes that
    // back, so a province nobody chose does not appear.
    for (const char *province : {"txtProvDitta", "txtProvCliente"})
        findChild<QComboBox *>(QLatin1String(province))->setCurrentIndex(-1);
    build();
    installFieldRules(this, documentFieldRules());
    configureEditor();
}

// This lookup and the two below are const for callers such as figures(), while the helpers take a
// mutable window, hence the casts. Callers use the result unchecked, so the name has to belong to
// an existing component of the right type.
QLineEdit *DocumentEditorWindow::edit(const QString &name) const
{
    return lineEditOf(findComponent(const_cast<DocumentEditorWindow *>(this), name));
}

QLabel *DocumentEditorWindow::label(const QString &name) const
{
    return componentOf<QLabel>(const_cast<DocumentEditorWindow *>(this), name);
}

QCheckBox *DocumentEditorWindow::box(const QString &name) const
{
    return componentOf<QCheckBox>(const_cast<DocumentEditorWindow *>(this), name);
}

void DocumentEditorWindow::build()
{
    // Has to exist before anything else here, because the bar, the panels and their buttons attach
    // their hints to it.
    panInfo = new InfoBar(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // For commands worded by the kind: its caption replaces the given one when it has one, and the
    // hint comes from the kind alone.
    const auto cmd = [this](const char *name, const QString &caption, PictureArt art, std::function<void()> click) {
        const QString hint = kindText(m_kind.hints, name);
        const QString shown = kindText(m_kind.captions, name);
        return BarCommand{{name, shown.isEmpty() ? caption : shown, hint, art}, std::move(click)};
    };
    // For commands defined by editorCommand: the kind can replace the hint, while the caption and
    // the picture stay as defined there.
    const auto common = [this](const char *name, std::function<void()> click) {
        const CommandDef d = editorCommand(name);
        const QString hint = kindText(m_kind.hints, name);
        return BarCommand{{d.name, d.caption, hint.isEmpty() ? d.hint : hint, d.art}, std::move(click)};
    };
    using W = DocumentEditorWindow;
    const auto bind = [this](void (W::*f)()) { return [this, f] { (this->*f)(); }; };
    // Keeps a pointer to the DocumentKind member and reads the command at the click. run then
    // skips it when the kind has left it empty, so the button can be there without an action.
    const auto open = [this](const KindCommand DocumentKind::*c) { return [this, c] { run(m_kind.*c); }; };
    std::vector<BarCommand> commands = {
        common("cmdNuovo", bind(&W::cmdNuovoClick)),
        common("cmdSalva", bind(&W::cmdSalvaClick)),
        common("cmdTrova", open(&DocumentKind::find)),
        cmd("cmdSospese", QStringLiteral("Sospese"), art::cmdElenco, open(&DocumentKind::pending)),
        common("cmdStampa", bind(&W::cmdStampaClick)),
        common("cmdAnteprima", open(&DocumentKind::preview)),
        common("cmdPDF", open(&DocumentKind::pdf)),
        common("cmdPrimo", bind(&W::cmdPrimoClick)),
        common("cmdIndietro", bind(&W::cmdIndietroClick)),
        common("cmdAvanti", bind(&W::cmdAvantiClick)),
        common("cmdUltimo", bind(&W::cmdUltimoClick)),
        common("cmdEsporta", open(&DocumentKind::exportArchive)),
    };
    // The kind's own buttons go between Esporta and Numerazione. A hint given with the button wins
    // over the kind's hint list. The action is copied into the lambda, so the click does not refer
    // back to this loop's element.
    for (const KindButton &b : m_kind.barCommands) {
        const QString hint = b.def.hint.isEmpty() ? kindText(m_kind.hints, b.def.name) : b.def.hint;
        commands.push_back({{b.def.name, b.def.caption, hint, b.def.art}, [this, click = b.click] { run(click); }});
    }
    commands.push_back(cmd("cmdNumerazione", QStringLiteral("Numerazione"), art::cmdNumerazione,
                           bind(&W::cmdNumerazioneClick)));
    commands.push_back(common("cmdGuida", bind(&W::cmdGuidaClick)));
    commands.push_back(common("cmdEsci", bind(&W::cmdEsciClick)));
    QHBoxLayout *bar = editorCommandBar(this, panInfo, commands);

    // Issuer and customer side by side over the number line, the rows and
    // the totals: on a 1366 x 768 screen the whole document shows at once.
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("panDocumento"));
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(issuerPanel(), 1);
    top->addWidget(customerPanel(), 1);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(top);
    column->addWidget(numberPanel());
    column->addWidget(rowPages());
    column->addWidget(totalsPanel());
    // Takes up the spare height, so on a taller window the panels stay together at the top.
    column->addStretch();
    placeForm(bar, form);
    panInfo->attach(this, QString());
    panInfo->attach(form, QString());
}

namespace {

// Caption above field, cell by cell: {component, column, span}.
struct Cell
{
    const char *component;
    int column;
    // Applies to the caption and to the field alike, so both start and end on the same grid
    // columns.
    int span;
};

} // namespace

// The fields of a panel, moved into it and placed row by row, each with its
// caption above it.
static QGridLayout *fieldPanel(QWidget *panel, const LayoutView &layout, QWidget *window,
                               std::initializer_list<std::initializer_list<Cell>> rows)
{
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 2, 8, 6);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(8);
    int row = 0;
    for (const auto &cells : rows) {
        for (const Cell &c : cells) {
            // The name has to match a component already made from the layout, as the result is
            // used at once. The caption placed above it is looked up under the same name.
            QWidget *w = findComponent(window, QLatin1String(c.component));
            w->setParent(panel);
            grid->addWidget(makeLabel(panel, captionOf(layout, c.component)), row, c.column, 1, c.span);
            grid->addWidget(w, row + 1, c.column, 1, c.span);
        }
        // Each line of cells takes two grid rows, captions on the even one and fields on the odd
        // one. The fields of the fourth line are therefore on row 2 * 3 + 1 = 7, and the panels
        // below place their extra buttons by this count.
        row += 2;
    }
    return grid;
}

QWidget *DocumentEditorWindow::issuerPanel()
{
    auto *panel = new QGroupBox(QStringLiteral("Ditta emittente"), this);
    panel->setObjectName(QStringLiteral("panDitta"));
    QGridLayout *grid = fieldPanel(panel, m_kind.layout, this,
                                   {{{"txtDitta", 0, 4}},
                                    {{"txtViaDitta", 0, 4}, {"txtCapDitta", 4, 2}},
                                    {{"txtCittaDitta", 0, 4}, {"txtProvDitta", 4, 1}},
                                    {{"txtIvaDitta", 0, 2}, {"txtCodFiscDitta", 3, 2}},
                                    {{"txtLibero01", 0, 3}, {"txtLibero02", 3, 3}}});
    const auto check = [this, panel](const char *name, const QString &hint) {
        return makeCommand(panel, panInfo, {name, QString(), hint, art::btnControlla});
    };
    Picture *iva = check("btnIvaDitta", QStringLiteral("Controlla il numero di partita IVA."));
    Picture *cf = check("btnCodFiscDitta", QStringLiteral("Controlla il codice fiscale."));
    // Row 7 holds the fields of the fourth line. The VAT number covers columns 0 and 1 and the tax
    // code columns 3 and 4, which leaves columns 2 and 5 for their check pictures.
    grid->addWidget(iva, 7, 2, Qt::AlignLeft);
    grid->addWidget(cf, 7, 5, Qt::AlignLeft);
    auto *cancel = makeButton(panel, "btnCancDitta", QStringLiteral("Cancella dati"));
    auto *logo = makeButton(panel, "btnLogo", QStringLiteral("Logo"));
    panInfo->attach(cancel, QStringLiteral("Cancella i dati della Ditta emittente."));
    panInfo->attach(logo, QStringLiteral("Carica il logo della Ditta emittente."));
    // Beside the issuer's name, on its line.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(logo);
    // The name field covers columns 0 to 3 of row 1, so the two buttons share columns 4 and 5.
    grid->addLayout(buttons, 1, 4, 1, 2);
    for (int c = 0; c < 6; ++c)
        grid->setColumnStretch(c, 1);
    using W = DocumentEditorWindow;
    onClick(iva, this, &W::btnIvaDittaClick);
    onClick(cf, this, &W::btnCodFiscDittaClick);
    onClick(cancel, this, &W::btnCancDittaClick);
    onClick(logo, this, &W::btnLogoClick);
    return panel;
}

// A ready lower block with the commands that import and show the rented vehicle. It is built at
// the first call and returned by reference to a static, so the reference stays valid while the
// program runs.
const LowerBlock &DocumentEditorWindow::vehicleBlock()
{
    using W = DocumentEditorWindow;
    const auto on = [](void (W::*click)()) {
        // A command receives a plain QWidget, and the cast back to the editor is not checked. It
        // holds because run passes this; the block must not be given a window of another class.
        return [click](QWidget *editor) { (static_cast<W *>(editor)->*click)(); };
    };
    static const LowerBlock block{
        true,
        {{{"cmdDatiComputer", QStringLiteral("Dati veicolo"), QStringLiteral("Importa i dati del veicolo noleggiato."), nullptr},
          on(&W::cmdDatiComputerClick)},
         {{"cmdAntVeicolo", QStringLiteral("Veicolo noleggiato"),
           QStringLiteral("Visualizza i dati del veicolo noleggiato."), nullptr},
          on(&W::cmdAntVeicoloClick)}}};
    return block;
}

QWidget *DocumentEditorWindow::customerPanel()
{
    auto *panel = new QGroupBox(QStringLiteral("Cliente"), this);
    panel->setObjectName(QStringLiteral("panCliente"));
    // The hidden labels of the lower block live here too.
    for (int i = 0; i < m_kind.layout.count; ++i) {
        const FieldDef &f = m_kind.layout.fields[i];
        // These labels move into the panel without a grid cell, and the pickers and dialogs
        // address them by name. The prefix test leaves out labels such as txtImporto, which
        // rowPages and totalsPanel place themselves.
        if (f.kind == FieldKind::Label && f.component.substr(0, 3) == "mem")
            findComponent(this, QString::fromLatin1(f.component.data(), qsizetype(f.component.size())))
                ->setParent(panel);
    }
    QGridLayout *grid = fieldPanel(panel, m_kind.layout, this,
                                   {{{"txtCliente", 0, 5}},
                                    {{"txtViaCliente", 0, 4}, {"txtCapCliente", 4, 2}},
                                    {{"txtCittaCliente", 0, 4}, {"txtProvCliente", 4, 1}},
                                    {{"txtIvaCliente", 0, 2}, {"txtCodFiscCliente", 3, 2}},
                                    {{"txtRiferimenti", 0, 3}}});
    const QString pickHint = kindText(m_kind.hints, "impCliente");
    auto *pick = makeCommand(panel, panInfo,
                             {"impCliente", QString(),
                              pickHint.isEmpty()
                                  ? QStringLiteral("Importa i dati del Cliente e del veicolo dall'archivio anagrafico.")
                                  : pickHint,
                              art::btnScegli});
    // The customer's name covers columns 0 to 4 of row 1, one more than the issuer's, so the
    // picker's picture fits into column 5 beside it.
    grid->addWidget(pick, 1, 5, Qt::AlignLeft);
    Picture *iva = makeCommand(panel, panInfo,
                               {"btnIvaCliente", QString(), QStringLiteral("Controlla il numero di partita IVA."),
                                art::btnControlla});
    Picture *cf = makeCommand(panel, panInfo,
                              {"btnCodFiscCliente", QString(), QStringLiteral("Controlla il codice fiscale."),
                               art::btnControlla});
    grid->addWidget(iva, 7, 2, Qt::AlignLeft);
    grid->addWidget(cf, 7, 5, Qt::AlignLeft);
    using W = DocumentEditorWindow;
    onClick(pick, this, &W::impClienteClick);
    onClick(iva, this, &W::btnIvaClienteClick);
    onClick(cf, this, &W::btnCodFiscClienteClick);
    // Beside the reference, on its line.
    auto *buttons = new QHBoxLayout;
    // One button for each command of the kind's lower block, which is how a kind without a vehicle
    // gets other buttons here. They go on row 9, the field row of the fifth line, in columns 3 to
    // 5, because the reference covers 0 to 2.
    for (const KindButton &c : m_kind.lowerBlock.commands) {
        auto *b = makeButton(panel, c.def.name, c.def.caption);
        panInfo->attach(b, c.def.hint);
        connect(b, &QPushButton::clicked, this, [this, click = c.click] { run(click); });
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 9, 3, 1, 3);
    for (int c = 0; c < 6; ++c)
        grid->setColumnStretch(c, 1);
    return panel;
}

QWidget *DocumentEditorWindow::numberPanel()
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("panNumFattura"));
    QGridLayout *grid = fieldPanel(panel, m_kind.layout, this,
                                   {{{"txtNumFatt", 0, 2},
                                     {"txtData", 2, 2},
                                     {"txtPagamento", 5, 3},
                                     {"txtBanca", 8, 3},
                                     {"txtIban", 11, 3}}});
    // fieldPanel does not hand out its captions, so the one above the number is fetched by its
    // cell. Position 0, 0 works as long as txtNumFatt stays the first cell; its caption is then
    // replaced by the kind's own.
    auto *number = grid->itemAtPosition(0, 0)->widget();
    static_cast<QLabel *>(number)->setObjectName(QStringLiteral("titNumFatt"));
    static_cast<QLabel *>(number)->setText(m_kind.numberCaption);
    setBold(edit(QStringLiteral("txtNumFatt")));
    auto *today = makeCommand(panel, panInfo,
                              {"impOggi", QString(), QStringLiteral("Inserisci la data corrente."), art::btnScegli});
    grid->addWidget(today, 1, 4, Qt::AlignLeft);
    onClick(today, this, &DocumentEditorWindow::impOggiClick);
    // Column 4 holds the picture for today's date, between the date in columns 2 and 3 and the
    // payment from column 5. Without stretch it keeps its own width and stays next to the date.
    for (int c = 0; c < 14; ++c)
        grid->setColumnStretch(c, c == 4 ? 0 : 1);
    return panel;
}

QWidget *DocumentEditorWindow::rowPages()
{
    auto *holder = new QWidget(this);
    // The six pages lie in the same grid cell, one over the other, and showPage leaves one of them
    // visible.
    auto *stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    const QString columns[] = {QStringLiteral("Quant."),       QStringLiteral("Codice articolo:"),
                               QStringLiteral("Descrizione:"), QStringLiteral("Prezzo:"),
                               QStringLiteral("% Sc."),        QStringLiteral("Importo tot."),
                               QStringLiteral("Es.")};
    // 5 * page - 4 is the first row of a page and 5 * page the last: page 1 has rows 1 to 5, page
    // 2 rows 6 to 10, page 6 rows 26 to 30. showPage and calculateForSave rely on the same five
    // rows, so another page size has to be changed there too.
    for (int page = 1; page <= 6; ++page) {
        auto *p = new QGroupBox(holder);
        p->setObjectName(QStringLiteral("grpPage") + nn(page));
        p->setTitle(QStringLiteral("Articoli da %1 a %2").arg(5 * page - 4).arg(5 * page));
        auto *grid = new QGridLayout(p);
        grid->setContentsMargins(8, 2, 8, 6);
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(8);
        for (int c = 0; c < 7; ++c)
            grid->addWidget(makeLabel(p, columns[c]), 0, c + 1);
        for (int row = 5 * page - 4; row <= 5 * page; ++row) {
            const int r = row - (5 * page - 5);
            grid->addWidget(makeLabel(p, QString::number(row) + u'.'), r, 0);
            int c = 1;
            // The order has to match the titles in columns. Column 0 has the row number, these
            // seven fill columns 1 to 7, and c ends at 8, where the picker's picture goes.
            for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto",
                                     "chkEs"}) {
                QWidget *w = findComponent(this, rowName(stem, row));
                w->setParent(p);
                grid->addWidget(w, r, c++);
            }
            styleFigure(label(rowName("txtImporto", row)));
            QCheckBox *exempt = box(rowName("chkEs", row));
            // The column title already names the box, so its own text is cleared.
            exempt->setText(QString());
            panInfo->attach(exempt, QStringLiteral("Contrassegna come articolo esente da IVA."));
            // Kept in a local because constData points into it; with a temporary the pointer would
            // dangle by the time makeCommand reads it. The arrow names below are kept for the same
            // reason.
            const QByteArray pickName = rowName("impMag", row).toLatin1();
            Picture *pick = makeCommand(p, panInfo,
                                        {pickName.constData(), QString(),
                                         QStringLiteral("Importa i dati dal Tariffario."), art::btnScegli});
            // The row is captured by value, so each picture still has its own row after the loop
            // has moved on.
            connect(pick, &Picture::clicked, this, [this, row] { impMagClick(row); });
            grid->addWidget(pick, r, c);
        }
        const QByteArray back = QByteArray("imgIndietro_") + kPageLetters[page - 1];
        const QByteArray forward = QByteArray("imgAvanti_") + kPageLetters[page - 1];
        // Both arrows are made on each page, even where one leads nowhere, so they keep their
        // places while the user turns the pages.
        Picture *b = makeCommand(p, panInfo,
                                 {back.constData(), QString(),
                                  page > 1 ? QStringLiteral("Visualizza i cinque articoli precedenti.") : QString(),
                                  art::cmdIndietro});
        Picture *f = makeCommand(p, panInfo,
                                 {forward.constData(), QString(),
                                  page < 6 ? QStringLiteral("Visualizza i prossimi cinque articoli.") : QString(),
                                  art::cmdAvanti});
        // The back arrow of the first page and the forward arrow of the last do nothing.
        if (page > 1)
            connect(b, &Picture::clicked, this, [this, page] { showPage(page - 1); });
        if (page < 6)
            connect(f, &Picture::clicked, this, [this, page] { showPage(page + 1); });
        // On the line of the column titles, after the last column.
        auto *arrows = new QHBoxLayout;
        arrows->setSpacing(4);
        arrows->addWidget(b);
        arrows->addWidget(f);
        grid->addLayout(arrows, 0, 9);
        // The description gets six shares of the width, code, price and amount two each, quantity
        // and discount one each. The row number, the exempt box and the pictures have no stretch
        // and do not grow with the window.
        grid->setColumnStretch(2, 2);
        grid->setColumnStretch(3, 6);
        grid->setColumnStretch(4, 2);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(5, 1);
        grid->setColumnStretch(6, 2);
        stack->addWidget(p, 0, 0);
        // Pages are appended in order, so page n is m_pages[n - 1]; showPage and currentPage count
        // on that.
        m_pages.push_back(p);
    }
    return holder;
}

QWidget *DocumentEditorWindow::totalsPanel()
{
    // The VAT rate over the notes and the status on the left, the totals in
    // two lines beside them, Calculate at the end.
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panTotali"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const LayoutView &l = m_kind.layout;
    QLineEdit *vat = edit(QStringLiteral("txtPercIva"));
    vat->setParent(panel);
    vat->setMaximumWidth(90);
    auto *vatRow = new QHBoxLayout;
    vatRow->addWidget(makeLabel(panel, captionOf(l, "txtPercIva")));
    vatRow->addWidget(vat);
    vatRow->addWidget(makeLabel(panel, QStringLiteral("%")));
    vatRow->addStretch();
    grid->addLayout(vatRow, 0, 0);
    QCheckBox *status = box(QStringLiteral("chkSaldata"));
    status->setParent(panel);
    status->setText(m_kind.statusCaption);
    panInfo->attach(status, kindText(m_kind.hints, "chkSaldata"));
    QLineEdit *notes = edit(QStringLiteral("txtNote"));
    notes->setParent(panel);
    auto *notesRow = new QHBoxLayout;
    notesRow->addWidget(makeLabel(panel, captionOf(l, "txtNote")));
    notesRow->addWidget(notes, 1);
    notesRow->addSpacing(12);
    notesRow->addWidget(status);
    grid->addLayout(notesRow, 1, 0);
    grid->setColumnStretch(0, 1);
    int i = 0;
    for (const char *total : kDocumentTotals) {
        QLabel *value = label(QLatin1String(total));
        value->setParent(panel);
        styleFigure(value);
        // Wrapped in a string_view so that the characters are compared; two plain pointers would
        // compare addresses.
        const bool grand = std::string_view(total) == "txtTotFattura";
        auto *caption = makeLabel(panel, grand ? m_kind.totalCaption : captionOf(l, total));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (grand) {
            caption->setObjectName(QStringLiteral("titTotFattura"));
            setBold(caption);
            setBold(value);
        }
        grid->addWidget(caption, i / 3, 1 + 2 * (i % 3));
        grid->addWidget(value, i / 3, 2 + 2 * (i % 3));
        ++i;
    }
    Picture *calc = makeCommand(panel, panInfo,
                                {"cmdCalcola", QStringLiteral("Calcola"), QStringLiteral("Effettua il calcolo dei totali."),
                                 art::cmdCalcola});
    // The lambda drops the result, so this click just refreshes the figures. The warning about an
    // unreadable field comes from calculateForSave.
    connect(calc, &Picture::clicked, this, [this] { cmdCalcolaClick(); });
    // The three pairs of a line end in column 6, so the button takes column 7 and spans both
    // lines.
    grid->addWidget(calc, 0, 7, 2, 1);
    return panel;
}

// Describes this window to the shared editor through data and callbacks. The callbacks read labels
// and fields when they run, so they see the archive and the texts of that moment, not those
// present during set-up.
void DocumentEditorWindow::configureEditor()
{
    EditorConfig c;
    c.layout = m_kind.layout;
    c.archivePath = [this] { return trim(lblFile->text()); };
    // Recalculates as part of the save, so the stored totals do not depend on the user having
    // clicked Calcola after the last change.
    c.checksBeforeRequired = [this] { return calculateForSave(); };
    const QString missingCustomer =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
    c.required = {{"txtCliente", missingCustomer}, {"txtNumFatt", m_kind.numberMissing}, {"txtData", m_kind.dateMissing}};
    // The required list can tell that a date is missing, but a filled-in one may still not exist,
    // such as 31 February. This check catches it, warns and leads back to the field.
    c.saveChecks = [this] {
        if (IsDate(edit(QStringLiteral("txtData"))->text()))
            return true;
        warning(this, QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                     "necessario indicare una data valida nel formato gg/mm/anno."));
        edit(QStringLiteral("txtData"))->setFocus();
        return false;
    };
    c.failureOfNew = MessageKind::Error;
    c.failureOfSave = MessageKind::Warning;
    c.failureOfFirst = MessageKind::Warning;
    c.failureOfMoves = MessageKind::Error;
    c.firstField = "txtCliente";
    c.kept = kKeptByNew;
    c.clearCard = [this] { subNuovoRecord(); };
    c.beforeNew = [this] {
        // The numbering section, then the archive's count: a failure here
        // leaves the document as it was.
        IniFile ini(settingsPath());
        lblInizio->setText(ini.readString(m_kind.numberingSection, QStringLiteral("Inizio")));
        lblSolare->setText(ini.readString(m_kind.numberingSection, QStringLiteral("Indicazione Anno Solare")));
        ini.release();
        // A numbering section without a start counts from 1. afterNew passes this label's text to
        // proposeNumber, which needs a whole number.
        if (trim(lblInizio->text()).isEmpty())
            lblInizio->setText(QStringLiteral("1"));
        RecordArchive archive(trim(lblFile->text()), m_kind.layout);
        // Kept in a member because afterNew needs the count to propose the next number, and the
        // archive is closed again by then.
        m_records = archive.count();
        archive.close();
        return true;
    };
    c.afterNew = [this] {
        const std::optional<ProposedNumber> p =
            proposeNumber(trim(lblInizio->text()), trim(lblSolare->text()), m_records, today());
        // No proposal can be made from a start that is not a whole number. The throw comes before
        // the number and the date are written, so neither field is filled with half a result.
        if (!p)
            throw IoFailure("the numbering start is not a whole number");
        setFieldText(edit(QStringLiteral("txtNumFatt")), p->number);
        setFieldText(edit(QStringLiteral("txtData")), p->date);
        edit(QStringLiteral("txtCliente"))->setFocus();
    };
    makeEditor(std::move(c));
}

// Records the archive and the year in the labels and the title, and reads nothing from the archive
// itself. The path callback and the count for New take the path from lblFile, so this has to come
// before New or a save.
void DocumentEditorWindow::openYear(const QString &archive, const QString &year)
{
    lblFile->setText(archive);
    lblAnno->setText(year);
    setWindowTitle(m_kind.yearCaption + year);
}

// Empties the card and the position text, returns to the first rows and puts the cursor on the
// customer. It serves FormShow and, through clearCard, the shared editor. showPage gets false
// because the focus it would set on a row is meant for the customer.
void DocumentEditorWindow::subNuovoRecord()
{
    editor().clear();
    editor().positionLabel()->clear();
    showPage(1, false);
    edit(QStringLiteral("txtCliente"))->setFocus();
}

// The issuer's data is loaded ahead of the card reset, so the last thing to happen is the focus on
// the customer's name.
void DocumentEditorWindow::FormShow()
{
    m_issuer.loadOnShowing(this);
    subNuovoRecord();
}

void DocumentEditorWindow::FormClose()
{
    m_issuer.saveOnLeaving(this, QStringLiteral("i dati della Ditta emittente"));
    EditorWindow::FormClose();
}

// Shows one page and hides the others; a number outside 1 to 6 would hide them all. With
// focusFirstRow the cursor goes to the page's first quantity, so page 3 leads to row 5 * 3 - 4 =
// 11. ensureComponents comes first because m_pages is filled while the form is built.
void DocumentEditorWindow::showPage(int page, bool focusFirstRow)
{
    ensureComponents();
    for (int i = 0; i < int(m_pages.size()); ++i)
        m_pages[size_t(i)]->setVisible(i + 1 == page);
    if (focusFirstRow)
        edit(rowName("txtQuant", 5 * page - 4))->setFocus();
}

// Gives the first page that is not hidden, counted from 1, or 0 when none is. isHidden is asked
// instead of isVisible, because isVisible is also false for the chosen page while the window
// itself is not on screen.
int DocumentEditorWindow::currentPage() const
{
    ensureComponents();
    for (int i = 0; i < int(m_pages.size()); ++i)
        if (!m_pages[size_t(i)]->isHidden())
            return i + 1;
    return 0;
}

// Copies the texts as they stand, without converting them, so calculateDocument decides what
// counts as a number and can report the field it could not read. Rows count from 1 on screen and
// from 0 in the array, hence row - 1.
DocumentFigures DocumentEditorWindow::figures() const
{
    DocumentFigures f;
    for (int row = 1; row <= kDocumentRowCount; ++row) {
        DocumentLine &line = f.lines[size_t(row - 1)];
        line.quantity = edit(rowName("txtQuant", row))->text();
        line.price = edit(rowName("txtPrezzo", row))->text();
        line.discount = edit(rowName("txtPercSconto", row))->text();
        line.amount = label(rowName("txtImporto", row))->text();
        line.exempt = box(rowName("chkEs", row))->isChecked();
    }
    f.vatRate = edit(QStringLiteral("txtPercIva"))->text();
    f.taxableTotal = label(QStringLiteral("txtTotImponibile"))->text();
    f.taxTotal = label(QStringLiteral("txtTotImposta"))->text();
    f.totalWithVat = label(QStringLiteral("txtTotIva"))->text();
    f.exemptTotal = label(QStringLiteral("txtTotEsente"))->text();
    f.documentTotal = label(QStringLiteral("txtTotFattura"))->text();
    return f;
}

// The counterpart of figures(): it writes back quantities, prices and the VAT rate with the
// amounts and totals. The discount and the exempt mark are read there but not written here, so
// they stay as the user left them.
void DocumentEditorWindow::showFigures(const DocumentFigures &f)
{
    // Program-set texts: no field rule runs, and an edit only changes when
    // its text does.
    const auto put = [](QLineEdit *e, const QString &t) {
        // QLineEdit::setText clears the selection and the undo history and moves the cursor to the
        // end, so an equal text is not set again.
        if (e->text() != t)
            e->setText(t);
    };
    for (int row = 1; row <= kDocumentRowCount; ++row) {
        const DocumentLine &line = f.lines[size_t(row - 1)];
        put(edit(rowName("txtQuant", row)), line.quantity);
        put(edit(rowName("txtPrezzo", row)), line.price);
        label(rowName("txtImporto", row))->setText(line.amount);
    }
    put(edit(QStringLiteral("txtPercIva")), f.vatRate);
    label(QStringLiteral("txtTotImponibile"))->setText(f.taxableTotal);
    label(QStringLiteral("txtTotImposta"))->setText(f.taxTotal);
    label(QStringLiteral("txtTotIva"))->setText(f.totalWithVat);
    label(QStringLiteral("txtTotEsente"))->setText(f.exemptTotal);
    label(QStringLiteral("txtTotFattura"))->setText(f.documentTotal);
}

// Takes the figures from the screen through calculateDocument and back. The result is shown even
// when a field could not be read, and the returned value tells calculateForSave which field and
// row that was.
std::optional<UnreadFigure> DocumentEditorWindow::cmdCalcolaClick()
{
    Calculation c = calculateDocument(figures());
    showFigures(c.figures);
    return c.unread;
}

// Decides whether a save may go on: it recalculates, refuses a field that could not be read, then
// refuses a result too long for the archive. Each refusal warns, puts the cursor where the user
// can correct the cause and returns false.
bool DocumentEditorWindow::calculateForSave()
{
    const std::optional<UnreadFigure> unread = cmdCalcolaClick();
    const auto refuse = [this](const QString &text, int row, const char *stem) {
        warning(this, text);
        if (row > 0) {
            // The row's page has to be shown first, as a field on a hidden page cannot take the
            // focus. Row 5 gives 9 / 5 = 1 and row 6 gives 10 / 5 = 2. A row of 0 stands for no
            // row, and the cursor then goes to the VAT rate.
            showPage((row + 4) / 5, false);
            edit(rowName(stem, row))->setFocus();
        } else {
            edit(QStringLiteral("txtPercIva"))->setFocus();
        }
        return false;
    };
    if (unread) {
        // Totals set to zero by a field Calculate could not read would be
        // stored as if they were right.
        switch (unread->field) {
        case FigureField::Quantity: return refuse(kUnreadable, unread->row, "txtQuant");
        case FigureField::Price: return refuse(kUnreadable, unread->row, "txtPrezzo");
        case FigureField::Discount: return refuse(kUnreadable, unread->row, "txtPercSconto");
        // The amount is a label and cannot be typed into, so the cursor goes to the quantity of
        // the same row.
        case FigureField::Amount: return refuse(kUnreadable, unread->row, "txtQuant");
        case FigureField::VatRate: return refuse(kUnreadable, 0, nullptr);
        // A sum belongs to no single row, so there is no page to turn to; the message asks for
        // smaller quantities or prices.
        case FigureField::Sum: return refuse(kTooLong, 0, nullptr);
        }
    }
    // A figure longer than its field would be stored cut: a total without
    // its cents, an amount without its last decimals.
    const int capacity = m_kind.layout.fields[m_kind.layout.index("lineAmount01")].capacity;
    // The capacity of the first row's amount serves for the other rows and for the totals. A text
    // exactly as long as the field passes: with the ten characters named in kTooLong, "1234567,89"
    // fits and "12345678,90" is refused.
    for (int row = 1; row <= kDocumentRowCount; ++row)
        if (trim(label(rowName("txtImporto", row))->text()).size() > capacity)
            return refuse(kTooLong, row, "txtQuant");
    for (const char *total : kDocumentTotals)
        if (trim(label(QLatin1String(total))->text()).size() > capacity)
            return refuse(kTooLong, 0, nullptr);
    return true;
}

// A kind may leave a command empty, and the click then does nothing. The window passes itself,
// which is what the cast in vehicleBlock relies on.
void DocumentEditorWindow::run(const KindCommand &command)
{
    if (command)
        command(this);
}

// Kinds with printCalculates get fresh figures on screen before their print command runs; for the
// others the figures stay as they are.
void DocumentEditorWindow::cmdStampaClick()
{
    if (m_kind.printCalculates)
        cmdCalcolaClick();
    run(m_kind.print);
}

// The tag tells the picker which editor asked. registerDocumentTargets enters the same tag with
// the list of values to copy, for the customers and, when the kind has a vehicle block, for the
// fleet.
void DocumentEditorWindow::impClienteClick() { nx::pick<TfrmTrovaClienti>(this, m_kind.tag); }
void DocumentEditorWindow::cmdDatiComputerClick() { nx::pick<TfrmTrovaFlotta>(this, m_kind.tag); }

// The dialog is opened with the tag that registerDocumentTargets enters in VehicleDialogTargets,
// which it does just for kinds with a vehicle block.
void DocumentEditorWindow::cmdAntVeicoloClick() { TfrmDatiVeicolo::open(this, m_kind.tag); }

// The row travels inside the tag: row 7 sends the prefix followed by "_07". The prefix without a
// row is what registerDocumentTargets enters in RateRowTargets.
void DocumentEditorWindow::impMagClick(int row) { nx::pick<TfrmTrovaTariffa>(this, m_kind.rowPrefix + u'_' + nn(row)); }

// The tag goes to the dialog through lblMemory; NumberingSections pairs that tag with the kind's
// section. beforeNew reads the same section at each New, not once when the window is built.
void DocumentEditorWindow::cmdNumerazioneClick()
{
    showFresh<TfrmNumerazione>(this, [this](TfrmNumerazione &d) {
        d.lblMemory->setText(m_kind.tag);
        d.setWindowTitle(m_kind.numberingCaption);
    });
}

void DocumentEditorWindow::btnLogoClick() { showFresh<TfrmLogo>(this); }
void DocumentEditorWindow::btnIvaDittaClick() { checkCode(this, CodeCheck::VatNumber, text("txtIvaDitta")); }
void DocumentEditorWindow::btnIvaClienteClick() { checkCode(this, CodeCheck::VatNumber, text("txtIvaCliente")); }
void DocumentEditorWindow::btnCodFiscDittaClick() { checkTaxCode("txtCodFiscDitta"); }
void DocumentEditorWindow::btnCodFiscClienteClick() { checkTaxCode("txtCodFiscCliente"); }

void DocumentEditorWindow::btnCancDittaClick()
{
    // Goes through findComponent and setFieldText instead of edit(), because txtProvDitta is a
    // combo box while the other fields are line edits.
    for (const char *name : kIssuerBlock)
        setFieldText(findComponent(this, QLatin1String(name)), QString());
    edit(QStringLiteral("txtDitta"))->setFocus();
}

void DocumentEditorWindow::impOggiClick()
{
    // Day, month and four-digit year, the form that the date warning of the save check asks for.
    setFieldText(edit(QStringLiteral("txtData")), today().toString(QStringLiteral("dd/MM/yyyy")));
}

void DocumentEditorWindow::cmdGuidaClick()
{
    const help::Topic topic = help::documenti();
    showHelp(this, topic.title, topic.paragraphs);
}

// Tells the pickers, the vehicle dialog and the numbering which window a tag belongs to and what
// goes into it. It has to run before one of them is opened for this kind, and its tags must stay
// the ones the click handlers pass.
void registerDocumentTargets(const DocumentKind &kind)
{
    // Each value names an editor field, the type of its component and the customer field it comes
    // from. The payment method is copied too, into a field that New otherwise carries over from
    // the document before.
    TfrmTrovaClienti::Callers::add({kind.tag,
                                    kind.editorWindow,
                                    {CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
                                     CopyValue::field("txtViaCliente", FieldKind::Edit, "residenceAddress"),
                                     CopyValue::field("txtCapCliente", FieldKind::Edit, "residencePostcode"),
                                     CopyValue::field("txtCittaCliente", FieldKind::Edit, "residenceTown"),
                                     CopyValue::field("txtProvCliente", FieldKind::Combo, "residenceProvince"),
                                     CopyValue::field("txtCodFiscCliente", FieldKind::Edit, "taxCode"),
                                     CopyValue::field("txtIvaCliente", FieldKind::Edit, "vatNumber"),
                                     CopyValue::field("txtPagamento", FieldKind::Edit, "paymentMethod")}});
    // The delivery note's transport block takes nothing from the fleet.
    if (kind.lowerBlock.vehicle) {
        VehicleDialogTargets::add({kind.tag, kind.editorWindow});
        // Fills the same six hidden labels that TfrmDatiVeicolo shows for editing. memMarca is
        // joined from three pieces, so make X and model Y give "X Y".
        TfrmTrovaFlotta::Callers::add(
            {kind.tag,
             kind.editorWindow,
             {CopyValue::field("memVeicolo", FieldKind::Label, "vehicleType"),
              CopyValue{QStringLiteral("memMarca"), FieldKind::Label,
                        {Piece::field("make"), Piece(u" "), Piece::field("model")}, false},
              CopyValue::field("memColore", FieldKind::Label, "colour"),
              CopyValue::field("memAlimentazione", FieldKind::Label, "fuel"),
              CopyValue::field("memImmatricolazione", FieldKind::Label, "registrationDate"),
              CopyValue::field("memTarga", FieldKind::Label, "plate")}});
    }
    // Entered with or without a vehicle block, since each document has rows and a number. The rows
    // go by rowPrefix because impMagClick appends the row number to it, while the numbering goes
    // by the plain tag.
    RateRowTargets::add({kind.rowPrefix, kind.editorWindow});
    NumberingSections::add({kind.tag, kind.numberingSection});
}

} // namespace nx
