// Script scraps copied from the fixture's script, the way the script text's copy fills them.
#pragma once

#include "script/scrap/QSSPScrapText.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class ScriptScrapTest : public ScriptTextTest {
protected:
    // The range copied as the copy command copies it.
    std::shared_ptr<QSSPScrapText> Copy(int start, int end) {
        auto scrap = std::make_shared<QSSPScrapText>();
        mText->QSRozavText::PrepareTextForScrap(*scrap, QSRangeSpec(start, end), false);
        scrap->SetState(QSRangeSpec(start, end), mScript.get());
        return scrap;
    }
    // The start and end (before its return) of paragraph n.
    int Start(size_t n) const { return mStarts[n]; }
    int End(size_t n) {
        return mText->GetParagraphRange(mStarts[n]).end -
               (n + 1 < mStarts.size() ? 1 : 0);
    }
    // Labels the paragraph through a run of its own.
    void Label(size_t n, const std::string& label) {
        QSSPParagraphRun* run = mText->GetParagraphDataMgr().InsertRunAt(QSPositionSpec(Start(n)));
        run->SetRange(mText->GetParagraphRange(Start(n)));
        run->SetLabel(label);
    }
    std::vector<int32_t> Types(QSSPText& text) {
        std::vector<int32_t> types;
        text.VisitElements(QSDirection::kForward, text.GetDocumentRange(),
                           [&](const QSGenericRange<int>&, int32_t type, const QSElement&) {
                               types.push_back(type);
                               return kVisitContinue;
                           });
        return types;
    }
};

} // namespace qs::test
