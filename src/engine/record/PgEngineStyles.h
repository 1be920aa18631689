// The engine's formatting records: text styles, paragraph formats with their tab stops,
// font descriptions and named-style entries. Records are compared and masked word by word,
// so every byte of them is a named field.
#pragma once

#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineLinkRecord.h"

#include <cstddef>
#include <cstdint>

struct color_value {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
    uint16_t alpha;
};

struct style_append_t {
    int64_t refcon;
};

// Meanings of `styles` entries that the engine core relies on.
constexpr int kPgStyleEntryCount = 34;
constexpr int kPgStyleBold = 0;
constexpr int kPgStyleItalic = 1;
constexpr int kPgStyleUnderline = 2;
constexpr int kPgStyleDoubleUnderline = 7;
constexpr int kPgStyleWordUnderline = 8;
constexpr int kPgStyleDottedUnderline = 9;
constexpr int kPgStyleHidden = 10;
constexpr int kPgStyleStrikeout = 11;
// Points (or, with `shift_verb` set, percent of the style's height) by which the text is
// raised or lowered.
constexpr int kPgStyleSuperscript = 12;
constexpr int kPgStyleSubscript = 13;
constexpr int kPgStyleAllCaps = 15;
constexpr int kPgStyleLowerCase = 16;
constexpr int kPgStyleSmallCaps = 17;
constexpr int kPgStyleOverlay = 21;
constexpr int kPgStyleHiddenSecond = 33;

// `class_bits` of a style.
constexpr uint64_t kPgClassNoHighlight = 0x0001;
constexpr uint64_t kPgClassLineBreakSkips = 0x0002;
constexpr uint64_t kPgClassBreakAtRunEdges = 0x0008;
constexpr uint64_t kPgClassParCharNoEnd = 0x0100;
constexpr uint64_t kPgClassTextProcs = 0x0200;
constexpr uint64_t kPgClassActivation = 0x0800;
constexpr uint64_t kPgClassSyntheticFace = 0x1000;
constexpr uint64_t kPgClassNoCaseTransform = 0x2000;
// Text that is not characters (an embedded object) or not measured as such.
constexpr uint64_t kPgClassNotText = 0x0120;
// Copied into the flags of the line records of the style's text.
constexpr uint64_t kPgClassLineFlag = 0x0020;
constexpr uint64_t kPgClassRightToLeft = 0x4000;
constexpr uint64_t kPgClassHasScript = 0x0400;

struct style_info {
    int16_t font_index;
    int16_t styles[kPgStyleEntryCount];
    int16_t char_bytes;
    int16_t max_chars;
    int16_t ascent;
    int16_t descent;
    int16_t leading;
    int16_t shift_verb;
    int16_t style_num;
    int16_t style_basedon;
    int16_t next_style;
    int16_t rtf_reserved;
    color_value fg_color;
    color_value bk_color;
    // Per cent at which an embedded object's data is shown; 0 for text. Kept and compared
    // like every other field, so the style of pictures is told apart by it.
    int16_t scale;
    int16_t reserved[2];
    uint64_t class_bits;
    int64_t style_sheet_id;
    int64_t named_style_index;
    int64_t small_caps_index;
    uint64_t machine_var;
    uint64_t machine_var2;
    int64_t char_width;
    int64_t point;
    int64_t left_overhang;
    int64_t right_overhang;
    int64_t top_extra;
    int64_t bot_extra;
    int64_t space_extra;
    int64_t char_extra;
    int64_t user_id;
    uint64_t user_data;
    uint64_t user_data2;
    uint64_t time_stamp;
    int64_t key_equiv;
    int64_t future[3];
    int64_t embed_entry;
    int64_t embed_style_refcon;
    int64_t embed_refcon;
    int64_t embed_id;
    uint64_t embed_object;
    int64_t tracked_addition_timestamp;
    int64_t tracked_deletion_timestamp;
    style_append_t user_var;
    pg_style_hooks procs;
    // Bit 1 in a record handed to find-or-add: add it as a named definition. A stored
    // record keeps only the top four bits.
    int64_t maintenance;
    int64_t used_ctr;
};
// Find-or-add compares everything before `maintenance`.
constexpr int64_t kPgStyleCompareBytes = 488;
static_assert(offsetof(style_info, maintenance) == kPgStyleCompareBytes);
static_assert(offsetof(style_info, class_bits) == 112);

struct tab_record {
    // Low 12 bits: 1 left, 2 centre, 3 right, 4 decimal.
    int64_t kind;
    int64_t info;
    int64_t position;
    int64_t refcon;
};

constexpr int kPgMaxTabs = 32;

constexpr int16_t kPgJustifyLeft = 0;
constexpr int16_t kPgJustifyCentre = 1;
constexpr int16_t kPgJustifyRight = 2;
constexpr int16_t kPgJustifyFull = 3;

constexpr uint16_t kPgParKeepTogether = 0x0001;
// The paragraph starts in a new page-area rectangle, keeping its space before there.
constexpr uint16_t kPgParNewArea = 0x0004;

struct par_info {
    int16_t justification;
    int16_t par_word_a;
    uint16_t par_flags;
    int16_t direction; // 1 left to right, -1 right to left, 0 the system's
    int16_t par_words[4];
    uint16_t tab_count;
    int16_t reserved[3];
    tab_record tabs[kPgMaxTabs];
    int64_t style_sheet_id;
    int64_t named_style_index;
    int64_t default_tab_spacing;
    int64_t left_indent;
    int64_t right_indent;
    int64_t first_indent;
    int64_t spacing; // 16.16 multiple of the line height; 0 for single
    // Extra leading, fixed line height and minimum line height (kPgPar... below).
    int64_t spacing_values[3];
    int64_t space_before;
    int64_t space_after;
    // Kept and compared; the first two (the left and right additions to the indents) are
    // scaled with the format.
    int64_t par_values[16];
    pg_par_hooks procs;
    int64_t maintenance;
    int64_t used_ctr;
};
constexpr int64_t kPgParCompareBytes = 1336;
constexpr int kPgParExtraLeading = 0;
constexpr int kPgParFixedHeight = 1;
constexpr int kPgParMinimumHeight = 2;
constexpr int kPgParLeftAddition = 0;
constexpr int kPgParRightAddition = 1;
static_assert(offsetof(par_info, maintenance) == kPgParCompareBytes);

constexpr int kPgFontNameUnits = 65;

// `font_words[0]` of a font record.
constexpr uint16_t kPgFontNameZeroTerminated = 0x0001;
constexpr uint16_t kPgFontAltNameZeroTerminated = 0x0040;
constexpr uint16_t kPgFontNoSubstitution = 0x0004;
constexpr uint16_t kPgFontUseAltName = 0x0020;
// What the other `font_words` hold: the font's value (3 unless substituted), its script
// code (0 for none), its character set and the kind of its family.
constexpr int kPgFontValueWord = 1;
constexpr int kPgFontScriptWord = 2;
constexpr int kPgFontCharSetWord = 3;
constexpr int kPgFontKindWord = 4;

struct font_record {
    // Length-prefixed (unit 0 holds at most 62), or zero-terminated when flagged.
    uint16_t name[kPgFontNameUnits];
    uint16_t alt_name[kPgFontNameUnits];
    uint16_t font_words[7];
    uint16_t reserved[3];
    uint64_t platform[11];
};

constexpr int kPgNamedStyleNameUnits = 64;

struct named_style {
    uint16_t name[kPgNamedStyleNameUnits + 1]; // at most 63 characters, zero-terminated
    int16_t style_id;
    int16_t par_id;
    int16_t reserved;
};

// Find-or-add reasons.
constexpr int64_t kPgReasonInsertStyle = 7;
constexpr int64_t kPgReasonNamedDefinition = 8;
constexpr int64_t kPgReasonFormatChange = 9;
constexpr int64_t kPgReasonRemoved = 10;
constexpr int64_t kPgReasonDefaults = 14;

constexpr int64_t kPgMaintenanceDefinition = 0x2;
constexpr int64_t kPgMaintenanceKept = 0xF000;
