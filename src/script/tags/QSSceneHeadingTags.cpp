// A scene's heading replaced by new text that keeps the old heading's tags, summary and
// objects.
#include "script/scenes/QSScene.h"

#include "core/strings/QSCharsetDetector.h"
#include "script/document/QSScript.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSEmbeddedRefHolder.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/ranges/QSPositionSpec.h"

#include <cstdint>
#include <set>

void QSScene::SetSceneHeading(const std::string& heading) {
    if (!HasHeading())
        return;
    const QSGenericRange<int> range = GetHeadingRange();
    QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
    const QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(range.start));
    const QSAttributedString summary = run ? run->GetSummary() : QSAttributedString();
    const QSEmbeddedRefHolder objects(*mText, range);
    // The heading's tags go by their definitions: the new text gets numbers of its own.
    QSScript* script = mText->GetScript();
    std::set<QSUUID> definitions;
    if (script) {
        const QSTagManager& tags = script->GetTagManager();
        for (const std::uint16_t number : tags.GetTagNumsInRange(range))
            for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number))
                definitions.insert(id);
    }

    // Latin letters take the script's font, as typed text does.
    const QSCharsetDetector detector(heading, QSCharsetDetector::kAllButLatinInterface);
    const QSAttributedString replacement = QSMakeAttributedString(detector.GetResult());
    mText->Editing().InsertAttributedString(replacement, QSRangeSpec(range.start, range.end), true);
    const QSGenericRange<int> replaced(range.start, range.start + replacement.GetLength());
    if (script && !replaced.IsEmpty())
        for (const QSUUID& id : definitions)
            script->GetTagManager().AddTag(id, replaced, false);
    objects.InsertAt(*mText, range.start);

    // Replacing the characters may have made the heading's run again.
    if (QSSPParagraphRun* after = runs.FindRunAt(QSPositionSpec(range.start)))
        after->SetSummary(summary);
}
