#pragma once

#include "common/Window.h"
#include "common/YearPanel.h"
#include "documents/invoices/InvoiceWindows.h"

#include <vector>

namespace nx {

// Where the invoices menu goes when it closes, by its exit tag.
struct MenuRoute
{
    QString tag;
    // The window shown; nullptr while it is not built. The main menu has
    // its own hook.
    std::function<QWidget *()> window;
};

const std::vector<MenuRoute> &invoiceMenuRoutes();

} // namespace nx

// The entrance to the invoices: the year of the archive the invoice editor
// opens, or the takings chart.
class TfrmMenuFatture : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget *owner = nullptr,
                             const std::vector<nx::MenuRoute> &routes = nx::invoiceMenuRoutes());

    // Each showing: this year, tag "avvio", the focus on the year.
    void FormShow() override;
    void FormClose() override;

    void btnApriFattureClick();
    void btnApriRiepStatsClick();
    void imgEsciClick();
    void imgGuidaClick();

    nx::YearPanel *panAnno;
    QLineEdit *txtAnnoFatture;
    QPushButton *btnApriFatture;
    QPushButton *btnApriRiepStats;
    nx::Picture *imgGuida;
    nx::Picture *imgEsci;
    QLabel *lblMemory;
    QLabel *lblInformazioni;

private:
    // The year panel has accepted the year.
    void openEditor(const QString &year);
    const nx::MenuRoute *route(const QString &tag) const;
    std::vector<nx::MenuRoute> m_routes;
};
