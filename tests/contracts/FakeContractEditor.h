/*
 * One table of component names and capacities drives the widget. The constructor walks it, makes a
 * line edit or an editable combo box for each row, and keeps the text edit of each in a map under
 * the component's name. Tests write through that map with set, setUncut or fill, while code that
 * reads the window can find the children by object name. The check box and the labels are made
 * apart from the table, so they are not in the map and have to be reached through findChild.
 */
#pragma once
// A stand-in for the contract editor: the named components the print
// windows read, of the kinds the editor has, filled by name.

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <vector>

namespace nxt {

// A row of the table below. The capacity counts characters, since it becomes the maximum length of
// the component's edit.
struct ContractField
{
    // Points at a string literal, so nothing owns or frees it.
    const char *component;
    int capacity;
};

// The contract's fields in record order, with their capacities.
inline const std::vector<ContractField> &contractFields()
{
    // Built on the first call and shared from then on, so the returned reference stays valid. Each
    // row gets a text edit in the constructor, which is why the check box and the labels have no
    // row here.
    static const std::vector<ContractField> fields = {
        {"txtDitta", 250},         {"txtNumContratto", 30}, {"txtData", 10},          {"txtLuogo", 30},
        {"txtCliente", 50},        {"txtSesso", 1},         {"txtIndirizzoRes", 50},  {"txtComuneRes", 50},
        {"txtProvRes", 2},         {"txtCapRes", 5},        {"txtCodFisc", 16},       {"txtRecapito", 50},
        {"txtDataNasc", 30},       {"txtComuneNasc", 50},   {"txtProvNasc", 2},       {"txtTipoPat", 30},
        {"txtNumPat", 50},         {"txtEnteRil", 50},      {"txtDataRil", 30},       {"txtDataSca", 30},
        {"txtConducente", 250},    {"txtVeicolo", 50},      {"txtMarca", 50},         {"txtColore", 50},
        {"txtAlimentazione", 50},  {"txtTarga", 30},        {"txtPosti", 30},         {"txtImpianti", 250},
        {"txtTariffa", 50},        {"txtConteggio", 250},   {"txtEccedenza", 250},    {"txtImporto", 10},
        {"txtTotale", 10},         {"txtDataInizio", 10},   {"txtOraInizio", 5},      {"txtSedeRit", 50},
        {"txtDataFine", 10},       {"txtOraFine", 5},       {"txtSedeRic", 50},       {"txtTotGiorni", 5},
        {"txtLivello", 20},        {"txtKmParte", 20},      {"txtKmRientro", 20},     {"txtCauzione", 10},
        {"txtDifetti", 250},       {"txtPagamento", 250},   {"txtForo", 50},          {"txtAssicurazioni", 250},
        {"txtPrivacy", 120},       {"txtNote", 250},
    };
    return fields;
}

inline bool isComboField(const QString &name)
{
    // Names are compared with case. The constructor asks only about names from contractFields(),
    // so an entry here that has no row there would create nothing.
    static const QStringList combos = {"txtProvRes", "txtProvNasc", "txtVeicolo",
                                       "txtAlimentazione", "txtTariffa", "txtLivello"};
    return combos.contains(name);
}

class FakeContractEditor : public QWidget
{
public:
    FakeContractEditor()
    {
        setObjectName(QStringLiteral("frmContrattiNSC"));
        for (const ContractField &f : contractFields()) {
            const QString name = QLatin1String(f.component);
            QLineEdit *edit = nullptr;
            if (isComboField(name)) {
                auto *c = new QComboBox(this);
                // Has to come before lineEdit(), which returns null while a combo box is not
                // editable.
                c->setEditable(true);
                // The name goes on the box and not on its inner edit, so a lookup by name finds a
                // QComboBox.
                c->setObjectName(name);
                edit = c->lineEdit();
            } else {
                edit = new QLineEdit(this);
                edit->setObjectName(name);
            }
            // QLineEdit cuts longer text on setText: txtProvRes, with capacity 2, keeps "MI" of
            // "MIL".
            edit->setMaxLength(f.capacity);
            m_edits.insert(name, edit);
        }
        auto *flag = new QCheckBox(this);
        flag->setObjectName(QStringLiteral("chkDaSaldare"));
        for (const char *label : {"lblPosizione", "lblFile", "lblFile01", "lblFile02", "lblFile03", "lblDesc01",
                                  "lblDesc02", "lblDesc03"}) {
            auto *l = new QLabel(this);
            l->setObjectName(QLatin1String(label));
        }
    }

    // The component must have a row in contractFields(). For other names, those of the labels and
    // the check box included, the map yields a null pointer.
    void set(const QString &component, const QString &text) { m_edits.value(component)->setText(text); }
    // Past the field's capacity, for a marked value in a short field.
    void setUncut(const QString &component, const QString &text)
    {
        // 32767 is QLineEdit's own default limit. It stays raised, so later calls of set on this
        // component are not cut to the capacity either.
        m_edits.value(component)->setMaxLength(32767);
        set(component, text);
    }
    void fill(const QHash<QString, QString> &values)
    {
        // The hash has no fixed order, which does not matter because each value goes to its own
        // edit. Components without a value keep their text.
        for (auto it = values.begin(); it != values.end(); ++it)
            set(it.key(), it.value());
    }

private:
    // Borrowed pointers: the edits belong to this widget or to their combo box through Qt's parent
    // links.
    QHash<QString, QLineEdit *> m_edits;
};

// A contract as an operator fills it in, every field given.
inline QHash<QString, QString> fullContract()
{
    // The keys are those of contractFields() and each value fits its capacity, so fill cuts none
    // of them. The figures agree with each other: 05/03/2026 to 10/03/2026 is 5 days, and 5 times
    // 45,00 is 225,00.
    return {
        {"txtDitta", "Autonoleggi Rossi S.r.l. - Via Roma 1, 00100 Roma - P. IVA 01234567890"},
        {"txtNumContratto", "112/2026"},
        {"txtData", "05/03/2026"},
        {"txtLuogo", "Roma"},
        {"txtCliente", "Bianchi Mario"},
        {"txtSesso", "M"},
        {"txtIndirizzoRes", "Via Garibaldi 12"},
        {"txtComuneRes", "Forlì"},
        {"txtProvRes", "FC"},
        {"txtCapRes", "47121"},
        {"txtCodFisc", "BNCMRA70A01D704X"},
        {"txtRecapito", "333 1234567"},
        {"txtDataNasc", "01/01/1970"},
        {"txtComuneNasc", "Cefalù"},
        {"txtProvNasc", "PA"},
        {"txtTipoPat", "B"},
        {"txtNumPat", "U1234567X"},
        {"txtEnteRil", "Motorizzazione di Forlì"},
        {"txtDataRil", "10/03/2015"},
        {"txtDataSca", "10/03/2035"},
        {"txtConducente", "Verdi Anna, nata a Bologna il 02/02/1980, patente B n. U7654321"},
        {"txtVeicolo", "Autovettura"},
        {"txtMarca", "Fiat Panda"},
        {"txtColore", "Bianco"},
        {"txtAlimentazione", "Benzina"},
        {"txtTarga", "AB123CD"},
        {"txtPosti", "5"},
        {"txtImpianti", "Climatizzatore, autoradio, seggiolino per bambini"},
        {"txtTariffa", "Giornaliera"},
        {"txtConteggio", "A giorni di 24 ore dall'ora del ritiro"},
        {"txtEccedenza", "Ogni ora oltre le 24 vale un ottavo della tariffa giornaliera"},
        {"txtImporto", "45,00"},
        {"txtTotale", "225,00"},
        {"txtDataInizio", "05/03/2026"},
        {"txtOraInizio", "09:30"},
        {"txtSedeRit", "Sede di Roma"},
        {"txtDataFine", "10/03/2026"},
        {"txtOraFine", "18:00"},
        {"txtSedeRic", "Sede di Milano"},
        {"txtTotGiorni", "5"},
        {"txtLivello", "Pieno"},
        {"txtKmParte", "12500"},
        {"txtKmRientro", "13120"},
        {"txtCauzione", "300,00"},
        {"txtDifetti", "Graffio sul paraurti posteriore"},
        {"txtPagamento", "Carta di credito all'atto del ritiro"},
        {"txtForo", "Roma"},
        {"txtAssicurazioni", "RC auto, furto e incendio, kasko con franchigia di € 500,00"},
        {"txtPrivacy", "Autonoleggi Rossi S.r.l."},
        {"txtNote", "Consegna a domicilio concordata"},
    };
}

} // namespace nxt
