#pragma once

#include "common/windows/SearchWindow.h"
#include "ratecard/RateCardWindows.h"

#include <functional>

namespace nx {

// A document editor whose thirty line rows each take a rate: row NN (01 to
// 30) is tagged prefix + "_" + NN and receives the rate's code, invoice
// description and unit amount in its edits txtCodiceNN, txtDescNN and
// txtPrezzoNN, and nothing else of the row.
struct RateRowTarget
{
    QString prefix; // "fat_art": rows "fat_art_01" to "fat_art_30"
    // The editor through its global reference; nullptr until the start-up
    // creates it.
    std::function<QWidget *()> window;
};

// The row targets the document editors registered, in the order their tags
// are tried; a prefix registered twice is refused.
using RateRowTargets = Registrations<&RateRowTarget::prefix>;

} // namespace nx

// The rate search: the rate card editor's Find command and the rate picker
// of the contracts and of the document rows.
class TfrmTrovaTariffa : public nx::SearchWindow
{
    Q_OBJECT
public:
    static constexpr int kRows = 30;

    explicit TfrmTrovaTariffa(QWidget *owner = nullptr,
                              const std::vector<nx::RateRowTarget> &rows = nx::RateRowTargets::all());

    // What each tag writes, in the order the tags are tried: the rate card
    // editor's own map, the rows, then the other maps callers registered.
    static std::vector<nx::CopyMap> copyMaps(const std::vector<nx::RateRowTarget> &rows);
    // The maps the other areas' editors registered at start-up.
    using Callers = nx::Registrations<&nx::CopyMap::tag, TfrmTrovaTariffa>;

    QLineEdit *txtTariffa;
    QLineEdit *txtDescrizione;
    QLineEdit *txtCodice;
    QLineEdit *txtConteggio;
    QLineEdit *txtVeicolo;
    QLineEdit *txtClasse;
    QLineEdit *txtAlimentazione;
    QLineEdit *txtPatente;
    QLineEdit *txtListino;
    QLineEdit *txtNote;
};
