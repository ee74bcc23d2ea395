#pragma once
// The number and date that New proposes for a numbered document: the start
// number of the kind's numbering section plus the records of the open year's
// archive, then "/" and the year when the section asks for it.

#include <QDate>
#include <QString>
#include <optional>

namespace nx {

class IniFile;

struct ProposedNumber
{
    QString number;
    QString date; // dd/mm/yyyy
};

// start is the section's "Inizio" (empty counts as 1), yearFlag its
// "Indicazione Anno Solare": the year follows only on exactly "Sì".
// std::nullopt when the start is not a whole number or the number overflows.
std::optional<ProposedNumber> proposeNumber(const QString &start, const QString &yearFlag, int records,
                                            const QDate &today);

// The same from the kind's numbering section, dated today.
std::optional<ProposedNumber> proposeNumber(const IniFile &settings, const QString &section, int records);

} // namespace nx
