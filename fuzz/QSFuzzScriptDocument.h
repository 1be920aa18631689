// A script document as the readers and importers under fuzzing fill it, and the XML it saves.
#pragma once

#include "QSFuzzTemporaryFile.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"

#include <fstream>
#include <iterator>
#include <string>

// A script document with a platform side that keeps its edited state, on a letter page.
struct QSFuzzScriptDocument {
    QSFuzzScriptDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        Get().GetRozavText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

// The bytes the document saves as a script file; a QSException when the save is refused.
inline std::string QSFuzzSavedScript(QSSPDocument& document) {
    static const QSFuzzTemporaryFile saved("saved.qsx");
    const QSFile file = saved.Write(std::string());
    document.SaveToFile(file);
    std::ifstream in(file.GetSpec().GetFilesystemPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
