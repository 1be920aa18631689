// The mouse in an engine record: the text offset under a point, clicks and drags that select
// text (with automatic scrolling outside the visible area), the hand-over of events to the
// styles that track the mouse themselves, and the queries that place points and rectangles.
#pragma once

#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstdint>

// Style class values that tracking reads at the clicked offset.
constexpr uint64_t kPgClassTracksMouse = 0x0004;
constexpr uint64_t kPgClassSelectsWholeRun = 0x0008;
constexpr uint64_t kPgClassStaysInRun = 0x0040;

// One step of tracking a click or drag at a window point, the verb one of kPgMouseDown,
// kPgMouseMoved and kPgMouseUp; non-zero when a style that tracks the mouse took the event.
int64_t PgEngineTrackClick(mem_reference record, const co_ordinate* point, int64_t verb,
                           int64_t modifiers, int64_t caller_data, bool auto_scroll);
// The default `point_to_select_hook`: the selection record of the character boundary nearest
// a document point (at or left of it with the word flag).
void PgEngineDefaultPointToSelect(rozav_rec* rec, const co_ordinate* point, int64_t word_flag,
                                  t_select* out);

// Location flags of a window point.
constexpr int64_t kPgPointInVisible = 0x0001;
constexpr int64_t kPgPointInPageArea = 0x0002;
constexpr int64_t kPgPointInExclusion = 0x0004;
constexpr int64_t kPgPointInText = 0x0008;
constexpr int64_t kPgPointLeftOfText = 0x0020;
constexpr int64_t kPgPointRightOfText = 0x0040;
constexpr int64_t kPgPointAboveText = 0x0080;
constexpr int64_t kPgPointBelowText = 0x0100;
int64_t PgEngineLocatePointFlags(mem_reference record, const co_ordinate* point,
                                 const co_ordinate* extra);

// The rectangle that covers the text of a range, in window coordinates and scaled when asked;
// answers the baseline word of the record that holds the range's start.
int16_t PgEngineTextRect(mem_reference record, const select_pair* range, bool window, bool scaled,
                         rectangle* out);
// When the point's offset holds a paragraph end more than 5 units left of the point, on its
// line, the point moves past it.
void PgEngineClickPastParagraphEnd(rozav_rec* rec, t_select* point, int64_t v, int64_t h);
// From 0 to the left edge of the first character of the offset's paragraph.
void PgEngineAnchorMarginRect(rozav_rec* rec, int64_t offset, rectangle* out);
// Makes the selection follow the tracked point: a new selection, or the last range extended.
void PgEngineTrackSelection(rozav_rec* rec, t_select* point, int64_t modifiers, bool extend);
// Passes a mouse event at a window point to the track-control hook of the style at the
// selection point; non-zero when the style took it.
int64_t PgEngineTrackControl(rozav_rec* rec, t_select* point, const co_ordinate* window_point,
                             int64_t caller_data, int64_t modifiers, int64_t verb);
// Tells the link of the list that holds the selection's first offset of a click on it: its
// action gets a copy of the link and kPgLinkMouseUp on mouse up, else the modifiers' word bit
// (0 for a single click). Non-zero when a link's action was called.
int64_t PgEngineClickLink(rozav_rec* rec, int64_t verb, int64_t modifiers, mem_reference list);
