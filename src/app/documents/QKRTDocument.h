// The platform document of a rich-text ("Text") document.
#pragma once

#include "app/documents/QKRozavDocument.h"

class QKRTDocument : public QKRozavDocument {
public:
    // An empty rich text.
    QKRTDocument();
};
