/*
 * Makes the document's text a QSRTText at construction, which is what lets GetRTText cast without
 * a check.
 */
#include "document/QSRTDocument.h"

#include "document/QSRTText.h"

QSRTDocument::QSRTDocument(QSPlatformDocument* platformDocument)
    : QSRozavDocument(platformDocument, [](QSRozavDocument& document) {
          return std::make_shared<QSRTText>(&document, nullptr);
      }) {}

QSRTText& QSRTDocument::GetRTText() const {
    return static_cast<QSRTText&>(*GetRozavText());
}
