#pragma once

#include "common/windows/ListWindow.h"
#include "documents/invoices/InvoiceWindows.h"


class QComboBox;

namespace nx {

class Picture;

enum class SummaryPeriod { Year, Month, Quarter };

// The invoices of the open year issued in the year, in a month or in a
// quarter, in archive order, with the sums of their stored totals. The month
// and quarter windows first ask for the period; "Visualizza" lists it once.
class InvoiceSummary : public ListWindow
{
    Q_OBJECT
public:
    InvoiceSummary(SummaryPeriod period, const QString &objectName, const QString &caption, QWidget *owner);

    void FormShow() override;
    void btnVisualizzaClick();
    // The lines, a separator and the four totals.
    void print() override;
    void btnEsciClick();
    void icoEsciClick();
    void icoGuidaClick();

    QString printTitle() const;
    QStringList printLines() const;

    QLabel *titTipologia;
    QLabel *lblTotImponibile;
    QLabel *lblTotImposta;
    QLabel *lblTotEsente;
    QLabel *lblTotale;
    QLabel *panInfo;
    QPushButton *btnEsci;
    Picture *icoGuida;
    Picture *icoEsci;
    // The month and quarter windows only.
    QWidget *panSelezione = nullptr;
    QComboBox *cboSelezione = nullptr;
    QLabel *lblAnno = nullptr;
    QPushButton *btnVisualizza = nullptr;

protected:
    // The year's summary fills as it opens; the month's and the quarter's
    // from their choice panel.
    bool fillsOnShow() const override { return !cboSelezione; }
    void fillOnShow() override { fill(); }

private:
    // The list and its totals; throws when the archive could not be read to
    // its end.
    void fill();
    QString year() const;

    SummaryPeriod m_period;
};

} // namespace nx

class TfrmRiepAnnuale : public nx::InvoiceSummary
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget *owner = nullptr);
};

class TfrmRiepMensile : public nx::InvoiceSummary
{
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget *owner = nullptr);
};

class TfrmRiepTrimestrale : public nx::InvoiceSummary
{
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget *owner = nullptr);
};
