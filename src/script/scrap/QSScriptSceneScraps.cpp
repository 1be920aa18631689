// The scene panes' copies of whole scenes: copied, cut and pasted through the clipboard as scene
// scraps, and the scraps' scenes put in before a scene.
#include "script/document/QSScript.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboard.h"
#include "script/document/QSScriptUtils.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>

namespace {

// The undo actions of the scene panes' copies of whole scenes.
constexpr int32_t kCutScenesAction = 1004;
constexpr int32_t kPasteScenesAction = 1005;

} // namespace

int QSScript::InsertScrapScenes(const QSSceneCopyScrap& scrap, int index) {
    const int count = GetSceneCount();
    const int first = std::clamp(index, 0, count);
    int at = first < count ? mSceneStarts[static_cast<size_t>(first)] : mText->GetTextLength();
    for (int n = 0; n < scrap.GetSceneCount(); ++n) {
        QSSPScrapText& scene = scrap.GetSceneScrap(n);
        // Scenes follow the last paragraph on a paragraph of their own.
        if (at == mText->GetTextLength() && at > 0 && !QSScriptUtils::EndsWithReturn(*mText)) {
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

void QSScript::CopyScenes(const std::vector<QSScene>& scenes) {
    const QSSceneCopyScrap scrap(*this, scenes);
    QSClipboard::Clear(kQSGeneralClipboard);
    QSClipboard::SetObject(kQSSceneScrapClipboardType, scrap, kQSGeneralClipboard);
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
