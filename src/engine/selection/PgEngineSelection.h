// Selections: the pair list of a record turned into offset ranges and set from them, set
// and extended by offsets and units, word and control bounds, and movement of the caret by a
// unit.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Selection modifiers.
constexpr int64_t kPgSelectExtend = 0x0001;
constexpr int64_t kPgSelectWords = 0x0002;
constexpr int64_t kPgSelectParagraphs = 0x0004;
constexpr int64_t kPgSelectLines = 0x0008;
constexpr int64_t kPgSelectAddRange = 0x0020;
constexpr int64_t kPgSelectStyleRuns = 0x0040;
constexpr int64_t kPgSelectControlBounds = 0x0080;
constexpr int64_t kPgSelectKeepAnchor = 0x4000;

// Unit movement verbs; 0x8000 extends the selection instead of moving the caret.
constexpr int64_t kPgMoveTextStart = 0;
constexpr int64_t kPgMoveTextEnd = 1;
constexpr int64_t kPgMoveLineStart = 2;
constexpr int64_t kPgMoveLineEnd = 3;
constexpr int64_t kPgMoveNextWord = 4;
constexpr int64_t kPgMovePreviousWord = 5;
constexpr int64_t kPgMoveExtend = 0x8000;

// A new list of ranges (select_pair records) that never overlap, or null when there is
// only a caret and neither a range nor the paragraphs flag is given; the caller disposes it.
[[nodiscard]] mem_reference PgEngineGetSelectionRanges(rozav_rec* rec, const select_pair* range,
                                                       bool paragraphs, bool trim);

// The ranges PgEngineSelectionRangePairs answers. One range, as a caret, a given range and a
// selection of one range give, is held in place with no memory of its own; more in a vector.
class PgEngineRangePairs {
public:
    PgEngineRangePairs() = default;
    explicit PgEngineRangePairs(const select_pair& one) : mOne(one), mHoldsOne(true) {}
    explicit PgEngineRangePairs(std::vector<select_pair> many) : mMany(std::move(many)) {}

    const select_pair* data() const { return mHoldsOne ? &mOne : mMany.data(); }
    select_pair* data() { return mHoldsOne ? &mOne : mMany.data(); }
    std::size_t size() const { return mHoldsOne ? 1 : mMany.size(); }
    bool empty() const { return size() == 0; }
    const select_pair* begin() const { return data(); }
    const select_pair* end() const { return data() + size(); }
    select_pair* begin() { return data(); }
    select_pair* end() { return data() + size(); }
    const select_pair& front() const { return *data(); }
    const select_pair& operator[](std::size_t index) const { return data()[index]; }
    select_pair& operator[](std::size_t index) { return data()[index]; }

private:
    select_pair mOne{};
    bool mHoldsOne = false;
    std::vector<select_pair> mMany;
};

// The same ranges, in order, as the pairs themselves: empty where the list would be null. The
// formatting code asks for them at every change and query, and needs no list of its own.
PgEngineRangePairs PgEngineSelectionRangePairs(rozav_rec* rec, const select_pair* range,
                                               bool paragraphs, bool trim);
[[nodiscard]] mem_reference PgEngineSelectionRanges(mem_reference record, bool paragraphs);
void PgEngineSetSelectionRanges(mem_reference record, mem_reference ranges, int64_t base,
                                bool draw);
// The highlight shape of the ranges (or of the selection), in window terms.
bool PgEngineSelectionShape(mem_reference record, const select_pair* range, mem_reference ranges,
                            mem_reference shape);

void PgEngineGetWordBounds(mem_reference record, int64_t offset, int64_t* start, int64_t* end,
                           bool trim, bool left);
void PgEngineGetWordBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end, bool trim,
                           bool left);
void PgEngineGetControlBounds(mem_reference record, int64_t offset, int64_t* start, int64_t* end,
                              bool trim);
void PgEngineGetControlBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end,
                              bool trim);
void PgEngineMoveByUnit(mem_reference record, int64_t verb, int64_t draw_mode);

// Sets one range, or the caret when start and end meet (without kPgSelectAddRange).
void PgEngineSetSelection(mem_reference record, int64_t start, int64_t end, int64_t modifiers,
                          bool draw);
// Moves one end of the selection by a signed amount.
void PgEngineExtendSelection(mem_reference record, int64_t amount, int64_t modifiers, bool draw);
void PgEngineGetSelection(mem_reference record, int64_t* first, int64_t* last, bool* beyond_end,
                          bool* pending);
int64_t PgEngineGetSelectCount(mem_reference record);
void PgEngineSetCaretAfterEdit(rozav_rec* rec, int64_t offset);
// Moves the record's offset to a valid caret position; true when it moved.
bool PgEngineSnapSelectPoint(rozav_rec* rec, t_select* point);
// Drops the first range whose two ends meet: 1 when no range is left, 2 otherwise, 0 when
// none was found.
int64_t PgEngineDropEmptyPair(rozav_rec* rec, int64_t* index);
// Hidden text has just been hidden: no selection end may stay inside it.
void PgEngineMoveSelectionOutOfHiddenText(rozav_rec* rec);
// The unit around an offset for one unit modifier, or the offset itself.
void PgEngineGetUnitBounds(rozav_rec* rec, int64_t modifiers, int64_t offset, int64_t* start,
                           int64_t* end);
