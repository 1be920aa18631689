/*
 * Opens the engine's buffered insert in the constructor, feeds it runs and objects, and closes it
 * in End, which the destructor calls if nobody else did. The state shared between calls is
 * mCaretStyle, the format each run starts from, and mGiven, the format last handed to the engine,
 * so that a style goes along only when it differs. Calls go to the linked text's insertion first,
 * then to this text's own record.
 */
#include "enginetext/text/QSBufferedInsertion.h"

#include "core/base/QSException.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/editing/PgEngineBufferedInsert.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "enginetext/embedded/QSEmbedRecord.h"
#include "enginetext/embedded/QSEmbeddedData.h"
#include "enginetext/text/QSEmbedCallback.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <cstring>

QSBufferedInsertion::WorkRecord::WorkRecord() {
    PgEngineNewInsertState(&QKRozavDependancyMgr::Globals(), &state);
}

// Members are destroyed after the body of ~QSBufferedInsertion, so End has run before the work
// record is disposed of.
QSBufferedInsertion::WorkRecord::~WorkRecord() {
    PgEngineDisposeInsertState(&state);
}

bool QSBufferedInsertion::CanInsertAt(QSRozavText& text, int offset) {
    {
        // The lock ends with this block, before the linked text's record is locked in its turn.
        PgEngineRecordLock rec(text.GetRozavRef());
        if (rec->select_count != 0 || PgEngineSelectionStart(rec.Get()) != offset ||
            rec->insert_style >= PgEngineGetMemorySize(rec->style_table))
            return false;
    }
    QSRozavText* linked = text.GetLinkedText().get();
    return linked == nullptr || CanInsertAt(*linked, offset);
}

QSBufferedInsertion::QSBufferedInsertion(QSRozavText& text, int offset) : mText(text) {
    if (!mText.Formats().GetTypingStyle(mCaretStyle))
        throw QSException("A buffered insertion was begun where the caret gives no format", 0);
    // Made before this text's own buffer is opened: if it throws, no buffer of this text is left
    // open.
    if (QSRozavText* linked = mText.GetLinkedText().get())
        mLinked = std::make_unique<QSBufferedInsertion>(*linked, offset);
    PgEngineBeginBufferedInsert(mText.GetRozavRef(), offset);
}

QSBufferedInsertion::~QSBufferedInsertion() {
    // Reached without End only while an exception passes, which is the failure the caller hears
    // of; what was collected still goes in.
    try {
        End();
    } catch (...) {
    }
}

void QSBufferedInsertion::Insert(const std::string& characters, const QSFontDesc& desc) {
    if (mLinked)
        mLinked->Insert(characters, desc);
    const std::u16string units16 = ToU16String(characters);
    // An empty run leaves before the format is compared, so its description neither reaches the
    // engine nor sets mFormatted.
    if (units16.empty())
        return;
    // Starts from mCaretStyle, not mGiven, so that one run's font does not carry over into the
    // next.
    const style_info style =
        desc.IsAnyValid() ? mText.Formats().StyleWithFontSpec(mCaretStyle, desc) : mCaretStyle;
    // For the runs plain, bold, bold, plain after a plain caret, this is true, true, false, true.
    // The second run sets mFormatted, which then stays set.
    const bool changed = !mAnyGiven || std::memcmp(&style, &mGiven, kPgStyleCompareBytes) != 0;
    if (changed) {
        mGiven = style;
        mAnyGiven = true;
        mFormatted = mFormatted || std::memcmp(&style, &mCaretStyle, kPgStyleCompareBytes) != 0;
    }
    const int64_t count = static_cast<int64_t>(units16.size());
    const style_info* given = changed ? &mGiven : nullptr;
    // A run of exactly kPgInsertStateUnits still goes through the work buffer, which stays locked
    // during the engine call; a longer one gets a string of its own. The count is in UTF-16 units,
    // so a character outside the basic plane counts as two.
    if (count <= kPgInsertStateUnits) {
        const PgEngineLocked<uint16_t> units(mWork.state.text);
        std::copy(units16.begin(), units16.end(), units.Get());
        PgEngineBufferedInsert(mText.GetRozavRef(), units.Get(), count, nullptr, given, nullptr, 0);
        return;
    }
    const std::basic_string<uint16_t> units(units16.begin(), units16.end());
    PgEngineBufferedInsert(mText.GetRozavRef(), units.data(), count, nullptr, given, nullptr, 0);
}

void QSBufferedInsertion::InsertObject(const QSEmbeddedRef& object) {
    if (mLinked)
        mLinked->InsertObject(object);
    const mem_reference record = mText.GetRozavRef();
    // As inserting it at the caret with a redraw makes it.
    const mem_reference embed =
        QSNewEmbedRecord(object, object.GetKind() == QSEmbeddedRef::kDualDialogue);
    const bool data = object.GetKind() == QSEmbeddedRef::kEmbeddedData;
    const int64_t styleSheet = data ? QSEmbeddedDataStyle(record) : 0;
    style_info over{};
    // Read before the object goes in: the object takes the format current at that point of the
    // buffer.
    PgEngineBufferedInsertStyle(record, &over);
    PgEngineBufferedInsertObject(record, embed, styleSheet, QSEmbedCallback, object.GetUserData(),
                                 &over, 0);
    // What follows starts from the object's format made plain, and gives it as its own.
    PgEngineBufferedInsertStyle(record, &mCaretStyle);
    // Makes the next Insert pass its style even if it equals mGiven: in bold, object, bold, the
    // second bold run hands its style over again.
    mAnyGiven = false;
    mHasObjects = true;
    if (data)
        mText.Embedded().RegisterEmbeddedData(QSEmbeddedData(embed));
}

void QSBufferedInsertion::End() {
    if (mEnded)
        return;
    // Set before the work, so that the destructor does not run End again after an exception.
    mEnded = true;
    if (mLinked)
        mLinked->End();
    // Asked before the suspension below starts. Both guards last until the method returns, so the
    // notifications go out while they hold; the suspension is released first.
    const bool redraw = !mText.IsDrawingSuspended();
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), redraw);
    const StSuspendTextDrawing suspension(mText, redraw);
    PgEngineEndBufferedInsert(mText.GetRozavRef(), false, mText.RedrawMode());
    if (mHasObjects) {
        // Typing after the text goes on in the format typing after its last object took.
        mText.Formats().SetTypingStyle(mCaretStyle);
        mText.Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    }
    if (mFormatted) {
        mText.PostNotification(QSNotificationNames::kFontChanged);
        mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
    }
}
