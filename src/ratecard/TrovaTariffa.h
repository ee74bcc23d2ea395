#pragma once

#include "common/SearchWindow.h"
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
    // The editor through its global reference; nullptr while it is not built.
    std::function<QWidget *()> window;
};

// The program's row targets, in the order their tags are tried.
const std::vector<RateRowTarget> &rateRowTargets();

} // namespace nx

// The rate search: the rate card editor's Find command and the rate picker
// of the contracts and of the document rows.
class TfrmTrovaTariffa : public nx::SearchWindow
{
    Q_OBJECT
public:
    static constexpr int kRows = 30;

    explicit TfrmTrovaTariffa(QWidget *owner = nullptr,
                              const std::vector<nx::RateRowTarget> &rows = nx::rateRowTargets());

    // The caller-tag protocol: a fresh window owned by the caller, tagged,
    // shown modally and deleted when it closes.
    static void pick(QWidget *caller, const QString &tag);

    // What each tag writes, in the order the tags are tried.
    static std::vector<nx::CopyMap> copyMaps(const std::vector<nx::RateRowTarget> &rows);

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
