// The hyperlink lists of an engine record: adding source links with the styles of their display
// states, finding links by offset and by point, changing their display state, the default click
// action, and keeping the lists in step with edits. Each list is ordered by position and ends
// with a sentinel record at the text's length + 2.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineLinkRecord.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>
#include <string>

// Adds a source link over the range (null: the selection) or over the text given, which is
// inserted at the range's start. A style id of 0 takes the made style of its state: blue and
// underlined, red when clicked, grey for state 2. A null action takes the default one.
void PgEngineAddSourceLink(mem_reference record, const select_pair* range, const uint16_t* name,
                           const uint16_t* text, pg_link_action action, int16_t normal_style,
                           int16_t clicked_style, int16_t state2_style, bool redraw);
// Puts the link into the list over the range (null: the selection) or over the text given;
// the link's name is the one given (null: none). Redraws the whole text when asked.
void PgEngineInsertLink(mem_reference record, mem_reference list, const select_pair* range,
                        link_record* link, const uint16_t* name, const uint16_t* text,
                        bool redraw);
// The index of the first link whose end lies beyond the offset (the sentinel when none does),
// copied into found when given.
int64_t PgEngineFindLink(mem_reference list, int64_t offset, link_record* found);
// The start of the link that holds the text under the window point, or -1.
int64_t PgEngineLinkAtPoint(mem_reference record, const co_ordinate* point, bool targets);
// Draws the link that holds the offset (-1: every link) in the style of the state.
void PgEngineSetLinkState(mem_reference record, bool targets, int64_t offset, int state,
                          bool redraw);
// A click shows every source link normal and the clicked one clicked; other verbs do nothing.
int64_t PgEngineDefaultLinkAction(mem_reference record, link_record* link, int64_t verb);
// Moves the links by an insertion (delta > 0) or a deletion (delta < 0) at the offset: an
// insertion at a link's start moves it and one at its end leaves it; offsets inside a deleted
// range go to its start, and a link whose whole text was deleted is told so and removed.
void PgEngineShiftLinks(rozav_rec* rec, mem_reference list, int64_t offset, int64_t delta);
// The offset of the first character of the line that holds the offset.
int64_t PgEngineLineStartOf(mem_reference record, int64_t offset);

// The link's name, wherever it is kept.
std::u16string PgEngineLinkName(const link_record& link);
// Keeps the name in the link: in the record when short, else in a new reference of the list's
// memory; a name the link held before is released.
void PgEngineSetLinkName(link_record* link, mem_reference list, const uint16_t* name,
                         int64_t length);
// A copied link gets a name of its own in the list it is copied into.
void PgEngineCopyLinkName(link_record* link, mem_reference list);
void PgEngineDisposeLinkName(link_record* link);
