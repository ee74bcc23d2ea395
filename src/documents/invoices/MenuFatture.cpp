/*
 * Builds the invoices menu from the shared document menu: a panel that asks for the archive year
 * and a box that leads to the takings chart. Both ways out go by tag through the route table,
 * where a getter supplies the window to go to. The year panel does its own work, and this class
 * passes clicks on to it and gives its widgets local names.
 */
#include "documents/invoices/MenuFatture.h"

#include "documents/family/DocumentHelp.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMenuFatture *frmMenuFatture = nullptr;

QWidget *invoiceMenuWindow()
{
    return frmMenuFatture;
}

namespace nx {

// The getters are called when a route is taken, so the table can be built before the windows
// exist. "avvio" has no getter of its own here.
const std::vector<MenuRoute> &invoiceMenuRoutes()
{
    static const std::vector<MenuRoute> routes = {
        {QStringLiteral("avvio"), nullptr},
        {QStringLiteral("fatture"), &invoiceEditorWindow},
        {QStringLiteral("statistiche_fat"), &statisticsWindow},
    };
    return routes;
}

} // namespace nx

TfrmMenuFatture::TfrmMenuFatture(QWidget *owner, const std::vector<nx::MenuRoute> &routes)
    : nx::DocumentMenu(owner, "frmMenuFatture", QStringLiteral(" Noltrix - Emissione Fatture"),
                       QStringLiteral("In questo ambiente è possibile emettere fatture per i propri "
                                      "Clienti e visualizzare grafici statistici degli incassi mensili."),
                       &nx::help::menuFatture, routes)
{
    nx::YearPanelSetup year;
    year.extension = QStringLiteral(".fat");
    year.boxCaption = QStringLiteral("Archivio fatture:");
    year.prompt = QStringLiteral("Anno:");
    year.help = [this] { imgGuidaClick(); };
    year.exit = [this] { imgEsciClick(); };
    // The setup is moved into the panel and must not be used after this line. The last argument is
    // the tag of the invoice editor's route.
    panAnno = addYearPanel(this, std::move(year), QStringLiteral("fatture"));
    txtAnnoFatture = panAnno->txtAnno;
    // The edit and the button belong to the shared panel; the members are second pointers to them,
    // and the new object names are the ones this window is known by.
    txtAnnoFatture->setObjectName(QStringLiteral("txtAnnoFatture"));
    btnApriFatture = panAnno->btnApri;
    btnApriFatture->setObjectName(QStringLiteral("btnApriFatture"));
    imgGuida = panAnno->imgGuida;
    imgEsci = panAnno->imgEsci;
    nx::setBold(panAnno->lblApri, 12);

    auto *chart = new QGroupBox(this);
    auto *chartRow = new QHBoxLayout(chart);
    QLabel *heading = nx::makeLabel(chart, QStringLiteral("Grafici statistici incassi mensili:"));
    nx::setBold(heading, 12);
    btnApriRiepStats = nx::makeButton(chart, "btnApriRiepStats", QStringLiteral("Apri"));
    chartRow->addStretch();
    chartRow->addWidget(heading);
    chartRow->addSpacing(16);
    chartRow->addWidget(btnApriRiepStats);
    chartRow->addStretch();
    nx::onClick(btnApriRiepStats, this, &TfrmMenuFatture::btnApriRiepStatsClick);

    // The stretch factors share the spare height 3 to 2 between the year panel and the space at
    // the bottom, while the chart box takes only the height it needs.
    column()->addWidget(panAnno, 3);
    column()->addWidget(chart, 0, Qt::AlignHCenter);
    column()->addStretch(2);
}

void TfrmMenuFatture::btnApriFattureClick()
{
    panAnno->btnApriClick();
}

void TfrmMenuFatture::btnApriRiepStatsClick()
{
    // The tag has to match an entry of the route table word for word.
    leaveFor(QStringLiteral("statistiche_fat"));
}
