/*
 * Reads and changes the style of a text range, or of a lone style record when mStyle is set.
 * Readers go through CacheStyle, which keeps the last style and a mask whose set fields are the
 * same all over the range. Setters build a style with a mask selecting the fields to change, and
 * Apply sends the pair to the gathered records, the lone record or the text. Between BeginChanges
 * and ApplyChanges the gathered setters reach the text as one change. A change to the text has to
 * be followed by Forget, or later reads could answer from the old cache.
 */
#include "enginetext/styles/QSEmbedWalker.h"

#include "core/strings/QSString.h"
#include "engine/formatting/PgEngineFontCalls.h"
#include "engine/styles/PgEngineStyleMasks.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/bridge/QSRozavWrapper.h"
#include "enginetext/styles/QSStyleEntries.h"

#include <cstring>

namespace {

// Two entries that the style-bit setter never changes, and three whose "on" is a value of
// the engine's own.
constexpr int kKeptEntries[] = {20, 21};
constexpr int kLevelEntries[] = {12, 13};
constexpr int kRaisedEntry = 17;
// The setter turns any nonzero value of the level entries into this one; zero stays zero.
constexpr int16_t kLevelValue = 3;
constexpr int16_t kRaisedValue = 75;
// Twenty-eight bits fit in half of a 64-bit word, so GetStyleBits can pack two such sets without
// overlap.
constexpr uint64_t kStyleBits = 0x0FFFFFFF;
constexpr size_t kMaxFontNameBytes = 255;

// Clears the bytes rather than the fields, which lets ApplyChanges compare whole records with
// memcmp.
style_info Zeroed() {
    style_info record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    return record;
}

bool ColorUniform(const color_value& mask) {
    return mask.red == 0xFFFF && mask.green == 0xFFFF && mask.blue == 0xFFFF;
}

void MaskAll(color_value& mask) {
    mask = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
}

} // namespace

// Fills mCachedStyle and mCachedMask for the range. Readers must call it first and use both
// records before another range is asked for.
void QSEmbedWalker::CacheStyle(const QSRangeSpec& range) {
    if (mStyle != nullptr) {
        // A lone record is the same all over.
        mCachedStyle = *mStyle;
        // All bits set makes every field read as uniform. The record is copied afresh on each
        // call, so changes to it need no Forget.
        std::memset(static_cast<void*>(&mCachedMask), 0xFF, sizeof mCachedMask);
        return;
    }
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    // Several getters asking about one range cost a single engine query, since only a new range
    // gets past this test.
    if (pair != mCachedRange) {
        const QSGenericRange<int> selection = mText.GetSelection();
        // A range equal to the selection is passed as null, which leaves the engine to take the
        // selection itself.
        const bool isSelection = pair.first == selection.start && pair.second == selection.end;
        const select_pair asked{pair.first, pair.second};
        PgEngineGetSelectionStyle(mText.GetRozavRef(), isSelection ? nullptr : &asked, false,
                                  &mCachedStyle, &mCachedMask);
        // Counts the queries that reach the engine; answers from the cache and from a lone record
        // are not counted.
        ++mStyleQueries;
        mCachedRange = pair;
    }
}

std::string QSEmbedWalker::GetFontName(const QSRangeSpec& range, bool& uniform) {
    if (mStyle != nullptr) {
        uniform = true;
        return FontNameOf(PgEngineFontOfStyle(mText.GetRozavRef(), *mStyle));
    }
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    // Text in one font record has that font's name throughout: the style query that the other
    // fields need says so without a second walk of the range's runs. An empty range and the
    // selection take the font query's own rules.
    const QSGenericRange<int> selection = mText.GetSelection();
    if (pair.first < pair.second &&
        (pair.first != selection.start || pair.second != selection.end)) {
        CacheStyle(range);
        const style_info& style = mCachedStyle;
        const style_info& mask = mCachedMask;
        // A zero mask means more than one font record in the range. Those records may still share
        // a name, so the slower font query below decides.
        if (mask.font_index != 0) {
            uniform = true;
            return FontNameOf(PgEngineFontOfStyle(mText.GetRozavRef(), style));
        }
    }
    const select_pair asked{pair.first, pair.second};
    font_record font;
    font_record mask;
    PgEngineGetSelectionFont(mText.GetRozavRef(), &asked, false, &font, &mask);
    // Uniform here is about the name alone, so the range may hold different font records and still
    // pass.
    uniform = mask.name[0] != 0;
    return FontNameOf(font);
}

int32_t QSEmbedWalker::GetPointSize(const QSRangeSpec& range, bool& uniform) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    uniform = mask.point != 0;
    // The size is fixed point with the whole points above the low 16 bits: 0x000C8000, which is
    // 12.5, answers 12.
    return static_cast<int32_t>(style.point >> 16);
}

// The low 32 bits hold the styles and the high 32 bits tell which of them are the same all over.
// If style bit 0 is on throughout, bits 0 and 32 are set; if it varies, bit 32 is clear.
uint64_t QSEmbedWalker::GetStyleBits(const QSRangeSpec& range) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    const uint64_t bits = PgEngineStyleEntriesToBits(&style) & kStyleBits;
    const uint64_t same = PgEngineStyleEntriesToBits(&mask) & kStyleBits;
    return bits | (same << 32);
}

// The color speaks for the whole range only when uniform comes back true, which needs red, green
// and blue all to be uniform.
QSColor QSEmbedWalker::GetTextColor(const QSRangeSpec& range, bool& uniform) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    uniform = ColorUniform(mask.fg_color);
    return FromRozavColor(style.fg_color);
}

QSColor QSEmbedWalker::GetBackgroundColor(const QSRangeSpec& range, bool& uniform) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    uniform = ColorUniform(mask.bk_color);
    return FromRozavColor(style.bk_color);
}

// The entry is used as an index without a check, so callers must pass one that exists in the
// styles array.
int16_t QSEmbedWalker::GetEntry(const QSRangeSpec& range, int entry, bool& uniform) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    uniform = mask.styles[entry] != 0;
    return style.styles[entry];
}

int16_t QSEmbedWalker::GetCustomStyle(const QSRangeSpec& range, bool& uniform) {
    return GetEntry(range, QSStyleEntries::kCustomStyle, uniform);
}

int16_t QSEmbedWalker::GetAdornmentStyle(const QSRangeSpec& range, bool& uniform) {
    return GetEntry(range, QSStyleEntries::kAdornmentStyle, uniform);
}

int16_t QSEmbedWalker::GetTagNumber(const QSRangeSpec& range, bool& uniform) {
    return GetEntry(range, QSStyleEntries::kTag, uniform);
}

int16_t QSEmbedWalker::GetTrackedAdditionNumber(const QSRangeSpec& range, bool& uniform) {
    return GetEntry(range, QSStyleEntries::kTrackedAddition, uniform);
}

int16_t QSEmbedWalker::GetTrackedDeletionNumber(const QSRangeSpec& range, bool& uniform) {
    return GetEntry(range, QSStyleEntries::kTrackedDeletion, uniform);
}

int64_t QSEmbedWalker::GetTrackedAdditionTimestamp(const QSRangeSpec& range, bool& uniform) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    uniform = mask.tracked_addition_timestamp != 0;
    return style.tracked_addition_timestamp;
}

int64_t QSEmbedWalker::GetTrackedDeletionTimestamp(const QSRangeSpec& range, bool& uniform) {
    CacheStyle(range);
    const style_info& style = mCachedStyle;
    const style_info& mask = mCachedMask;
    uniform = mask.tracked_deletion_timestamp != 0;
    return style.tracked_deletion_timestamp;
}

// Gathering is tested first, so it also holds back changes to a lone record. While gathering, the
// range and draw mode passed here are ignored; those given to ApplyChanges count.
void QSEmbedWalker::Apply(const style_info& style, const style_info& mask, int16_t drawMode,
                          const QSRangeSpec& range) {
    if (mGathering) {
        // A word at a time: the record is large and every gathered setter passes through here.
        // Copying the mask into itself under itself sets its bits in the gathered mask.
        PgEngineCopyUnderMask(&mGatheredStyle, &style, &mask, sizeof(style_info));
        PgEngineCopyUnderMask(&mGatheredMask, &mask, &mask, sizeof(style_info));
        return;
    }
    if (mStyle != nullptr) {
        // The lone record is changed in place and the text's styles are not asked to change, so
        // range and draw mode play no part.
        PgEngineRestyle(mText.GetRozavRef(), mStyle, &style, &mask, false);
        return;
    }
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    PgEngineSetStyleInfo(mText.GetRozavRef(), &asked, &style, &mask, drawMode);
    Forget();
}

// Starts from empty records, so changes gathered earlier but not applied are dropped.
void QSEmbedWalker::BeginChanges() {
    mGathering = true;
    mGatheredStyle = Zeroed();
    mGatheredMask = Zeroed();
}

void QSEmbedWalker::ApplyChanges(int16_t drawMode, const QSRangeSpec& range) {
    // Must come before Apply, which would otherwise merge the records into themselves and change
    // nothing.
    mGathering = false;
    const style_info none = Zeroed();
    // The mask is compared, not the style, because setting a field to zero is a change too. An
    // empty mask makes no engine call. The gathered records are not cleared afterwards, so each
    // use needs its own BeginChanges.
    if (std::memcmp(&mGatheredMask, &none, sizeof none) != 0)
        Apply(mGatheredStyle, mGatheredMask, drawMode, range);
}

// A font name is not gathered: it goes to the lone record or the text at once, even between
// BeginChanges and ApplyChanges.
void QSEmbedWalker::SetFontName(const std::string& name, int16_t drawMode,
                                const QSRangeSpec& range) {
    font_record font;
    std::memset(static_cast<void*>(&font), 0, sizeof font);
    SetFontNameOf(font, name.substr(0, kMaxFontNameBytes));
    if (mStyle != nullptr) {
        const font_record named = PgEngineFontNamed(font.name);
        font_record all;
        PgEngineFillFont(&all, 0xFF);
        // A style record refers to its font by index, so the named font must have a place in the
        // font table before the record can point to it. A negative index leaves the record
        // untouched.
        const int64_t index = PgEngineFindOrAddFontToApply(mText.GetRozavRef(), &named, &all);
        if (index < 0)
            return;
        style_info style = Zeroed();
        style_info mask = Zeroed();
        style.font_index = int16_t(index);
        mask.font_index = -1;
        PgEngineRestyle(mText.GetRozavRef(), mStyle, &style, &mask, true);
        return;
    }
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    PgEngineSetFontByName(mText.GetRozavRef(), font.name, &asked, drawMode);
    Forget();
}

void QSEmbedWalker::SetPointSize(int32_t size, int16_t drawMode, const QSRangeSpec& range) {
    // The inverse of GetPointSize: 12 is stored as 12 * 65536 = 786432. The size is narrowed to 16
    // bits before the shift.
    SetWholeField(&style_info::point, int64_t(int16_t(size)) << 16, drawMode, range);
}

// Only styles named in validBits change. A style that is in validBits but not in bits is turned
// off, because its mask entry is set while its value is zero.
void QSEmbedWalker::SetStyleBits(uint64_t bits, uint64_t validBits, int16_t drawMode,
                                 const QSRangeSpec& range) {
    Forget();
    style_info style = Zeroed();
    PgEngineBitsToStyleEntries(bits & kStyleBits, &style);
    style_info mask = Zeroed();
    PgEngineBitsToStyleEntries(validBits & kStyleBits, &mask);
    // Clearing the mask keeps these entries as they are even when validBits names them.
    for (int entry : kKeptEntries)
        mask.styles[entry] = 0;
    for (int entry : kLevelEntries)
        if (style.styles[entry])
            style.styles[entry] = kLevelValue;
    if (style.styles[kRaisedEntry])
        style.styles[kRaisedEntry] = kRaisedValue;
    Apply(style, mask, drawMode, range);
}

void QSEmbedWalker::SetTextColor(const QSColor& color, int16_t drawMode, const QSRangeSpec& range) {
    style_info style = Zeroed();
    style_info mask = Zeroed();
    style.fg_color = ToRozavColor(color);
    MaskAll(mask.fg_color);
    Apply(style, mask, drawMode, range);
}

void QSEmbedWalker::SetBackgroundColor(const QSColor& color, int16_t drawMode,
                                       const QSRangeSpec& range) {
    style_info style = Zeroed();
    style_info mask = Zeroed();
    style.bk_color = ToRozavColor(color);
    MaskAll(mask.bk_color);
    Apply(style, mask, drawMode, range);
}

// Writes only when the range would really change: a uniform 4 asked to become 4 is skipped, while
// a mixed range is written even if its reported value is 4. With valid false nothing is written.
void QSEmbedWalker::SetEntryIfNeeded(int entry, int16_t value, bool valid, int16_t drawMode,
                                     const QSRangeSpec& range) {
    bool uniform = false;
    int16_t current = GetEntry(range, entry, uniform);
    // A gathered write of the entry is what the range will have all over by then.
    if (mGathering && mGatheredMask.styles[entry] != 0) {
        // Say the text holds 2 and a write of 5 is gathered. A request for 2 compared with the
        // text would be skipped and the 5 applied in the end; compared with the gathered 5 it is
        // written.
        uniform = true;
        current = mGatheredStyle.styles[entry];
    }
    if (valid && (!uniform || current != value))
        SetEntry(entry, value, drawMode, range);
    Forget();
}

void QSEmbedWalker::SetEntry(int entry, int16_t value, int16_t drawMode, const QSRangeSpec& range) {
    // Gathered, a single entry goes straight into the gathered records: the same as merging
    // a record that selects only it.
    if (mGathering) {
        mGatheredStyle.styles[entry] = value;
        // In 16 bits, -1 sets every bit, which selects the whole entry.
        mGatheredMask.styles[entry] = -1;
        return;
    }
    style_info style = Zeroed();
    style_info mask = Zeroed();
    style.styles[entry] = value;
    mask.styles[entry] = -1;
    Apply(style, mask, drawMode, range);
}

void QSEmbedWalker::SetCustomStyle(int16_t value, bool valid, int16_t drawMode,
                                   const QSRangeSpec& range) {
    SetEntryIfNeeded(QSStyleEntries::kCustomStyle, value, valid, drawMode, range);
}

void QSEmbedWalker::SetAdornmentStyle(int16_t value, bool valid, int16_t drawMode,
                                      const QSRangeSpec& range) {
    SetEntryIfNeeded(QSStyleEntries::kAdornmentStyle, value, valid, drawMode, range);
}

void QSEmbedWalker::SetTagNumber(int16_t value, bool valid, int16_t drawMode,
                                 const QSRangeSpec& range) {
    SetEntryIfNeeded(QSStyleEntries::kTag, value, valid, drawMode, range);
}

// Written without comparing with the current value, unlike the custom style, adornment and tag, so
// no style query is made first.
void QSEmbedWalker::SetTrackedAdditionNumber(int16_t value, int16_t drawMode,
                                             const QSRangeSpec& range) {
    SetEntry(QSStyleEntries::kTrackedAddition, value, drawMode, range);
}

void QSEmbedWalker::SetTrackedDeletionNumber(int16_t value, int16_t drawMode,
                                             const QSRangeSpec& range) {
    SetEntry(QSStyleEntries::kTrackedDeletion, value, drawMode, range);
}

// Serves the 64-bit fields, chosen by a member pointer: the point size and the two timestamps. The
// mask of -1 selects all 64 bits, so the value replaces the field whole. As in SetEntry, gathering
// skips the temporary records.
void QSEmbedWalker::SetWholeField(int64_t style_info::*field, int64_t value, int16_t drawMode,
                                  const QSRangeSpec& range) {
    if (mGathering) {
        mGatheredStyle.*field = value;
        mGatheredMask.*field = -1;
        return;
    }
    style_info style = Zeroed();
    style_info mask = Zeroed();
    style.*field = value;
    mask.*field = -1;
    Apply(style, mask, drawMode, range);
}

// Number and timestamp are separate fields, so setting one leaves the other alone; a caller that
// wants both changed together can gather them.
void QSEmbedWalker::SetTrackedAdditionTimestamp(int64_t value, int16_t drawMode,
                                                const QSRangeSpec& range) {
    SetWholeField(&style_info::tracked_addition_timestamp, value, drawMode, range);
}

void QSEmbedWalker::SetTrackedDeletionTimestamp(int64_t value, int16_t drawMode,
                                                const QSRangeSpec& range) {
    SetWholeField(&style_info::tracked_deletion_timestamp, value, drawMode, range);
}
