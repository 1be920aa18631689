// The platform side of a document without a window that keeps what it is told of the document's
// edited state, for headless runs and tests.
#pragma once

#include "core/documents/QSNullPlatformDocument.h"

class QSFlagPlatformDocument : public QSNullPlatformDocument {
public:
    using QSNullPlatformDocument::QSNullPlatformDocument;

    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }

private:
    bool mModified = false;
};
