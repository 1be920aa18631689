// The example script of the source tree as a script document with a windowless platform side
// that keeps its edited state, for the dialogs' tests.
#pragma once

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"

#include <filesystem>

namespace qs::test {

class SampleScriptDocument {
public:
    SampleScriptDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        Document().SetModified(false);
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }
    bool IsModified() const { return mPlatform.IsModified(); }

private:
    QSFlagPlatformDocument mPlatform;
};

} // namespace qs::test
