#include "enginetext/procs/QSInsertTextProc.h"

#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"

#include <algorithm>

namespace {

constexpr int64_t kKeyGoesIn = 1;
constexpr int64_t kKeyTaken = 0;

enum class DeleteKey { kNone, kBackward, kForward };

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

} // namespace

int64_t QSInsertTextProc(rozav_rec* rec, const uint16_t* keys, int64_t count, int64_t position,
                         int64_t, int64_t, int64_t drawMode, int64_t writer) {
    auto* text = dynamic_cast<QSRozavText*>(QSRozavWrapper::GetOwner(rec));
    if (!text || !keys || count <= 0 || writer < 1 || !text->IsTrackingChanges())
        return kKeyGoesIn;
    const int writerIndex = QSClampToInt(writer);
    const int length = text->GetTextLength();
    QSGenericRange<int> range = text->GetSelection();
    if (position != -1) {
        const int at = std::clamp(QSClampToInt(position), 0, length);
        range = {at, at};
    }
    const DeleteKey deleteKey = DeleteKeyOf(*rec, keys, count);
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
    const int removed = text->TrackDeleteText(range, writerIndex, backward);
    // Backspace leaves the caret before what it marked; other keys after it, so that typed
    // text follows the text it replaces.
    const int caret = backward ? range.start : range.end - removed;
    text->SetSelection(QSRangeSpec(caret), drawMode != QSRozavText::kNoDraw);
    return deleteKey == DeleteKey::kNone ? kKeyGoesIn : kKeyTaken;
}
