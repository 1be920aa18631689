#include "enginetext/headers/QSHeaderDisplayObject.h"

#include "core/documents/QSDocument.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/pages/QSMultiPageText.h"

std::string QSHeaderDisplayObject::GetLabelText(int page) {
    switch (mKind) {
    case kPageNumberLabel:
        return mText->FormatPageNumber(page);
    case kDateLabel:
        return QSStringUtils::GetCurrentDateString();
    case kFileNameLabel:
        return GetFileName();
    default:
        return {};
    }
}

// Only script documents show a second paged text, their title page; the plain object knows
// none.
bool QSHeaderDisplayObject::IsTextOfDocument(QSDocument*) {
    return false;
}

// Which document owns a paged text is known to the documents of engine texts, which lie above
// this object: each answers for its own texts.
std::string QSHeaderDisplayObject::GetFileName() {
    for (QSDocument* document : QSDocument::GetDocuments())
        if (document && (document->ShowsPagedText(*mText) || IsTextOfDocument(document)))
            return document->GetDisplayName();
    return {};
}
