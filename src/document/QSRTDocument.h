// The rich-text document: an engine text with its formats, stored as a "Text" document.
#pragma once

#include "document/QSRozavDocument.h"

class QSRTDocument : public QSRozavDocument {
public:
    using QSRozavDocument::QSRozavDocument;
};
