// The platform document of a rich-text ("Text") document.
#pragma once

#include "app/shell/QKRozavDocument.h"

class QSRTDocument;

class QKRTDocument : public QKRozavDocument {
public:
    // An empty rich text.
    QKRTDocument();

    QSRTDocument& GetRTDocument() const;

    // The text window: one text view of the document's text, with the ruler and scroll bars of
    // a text panel, holding the focus; closing it asks the document controller first.
    void MakeWindowControllers() override;
};
