// The save-as formats of the documents that have them, found by their name: the exports of the
// formats library and the PDF that printing writes, in the order a save panel lists them.
#pragma once

#include "document/QSSaveAsFormatProvider.h"

class QSPDFSaveAsFormats : public QSSaveAsFormatProvider {
public:
    [[nodiscard]] std::shared_ptr<QSSaveAsFormatImp>
    GetSaveAsFormat(QSDocument& document, const std::string& formatName) override;
    std::vector<std::string> GetFormatNames(QSDocument& document) override;
    std::vector<std::string> GetFormatExtensions(QSDocument& document) override;

    // A script's formats and a rich-text document's, fresh for one save; none for another
    // document.
    [[nodiscard]] static std::vector<std::shared_ptr<QSSaveAsFormatImp>>
    GetSaveAsFormats(QSDocument& document);
};
