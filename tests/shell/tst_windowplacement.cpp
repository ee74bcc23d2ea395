// Where the windows open: every kind of window made afresh over an owner, on
// a 1366 x 768 and on a 1600 x 1000 screen, opens centred on the screen or on
// its owner, as the kind says, and wholly inside the screen; the maximised
// ones are left to the window manager.
#include "bookings/ExpPrenotazioni.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/TrovaPrenotazioni.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/TrovaContrattiNSC.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "documents/deliverynotes/AnteprimaDDT.h"
#include "documents/deliverynotes/Crea_PDF_DDT.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/StampaDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "documents/creditnotes/AnteprimaNDC.h"
#include "documents/creditnotes/Crea_PDF_NDC.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/NDC.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/creditnotes/StampaNDC.h"
#include "documents/creditnotes/TrovaNDC.h"
#include "documents/invoices/DatiVeicolo.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/RiepFatture.h"
#include "documents/invoices/Sospese.h"
#include "documents/invoices/StampaFat.h"
#include "documents/invoices/Statistiche.h"
#include "documents/invoices/TrovaFatture.h"
#include "documents/quotes/AnteprimaPrev.h"
#include "documents/quotes/Crea_PDF_Prev.h"
#include "documents/quotes/ExpPreventivi.h"
#include "documents/quotes/ImportaPreventivi.h"
#include "documents/quotes/MenuPreventivi.h"
#include "documents/quotes/Preventivi.h"
#include "documents/quotes/Sospesi.h"
#include "documents/quotes/StampaPrev.h"
#include "documents/quotes/TrovaPreventivi.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "maintenance/Confermati.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"
#include "maintenance/TrovaScadenzario.h"
#include "ratecard/ExpTariffario.h"
#include "ratecard/Listino.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "shell/Guida.h"
#include "dialogs/Iban.h"
#include "shell/Info.h"
#include "dialogs/Logo.h"
#include "dialogs/Numerazione.h"
#include "dialogs/PartitaIva.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/StartupWindows.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

struct Kind
{
    const char *name;
    std::function<nx::Window *(QWidget *owner)> make;
    nx::Placement where;
};

template <typename W>
Kind kind(const char *name, nx::Placement where)
{
    return {name, [](QWidget *owner) -> nx::Window * { return new W(owner); }, where};
}

const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table = {
        kind<TfrmPassword>("TfrmPassword", nx::Placement::Screen),
        kind<TfrmCambiaPassword>("TfrmCambiaPassword", nx::Placement::Screen),
        kind<TfrmGuida>("TfrmGuida", nx::Placement::Screen),
        kind<TfrmInfo>("TfrmInfo", nx::Placement::Screen),
        kind<TfrmSplash>("TfrmSplash", nx::Placement::Screen),
        kind<TfrmCodFisc>("TfrmCodFisc", nx::Placement::Screen),
        kind<TfrmPartitaIva>("TfrmPartitaIva", nx::Placement::Screen),
        kind<TfrmIban>("TfrmIban", nx::Placement::Screen),
        kind<TfrmCarta>("TfrmCarta", nx::Placement::Screen),
        kind<TfrmAllegaCartella>("TfrmAllegaCartella", nx::Placement::Screen),
        kind<TfrmTrovaClienti>("TfrmTrovaClienti", nx::Placement::Screen),
        kind<TfrmRicontatta>("TfrmRicontatta", nx::Placement::Screen),
        kind<TfrmExpClienti>("TfrmExpClienti", nx::Placement::Screen),
        kind<TfrmTrovaFlotta>("TfrmTrovaFlotta", nx::Placement::Screen),
        kind<TfrmDisponibili>("TfrmDisponibili", nx::Placement::Screen),
        kind<TfrmExpFlotta>("TfrmExpFlotta", nx::Placement::Screen),
        kind<TfrmTrovaTariffa>("TfrmTrovaTariffa", nx::Placement::Screen),
        kind<TfrmExpTariffario>("TfrmExpTariffario", nx::Placement::Screen),
        kind<TfrmTrovaPrenotazioni>("TfrmTrovaPrenotazioni", nx::Placement::Screen),
        kind<TfrmExpPrenotazioni>("TfrmExpPrenotazioni", nx::Placement::Screen),
        kind<TfrmImpPrenotazioni>("TfrmImpPrenotazioni", nx::Placement::Screen),
        kind<TfrmTrovaContrattiNSC>("TfrmTrovaContrattiNSC", nx::Placement::Screen),
        kind<TfrmDaSaldare>("TfrmDaSaldare", nx::Placement::Screen),
        kind<TfrmExpContratti>("TfrmExpContratti", nx::Placement::Screen),
        kind<TfrmTrovaFatture>("TfrmTrovaFatture", nx::Placement::Screen),
        kind<TfrmSospese>("TfrmSospese", nx::Placement::Screen),
        kind<TfrmExpFatture>("TfrmExpFatture", nx::Placement::Screen),
        kind<TfrmRiepAnnuale>("TfrmRiepAnnuale", nx::Placement::AsLaidOut),
        kind<TfrmRiepMensile>("TfrmRiepMensile", nx::Placement::AsLaidOut),
        kind<TfrmRiepTrimestrale>("TfrmRiepTrimestrale", nx::Placement::AsLaidOut),
        kind<TfrmImportaPreventivi>("TfrmImportaPreventivi", nx::Placement::Screen),
        kind<TfrmTrovaPreventivi>("TfrmTrovaPreventivi", nx::Placement::Screen),
        kind<TfrmSospesi>("TfrmSospesi", nx::Placement::Screen),
        kind<TfrmExpPreventivi>("TfrmExpPreventivi", nx::Placement::Screen),
        kind<TfrmTrovaDDT>("TfrmTrovaDDT", nx::Placement::Screen),
        kind<TfrmSospesiDDT>("TfrmSospesiDDT", nx::Placement::Screen),
        kind<TfrmExpDDT>("TfrmExpDDT", nx::Placement::Screen),
        kind<TfrmTrovaNDC>("TfrmTrovaNDC", nx::Placement::Screen),
        kind<TfrmSospesiNDC>("TfrmSospesiNDC", nx::Placement::Screen),
        kind<TfrmExpNDC>("TfrmExpNDC", nx::Placement::Screen),
        kind<TfrmTrovaMulte>("TfrmTrovaMulte", nx::Placement::Screen),
        kind<TfrmSospeso>("TfrmSospeso", nx::Placement::Screen),
        kind<TfrmExpMulte>("TfrmExpMulte", nx::Placement::Screen),
        kind<TfrmImpContrattiNSC>("TfrmImpContrattiNSC", nx::Placement::Screen),
        kind<TfrmExpImminenti>("TfrmExpImminenti", nx::Placement::Screen),
        kind<TfrmExpGiornaliere>("TfrmExpGiornaliere", nx::Placement::Screen),
        kind<TfrmExpMensili>("TfrmExpMensili", nx::Placement::Screen),
        kind<TfrmExpScadenzario>("TfrmExpScadenzario", nx::Placement::Screen),
        kind<TfrmConfermati>("TfrmConfermati", nx::Placement::Screen),
        kind<TfrmNonConfermati>("TfrmNonConfermati", nx::Placement::Screen),
        kind<TfrmDaConfermare>("TfrmDaConfermare", nx::Placement::Screen),
        kind<TfrmTrovaScadenzario>("TfrmTrovaScadenzario", nx::Placement::Screen),
        kind<TfrmNumerazione>("TfrmNumerazione", nx::Placement::Owner),
        kind<TfrmLogo>("TfrmLogo", nx::Placement::Owner),
        kind<TfrmStampaContrattoNSC>("TfrmStampaContrattoNSC", nx::Placement::Owner),
        kind<TfrmStampaLav>("TfrmStampaLav", nx::Placement::Owner),
        kind<TfrmDatiVeicolo>("TfrmDatiVeicolo", nx::Placement::Owner),
        kind<TfrmDatiTrasporto>("TfrmDatiTrasporto", nx::Placement::Owner),
        kind<TfrmStampaFat>("TfrmStampaFat", nx::Placement::Owner),
        kind<TfrmAnteprimaFat>("TfrmAnteprimaFat", nx::Placement::Owner),
        kind<TfrmCrea_PDF_Fat>("TfrmCrea_PDF_Fat", nx::Placement::Owner),
        kind<TfrmStampaPrev>("TfrmStampaPrev", nx::Placement::Owner),
        kind<TfrmAnteprimaPrev>("TfrmAnteprimaPrev", nx::Placement::Owner),
        kind<TfrmCrea_PDF_Prev>("TfrmCrea_PDF_Prev", nx::Placement::Owner),
        kind<TfrmStampaDDT>("TfrmStampaDDT", nx::Placement::Owner),
        kind<TfrmAnteprimaDDT>("TfrmAnteprimaDDT", nx::Placement::Owner),
        kind<TfrmCrea_PDF_DDT>("TfrmCrea_PDF_DDT", nx::Placement::Owner),
        kind<TfrmStampaNDC>("TfrmStampaNDC", nx::Placement::Owner),
        kind<TfrmAnteprimaNDC>("TfrmAnteprimaNDC", nx::Placement::Owner),
        kind<TfrmCrea_PDF_NDC>("TfrmCrea_PDF_NDC", nx::Placement::Owner),
        kind<TfrmStampaRicorso>("TfrmStampaRicorso", nx::Placement::Owner),
    };
    return table;
}

// The two screens side by side: the small one first.
const QList<QSize> kScreens = {QSize(1366, 768), QSize(1600, 1000)};

// A window that takes its placement and size from the test.
class Sized : public nx::Window
{
public:
    Sized(QWidget *owner, nx::Placement where, QSize size, QSize minimum)
        : nx::Window(owner)
    {
        setPlacement(where);
        setMinimumSize(minimum);
        resize(size);
    }
};

// An owner window off the screen's centre, so that centring on it and on the
// screen differ.
class Owner
{
public:
    explicit Owner(const QRect &area)
    {
        window.setGeometry(area.x() + 60, area.y() + 50, 700, 500);
        window.show();
    }
    QWidget window;
};

QScreen *screenOfSize(int i)
{
    return QGuiApplication::screens().value(i);
}

bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 2;
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> services;

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), kScreens.size());
        for (int i = 0; i < kScreens.size(); ++i)
            QCOMPARE(screenOfSize(i)->availableGeometry().size(), kScreens[i]);
        services = std::make_unique<nxt::TestServices>();
        // The areas' long-lived windows, which the fresh ones read from.
        nx::createStartupWindows();
    }
    void cleanupTestCase()
    {
        nx::destroyStartupWindows();
        services.reset();
    }

    void opensCentredInsideTheScreen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("screen");
        for (int k = 0; k < int(kinds().size()); ++k)
            for (int s = 0; s < kScreens.size(); ++s)
                QTest::addRow("%s %dx%d", kinds()[size_t(k)].name, kScreens[s].width(), kScreens[s].height())
                    << k << s;
    }
    void opensCentredInsideTheScreen()
    {
        QFETCH(int, kind);
        QFETCH(int, screen);
        const Kind &k = kinds()[size_t(kind)];
        const QRect area = screenOfSize(screen)->availableGeometry();
        Owner owner(area);
        std::unique_ptr<nx::Window> w(k.make(&owner.window));
        QCOMPARE(w->placement(), k.where);
        w->show();
        if (k.where == nx::Placement::AsLaidOut) {
            // Opened maximised, as the window manager lays it out.
            QVERIFY(w->isMaximized());
            return;
        }
        const QRect frame = w->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 outside %2").arg(QDebug::toString(frame),
                                                                                        QDebug::toString(area))));
        const QPoint centre = k.where == nx::Placement::Owner ? owner.window.frameGeometry().center() : area.center();
        QVERIFY2(near(frame.center(), centre), qPrintable(QDebug::toString(frame)));
        w->hide();
    }

    // Shown again, a window opens where the first showing put it, over its
    // owner as it stands then.
    void placedAgainEachShowing()
    {
        const QRect area = screenOfSize(1)->availableGeometry();
        Owner owner(area);
        std::unique_ptr<nx::Window> w(new TfrmStampaRicorso(&owner.window));
        w->show();
        const QRect first = w->frameGeometry();
        w->hide();
        w->show();
        QCOMPARE(w->frameGeometry(), first);
        w->hide();
        owner.window.move(owner.window.pos() + QPoint(300, 200));
        w->show();
        QVERIFY(near(w->frameGeometry().center(), owner.window.frameGeometry().center()));
        QCOMPARE(w->frameGeometry().size(), first.size());
    }

    // A window larger than the screen shrinks into it as far as its minimum
    // allows; what still does not fit keeps its title bar and left edge in
    // view.
    void largerThanTheScreen_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<bool>("fits");
        const QSize huge(2400, 1400);
        QTest::newRow("screen, shrinks") << int(nx::Placement::Screen) << huge << QSize(400, 300) << true;
        QTest::newRow("owner, shrinks") << int(nx::Placement::Owner) << huge << QSize(400, 300) << true;
        QTest::newRow("owner, near the edge") << int(nx::Placement::Owner) << QSize(1200, 700) << QSize(1200, 700)
                                              << true;
        QTest::newRow("minimum too large") << int(nx::Placement::Screen) << huge << QSize(1500, 900) << false;
    }
    void largerThanTheScreen()
    {
        QFETCH(int, placement);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(bool, fits);
        const QRect area = screenOfSize(0)->availableGeometry();
        Owner owner(area);
        Sized w(&owner.window, nx::Placement(placement), size, minimum);
        w.show();
        const QRect frame = w.frameGeometry();
        if (fits) {
            QVERIFY2(area.contains(frame), qPrintable(QDebug::toString(frame)));
        } else {
            QCOMPARE(w.size(), minimum);
            QCOMPARE(frame.topLeft(), area.topLeft());
        }
    }
};

int main(int argc, char **argv)
{
    // Two screens of the offscreen platform, side by side.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 2;
    QByteArray screens;
    int x = 0;
    for (int i = 0; i < kScreens.size(); ++i) {
        const QSize s = kScreens[i];
        screens += QStringLiteral("%1{\"name\": \"S%2\", \"x\": %3, \"y\": 0, \"width\": %4, \"height\": %5, "
                                  "\"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(i)
                       .arg(x)
                       .arg(s.width())
                       .arg(s.height())
                       .toUtf8();
        x += s.width();
    }
    config.write("{\"windowFrameMargins\": true, \"screens\": [" + screens + "]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
