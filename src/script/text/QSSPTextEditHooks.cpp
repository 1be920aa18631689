// The script text's hidden outline, the hit test of the controls it draws, and the hooks the
// engine text calls around its edits.
#include "script/text/QSSPText.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/record/PgEngineRecord.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>

namespace {

constexpr uint64_t kHiddenStyle = 0x400;

// Made once for the life of the program: each changes the hidden bit alone.
const QSFontDesc& HiddenOn() {
    static const QSFontDesc sOn = QSFontDesc::MakeAddStyle(static_cast<int32_t>(kHiddenStyle));
    return sOn;
}

const QSFontDesc& HiddenOff() {
    static const QSFontDesc sOff = QSFontDesc::MakeRemoveStyle(static_cast<int32_t>(kHiddenStyle));
    return sOff;
}

} // namespace

void QSSPText::SetShouldDisplayHiddenText(QSRozavHiddenText mode) {
    mCommands.Run<const bool&>(
        QSSPTextCommandDelegate::kHideOutlineCommand,
        [&] {
            StSuspendTextDrawing suspended(*this, false);
            {
                const QSNotificationFilterScope quiet;
                // Text whose characters all show has no stray mark to take off: one query of the
                // whole text spares one of each paragraph. An empty paragraph asks its own, which
                // the insertion's style may answer.
                const QSFontDesc whole = GetFontSpec(QSRangeSpec(0, GetTextLength()));
                const bool marksAnywhere = (whole.GetValidStyleMask() & kHiddenStyle) == 0 ||
                                           (whole.GetStyle() & kHiddenStyle) != 0;
                // Outline paragraphs linked to board items would hide the rest of the script
                // from a far page goal on; paragraphs have no links yet.
                mElements.VisitElementParagraphs(
                    QSDirection::kForward, ResolveRange(QSDocumentRangeSpec()),
                    [this, marksAnywhere](const QSGenericRange<int>& paragraph, int32_t,
                                          const QSElement& element) {
                        const QSRangeSpec range(paragraph);
                        if (element.GetParagraphSpec().GetCanHide())
                            ApplyFontSpec(HiddenOn(), range, false);
                        else if ((marksAnywhere || paragraph.IsEmpty()) &&
                                 (GetFontSpec(range).GetStyle() & kHiddenStyle) != 0)
                            ApplyFontSpec(HiddenOff(), range, false);
                        return kVisitContinue;
                    });
            }
            QSMultiPageText::SetShouldDisplayHiddenText(mode);
            PostNotification(QSNotificationNames::kTextChanged);
        },
        mode == kShowHiddenText);
}

bool QSSPText::IsPointInDrawnControl(const QSGenericPoint<int>& point, int clickCount) {
    // A note's marker first: a click on it opens the note.
    if (mScriptNotes.HitNoteMarker(point, clickCount))
        return true;
    bool hit = false;
    mTextData.GetParagraphDataMgr().VisitParagraphRuns(
        QSRangeSpec(ResolveRange(qs::textinterface::range::VISIBLE)), [&](QSSPParagraphRun& run) {
            // A click may edit the text and move the runs: the visit stops at once after it.
            hit = run.HandleControlClick(*this, point, clickCount);
            return hit ? kVisitStop : kVisitContinue;
        });
    return hit;
}

void QSSPText::DidTypeCharacter() {
    const QSGenericRange<int> speech = mElements.GetSpeechAfterCue(GetSelection().start);
    if (!speech.IsValid())
        return;
    // The key laid the cue's lines out again, and marked the blocks after them as moved when the
    // cue's height changed; no line of the speech depends on the cue's text. Laying out what is
    // still due through the speech places it under the cue and keeps the lines already right.
    const int end = speech.end == QSSPTextElements::kToTextEnd ? GetTextLength() : speech.end;
    Pages().LayOutTo(end);
    Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    // A speech that goes on over a page shows its cue again above the next page's first line,
    // in the room between the pages that the key did not change.
    const int last = end > speech.start ? Pages().GetPageAt(QSPositionSpec(end - 1), false) : 0;
    const int first = Pages().GetPageAt(QSPositionSpec(speech.start), false);
    for (int page = first + 1; page <= last; ++page) {
        const int pageStart = GetPageRange(page).start;
        if (pageStart <= speech.start || pageStart >= end)
            continue;
        const QSGenericRect<int> before = GetCharRect(true, true, QSPositionSpec(pageStart - 1));
        const QSGenericRect<int> first = GetCharRect(true, true, QSPositionSpec(pageStart));
        const QSGenericRect<int> visible = GetVisibleBounds();
        const int top = std::max(visible.y, before.y + before.height);
        const int bottom = std::min(visible.y + visible.height, first.y);
        if (bottom > top)
            PgEngineAddChangedArea(PgEngineRecordLock(GetRozavRef()).Get(),
                                   {top, visible.x, bottom, visible.x + visible.width});
    }
}

void QSSPText::SetActive(bool active) {
    QSMultiPageText::SetActive(active);
    if (active && GetCommandDelegate() != nullptr)
        GetCommandDelegate()->DidActivate(this);
}

void QSSPText::ChooseAltAtSelection(int index) {
    if (QSSPParagraphRun* run =
            mTextData.GetParagraphDataMgr().FindRunAt(QSPositionSpec(GetSelection().start)))
        run->ChooseAlt(*this, index);
}
