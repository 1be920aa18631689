// Omitting a scene, and bringing an omitted scene back.
#include "script/scenes/QSScene.h"

#include "core/strings/QSStringResourceMgr.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <memory>
#include <optional>

namespace {

// The carriage return that ends a paragraph in the script text.
constexpr std::uint16_t kReturn = 13;
// Scrolls the range into view wherever it lies.
constexpr int kScrollAnywhere = 2;

// Returns a copy rather than the pointer, because the edits that follow can remove the run from
// the text's data. Empty when the heading has no run, and RestoreRun then does nothing.
std::optional<QSSPParagraphRun> KeepRun(QSSPText& text, int offset) {
    const QSSPParagraphRun* run =
        text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(offset));
    if (run == nullptr)
        return std::nullopt;
    return *run;
}

// The heading's run goes back onto the heading when the edit left it none.
void RestoreRun(QSScene& scene, QSSPText& text, const std::optional<QSSPParagraphRun>& kept) {
    if (!kept || !kept->GetRange().IsValid())
        return;
    if (text.GetTextData().GetParagraphDataMgr().FindRunAt(
            QSPositionSpec(scene.GetParagraphIndex())) == nullptr)
        scene.SetParagraphRun(*kept);
}

} // namespace

// Hides the scene in an embedded record and leaves a marker paragraph in its place. The scene is
// copied before the first edit, and the heading's run is kept from before the edits and put back
// after them, so that the scene's properties outlive the replaced heading.
void QSScene::Omit() {
    if (!HasHeading() || IsOmitted())
        return;
    const QSGenericRange<int> scene = GetRange();
    if (!scene.IsValid())
        return;
    const std::optional<QSSPParagraphRun> kept = KeepRun(*mText, mOffset);
    const StSuspendTextDrawing suspension(*mText, true);

    QSEmbeddedOmittedScene omitted;
    {
        const std::unique_ptr<QSRozavText> copy =
            mText->GetScrapper().CopyRangeToNewText(QSRangeSpec(scene.start, scene.end), false);
        // The hidden text always ends with a return, also when the script's last scene has none.
        if (mText->GetCharacterAt(scene.end - 1) != kReturn)
            copy->InsertText("\r", QSRangeSpec(copy->GetTextLength(), copy->GetTextLength()), true,
                             false);
        omitted.SetText(*copy);
    }

    const QSGenericRange<int> heading = GetHeadingRange();
    mText->Selection().SetSelection(QSRangeSpec(heading.start, heading.end), false);
    mText->InsertText(QSStringResourceMgr::GetString(QSQuillstoneStrings::kOmittedSceneMarker),
                      QSRangeSpec(heading.start, heading.end), true, false);
    // The marker need not be as long as the old heading, so the heading's range is read again. The
    // embedded record goes in at the selection, which therefore has to stand at the marker's end
    // first.
    const int markerEnd = GetHeadingRange().end;
    mText->Selection().SetSelection(QSRangeSpec(markerEnd, markerEnd), false);
    mText->Embedded().InsertEmbeddedRefAtSelection(omitted);

    // The rest of the scene goes; its last return stays as the placeholder's own.
    const QSGenericRange<int> placeholder = GetHeadingRange();
    // Both offsets date from before the edits, but their difference is still the length of what
    // follows the heading. With the scene at 100 to 300, its heading ending at 120 and the
    // placeholder at 115, 180 units follow and end at 295; a return at 294 is spared, so 115 to
    // 294 goes.
    const int removedLength = scene.end - heading.end;
    int removedEnd = placeholder.end + removedLength;
    if (mText->GetCharacterAt(removedEnd - 1) == kReturn)
        --removedEnd;
    if (removedEnd > placeholder.end)
        mText->DeleteText(QSRangeSpec(placeholder.end, removedEnd), 0);

    RestoreRun(*this, *mText, kept);
    mText->GetScroller().ScrollToRange(kScrollAnywhere,
                                       QSRangeSpec(placeholder.start, placeholder.start));
}

// Puts the hidden text back over the whole placeholder paragraph. The record and the heading's run
// are both read before the paste, since the paste replaces the paragraph that holds them.
void QSScene::Unomit() {
    if (!HasHeading())
        return;
    const QSGenericRange<int> scene = GetRange();
    if (!scene.IsValid())
        return;
    int at = scene.start;
    const QSRozavEmbeddedRef found =
        mText->Embedded().FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kOmittedScene);
    // The search moves `at` to the reference it finds and may run on into later scenes, so a hit
    // at or past this scene's end belongs to another scene and is left alone.
    if (at < 0 || at >= scene.end || found.IsEmpty())
        return;
    const QSEmbeddedOmittedScene omitted(found.GetEmbedRecord());
    const std::optional<QSSPParagraphRun> kept = KeepRun(*mText, mOffset);
    const StSuspendTextDrawing suspension(*mText, true);

    const QSGenericRange<int> paragraph = mText->GetParagraphRange(at);
    // Has to be read before the paste, which replaces this paragraph together with its return.
    const bool endsWithReturn = mText->GetCharacterAt(paragraph.end - 1) == kReturn;
    QSGenericRange<int> restored =
        mText->PasteText(omitted.GetText(), QSRangeSpec(paragraph.start, paragraph.end), true, 0);
    // A placeholder that ends the script without a return gives the scene back without one.
    if (!endsWithReturn && !restored.IsEmpty() &&
        mText->GetCharacterAt(restored.end - 1) == kReturn) {
        mText->Editing().RemoveText(QSRangeSpec(restored.end - 1, restored.end));
        // The range shrinks with the text, so that the deletions are cleared over the restored
        // scene and nothing beyond it.
        --restored.end;
    }
    if (QSDeletionMgr* deletions = mText->GetTextData().GetDeletionMgr())
        deletions->RemoveDeletions(QSDeletionMgr::kAnyRevision, restored);

    RestoreRun(*this, *mText, kept);
    mText->Selection().SetSelection(QSRangeSpec(scene.start, scene.start), false);
}
