#pragma once
// A full contract built byte by byte as the archive holds it, and the editor
// filled with the same contract by hand.

#include "common/storage/Record.h"
#include "common/text/Text.h"
#include "contracts/ContractRecord.h"
#include "contracts/ContrattiNSC.h"
#include "support/Fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>

namespace nxt {

inline const nx::LayoutView kContract = nx::kContractLayout.view();

// Every field of a contract, in record order, in Windows-1252.
inline QList<QPair<const char *, QByteArray>> fullContractFields()
{
    return {
        {"rentalCompany", "Autonoleggio Rossi & C. s.r.l."},
        {"contractNumber", "112/2026"},
        {"contractDate", "05/03/2026"},
        {"contractPlace", "Roma"},
        {"customerName", "Bianchi Nicol\xF2"},
        {"sex", "M"},
        {"residenceAddress", "Via dei Mille 12"},
        {"residenceTown", "Milano"},
        {"residenceProvince", "MI"},
        {"residencePostcode", "20121"},
        {"taxCode", "BNCNCL80A01F205X"},
        {"preferredContact", "333 1234567"},
        {"birthDate", "01/01/1980"},
        {"birthTown", "Citt\xE0 di Castello"},
        {"birthProvince", "PG"},
        {"licenceType", "B"},
        {"licenceNumber", "MI1234567X"},
        {"licenceIssuer", "Motorizzazione di Milano"},
        {"licenceIssueDate", "02/02/2000"},
        {"licenceExpiryDate", "02/02/2030"},
        {"additionalDriver", "Verdi Anna, patente U1234567"},
        {"vehicleType", "Autovettura"},
        {"makeAndModel", "Fiat Panda"},
        {"colour", "Bianco"},
        {"fuel", "Benzina"},
        {"plate", "AB123CD"},
        {"seats", "5"},
        {"equipment", "Climatizzatore, autoradio, catene da neve"},
        {"rateType", "Giornaliera"},
        {"countingRule", "24 ore dal ritiro"},
        {"excessRule", "Ogni ora oltre le 24: 1/4 della tariffa"},
        {"unitAmount", "45,00"},
        {"totalAmount", "90,00"},
        {"startDate", "05/03/2026"},
        {"startTime", "09:30"},
        {"pickupLocation", "Roma Termini"},
        {"endDate", "07/03/2026"},
        {"endTime", "18:00"},
        {"returnLocation", "Roma Fiumicino"},
        {"totalDays", "2"},
        {"fuelLevel", "Pieno"},
        {"startKm", "12500"},
        {"returnKm", "12890"},
        {"deposit", "300,00"},
        {"returnDefects", "Graffio sul paraurti posteriore"},
        {"paymentMethod", "Carta di credito"},
        {"competentCourt", "Roma"},
        {"insurance", "RCA con franchigia di 500 \x80"},
        {"privacyController", "Autonoleggio Rossi & C. s.r.l."},
        {"notes", "Consegna con il pieno <urgente>"},
        {"toBeSettledFlag", "S\xEC"},
        {"attachmentPath01", "/home/ufficio/patente.pdf"},
        {"attachmentPath02", "/home/ufficio/foto 1.jpg"},
        {"attachmentPath03", "/home/ufficio/foto 2.jpg"},
        {"attachmentDescription01", "Patente"},
        {"attachmentDescription02", "Foto fronte"},
        {"attachmentDescription03", "Foto retro"},
    };
}

// A record of the layout from the fields of a fixture, with fields changed
// where given (a changed field is zeroed first).
inline QByteArray recordByLayout(const nx::LayoutView &layout, const QList<QPair<const char *, QByteArray>> &fields,
                                 const QList<QPair<const char *, QByteArray>> &changes)
{
    QByteArray r(layout.size, '\0');
    for (const auto &[field, bytes] : fields)
        putField(r, layout, field, bytes);
    for (const auto &[field, bytes] : changes) {
        const int i = layout.index(field);
        r.replace(layout.offsets[i], layout.at(i).capacity + 1, QByteArray(layout.at(i).capacity + 1, '\0'));
        putField(r, layout, field, bytes);
    }
    return r;
}

// The record of the full contract, with fields changed where given.
inline QByteArray contractRecord(const QList<QPair<const char *, QByteArray>> &changes = {})
{
    return recordByLayout(kContract, fullContractFields(), changes);
}

inline QString componentName(int field)
{
    const std::string_view c = kContract.at(field).component;
    return QString::fromLatin1(c.data(), qsizetype(c.size()));
}

// What a component of the editor shows: its text, or "checked" / "unchecked".
inline QString shown(QWidget *window, const QString &name)
{
    QWidget *w = window->findChild<QWidget *>(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    return QStringLiteral("<missing %1>").arg(name);
}

// An editor filled by hand, field by field in record order, with the
// Windows-1252 values of a fixture.
inline void fillByLayout(QWidget *editor, const nx::LayoutView &layout,
                         const QList<QPair<const char *, QByteArray>> &fields)
{
    for (int i = 0; i < layout.count; ++i) {
        const std::string_view c = layout.at(i).component;
        QWidget *w = editor->findChild<QWidget *>(QString::fromLatin1(c.data(), qsizetype(c.size())));
        const QString value = nx::fromWin1252(fields.at(i).second);
        if (auto *b = qobject_cast<QCheckBox *>(w))
            b->setChecked(value == QStringLiteral("Sì"));
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(value);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(value);
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(value);
    }
}

// The editor filled with the full contract, field by field.
inline void fillFullContract(QWidget *editor)
{
    fillByLayout(editor, kContract, fullContractFields());
}

} // namespace nxt
