/*
 * Keeps one edit of the text as an engine undo record. SetValue collects plain values in the
 * fields until an event arrives that prepares the record, and Undo applies that record and answers
 * a new atom around its inverse. mPosition remembers where the caret stands after the edit, and
 * CanTakeKey and CanTakeTyping compare it with the selection to tell whether the next key
 * continues this atom. QSRozavUndo asks them before it calls AddKey or ExtendTyping on its last
 * atom.
 */
#include "enginetext/undo/QSRozavUndoAtom.h"

#include "core/events/QSKey.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/undo/PgEngineUndo.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndo.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

// A key whose first character prints or is a space types something.
bool TypesText(const std::u16string& units) {
    // Only the first character decides. U16_NEXT reads a surrogate pair as one character, so a
    // symbol of two units is judged whole. The white space test lets in tab and return, which
    // u_isprint refuses as control characters.
    if (units.empty())
        return false;
    UChar32 character = 0;
    size_t index = 0;
    U16_NEXT(units.data(), index, units.size(), character);
    return u_isprint(character) || u_isUWhiteSpace(character);
}

} // namespace

QSRozavUndoAtom::~QSRozavUndoAtom() {
    // An exception cannot leave the destructor, so a failed disposal ends the program here.
    try {
        PgEngineDisposeUndo(mRecord);
    } catch (...) {
        std::terminate();
    }
}

std::unique_ptr<QSUndoObject> QSRozavUndoAtom::Undo() {
    if (!mRecord)
        return nullptr;
    // Drawing is suspended around an undo, so the engine draws nothing and the text is
    // invalidated instead.
    if (const std::shared_ptr<QSRozavText>& linked = mText->GetLinkedText()) {
        (void)PgEnginePerformUndo(linked->GetRozavRef(), mRecord, false, 0);
        linked->Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    }
    // The linked text was given the same record, but its result is dropped: the redo is built from
    // this inverse alone. mRecord stays with this atom until its destructor.
    mem_reference inverse = PgEnginePerformUndo(mText->GetRozavRef(), mRecord, true, 0);
    mText->Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    return std::make_unique<QSRozavUndoAtom>(inverse, mText);
}

void QSRozavUndoAtom::SetValue(std::int32_t kind, std::intptr_t value) {
    switch (kind) {
    case QSRozavUndo::kKeyEvent:
        AddKey(*reinterpret_cast<const QSKey*>(value));
        break;
    case QSRozavUndo::kTypedTextEvent:
        AddTyping(
            static_cast<std::int64_t>(reinterpret_cast<const std::u16string*>(value)->size()));
        break;
    case QSRozavUndo::kPasteEvent:
        Prepare(kPgUndoPaste, reinterpret_cast<void*>(value));
        break;
    case QSRozavUndo::kFormatEvent:
        // With tracking on, the position moves one step towards the second value: from 10, the
        // values 4 and 7 give 11, 7 and 4 give 9, and equal ones leave 10. It needs both values
        // stored beforehand, as -1 means unset.
        if (mText->Tracking().IsTrackingChanges() && mFirstValue != -1 && mSecondValue != -1) {
            if (mPosition == -1)
                mPosition = SelectionStart();
            if (mSecondValue < mFirstValue)
                --mPosition;
            else if (mSecondValue > mFirstValue)
                ++mPosition;
        }
        Prepare(kPgUndoFormat, nullptr);
        break;
    case QSRozavUndo::kDeletionEvent: {
        // The start and stop events must come first. They make no record, so QSRozavUndo keeps the
        // same pending atom and both offsets are still here.
        select_pair range{mFirstValue, mSecondValue};
        Prepare(kPgUndoDelete, &range);
        break;
    }
    case QSRozavUndo::kDeletionStartEvent:
    case QSRozavUndo::kInsertionOffsetEvent:
        mFirstValue = static_cast<std::int64_t>(value);
        break;
    case QSRozavUndo::kDeletionStopEvent:
    case QSRozavUndo::kInsertionLengthEvent:
        mSecondValue = static_cast<std::int64_t>(value);
        break;
    case QSRozavUndo::kInsertionEvent:
        // Without a stored offset the engine gets the length alone; with one it gets the offset
        // and length together.
        if (mFirstValue == -1) {
            Prepare(kPgUndoInsert, &mSecondValue);
        } else {
            std::int64_t offsetLength[2] = {mFirstValue, mSecondValue};
            Prepare(kPgUndoInsertAt, offsetLength);
        }
        break;
    case QSRozavUndo::kInsertPairEvent: {
        std::int64_t offset = static_cast<std::int64_t>(value);
        Prepare(kPgUndoInsertPair, &offset);
        break;
    }
    default:
        break;
    }
}

void QSRozavUndoAtom::AddKey(const QSKey& key) {
    if (mPosition == -1)
        mPosition = SelectionStart();
    const std::int32_t code = key.GetKeyCode();
    if (code == kDeleteKey || code == kFwdDeleteKey) {
        const bool backward = code == kDeleteKey;
        // Read before Prepare, since it decides below which caret position is kept. A forward
        // delete without a highlight leaves mPosition alone, because the caret stays where it was.
        const bool highlighted = HasHighlight();
        Prepare(backward ? kPgUndoBackspace : kPgUndoFwdDelete, mRecord);
        // The caret the key leaves: before the character a backspace removes, whole.
        if (highlighted)
            mPosition = SelectionStart();
        else if (backward && mRecord)
            mPosition = PgEngineLocked<undo_rec>(mRecord)->end;
        return;
    }
    const std::u16string units = ToU16String(key.GetCharacters());
    if (!TypesText(units))
        return;
    AddTyping(static_cast<std::int64_t>(units.size()));
}

void QSRozavUndoAtom::AddTyping(std::int64_t units) {
    if (units <= 0)
        return;
    // Taken before the record is prepared, as mPosition is counted from it: two units typed at 10
    // leave 12, and the record is extended by one.
    const std::int64_t caret = SelectionStart();
    // One engine typing record per atom: a key of several units extends it by the rest.
    mem_reference record = PgEnginePrepareUndo(mText->GetRozavRef(), kPgUndoTyping, mRecord);
    SetUndoRecordIfNone(record);
    PgEngineExtendUndoTyping(mRecord, units - 1);
    mPosition = caret + units;
}

void QSRozavUndoAtom::ExtendTyping(std::int64_t units) {
    // The record grows only while it ends at mPosition, but the position advances either way, so
    // the next key is compared with the new caret.
    if (mRecord && PgEngineLocked<undo_rec>(mRecord)->end == mPosition)
        PgEngineExtendUndoTyping(mRecord, units);
    mPosition += units;
}

bool QSRozavUndoAtom::CanTakeTyping(std::int64_t offset) const {
    // Typing over a highlighted range must keep that range, which only a new record does.
    if (HasHighlight())
        return false;
    // Typing counts with either sign of the verb, while CanTakeKey wants the delete verbs with
    // their own sign.
    const std::int64_t verb = GetUndoVerb();
    if (verb != kPgUndoTyping && verb != -kPgUndoTyping)
        return false;
    // After typing that ended at 12, a caret at 12 continues the atom and one moved to 5 starts
    // another.
    return (offset == -1 ? SelectionStart() : offset) == mPosition;
}

bool QSRozavUndoAtom::CanTakeKey(const QSKey& key) const {
    // An atom takes the keys its engine record continues: typing after typing, and the
    // same delete key after itself. Any other key would empty the record it holds.
    const std::int32_t code = key.GetKeyCode();
    if (code == kDeleteKey || code == kFwdDeleteKey) {
        const std::int64_t wanted = code == kDeleteKey ? kPgUndoBackspace : kPgUndoFwdDelete;
        return !HasHighlight() && GetUndoVerb() == wanted && SelectionStart() == mPosition;
    }
    return CanTakeTyping(-1);
}

std::int64_t QSRozavUndoAtom::GetUndoVerb() const {
    return PgEngineGetUndoVerb(mRecord);
}

void QSRozavUndoAtom::SetUndoRecordIfNone(mem_reference record) {
    if (!mRecord)
        mRecord = record;
}

void QSRozavUndoAtom::Prepare(std::int64_t kind, void* extra) {
    // The engine may hand back the record it was given in extra; that one is already owned and
    // must not be disposed. A null result leaves the atom as it was.
    mem_reference record = PgEnginePrepareUndo(mText->GetRozavRef(), kind, extra);
    if (record != mRecord && mRecord && record) {
        // Only the first record is kept; a later one of a different event is not ours.
        PgEngineDisposeUndo(record);
        return;
    }
    SetUndoRecordIfNone(record);
}

std::int64_t QSRozavUndoAtom::SelectionStart() const {
    return mText->GetSelection().start;
}

bool QSRozavUndoAtom::HasHighlight() const {
    const QSGenericRange<int> selection = mText->GetSelection();
    return selection.start < selection.end;
}
