/*
 * Composes the text line that stands for a fine; report number and date are joined before being
 * padded to 25, and the outcome comes last, unpadded.
 */
#include "fines/FineRecord.h"

namespace nx {

std::vector<LinePart> fineLine()
{
    return {pad("offence", 35),
            literal(u"  Art. "),
            pad("violatedArticle", 15),
            literal(u"  Cl. "),
            pad("customerName", 25),
            literal(u"  Verb. n. "),
            pad({Piece::field("reportNumber"), Piece(u" del "), Piece::field("reportDate")}, 25),
            literal(u"  Esito: "),
            whole("appealOutcome")};
}

} // namespace nx
