// The rich-text document: a paged engine text with its formats, stored as a "Text" document.
#pragma once

#include "document/QSRozavDocument.h"

class QSRTText;

class QSRTDocument : public QSRozavDocument {
public:
    explicit QSRTDocument(QSPlatformDocument* platformDocument);

    // The document's text, laid out on its paper.
    QSRTText& GetRTText() const;
};
