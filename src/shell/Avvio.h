#pragma once

#include "common/widgets/Window.h"
#include "common/widgets/Picture.h"

#include <array>

class TfrmAvvio;

// One work area of the main menu: its picture and the twin caption picture
// share one handler, which shows the area's long-lived window.
struct AvvioTile
{
    const char *image;
    const char *caption;
    const char16_t *text;
    nx::Picture *TfrmAvvio::*imageField;
    nx::Picture *TfrmAvvio::*captionField;
    void (TfrmAvvio::*click)();
    nx::PictureArt art;
    // The area's long-lived window.
    QWidget *(*area)();
};

// The main menu: one tile per work area.
class TfrmAvvio : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *owner = nullptr);

    static const std::array<AvvioTile, 10> &tiles();

    void FormClose() override;
    void imgClientiClick();
    void imgAutomezziClick();
    void imgTariffarioClick();
    void imgPrenotazioniClick();
    void imgDisponibilitaClick();
    void imgContrattiClick();
    void imgPreventiviClick();
    void imgFattureClick();
    void imgMulteClick();
    void imgScadenzarioClick();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

    // Shows a work area's window, then hides the menu.
    void showArea(QWidget *area);

    nx::Picture *imgClienti, *btnClienti;
    nx::Picture *imgAutomezzi, *btnAutomezzi;
    nx::Picture *imgTariffario, *btnTariffario;
    nx::Picture *imgPrenotazioni, *btnPrenotazioni;
    nx::Picture *imgDisponibilita, *btnDisponibilita;
    nx::Picture *imgContratti, *btnContratti;
    nx::Picture *imgPreventivi, *btnPreventivi;
    nx::Picture *imgFatture, *btnFatture;
    nx::Picture *imgMulte, *btnMulte;
    nx::Picture *imgScadenzario, *btnScadenzario;
    nx::Picture *imgGuida;
    nx::Picture *imgInfo;
    nx::Picture *imgCopyright;
    nx::Picture *imgSito;
    nx::Picture *imgEsci;
    nx::Picture *imgTitolo;
    nx::Picture *imgSottotitolo;
    nx::Picture *imgChiavi;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openTile(void (TfrmAvvio::*click)());
};

extern TfrmAvvio *frmAvvio;
