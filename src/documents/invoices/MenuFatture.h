#pragma once

#include "documents/family/DocumentMenu.h"
#include "documents/invoices/InvoiceWindows.h"

#include <vector>

namespace nx {

const std::vector<MenuRoute> &invoiceMenuRoutes();

} // namespace nx

// The entrance to the invoices: the year of the archive the invoice editor
// opens, or the takings chart.
class TfrmMenuFatture : public nx::DocumentMenu
{
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget *owner = nullptr,
                             const std::vector<nx::MenuRoute> &routes = nx::invoiceMenuRoutes());

    void btnApriFattureClick();
    void btnApriRiepStatsClick();

    nx::YearPanel *panAnno;
    QLineEdit *txtAnnoFatture;
    QPushButton *btnApriFatture;
    QPushButton *btnApriRiepStats;
    nx::Picture *imgGuida;
    nx::Picture *imgEsci;
};
