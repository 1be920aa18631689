/*
 * Fetches a numbered text through the installed factory, and gives empty text without an
 * implementation.
 */
#include "core/strings/QSStringResource.h"

QSStringResource::QSStringResource(unsigned id) {
    if (QSStringResourceFactory* factory = QSStringResourceFactory::Instance())
        mImp = factory->CreateResource(id);
}

std::string QSStringResource::GetString() const {
    return mImp ? mImp->GetString() : std::string();
}
