// The engine text's embedded objects: finding, visiting and inserting them.
#include "enginetext/text/QSRozavText.h"

#include "engine/embed/PgEngineEmbed.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/embedded/QSEmbedCallback.h"
#include "enginetext/embedded/QSEmbedRecord.h"
#include "enginetext/embedded/QSEmbeddedData.h"
#include "enginetext/embedded/QSEmbeddedRefMsgHandler.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "text/graphics/QSDrawPrepGuard.h"

#include <algorithm>

namespace {

// Undo codes of an insertion: its offset, its length, and its end.
constexpr int kInsertionOffsetCode = 8;
constexpr int kInsertionLengthCode = 9;
constexpr int kInsertionEndCode = 7;
// An object takes two units of text: one at offset 10 covers 10 and 11, and the text goes on at
// 12.
constexpr int kObjectUnits = 2;

// The first (forward) or last (backward) object that meets [from, to), and its offset.
mem_reference EmbedIn(mem_reference record, QSDirection direction, int from, int to, int& at) {
    // Searches that have used up their span end here, without asking the engine.
    if (from >= to)
        return nullptr;
    const select_pair pair{from, to};
    int64_t n = 1;
    // The engine counts objects from 1 in text order, so the last one has the count as its number:
    // 3 when three objects meet the span.
    if (direction == QSDirection::kBackward) {
        n = PgEngineCountEmbeds(record, &pair);
        if (n == 0)
            return nullptr;
    }
    int64_t offset = -1;
    const mem_reference embed = PgEngineGetNthEmbed(record, &pair, n, &offset, nullptr);
    // Written only when an object was found; otherwise the caller's value stays.
    if (embed)
        at = static_cast<int>(offset);
    return embed;
}

} // namespace

// Widens a range so that it cuts no object in half, by looking at its first and its last unit.
// With an object at 10, the range 11 to 15 becomes 10 to 15, and 5 to 11 becomes 5 to 12. An empty
// range stays as it is.
QSGenericRange<int> QSRozavText::WithWholeObjects(const QSGenericRange<int>& range) {
    QSGenericRange<int> whole = range;
    if (range.IsEmpty())
        return whole;
    int at = 0;
    if (EmbedIn(GetRozavRef(), QSDirection::kForward, range.start, range.start + 1, at))
        whole.start = std::min(whole.start, at);
    // The larger end wins, so a range is never shortened, and the object's end is held to the
    // text's length.
    if (EmbedIn(GetRozavRef(), QSDirection::kForward, range.end - 1, range.end, at))
        whole.end = std::max(whole.end, std::min(at + kObjectUnits, GetTextLength()));
    return whole;
}

mem_reference QSRozavText::GetEmbedRecordAt(int offset) {
    int at = 0;
    if (offset < 0 || offset >= GetTextLength())
        return nullptr;
    // A search one unit wide, so an object is found from either of its two units.
    return EmbedIn(GetRozavRef(), QSDirection::kForward, offset, offset + 1, at);
}

QSRozavEmbeddedRef QSRozavText::GetEmbeddedRefAt(int offset) {
    return QSRozavEmbeddedRef(GetEmbedRecordAt(offset));
}

QSRozavEmbeddedRef QSRozavText::GetEmbeddedRefAtPoint(const QSGenericPoint<int>& point) {
    const co_ordinate where = ToRozavPoint(point);
    return QSRozavEmbeddedRef(PgEngineEmbedAtPoint(GetRozavRef(), &where, nullptr, nullptr, false));
}

// Steps from object to object until one has the wanted kind. Forward it searches from the offset
// to the text's end, backward from the text's start up to the offset. The offset becomes the found
// object's start, or -1 when there is none.
QSRozavEmbeddedRef QSRozavText::FindEmbeddedRef(QSDirection direction, int& offset, int kind) {
    const int length = GetTextLength();
    const bool forward = direction == QSDirection::kForward;
    for (;;) {
        int at = 0;
        const mem_reference embed = forward ? EmbedIn(GetRozavRef(), direction, offset, length, at)
                                            : EmbedIn(GetRozavRef(), direction, 0, offset, at);
        if (!embed) {
            offset = -1;
            return {};
        }
        QSRozavEmbeddedRef found(embed);
        // With kAnyKind an object whose data cannot be read is found too, as an empty reference,
        // so callers tell a miss by the offset of -1 and not by an empty result.
        if (kind == QSEmbeddedRef::kAnyKind || found.GetKind() == kind) {
            offset = at;
            return found;
        }
        // Backward, the next search ends where this object starts, so that it ends at all.
        offset = forward ? std::min(at + kObjectUnits, length) : at;
    }
}

// Like FindEmbeddedRef, but a miss leaves the index at the end the search ran to: in a text of 40
// units, 40 going forward and 0 going backward.
QSRozavEmbeddedRef QSRozavText::FindEmbeddedRefOfType(int& index, int kind, QSDirection direction) {
    int at = index;
    QSRozavEmbeddedRef found = FindEmbeddedRef(direction, at, kind);
    if (at >= 0)
        index = at;
    else
        index = direction == QSDirection::kForward ? GetTextLength() : 0;
    return found;
}

// The start of the selection is the right place because InsertEmbeddedObject deletes the selected
// text first.
mem_reference QSRozavText::InsertEmbeddedRefAtSelection(const QSEmbeddedRef& object) {
    return InsertEmbeddedObject(object, QSPositionSpec(GetSelection().start), true, true);
}

mem_reference QSRozavText::InsertEmbeddedRef(const QSEmbeddedRef& object,
                                             const QSPositionSpec& position) {
    return InsertEmbeddedObject(object, position, true, true);
}

mem_reference QSRozavText::InsertEmbeddedRefAt(const QSEmbeddedRef& object,
                                               const QSPositionSpec& position, bool undo) {
    return InsertEmbeddedObject(object, position, undo, true);
}

// All insertions end here. The order matters: the selection goes first, then the position is
// resolved, the undo notices are sent, the engine inserts the record, and last the linked data is
// registered.
mem_reference QSRozavText::InsertEmbeddedObject(const QSEmbeddedRef& object,
                                                const QSPositionSpec& position, bool undo,
                                                bool redraw) {
    // The linked text runs the whole insertion for itself and makes its own engine record; only
    // this text's record is returned.
    if (mLinkedText)
        mLinkedText->InsertEmbeddedObject(object, position, undo, redraw);
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    const QSGenericRange<int> selection = GetSelection();
    if (!selection.IsEmpty())
        DeleteText(QSRangeSpec(selection), 0);

    const mem_reference embed = QSNewEmbedRecord(
        object, !redraw || object.GetKind() == QSEmbeddedRef::kDualDialogue);

    // Resolved after the deletion, so the offset fits the text as it now stands. A position that
    // resolves to 20 in a text now 15 units long becomes 15.
    const int offset = std::clamp(ResolvePosition(position), 0, GetTextLength());
    // Sent before the text changes. An object going in at 10 gives code 8 with 10, code 9 with 2,
    // then code 7 alone.
    if (undo) {
        NotifyDocModified(kInsertionOffsetCode, offset);
        NotifyDocModified(kInsertionLengthCode, kObjectUnits);
        NotifyDocModified(kInsertionEndCode);
    }
    const bool data = object.GetKind() == QSEmbeddedRef::kEmbeddedData;
    PgEngineInsertEmbed(GetRozavRef(), embed, offset, data ? QSEmbeddedDataStyle(GetRozavRef()) : 0,
                        QSEmbedCallback, object.GetUserData(), RedrawMode());
    Invalidate(kTextChangedReason, false);
    // Read back from the record, which holds the whole object whatever the caller passed.
    if (data)
        RegisterEmbeddedData(QSEmbeddedData(embed));
    return embed;
}

// Adds two holds on the record, the text's and the scrap's, so that it outlasts the text. An
// object with a nil identifier names no record and is passed over.
void QSRozavText::RegisterEmbeddedData(const QSEmbeddedData& object) {
    if (object.GetId().is_nil())
        return;
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    store.Add(GetUUID(), object.GetId());
    store.Add(QSLinkedDataStore::GetScrapUUID(), object.GetId());
    // Lets UnregisterEmbeddedData skip the store for a text that never registered anything.
    mHoldsEmbeddedData = true;
}

// Gives up only the text's own hold; the scrap's hold stays, and the record with it.
void QSRozavText::UnregisterEmbeddedData(const QSEmbeddedData& object) {
    if (mHoldsEmbeddedData)
        QSLinkedDataStore::Instance().Remove(GetUUID(), object.GetId());
}

void QSRozavText::VisitEmbeddedRefs(
    QSDirection direction, const QSGenericRange<int>& range,
    const std::function<void(const QSRozavEmbeddedRef&, int)>& visitor) {
    // The wrapper's constant false means go on, so every object in the range is visited.
    VisitEmbeddedRefsWhile(direction, range, [&visitor](const QSRozavEmbeddedRef& object, int at) {
        visitor(object, at);
        return false;
    });
}

// Visits the objects of a range in the given direction until the visitor answers true, and answers
// whether it did. The range is cut to the text once, at the start; a visitor that changes the
// text's length does not move these bounds.
bool QSRozavText::VisitEmbeddedRefsWhile(QSDirection direction, const QSGenericRange<int>& range,
                                         const EmbeddedRefVisitor& visitor) {
    int start = std::max(range.start, 0);
    int end = std::min(range.end, GetTextLength());
    while (start < end) {
        int at = 0;
        const mem_reference embed = EmbedIn(GetRozavRef(), direction, start, end, at);
        if (!embed)
            return false;
        // The bound moves past the object before the visitor runs, so each turn shortens the span
        // and the loop ends.
        if (direction == QSDirection::kForward)
            start = at + kObjectUnits;
        else
            end = at;
        if (visitor(QSRozavEmbeddedRef(embed), at))
            return true;
    }
    return false;
}

std::unique_ptr<QSEmbeddedRefMsgHandler>
QSRozavText::SwapEmbeddedRefMsgHandler(std::unique_ptr<QSEmbeddedRefMsgHandler> handler) {
    // The caller becomes the owner of the previous handler and can put it back with a second call.
    std::swap(handler, mEmbeddedMsgHandler);
    return handler;
}
