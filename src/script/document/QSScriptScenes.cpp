// The scene operations of the scene panes: scenes made, deleted, copied and pasted whole.
#include "script/document/QSScript.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboard.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The undo actions of the scene panes' edits of whole scenes.
constexpr int32_t kClearScenesAction = 1000;
constexpr int32_t kCutScenesAction = 1004;
constexpr int32_t kPasteScenesAction = 1005;

bool EndsWithReturn(QSRozavText& text) {
    const int length = text.GetTextLength();
    return length > 0 && text.GetText(QSRangeSpec(length - 1, length), 0) == "\r";
}

} // namespace

int QSScript::GetSceneIndex(const QSScene& scene) {
    UpdateSceneList();
    const int count = static_cast<int>(mSceneStarts.size());
    if (!scene.IsValid() || scene.GetScript() != this)
        return count;
    const auto found =
        std::lower_bound(mSceneStarts.begin(), mSceneStarts.end(), scene.GetParagraphIndex());
    if (found == mSceneStarts.end() || *found != scene.GetParagraphIndex())
        return count;
    return static_cast<int>(found - mSceneStarts.begin());
}

int QSScript::GetSceneIndexAtSelection() {
    return FindSceneIndex(mText->GetSelection().start);
}

void QSScript::AppendScene() {
    const int length = mText->GetTextLength();
    // An empty last paragraph that is no heading yet takes the new heading.
    const bool emptyLast = length == 0 || EndsWithReturn(*mText);
    int at = length;
    if (!emptyLast ||
        mText->Elements().GetElementTypeInRange(QSRangeSpec(length)) == QSElement::kSceneHeading) {
        mText->InsertText("\r", QSRangeSpec(length), false, false);
        at = length + 1;
    }
    ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(at));
    RebuildSceneList();
}

void QSScript::InsertSceneBefore(int index) {
    const QSScene scene = GetScene(index);
    if (!scene.IsValid()) {
        AppendScene();
        return;
    }
    const int at = scene.GetParagraphIndex();
    mText->InsertText("\r", QSRangeSpec(at), false, false);
    ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(at));
    RebuildSceneList();
}

int QSScript::InsertScrapScenes(const QSSceneCopyScrap& scrap, int index) {
    const int count = GetSceneCount();
    const int first = std::clamp(index, 0, count);
    int at = first < count ? mSceneStarts[static_cast<size_t>(first)] : mText->GetTextLength();
    for (int n = 0; n < scrap.GetSceneCount(); ++n) {
        QSSPScrapText& scene = scrap.GetSceneScrap(n);
        // Scenes follow the last paragraph on a paragraph of their own.
        if (at == mText->GetTextLength() && at > 0 && !EndsWithReturn(*mText)) {
            mText->InsertText("\r", QSRangeSpec(at), false, false);
            ++at;
        }
        const QSGenericRange<int> pasted = mText->ScrapPaste(scene, QSRangeSpec(at), false, false);
        at = pasted.end;
        // A copy of a last scene has no return of its own: the paste breaks the paragraph
        // before the scene that follows, or the break is made here.
        if (at < mText->GetTextLength() && at > 0 &&
            mText->GetText(QSRangeSpec(at - 1, at), 0) != "\r") {
            if (mText->GetText(QSRangeSpec(at, at + 1), 0) != "\r")
                mText->InsertText("\r", QSRangeSpec(at), false, false);
            ++at;
        }
    }
    RebuildSceneList();
    return first;
}

void QSScript::DeleteScene(int index) {
    const QSScene scene = GetScene(index);
    if (!scene.IsValid())
        return;
    QSGenericRange<int> range = scene.GetRange();
    const int length = mText->GetTextLength();
    range.end = std::min(range.end, length);
    if (range.end >= length) {
        // The last scene takes the return that ended the paragraph before it.
        if (range.start > 0)
            --range.start;
        if (range.end > range.start)
            mText->DeleteText(QSRangeSpec(range.start, range.end), -1);
    } else if (range.end > range.start) {
        // A deletion of whole paragraphs would keep the last one's mark: the scene's text goes
        // first, then the empty paragraph it leaves.
        if (range.end - 1 > range.start)
            mText->DeleteText(QSRangeSpec(range.start, range.end - 1), -1);
        mText->DeleteText(QSRangeSpec(range.start, range.start + 1), -1);
    }
    RebuildSceneList();
}

void QSScript::CopyScenes(const std::vector<QSScene>& scenes) {
    const QSSceneCopyScrap scrap(*this, scenes);
    QSClipboard::Clear(kQSGeneralClipboard);
    QSClipboard::SetObject(kQSSceneScrapClipboardType, scrap, kQSGeneralClipboard);
}

void QSScript::ClearScenes(const std::vector<QSScene>& scenes) {
    std::set<int, std::greater<int>> indices;
    const int count = GetSceneCount();
    for (const QSScene& scene : scenes)
        if (const int index = GetSceneIndex(scene); index < count)
            indices.insert(index);
    if (indices.empty())
        return;
    const QSUndoRecordingScope step(*mText, kClearScenesAction);
    for (int index : indices)
        DeleteScene(index);
}

void QSScript::CutScenes(const std::vector<QSScene>& scenes) {
    const QSUndoRecordingScope step(*mText, kCutScenesAction);
    CopyScenes(scenes);
    ClearScenes(scenes);
}

std::pair<int, int> QSScript::PasteScenes(int index) {
    const std::unique_ptr<QSMemObject> bytes =
        QSClipboard::GetData(kQSSceneScrapClipboardType, kQSGeneralClipboard);
    if (!bytes)
        return {-1, 0};
    QSSceneCopyScrap scrap;
    {
        QSIStream stream(bytes.get());
        stream.ReadObject(scrap);
    }
    if (scrap.GetSceneCount() == 0)
        return {-1, 0};
    const QSUndoRecordingScope step(*mText, kPasteScenesAction);
    const int first = InsertScrapScenes(scrap, index + 1);
    return {first, scrap.GetSceneCount()};
}

void QSScript::PostDocModified() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 mText->AsSubject());
}
