#include "enginetext/procs/QSInsertTextProc.h"

#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/typing/QSTemporaryRozavText.h"

#include <algorithm>

namespace {

constexpr int64_t kKeyGoesIn = 1;
constexpr int64_t kKeyTaken = 0;

enum class DeleteKey { kNone, kBackward, kForward };

// The speech elements of a script: character, parenthetical and dialogue. Their paragraphs are
// worked on as plain engine text, so that no script refinement runs inside the engine's call.
constexpr int32_t kCharacterElement = 7;
constexpr int32_t kParentheticalElement = 8;
constexpr int32_t kDialogueElement = 9;

bool IsSpeechElement(int32_t type) {
    return type == kCharacterElement || type == kParentheticalElement || type == kDialogueElement;
}

DeleteKey DeleteKeyOf(const rozav_rec& rec, const uint16_t* keys, int64_t count) {
    if (count != 1)
        return DeleteKey::kNone;
    const pg_special_chars& chars = rec.globals->special_chars;
    if (keys[0] == chars.backspace_char)
        return DeleteKey::kBackward;
    if (keys[0] == chars.delete_char)
        return DeleteKey::kForward;
    return DeleteKey::kNone;
}

// Marks what the key replaces or deletes in the text as the writer's deletion.
int64_t TrackKey(QSRozavText& text, DeleteKey deleteKey, QSGenericRange<int> range, int writerIndex,
                 int64_t drawMode) {
    const int length = text.GetTextLength();
    if (range.IsEmpty()) {
        if (deleteKey == DeleteKey::kNone)
            return kKeyGoesIn;
        // A delete key at a caret stands for the unit on its side.
        if (deleteKey == DeleteKey::kBackward)
            range = {std::max(range.start - 1, 0), range.start};
        else
            range = {range.start, std::min(range.start + 1, length)};
        if (range.IsEmpty())
            return kKeyTaken;
    }
    const bool backward = deleteKey == DeleteKey::kBackward;
    const int removed = text.TrackDeleteText(range, writerIndex, backward);
    // Backspace leaves the caret before what it marked; other keys after it, so that typed
    // text follows the text it replaces.
    const int caret = backward ? range.start : range.end - removed;
    text.Selection().SetSelection(QSRangeSpec(caret), drawMode != QSRozavTextDrawing::kNoDraw);
    return deleteKey == DeleteKey::kNone ? kKeyGoesIn : kKeyTaken;
}

} // namespace

int64_t QSInsertTextProc(rozav_rec* rec, const uint16_t* keys, int64_t count, int64_t position,
                         int64_t, int64_t, int64_t drawMode, int64_t writer) {
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    if (!text || !keys || count <= 0 || writer < 1 || !text->Tracking().IsTrackingChanges())
        return kKeyGoesIn;
    const int writerIndex = QSClampToInt(writer);
    QSGenericRange<int> range = text->GetSelection();
    if (position != -1) {
        const int at = std::clamp(QSClampToInt(position), 0, text->GetTextLength());
        range = {at, at};
    }
    const DeleteKey deleteKey = DeleteKeyOf(*rec, keys, count);
    if (!IsSpeechElement(text->GetElementTypeAt(range.start)))
        return TrackKey(*text, deleteKey, range, writerIndex, drawMode);
    // The deletion must still be tracked, so the temporary text shares the owner's tracker.
    QSTemporaryRozavText temporary(rec->self, true, nullptr, nullptr,
                                   text->Changes().GetChangeTracker());
    return TrackKey(temporary, deleteKey, range, writerIndex, drawMode);
}
