#pragma once
// The export of the document family: every document of the open year in a
// grid of 25 columns and in the kind's spreadsheet file.

#include "common/windows/ExportWindow.h"
#include "documents/family/DocumentKind.h"

namespace nx {

std::vector<ExportColumn> documentColumns(const DocumentKind &kind);

class DocumentExportWindow : public ExportWindow
{
    Q_OBJECT
public:
    DocumentExportWindow(const DocumentKind &kind, const QString &objectName, QWidget *owner = nullptr);
};

} // namespace nx
