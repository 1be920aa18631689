// Script scraps copied from the fixture's script, the way the script text's copy fills them.
#pragma once

#include "script/document/QSScriptUtils.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class ScriptScrapTest : public ScriptTextTest {
protected:
    // Another script of the paragraphs; its elements can be changed before their style sheets
    // are made.
    static std::unique_ptr<QSScript> OtherScript(
        const std::vector<Paragraph>& paragraphs,
        const std::function<void(QSElementList&)>& change = {}) {
        auto script = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(script->GetElementList());
        if (change)
            change(script->GetElementList());
        script->RedefineElementStyles(true);
        QSSPText& text = *script->GetSPText();
        std::vector<int> starts;
        int at = 0;
        for (const Paragraph& paragraph : paragraphs) {
            const std::string line = paragraph.text + "\r";
            text.InsertText(line, QSRangeSpec(at), false, false);
            starts.push_back(at);
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        for (size_t n = 0; n < paragraphs.size(); ++n)
            script->ApplyElementOfType(paragraphs[n].type, QSRangeSpec(starts[n]));
        return script;
    }
    // The range copied as the copy command copies it.
    std::shared_ptr<QSSPScrapText> Copy(int start, int end) {
        auto scrap = std::make_shared<QSSPScrapText>();
        mText->GetScrapper().PrepareTextForScrap(*scrap, QSRangeSpec(start, end), false);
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
        QSSPParagraphRun* run =
            mText->GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(Start(n)));
        run->SetRange(mText->GetParagraphRange(Start(n)));
        run->SetLabel(label);
    }
    std::vector<int32_t> Types(QSSPText& text) {
        std::vector<int32_t> types;
        text.Elements().VisitElements(
            QSDirection::kForward, text.GetDocumentRange(),
            [&](const QSGenericRange<int>&, int32_t type, const QSElement&) {
                types.push_back(type);
                return kVisitContinue;
            });
        return types;
    }
};

} // namespace qs::test
