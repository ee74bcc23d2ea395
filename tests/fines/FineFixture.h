/*
 * Keeps one complete fine in the forms the tests compare: the bytes of a record, the filled
 * editor, and the texts that editor should show. These forms start from fullFineFields() and
 * follow the layout kFine, so index i means the same field in the list, the record and the editor.
 * fineCard() reads the live editor, while fullFineCard() works out the expected texts without
 * touching it. The helpers that read or fill the editor go through the global frmMulte, which has
 * to exist before they are called.
 */
#pragma once
// A full fine card as "Multe.pro" holds it, and helpers to read the editor.

#include "common/storage/Record.h"
#include "common/text/Text.h"
#include "contracts/ContractFixture.h"
#include "fines/FineRecord.h"
#include "fines/Multe.h"
#include "shell/Guida.h"
#include "support/Fixtures.h"
#include "support/HelpShown.h"
#include "support/TestServices.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPair>

namespace nxt {

inline const nx::LayoutView kFine = nx::kFineLayout.view();

// Every field of a fine, in record order, in Windows-1252.
inline QList<QPair<const char *, QByteArray>> fullFineFields()
{
    // fullFineCard() pairs entry i with kFine.at(i) by position, so an entry out of order would
    // give a wrong expected card. Accented letters are hex escapes, and an escape swallows any hex
    // digits that follow it: "Citt\xE0 di" works because the blank ends the escape.
    return {
        {"rentalCompany", "Autonoleggio Rossi & C. s.r.l."},
        {"contactName", "Mario Rossi"},
        {"contactPhone", "06 1234567"},
        {"reportNumber", "V/2026/0042"},
        {"reportDate", "10/03/2026"},
        {"issuingAuthority", "Polizia Municipale"},
        {"authorityTown", "Forl\xEC"},
        {"officer", "Ag. Esposito"},
        {"notificationDate", "20/03/2026"},
        {"fineAmount", "168,00"},
        {"vehicleOwner", "Autonoleggio Rossi & C. s.r.l."},
        {"customerName", "Bianchi Nicol\xF2"},
        {"residenceAddress", "Via dei Mille 12"},
        {"residenceTown", "Milano"},
        {"residenceProvince", "MI"},
        {"residencePostcode", "20121"},
        {"taxCode", "BNCNCL80A01F205X"},
        {"preferredContact", "333 1234567"},
        {"birthDate", "01/01/1980"},
        {"birthTown", "Citt\xE0 di Castello"},
        {"birthProvince", "PG"},
        {"contractNumber", "112/2026"},
        {"contractDate", "05/03/2026"},
        {"startDate", "05/03/2026"},
        {"startTime", "09:30"},
        {"endDate", "07/03/2026"},
        {"endTime", "18:00"},
        {"vehicleType", "Autovettura"},
        {"make", "Fiat"},
        {"model", "Panda"},
        {"plate", "AB123CD"},
        {"offence", "Eccesso di velocit\xE0"},
        {"violatedArticle", "142"},
        {"offenceDate", "06/03/2026"},
        {"offenceTime", "15:45"},
        {"appealOutcome", "In attesa"},
        {"appealPlace", "Roma"},
        {"appealDate", "25/03/2026"},
        {"signatory", "Mario Rossi, amministratore"},
        {"pendingFlag", "S\xEC"},
        {"attachmentPath01", "/home/ufficio/verbale.pdf"},
        {"attachmentPath02", "/home/ufficio/contratto.pdf"},
        {"attachmentPath03", ""},
        {"attachmentDescription01", "Verbale"},
        {"attachmentDescription02", "Contratto"},
        {"attachmentDescription03", ""},
    };
}

// The record of the full fine, with fields changed where given.
inline QByteArray fineRecord(const QList<QPair<const char *, QByteArray>> &changes = {})
{
    // Changes are given by field name, so {{"pendingFlag", "No"}} yields the full fine with that
    // one field replaced.
    return recordByLayout(kFine, fullFineFields(), changes);
}

inline QString fineComponent(int field)
{
    // A string_view need not end in a zero byte, so its size is passed along with its data.
    const std::string_view c = kFine.at(field).component;
    return QString::fromLatin1(c.data(), qsizetype(c.size()));
}

// What every component of the fines editor shows, by name.
inline QMap<QString, QString> fineCard()
{
    QMap<QString, QString> card;
    for (int i = 0; i < kFine.count; ++i)
        card.insert(fineComponent(i), shown(frmMulte, fineComponent(i)));
    // The position label is not a field of the layout, so the loop misses it. Without this line a
    // comparison of two cards would not notice a changed position.
    card.insert(QStringLiteral("lblPosizione"), shown(frmMulte, QStringLiteral("lblPosizione")));
    return card;
}

// The full fine as the editor shows it, position aside.
inline QMap<QString, QString> fullFineCard()
{
    QMap<QString, QString> card;
    const auto fields = fullFineFields();
    for (int i = 0; i < kFine.count; ++i) {
        const QString value = nx::fromWin1252(fields.at(i).second);
        // A check box shows as "checked" or "unchecked", not as its stored text, so a flag is
        // translated first: the bytes "S\xEC" decode to "Sì" and give "checked".
        card.insert(fineComponent(i), kFine.at(i).kind == nx::FieldKind::Flag
                                          ? (value == QStringLiteral("Sì") ? QStringLiteral("checked")
                                                                           : QStringLiteral("unchecked"))
                                          : value);
    }
    return card;
}

// The editor filled by hand with the full fine.
inline void fillFullFine()
{
    fillByLayout(frmMulte, kFine, fullFineFields());
}

} // namespace nxt
