// Tab stops: where the text after a tab starts (left, centre, right and decimal stops, the
// indent as a stop, and the default stops), the tab base they are measured from, and the
// stops set on and read from the paragraphs of a selection.
// The tab stops of a selection's paragraphs are defined with the formatting
// (engine/formatting/PgEngineTabStops.cpp).
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

constexpr int64_t kPgTabLeft = 1;
constexpr int64_t kPgTabCentre = 2;
constexpr int64_t kPgTabRight = 3;
constexpr int64_t kPgTabDecimal = 4;
// An out tab index of an explicit stop carries this bit.
constexpr int64_t kPgTabExplicit = 0x8000;

// The kind of a stop without the bits above it.
inline int64_t PgEngineTabKind(const tab_record& tab) {
    return tab.kind & 0x0FFF;
}

// The default tab hook: the position at which the text after a tab at `tab_position`
// starts; positions are those of the characters after the tab.
int64_t PgEngineDefaultTabHook(rozav_rec* rec, style_walk* walk, int64_t tab_position,
                               int64_t offset_after, int64_t line_left, int64_t chars_left,
                               const float* positions, int64_t* tab_index);

void PgEngineSetTabBase(mem_reference record, int64_t value);
int64_t PgEngineGetTabBase(mem_reference record);
// 0 or more is the base itself, -1 the page area's left edge, else the line's left.
int64_t PgEngineResolveTabBase(const rozav_rec* rec, int64_t line_left);

// Sets tab stops on every paragraph of the range (the selection when null): a stop of kind 0
// removes the stop at its position. With flags, only the tabs whose flag is not 0 apply.
void PgEngineSetTab(mem_reference record, const select_pair* range, const tab_record* tab,
                    int64_t draw_mode);
void PgEngineSetTabs(mem_reference record, const select_pair* range, const tab_record* tabs,
                     const int64_t* flags, int64_t count, int64_t draw_mode);
void PgEngineSetTabList(mem_reference record, const select_pair* range, mem_reference tabs,
                        mem_reference flags, int64_t draw_mode);
// Every distinct stop (by position) of the paragraphs of the range, in the order met, into
// the tab list; with the flags list one word per stop, -1 where every paragraph with stops
// has that exact stop; with base, the tab base at the range's start.
void PgEngineGetTabs(mem_reference record, const select_pair* range, mem_reference tabs,
                     mem_reference flags, int64_t* base);
