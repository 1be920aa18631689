// Scripts exported on the engine texts' test services: a script of given text, a document that
// shows it, and the bytes an export object or a save-as format writes.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/textstreams/QSOTextStream.h"
#include "formats/export/QSExportObject.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "core/strings/QSStringResource.h"
#include "support/core/NumberedTexts.h"
#include "support/core/ScopedFake.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace qs::test {

// A document whose text is the fixture's script, with a name and, when it is given one, a file.
class ExportedDocument : public QSDocument {
public:
    explicit ExportedDocument(QSEditableText* text, std::string name = "Untitled")
        : QSDocument(nullptr), mText(text), mName(std::move(name)) {}
    QSEditableText* GetTextInterface() override { return mText; }
    std::string GetDisplayName() const override { return mName; }
    std::shared_ptr<QSFileSpec> GetFileSpec() const override { return mFile; }
    void SetFile(const QSFileSpec& file) { mFile = std::make_shared<QSFileSpec>(file); }

private:
    QSEditableText* mText;
    std::string mName;
    std::shared_ptr<QSFileSpec> mFile;
};

class ExportTest : public EngineTextTest {
protected:
    ExportTest() {
        QSScriptUtils::MakeDefaultElements(mScript->GetElementList());
        mScript->RedefineElementStyles(true);
        mText = mScript->GetSPText().get();
    }

    // The script's whole text replaced by this one.
    void SetText(const std::string& text) {
        mText->InsertText(text, QSRangeSpec(0, mText->GetTextLength()), false, false);
    }

    // What the export object made over a memory stream writes.
    template <typename Export, typename... Options>
    std::string Exported(Options... options) {
        QSMemObject memory(0, 256);
        Export exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory, "Folder",
                        options...);
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        return std::string(bytes, static_cast<size_t>(count));
    }

    const ScopedFake<QSStringResourceFactory, NumberedTexts> mTexts;
    std::unique_ptr<QSScript> mScript = std::make_unique<QSScript>();
    QSSPText* mText = nullptr;
};

} // namespace qs::test
