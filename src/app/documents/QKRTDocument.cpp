/*
 * Gives the platform document a new rich-text model, which receives a pointer back to it.
 */
#include "app/documents/QKRTDocument.h"

#include "document/QSRTDocument.h"

QKRTDocument::QKRTDocument() {
    SetDocument(std::make_shared<QSRTDocument>(this));
}
