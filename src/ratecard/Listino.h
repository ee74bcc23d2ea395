#pragma once

#include "common/windows/ListWindow.h"
#include "ratecard/RateCardWindows.h"

namespace nx {
class Picture;
}

// The rates of one price list, or of all, with their list prices: lines can
// be taken out of the shown list, found and printed with the total. It only
// reads "Tariffario.pro".
class TfrmListino : public nx::ListWindow
{
    Q_OBJECT
public:
    explicit TfrmListino(QWidget *owner = nullptr);

    // The editor's price-list command: a fresh window owned by the caller,
    // its name edit pre-filled, shown modally and deleted.
    static void open(QWidget *caller, const QString &priceList);

    void FormShow() override;
    void btnVisualizzaClick();
    void btnEliminaClick();
    // The list with its total, under the name of the list shown.
    void print() override;
    void btnEsciClick();
    void imgEsciClick();
    void imgGuidaClick();

    // The printed title and lines, as "Stampa listino tariffe" sends them.
    QString printTitle() const;
    QStringList printLines() const;

    QWidget *panSelezione;
    QLineEdit *txtTipologia;
    QPushButton *btnVisualizza;
    QLabel *titTipologia;
    QLabel *lblTotale;
    QPushButton *btnElimina;
    QPushButton *btnEsci;
    nx::Picture *imgEsci;
    nx::Picture *imgGuida;
};
