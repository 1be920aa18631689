// The rich-text document: an engine text with its formats, stored as a "Text" document.
#pragma once

#include "document/QSRozavDocument.h"

#include <memory>
#include <string>

class QSSaveAsFormatImp;

class QSRTDocument : public QSRozavDocument {
public:
    using QSRozavDocument::QSRozavDocument;

    // The format the installed provider has under the name; null without a provider or such
    // a format.
    [[nodiscard]] std::shared_ptr<QSSaveAsFormatImp> GetSaveAsFormat(const std::string& name);
};
