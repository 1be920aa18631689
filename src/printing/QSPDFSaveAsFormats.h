// The save-as formats that write PDF files, found by their name for the documents that have
// them: a script's PDF and a rich-text document's PDF.
#pragma once

#include "document/QSSaveAsFormatProvider.h"

class QSPDFSaveAsFormats : public QSSaveAsFormatProvider {
public:
    [[nodiscard]] std::shared_ptr<QSSaveAsFormatImp>
    GetSaveAsFormat(QSDocument& document, const std::string& formatName) override;
};
