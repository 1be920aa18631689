// A header's labels, declared with the headers: the page number comes from the paged text the
// label shows on, so they lie with the pages.
#include "enginetext/headers/QSHeaderDisplayObject.h"

#include "core/documents/QSDocument.h"
#include "enginetext/headers/QSCurrentDate.h"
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

// Which document owns a paged text is known to the documents of engine texts, which lie above
// this object: each answers for its own texts, a script for its title page too.
bool QSHeaderDisplayObject::IsTextOfDocument(QSDocument* document) {
    return document != nullptr && document->ShowsPagedText(*mText);
}

std::string QSHeaderDisplayObject::GetFileName() {
    for (QSDocument* document : QSDocument::GetDocuments())
        if (IsTextOfDocument(document))
            return document->GetDisplayName();
    return {};
}
