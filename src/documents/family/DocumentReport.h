#pragma once
// The printed document of the family (invoice, quote, credit note, delivery
// note): one A4 template and one fill from the editor's components, shared
// by the print, preview and PDF windows of every kind.

#include "common/output/Report.h"
#include "documents/family/DocumentKind.h"

#include <QImage>
#include <vector>

class QWidget;

namespace nx {

enum class OutputAction { Print, Preview, Pdf };

// The preview and PDF window texts, the print window's explanation and the
// vehicle block, which every kind but the delivery note keeps as they are.
DocumentOutput familyOutput();
std::vector<ReportPiece> vehicleBlock();

// The template before any fill; the PDF copy draws the number box unfilled.
Report documentDesign(const DocumentOutput &output, OutputAction action);

struct FilledText
{
    QString object;
    TextRuns runs;
};
// Every text object the fill sets, in its order, with what it receives from
// the editor's components as they stand (each trimmed).
std::vector<FilledText> documentFill(const DocumentOutput &output, const QWidget *editor);

// The template filled, with the logo.
Report documentReport(const DocumentOutput &output, OutputAction action, const QWidget *editor,
                      const QImage &logo);

// The built-in picture for a firm without a logo: a blue euro sign, 297 x 184.
QImage euroSign();

} // namespace nx
