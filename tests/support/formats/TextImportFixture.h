// Imports plain texts into new scripts on the engine texts' test services, and reads back the
// paragraphs the import made: their text, element and scene number.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportObject.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qs::test {

struct ImportedParagraph {
    int32_t type;
    std::string text;
    std::string sceneNumber;

    bool operator==(const ImportedParagraph&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ImportedParagraph& p) {
        return out << "{" << p.type << ", \"" << p.text << "\", \"" << p.sceneNumber << "\"}";
    }
};

// The text's paragraphs in order.
inline std::vector<ImportedParagraph> ParagraphsOf(QSSPText& text) {
    std::vector<ImportedParagraph> paragraphs;
    const std::u16string all = text.GetText16(qs::textinterface::range::DOCUMENT, 0);
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(all.find(u'\r', start), all.size());
        paragraphs.push_back(
            {text.GetElementTypeAt(static_cast<int>(start)),
             QSStringUtils::FromU16String(all.substr(start, end - start)),
             text.GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
                 QSSceneNumberMgr::kNumber, QSPositionSpec(static_cast<int>(start)))});
        if (end == all.size())
            break;
        start = end + 1;
    }
    return paragraphs;
}

class TextImportTest : public EngineTextTest {
protected:
    // The import of the bytes into a new script; false when it left part of them unread.
    bool Import(const std::string& bytes, bool pdfLayout = false) {
        mScript = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(mScript->GetElementList());
        mScript->RedefineElementStyles(true);
        mText = mScript->GetSPText().get();
        QSMemObject memory(0, 256);
        memory.Write(bytes.data(), static_cast<int>(bytes.size()));
        QSIStream input(&memory);
        input.Rewind();
        QSTextImportObject importer(mText, &input, "test.txt", pdfLayout);
        importer.Import(false);
        mHardWrapped = importer.GetStatistics().IsHardWrapped();
        return importer.ConsumedInput();
    }

    // The script's paragraphs in order.
    std::vector<ImportedParagraph> Paragraphs() const { return ParagraphsOf(*mText); }

    ScopedFake<QSRavuzArazMgr, NullRavuzArazMgr> mLists;
    std::unique_ptr<QSScript> mScript;
    QSSPText* mText = nullptr;
    bool mHardWrapped = false;
};

} // namespace qs::test
