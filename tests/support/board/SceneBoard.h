// A board on a script whose text the test writes paragraph by paragraph, for the cards that
// show the script's scenes.
#pragma once

#include "core/strings/QSStringUtils.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/board/BoardFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class SceneBoardTest : public BoardTest {
protected:
    struct Paragraph {
        int32_t type;
        std::string text;
    };

    SceneBoardTest() {
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        mBoard = MakeBoard(mDelegate);
    }

    // The paragraphs become the script's text, the last without a return.
    void Write(const std::vector<Paragraph>& paragraphs) {
        QSSPText* text = mScript.GetSPText().get();
        std::vector<int> starts;
        int at = 0;
        for (const Paragraph& paragraph : paragraphs) {
            const bool last = &paragraph == &paragraphs.back();
            const std::string line = paragraph.text + (last ? "" : "\r");
            text->InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        for (size_t n = 0; n < paragraphs.size(); ++n)
            mScript.ApplyElementOfType(paragraphs[n].type, QSRangeSpec(starts[n], starts[n]));
        mScript.RebuildSceneList();
    }

    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

} // namespace qs::test
