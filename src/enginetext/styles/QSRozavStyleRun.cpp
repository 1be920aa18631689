/*
 * Answers for the run at which a style walk stands by reading the walk's records at each call, so
 * a handle follows the walk as it moves. Positions come from the walk's offset and the run records
 * on either side, character attributes from its current style and font, paragraph attributes from
 * its current paragraph format. GetStyleInfo, GetEmbedRef and IsImage accept an empty handle; the
 * other methods defined here dereference the walk and need a valid one.
 */
#include "enginetext/styles/QSRozavStyleRun.h"

#include "core/events/QSClock.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSStyleEntries.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Keeps bits 0 to 27. The style entries from 28 on hold numbers, such as the custom style and the
// tag, and must not show up as style bits.
constexpr uint64_t kStyleBits = 0x0FFFFFFF;
// The engine keeps single spacing as 0; a format made elsewhere may say 1.0 instead.
constexpr int64_t kSingleSpacing = 0x10000;
// Spacing is fixed point with 16 fraction bits: 1.5 times 0x10000 is 0x18000.
constexpr int64_t kOneAndAHalfSpacing = 0x18000;

// The shift drops the fraction, so 12.5 points, kept as 0xC8000, answers 12.
int WholePoints(int64_t fixed) {
    return static_cast<int>(fixed >> 16);
}

} // namespace

// The walk may stand inside a run. With a run from 10 to 20 and the walk at 14, this answers 14 to
// 20 and GetLength 6, while GetRunRange answers 10 to 20 and GetRunLength 10.
QSGenericRange<int> QSRozavStyleRun::GetRange() const {
    return {GetPosition(), GetRunEnd()};
}

QSGenericRange<int> QSRozavStyleRun::GetRunRange() const {
    return {GetRunStart(), GetRunEnd()};
}

int QSRozavStyleRun::GetPosition() const {
    return static_cast<int>(mWalk->offset);
}

int QSRozavStyleRun::GetRunStart() const {
    return static_cast<int>(mWalk->style_run->offset);
}

// The next run's offset may exceed the text size; the smaller of the two keeps the end inside the
// text.
int QSRozavStyleRun::GetRunEnd() const {
    return static_cast<int>(std::min(mWalk->next_style_run->offset, mWalk->text_size));
}

int QSRozavStyleRun::GetLength() const {
    return GetRunEnd() - GetPosition();
}

int QSRozavStyleRun::GetRunLength() const {
    return GetRunEnd() - GetRunStart();
}

const QSEmbeddedRef* QSRozavStyleRun::GetEmbedRef() const {
    const mem_reference embed = mWalk ? PgEngineEmbedOf(mWalk->cur_style) : nullptr;
    if (!embed)
        return nullptr;
    // The walk moves on beneath the handle; the object is read again when its record changed.
    if (!mEmbedRef || mEmbedRef->GetEmbedRecord() != embed)
        mEmbedRef.emplace(embed);
    // The pointer leads into this handle's own storage: a later call that meets another embed
    // record replaces the object in place, and a copy of the handle has its own.
    return &*mEmbedRef;
}

const style_info* QSRozavStyleRun::GetStyleInfo() const {
    return mWalk ? mWalk->cur_style : nullptr;
}

bool QSRozavStyleRun::IsImage() const {
    const QSEmbeddedRef* embed = GetEmbedRef();
    return embed && embed->GetKind() == QSEmbeddedRef::kEmbeddedData;
}

std::string QSRozavStyleRun::GetFontName() const {
    return FontNameOf(*mWalk->cur_font);
}

int QSRozavStyleRun::GetPointSize() const {
    return WholePoints(mWalk->cur_style->point);
}

uint64_t QSRozavStyleRun::GetStyleBits() const {
    return PgEngineStyleEntriesToBits(mWalk->cur_style) & kStyleBits;
}

QSColor QSRozavStyleRun::GetTextColor() const {
    return FromRozavColor(mWalk->cur_style->fg_color);
}

QSColor QSRozavStyleRun::GetBackgroundColor() const {
    return FromRozavColor(mWalk->cur_style->bk_color);
}

int16_t QSRozavStyleRun::GetCustomStyle() const {
    return mWalk->cur_style->styles[QSStyleEntries::kCustomStyle];
}

int16_t QSRozavStyleRun::GetAdornmentStyle() const {
    return mWalk->cur_style->styles[QSStyleEntries::kAdornmentStyle];
}

int16_t QSRozavStyleRun::GetTagNum() const {
    return mWalk->cur_style->styles[QSStyleEntries::kTag];
}

int16_t QSRozavStyleRun::GetTextAddedMark() const {
    return mWalk->cur_style->styles[QSStyleEntries::kTrackedAddition];
}

int16_t QSRozavStyleRun::GetTextDeletedMark() const {
    return mWalk->cur_style->styles[QSStyleEntries::kTrackedDeletion];
}

int64_t QSRozavStyleRun::GetTextAddedTime() const {
    return mWalk->cur_style->tracked_addition_timestamp;
}

int64_t QSRozavStyleRun::GetTextDeletedTime() const {
    return mWalk->cur_style->tracked_deletion_timestamp;
}

// The signs of both ids are dropped, so -7 and 7 answer the same sheet. A walk without a paragraph
// format gives 0 as the paragraph id.
QSStyleSheetID QSRozavStyleRun::GetStyleSheetID() const {
    const int64_t styleId = std::llabs(mWalk->cur_style->style_sheet_id);
    const int64_t parId = mWalk->cur_par ? std::llabs(mWalk->cur_par->style_sheet_id) : 0;
    return QSStyleSheetID(static_cast<int>(styleId), static_cast<int>(parId), true);
}

// Unlike GetStyleSheetID, this and the paragraph getters below read the current paragraph format
// without a test for null.
int16_t QSRozavStyleRun::GetAlignment() const {
    return mWalk->cur_par->justification;
}

int QSRozavStyleRun::GetLeftIndent() const {
    return static_cast<int>(mWalk->cur_par->left_indent);
}

int QSRozavStyleRun::GetRightIndent() const {
    return static_cast<int>(mWalk->cur_par->right_indent);
}

int QSRozavStyleRun::GetFirstIndent() const {
    return static_cast<int>(mWalk->cur_par->first_indent);
}

int QSRozavStyleRun::GetSpaceBefore() const {
    return static_cast<int>(mWalk->cur_par->space_before);
}

// The comparison is exact: 0 and 0x10000 answer 1, 0x18000 answers 2, and 0x20000 or even 0x18001
// answers 3.
int QSRozavStyleRun::GetLineSpacing() const {
    const int64_t spacing = mWalk->cur_par->spacing;
    if (spacing == 0 || spacing == kSingleSpacing)
        return 1;
    return spacing == kOneAndAHalfSpacing ? 2 : 3;
}

void QSRozavStyleRun::SetTagNum(int16_t tag) {
    mWalk->cur_style->styles[QSStyleEntries::kTag] = tag;
}

void QSRozavStyleRun::SetTextAddedMark(int16_t mark) {
    mWalk->cur_style->styles[QSStyleEntries::kTrackedAddition] = mark;
}

void QSRozavStyleRun::SetTextDeletedMark(int16_t mark) {
    mWalk->cur_style->styles[QSStyleEntries::kTrackedDeletion] = mark;
}

// Reads the clock at each call, so two runs marked one after the other may get different times;
// the deletion time is instead handed in by the caller.
void QSRozavStyleRun::SetTextAddedTimeNow() {
    mWalk->cur_style->tracked_addition_timestamp = static_cast<int64_t>(QSWallClock());
}

void QSRozavStyleRun::SetTextDeletedTime(int64_t time) {
    mWalk->cur_style->tracked_deletion_timestamp = time;
}
