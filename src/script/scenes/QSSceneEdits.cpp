// The edits that act on a whole scene through its handle.
#include "script/scenes/QSScene.h"

#include "core/strings/QSCharsetDetector.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSEmbeddedRefHolder.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/ranges/QSPositionSpec.h"

void QSScene::SetSceneHeading(const std::string& heading) {
    if (!HasHeading())
        return;
    const QSGenericRange<int> range = GetHeadingRange();
    QSSPParagraphDataMgr& runs = mText->GetParagraphDataMgr();
    const QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(range.start));
    const QSAttributedString summary = run ? run->GetSummary() : QSAttributedString();
    const QSEmbeddedRefHolder objects(*mText, range);

    // Latin letters take the script's font, as typed text does.
    const QSCharsetDetector detector(heading, QSCharsetDetector::kAllButLatinInterface);
    mText->InsertAttributedString(QSMakeAttributedString(detector.GetResult()),
                                  QSRangeSpec(range.start, range.end), true);
    objects.InsertAt(*mText, range.start);

    // Replacing the characters may have made the heading's run again.
    if (QSSPParagraphRun* after = runs.FindRunAt(QSPositionSpec(range.start)))
        after->SetSummary(summary);
}

void QSScene::SetParagraphRun(const QSSPParagraphRun& run) {
    QSSPParagraphRun* heading = GetParagraphRun();
    if (heading == nullptr)
        return;
    QSSPParagraphRun copy(run);
    copy.SetRange(heading->GetRange());
    *heading = copy;
}
