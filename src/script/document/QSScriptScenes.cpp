// The scene operations of the scene panes: scenes made and deleted whole.
#include "script/document/QSScript.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The undo action of the scene panes' deletion of whole scenes.
constexpr int32_t kClearScenesAction = 1000;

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
    const bool emptyLast = length == 0 || QSScriptUtils::EndsWithReturn(*mText);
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

void QSScript::PostDocModified() {
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 mText->AsSubject());
}
