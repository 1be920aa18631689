// The engine text's embedded objects: finding, visiting and inserting them.
#include "enginetext/text/QSRozavTextEmbedded.h"

#include "engine/embed/PgEngineEmbed.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/embedded/QSEmbedRecord.h"
#include "enginetext/embedded/QSEmbeddedData.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/text/QSEmbedCallback.h"
#include "enginetext/text/QSEmbeddedRefMsgHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"

#include <algorithm>

namespace {

// Undo codes of an insertion: its offset, its length, and its end.
constexpr int kInsertionOffsetCode = 8;
constexpr int kInsertionLengthCode = 9;
constexpr int kInsertionEndCode = 7;
// The units an object takes up in the text: one at offset 6 covers 6 and 7, and the text goes on
// at 8.
constexpr int kObjectUnits = 2;

// The first (forward) or last (backward) object that meets [from, to), and its offset.
mem_reference EmbedIn(mem_reference record, QSDirection direction, int from, int to, int& at) {
    // An empty span holds no object. As on every failure here, the caller's offset is left as it
    // was.
    if (from >= to)
        return nullptr;
    const select_pair pair{from, to};
    int64_t n = 1;
    // Objects are numbered from 1 within the span, so the count is also the number of the last
    // one: with three objects, a backward search asks for the third.
    if (direction == QSDirection::kBackward) {
        n = PgEngineCountEmbeds(record, &pair);
        if (n == 0)
            return nullptr;
    }
    int64_t offset = -1;
    const mem_reference embed = PgEngineGetNthEmbed(record, &pair, n, &offset, nullptr);
    if (embed)
        at = static_cast<int>(offset);
    return embed;
}

} // namespace

QSRozavTextEmbedded::QSRozavTextEmbedded(QSRozavText& text) : mText(text) {}

// Defined here, where QSEmbeddedRefMsgHandler is a complete type, as destroying the owned handler
// requires.
QSRozavTextEmbedded::~QSRozavTextEmbedded() = default;

// Only the first and last units are probed, since an object in between is whole already. For an
// object at 6, [7, 10) grows to [6, 10) and [2, 7) to [2, 8). The range never shrinks, and an
// empty one stays empty even inside an object.
QSGenericRange<int> QSRozavTextEmbedded::WithWholeObjects(const QSGenericRange<int>& range) {
    QSGenericRange<int> whole = range;
    if (range.IsEmpty())
        return whole;
    int at = 0;
    if (EmbedIn(mText.GetRozavRef(), QSDirection::kForward, range.start, range.start + 1, at))
        whole.start = std::min(whole.start, at);
    if (EmbedIn(mText.GetRozavRef(), QSDirection::kForward, range.end - 1, range.end, at))
        whole.end = std::max(whole.end, std::min(at + kObjectUnits, mText.GetTextLength()));
    return whole;
}

mem_reference QSRozavTextEmbedded::GetEmbedRecordAt(int offset) {
    int at = 0;
    // Offsets outside the text answer null, so callers need not check them first. The one-unit
    // probe finds an object from either of its units.
    if (offset < 0 || offset >= mText.GetTextLength())
        return nullptr;
    return EmbedIn(mText.GetRozavRef(), QSDirection::kForward, offset, offset + 1, at);
}

QSRozavEmbeddedRef QSRozavTextEmbedded::GetEmbeddedRefAt(int offset) {
    return QSRozavEmbeddedRef(GetEmbedRecordAt(offset));
}

QSRozavEmbeddedRef QSRozavTextEmbedded::GetEmbeddedRefAtPoint(const QSGenericPoint<int>& point) {
    const co_ordinate where = ToRozavPoint(point);
    return QSRozavEmbeddedRef(
        PgEngineEmbedAtPoint(mText.GetRozavRef(), &where, nullptr, nullptr, false));
}

// The offset is both where the search begins and where the answer goes: the object's start, or -1
// when none is left. Forward covers from the offset to the end of the text, backward from 0 up to
// the offset. Objects of another kind are stepped over: with one at 2 and a match at 6, a forward
// search from 0 goes on from 4 and answers 6.
QSRozavEmbeddedRef QSRozavTextEmbedded::FindEmbeddedRef(QSDirection direction, int& offset,
                                                        int kind) {
    mem_reference record = mText.GetRozavRef();
    const int length = mText.GetTextLength();
    const bool forward = direction == QSDirection::kForward;
    for (;;) {
        int at = 0;
        const mem_reference embed = forward ? EmbedIn(record, direction, offset, length, at)
                                            : EmbedIn(record, direction, 0, offset, at);
        if (!embed) {
            offset = -1;
            return {};
        }
        QSRozavEmbeddedRef found(embed);
        if (kind == QSEmbeddedRef::kAnyKind || found.GetKind() == kind) {
            offset = at;
            return found;
        }
        // Backward, the next search ends where this object starts, so that it ends at all.
        offset = forward ? std::min(at + kObjectUnits, length) : at;
    }
}

QSRozavEmbeddedRef QSRozavTextEmbedded::FindEmbeddedRefOfType(int& index, int kind,
                                                              QSDirection direction) {
    int at = index;
    QSRozavEmbeddedRef found = FindEmbeddedRef(direction, at, kind);
    // Nothing found moves the index to the end of the text, or to 0 going backward, instead of -1.
    // A found object leaves the index on its own start, so a caller searching forward must step
    // past it or it is found again.
    if (at >= 0)
        index = at;
    else
        index = direction == QSDirection::kForward ? mText.GetTextLength() : 0;
    return found;
}

mem_reference QSRozavTextEmbedded::InsertEmbeddedRefAtSelection(const QSEmbeddedRef& object) {
    return InsertEmbeddedObject(object, QSPositionSpec(mText.GetSelection().start), true, true);
}

mem_reference QSRozavTextEmbedded::InsertEmbeddedRef(const QSEmbeddedRef& object,
                                                     const QSPositionSpec& position) {
    return InsertEmbeddedObject(object, position, true, true);
}

mem_reference QSRozavTextEmbedded::InsertEmbeddedRefAt(const QSEmbeddedRef& object,
                                                       const QSPositionSpec& position, bool undo) {
    return InsertEmbeddedObject(object, position, undo, true);
}

mem_reference QSRozavTextEmbedded::InsertEmbeddedObject(const QSEmbeddedRef& object,
                                                        const QSPositionSpec& position, bool undo,
                                                        bool redraw) {
    // The linked text goes through the whole insertion itself and makes a record of its own; the
    // one answered below belongs to this text.
    if (mText.mLinkedText)
        mText.mLinkedText->Embedded().InsertEmbeddedObject(object, position, undo, redraw);
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    const QSGenericRange<int> selection = mText.GetSelection();
    // The selection goes wherever the object is to be placed, and whether or not undo is asked
    // for. Writer 0 lets DeleteText choose the current writer when changes are tracked.
    if (!selection.IsEmpty())
        mText.DeleteText(QSRangeSpec(selection), 0);

    const mem_reference embed =
        QSNewEmbedRecord(object, !redraw || object.GetKind() == QSEmbeddedRef::kDualDialogue);

    // Resolved only now, because deleting the selection may have shortened the text: if 20
    // characters became 15, position 20 is clamped to 15.
    const int offset = std::clamp(mText.ResolvePosition(position), 0, mText.GetTextLength());
    // The notices precede the insertion and describe it by offset and length. Without undo, none
    // of the three is sent.
    if (undo) {
        mText.Changes().NotifyDocModified(kInsertionOffsetCode, offset);
        mText.Changes().NotifyDocModified(kInsertionLengthCode, kObjectUnits);
        mText.Changes().NotifyDocModified(kInsertionEndCode);
    }
    const bool data = object.GetKind() == QSEmbeddedRef::kEmbeddedData;
    mem_reference record = mText.GetRozavRef();
    PgEngineInsertEmbed(record, embed, offset, data ? QSEmbeddedDataStyle(record) : 0,
                        QSEmbedCallback, object.GetUserData(), mText.RedrawMode());
    mText.Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    // Read back from the record, which holds the whole object whatever the caller passed.
    if (data)
        RegisterEmbeddedData(QSEmbeddedData(embed));
    return embed;
}

void QSRozavTextEmbedded::RegisterEmbeddedData(const QSEmbeddedData& object) {
    // An object with a nil id has nothing to be found by, so it is not registered.
    if (object.GetId().is_nil())
        return;
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    // Registered twice, for this text and for the scrap, so the object has an entry under each.
    store.Add(mText.GetUUID(), object.GetId());
    store.Add(QSLinkedDataStore::GetScrapUUID(), object.GetId());
    mHoldsEmbeddedData = true;
}

void QSRozavTextEmbedded::UnregisterEmbeddedData(const QSEmbeddedData& object) {
    // A text that never registered an object leaves the store alone. Only this text's entry is
    // removed; the one for the scrap stays.
    if (mHoldsEmbeddedData)
        QSLinkedDataStore::Instance().Remove(mText.GetUUID(), object.GetId());
}

void QSRozavTextEmbedded::VisitEmbeddedRefs(
    QSDirection direction, const QSGenericRange<int>& range,
    const std::function<void(const QSRozavEmbeddedRef&, int)>& visitor) {
    VisitEmbeddedRefsWhile(direction, range, [&visitor](const QSRozavEmbeddedRef& object, int at) {
        visitor(object, at);
        // False means go on, so every object in the range is visited.
        return false;
    });
}

// Answers true as soon as the visitor does, and false when the objects run out. The bounds are
// fixed on entry and not adjusted to edits. A visitor that removes the object it is given should
// walk backward, where the span still to be searched lies before that object.
bool QSRozavTextEmbedded::VisitEmbeddedRefsWhile(QSDirection direction,
                                                 const QSGenericRange<int>& range,
                                                 const EmbeddedRefVisitor& visitor) {
    int start = std::max(range.start, 0);
    int end = std::min(range.end, mText.GetTextLength());
    while (start < end) {
        int at = 0;
        const mem_reference embed = EmbedIn(mText.GetRozavRef(), direction, start, end, at);
        if (!embed)
            return false;
        // Moving the bound past the object found is what ends the loop; otherwise the same object
        // would be found again.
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
QSRozavTextEmbedded::SwapEmbeddedRefMsgHandler(std::unique_ptr<QSEmbeddedRefMsgHandler> handler) {
    // The caller receives the former handler and owns it, so it can be put back later. Passing
    // null leaves the text without one.
    std::swap(handler, mEmbeddedMsgHandler);
    return handler;
}

bool QSRozavTextEmbedded::GetShowImages() const {
    return mShowImages;
}

void QSRozavTextEmbedded::SetShowImages(bool show) {
    // Only stores the choice; nothing is invalidated here, so a caller that wants the change seen
    // must ask for drawing.
    mShowImages = show;
}

QSEmbeddedRefMsgHandler* QSRozavTextEmbedded::GetEmbeddedMsgHandler() {
    // Still owned by this object: null when none is set, and not to be kept across a swap, which
    // hands the ownership away.
    return mEmbeddedMsgHandler.get();
}
