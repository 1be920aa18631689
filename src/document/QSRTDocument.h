// The rich-text document: an engine text with its formats, stored as a "Text" document.
#pragma once

#include "document/QSRozavDocument.h"

// Its text keeps a run beside each paragraph that has user data from the file.
class QSRTDocument : public QSRozavDocument {
public:
    explicit QSRTDocument(QSPlatformDocument* platformDocument);
};
