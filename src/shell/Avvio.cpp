/*
 * Builds the main menu window and carries its clicks to the work areas. The table kTiles drives
 * the tiles: the constructor walks it to create a picture and a caption per entry, stores both
 * through member pointers and connects them to the entry's click handler. That handler passes its
 * own address to openTile, which finds the entry again, asks its getter for the window and lets
 * showArea swap the menu for it. The footer pictures lead to help, information, credits, the site
 * or the end of the program.
 */
#include "shell/Avvio.h"

#include "bookings/BookingWindows.h"
#include "contracts/ContractWindows.h"
#include "customers/CustomerWindows.h"
#include "fines/FineWindows.h"
#include "documents/invoices/InvoiceWindows.h"
#include "documents/quotes/QuoteWindows.h"
#include "fleet/FleetWindows.h"
#include "maintenance/MaintenanceWindows.h"
#include "ratecard/RateCardWindows.h"

#include "common/services/Services.h"
#include "shell/Artwork.h"
#include "shell/Guida.h"
#include "dialogs/HelpTopics.h"
#include "shell/Info.h"
#include "dialogs/Misc.h"
#include "shell/Splash.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

TfrmAvvio *frmAvvio = nullptr;

namespace {

using A = TfrmAvvio;

// Each tile opens its area's window through the area's getter.
const std::array<AvvioTile, 10> kTiles = {{
    {"imgClienti", "btnClienti", u"Clienti", &A::imgClienti, &A::btnClienti, &A::imgClientiClick,
     nx::art::tileClienti, &customerEditorWindow},
    {"imgAutomezzi", "btnAutomezzi", u"Flotta automezzi", &A::imgAutomezzi, &A::btnAutomezzi,
     &A::imgAutomezziClick, nx::art::tileFlotta, &fleetEditorWindow},
    {"imgTariffario", "btnTariffario", u"Tariffario", &A::imgTariffario, &A::btnTariffario,
     &A::imgTariffarioClick, nx::art::tileTariffario, &rateCardEditorWindow},
    {"imgPrenotazioni", "btnPrenotazioni", u"Prenotazioni", &A::imgPrenotazioni, &A::btnPrenotazioni,
     &A::imgPrenotazioniClick, nx::art::tilePrenotazioni, &bookingEditorWindow},
    {"imgDisponibilita", "btnDisponibilita", u"Disponibilità", &A::imgDisponibilita, &A::btnDisponibilita,
     &A::imgDisponibilitaClick, nx::art::tileDisponibilita, &availabilityMenuWindow},
    {"imgContratti", "btnContratti", u"Contratti NSC", &A::imgContratti, &A::btnContratti,
     &A::imgContrattiClick, nx::art::tileContratti, &contractEditorWindow},
    {"imgPreventivi", "btnPreventivi", u"Preventivi, DDT e Note di credito", &A::imgPreventivi,
     &A::btnPreventivi, &A::imgPreventiviClick, nx::art::tilePreventivi, &documentsMenuWindow},
    {"imgFatture", "btnFatture", u"Fatture", &A::imgFatture, &A::btnFatture, &A::imgFattureClick,
     nx::art::tileFatture, &invoiceMenuWindow},
    {"imgMulte", "btnMulte", u"Multe", &A::imgMulte, &A::btnMulte, &A::imgMulteClick, nx::art::tileMulte,
     &fineEditorWindow},
    {"imgScadenzario", "btnScadenzario", u"Scadenzario", &A::imgScadenzario, &A::btnScadenzario,
     &A::imgScadenzarioClick, nx::art::tileScadenzario, &maintenanceEditorWindow},
}};

// The size goes in twice, once for the picture and once as a fixed widget size, so the layouts
// cannot stretch header and footer pictures the way they stretch the tiles.
nx::Picture *fixedPicture(QWidget *parent, const char *name, nx::PictureArt art, QSize size,
                          const QString &text = {})
{
    auto *p = new nx::Picture(parent, name, art, size, text);
    p->setFixedSize(size);
    return p;
}

} // namespace

const std::array<AvvioTile, 10> &TfrmAvvio::tiles()
{
    return kTiles;
}

// Header, grid and footer are built without a parent and join the window when root takes them in.
// The pictures have the window as parent from the start, so Qt deletes them with it.
TfrmAvvio::TfrmAvvio(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Noltrix"));
    // Replaces the whole flag set, so Qt::Window has to be listed for a menu created with an owner
    // to stay a window of its own.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    imgChiavi = fixedPicture(this, "imgChiavi", nx::art::keysEmblem, QSize(112, 112));
    imgTitolo = fixedPicture(this, "imgTitolo", nx::art::title, QSize(420, 76), QStringLiteral("Noltrix"));
    imgSottotitolo = fixedPicture(this, "imgSottotitolo", nx::art::subtitle, QSize(560, 34),
                                  QStringLiteral("Gestione del noleggio senza conducente"));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addStretch();
    titles->addWidget(imgTitolo);
    titles->addWidget(imgSottotitolo);
    titles->addStretch();
    auto *header = new QHBoxLayout;
    header->setSpacing(18);
    header->addWidget(imgChiavi);
    header->addLayout(titles);
    header->addStretch();

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < int(kTiles.size()); ++i) {
        const AvvioTile &t = kTiles[i];
        auto *image = new nx::Picture(this, t.image, t.art, QSize(120, 120));
        image->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *caption = new nx::Picture(this, t.caption, nx::art::tileCaption, QSize(170, 52),
                                        QString::fromUtf16(t.text));
        caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The member pointers turn a table entry into named fields: for the first entry these two
        // lines fill imgClienti and btnClienti.
        this->*t.imageField = image;
        this->*t.captionField = caption;
        nx::onClick(image, this, t.click);
        nx::onClick(caption, this, t.click);
        // Five tiles to a line, each line taking two grid rows, picture above caption. Entry 7,
        // Fatture, gets row (7 / 5) * 2 = 2 and column 7 % 5 = 2, with its caption in row 3.
        const int row = (i / 5) * 2, col = i % 5;
        grid->addWidget(image, row, col);
        grid->addWidget(caption, row + 1, col);
    }
    // Only the picture rows 0 and 2 share out spare height; the caption rows 1 and 3 hold widgets
    // of fixed height.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setRowMinimumHeight(2, 150);

    imgSito = fixedPicture(this, "imgSito", nx::art::siteBanner, QSize(300, 64), QString::fromUtf16(nx::kSiteLabel));
    imgGuida = fixedPicture(this, "imgGuida", nx::art::footerHelp, QSize(112, 90), QStringLiteral("Guida"));
    imgInfo = fixedPicture(this, "imgInfo", nx::art::footerInfo, QSize(112, 90), QStringLiteral("Informazioni"));
    imgCopyright = fixedPicture(this, "imgCopyright", nx::art::footerCredits, QSize(112, 90),
                                QStringLiteral("Riconoscimenti"));
    imgEsci = fixedPicture(this, "imgEsci", nx::art::footerExit, QSize(112, 90), QStringLiteral("Esci"));
    auto *footer = new QHBoxLayout;
    footer->setSpacing(10);
    footer->addWidget(imgSito, 0, Qt::AlignBottom);
    footer->addStretch();
    footer->addWidget(imgGuida);
    footer->addWidget(imgInfo);
    footer->addWidget(imgCopyright);
    footer->addSpacing(28);
    footer->addWidget(imgEsci);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(44, 26, 44, 20);
    root->setSpacing(16);
    root->addLayout(header);
    root->addSpacing(8);
    root->addLayout(grid, 1);
    root->addSpacing(8);
    root->addLayout(footer);

    nx::onClick(imgGuida, this, &TfrmAvvio::imgGuidaClick);
    nx::onClick(imgInfo, this, &TfrmAvvio::imgInfoClick);
    nx::onClick(imgCopyright, this, &TfrmAvvio::imgCopyrightClick);
    nx::onClick(imgSito, this, &TfrmAvvio::imgSitoClick);
    // No way out for Escape: one key would end the program.
    nx::onClick(imgEsci, this, &TfrmAvvio::imgEsciClick);
}

// Fills the full window, not just the part to be repainted; the child pictures are painted
// afterwards, on top.
void TfrmAvvio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    nx::art::menuBackground(p, rect());
}

// The order keeps a window on screen throughout: the area is shown before the menu goes. The area
// must not be null.
void TfrmAvvio::showArea(QWidget *area)
{
    area->show();
    hide();
}

// Finds the entry by comparing handler addresses, so a handler must belong to one entry only; a
// second entry with the same one would never be reached. The getter runs here, at the click, not
// when the menu is built. A handler found in no entry does nothing.
void TfrmAvvio::openTile(void (TfrmAvvio::*click)())
{
    for (const AvvioTile &t : kTiles)
        if (t.click == click) {
            showArea(t.area());
            return;
        }
}

// Each of these ten handlers must pass its own address; with another one's, its tile would open
// the wrong area.
void TfrmAvvio::imgClientiClick() { openTile(&TfrmAvvio::imgClientiClick); }
void TfrmAvvio::imgAutomezziClick() { openTile(&TfrmAvvio::imgAutomezziClick); }
void TfrmAvvio::imgTariffarioClick() { openTile(&TfrmAvvio::imgTariffarioClick); }
void TfrmAvvio::imgPrenotazioniClick() { openTile(&TfrmAvvio::imgPrenotazioniClick); }
void TfrmAvvio::imgDisponibilitaClick() { openTile(&TfrmAvvio::imgDisponibilitaClick); }
void TfrmAvvio::imgContrattiClick() { openTile(&TfrmAvvio::imgContrattiClick); }
void TfrmAvvio::imgPreventiviClick() { openTile(&TfrmAvvio::imgPreventiviClick); }
void TfrmAvvio::imgFattureClick() { openTile(&TfrmAvvio::imgFattureClick); }
void TfrmAvvio::imgMulteClick() { openTile(&TfrmAvvio::imgMulteClick); }
void TfrmAvvio::imgScadenzarioClick() { openTile(&TfrmAvvio::imgScadenzarioClick); }

void TfrmAvvio::imgGuidaClick()
{
    const nx::help::Topic topic = nx::help::mainMenu();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

void TfrmAvvio::imgInfoClick()
{
    // The box is destroyed as soon as showModal returns. With only the menu as its owner, each
    // opening would leave one more box alive until the menu itself goes.
    auto box = std::make_unique<TfrmInfo>(this);
    box->showModal();
}

void TfrmAvvio::imgCopyrightClick()
{
    auto box = std::make_unique<TfrmSplash>(this);
    box->showModal();
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(this, QString::fromUtf16(nx::kSiteUrl));
}

// Closing the menu does the same as the exit picture: it ends the program, not just this window.
void TfrmAvvio::FormClose()
{
    nx::endProgram();
}

void TfrmAvvio::imgEsciClick()
{
    nx::endProgram();
}
