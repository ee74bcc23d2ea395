/*
 * Describes how one contract is set out as a line of text, as fixed-width columns between literal
 * captions.
 */
#include "contracts/ContractRecord.h"

namespace nx {

std::vector<LinePart> contractLine()
{
    // A number of seven characters fills the column exactly: 3 + 7 + 5 + 10 = 25. The total comes
    // last, so its length shifts no other column.
    return {pad({Piece(u"N. "), Piece::field("contractNumber"), Piece(u" del "), Piece::field("contractDate")}, 25),
            literal(u"  "),
            pad("customerName", 30),
            literal(u"  CF: "),
            pad("taxCode", 16),
            literal(u"  DAL: "),
            pad("startDate", 10),
            literal(u"  AL: "),
            pad("endDate", 10),
            literal(u"  Targa: "),
            pad("plate", 12),
            literal(u"  Tot. € "),
            whole("totalAmount")};
}

} // namespace nx
