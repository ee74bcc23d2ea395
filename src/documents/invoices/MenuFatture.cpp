#include "documents/invoices/MenuFatture.h"

#include "common/ShellHooks.h"
#include "common/Text.h"
#include "common/YearPanel.h"
#include "documents/invoices/DocumentHelp.h"
#include "documents/invoices/Fatture.h"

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

namespace {
const QString kAvvio = QStringLiteral("avvio");
}

TfrmMenuFatture::TfrmMenuFatture(QWidget *owner, const std::vector<nx::MenuRoute> &routes)
    : nx::Window(owner)
    , m_routes(routes)
{
    setObjectName(QStringLiteral("frmMenuFatture"));
    setWindowTitle(QStringLiteral(" Noltrix - Emissione Fatture"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    lblMemory = nx::makeStateLabel(this, "lblMemory");
    lblMemory->setText(kAvvio);
    lblInformazioni = nx::makeLabel(this,
                                    QStringLiteral("In questo ambiente è possibile emettere fatture per i propri "
                                                   "Clienti e visualizzare grafici statistici degli incassi mensili."),
                                    "lblInformazioni");
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setAlignment(Qt::AlignCenter);
    nx::setBold(lblInformazioni, 13);

    nx::YearPanelSetup year;
    year.extension = QStringLiteral(".fat");
    year.boxCaption = QStringLiteral("Archivio fatture:");
    year.prompt = QStringLiteral("Anno:");
    year.help = [this] { imgGuidaClick(); };
    year.exit = [this] { imgEsciClick(); };
    year.accepted = [this](const QString &y) { openEditor(y); };
    panAnno = new nx::YearPanel(this, std::move(year));
    txtAnnoFatture = panAnno->txtAnno;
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

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(40, 30, 40, 30);
    root->addStretch(1);
    root->addWidget(lblInformazioni);
    root->addWidget(panAnno, 3);
    root->addWidget(chart, 0, Qt::AlignHCenter);
    root->addStretch(2);
}

const nx::MenuRoute *TfrmMenuFatture::route(const QString &tag) const
{
    for (const nx::MenuRoute &r : m_routes)
        if (r.tag == tag)
            return &r;
    return nullptr;
}

void TfrmMenuFatture::FormShow()
{
    lblMemory->setText(kAvvio);
    panAnno->start();
}

void TfrmMenuFatture::btnApriFattureClick()
{
    panAnno->btnApriClick();
}

void TfrmMenuFatture::openEditor(const QString &y)
{
    const nx::MenuRoute *r = route(QStringLiteral("fatture"));
    auto *editor = qobject_cast<TfrmFatture *>(r && r->window ? r->window() : nullptr);
    if (!editor)
        return;
    editor->openYear(panAnno->lblFile->text(), y);
    lblMemory->setText(QStringLiteral("fatture"));
    closeWindow();
}

void TfrmMenuFatture::btnApriRiepStatsClick()
{
    // Without the chart the menu stays: closing would show no window.
    const nx::MenuRoute *r = route(QStringLiteral("statistiche_fat"));
    if (!r || !r->window || !r->window())
        return;
    lblMemory->setText(QStringLiteral("statistiche_fat"));
    closeWindow();
}

void TfrmMenuFatture::imgEsciClick()
{
    closeWindow();
}

void TfrmMenuFatture::imgGuidaClick()
{
    const nx::help::Topic topic = nx::help::menuFatture();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

void TfrmMenuFatture::FormClose()
{
    const QString tag = nx::trim(lblMemory->text());
    if (tag == kAvvio) {
        nx::showMainMenu();
    } else if (const nx::MenuRoute *r = route(tag)) {
        if (QWidget *w = r->window ? r->window() : nullptr)
            w->show();
    }
    hide();
}
