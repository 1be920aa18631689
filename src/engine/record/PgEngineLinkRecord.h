// A hyperlink range of an engine record: a source link (clickable, with a name such as a web
// address and an action) or a target link (a named destination), with the styles it is drawn in.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <cstdint>

struct link_record;

// Verbs of a link's action.
constexpr int64_t kPgLinkClicked = 0;
constexpr int64_t kPgLinkMouseUp = 2;
constexpr int64_t kPgLinkRemoved = 3;

// Told of a click on the link, and of its removal when its text is deleted.
using pg_link_action = int64_t (*)(mem_reference record, link_record* link, int64_t verb);

// Display states, each with its style in `state_styles`.
constexpr int kPgLinkNormal = 0;
constexpr int kPgLinkClickedState = 1;
constexpr int kPgLinkStateCount = 3;

// Names shorter than this are kept in the record, longer ones in `name_ref`.
constexpr int kPgLinkNameUnits = 64;

struct link_record {
    int64_t begin;
    int64_t end;
    uint16_t name[kPgLinkNameUnits]; // zero-terminated when the name is kept here
    uint64_t reserved;
    mem_reference name_ref; // 16-bit units and a terminator, for a long name
    pg_link_action action;  // null for none
    // The style-sheet id drawn over the link's text now, and that of each display state.
    int16_t style_id;
    int16_t state_styles[kPgLinkStateCount];
};
static_assert(sizeof(link_record) == 176);
