// Copy and paste between engine records: a scrap is a second record that holds copied
// characters with their styles, paragraph formats, links and embedded objects, and a paste
// puts a scrap's contents into a record at an offset.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// `state_flags` of a source or scrap: its paragraph formats go with every paragraph its text
// touches, not only with whole paragraphs. A copy takes the source's value.
constexpr uint64_t kPgStateAllParFormats = 0x200000;

// Copies and pastes of more characters than this report progress through the `wait_hook`.
constexpr int64_t kPgCopyProgressThreshold = 24000;
// The verbs of that report, and the find-or-add reasons of the styles copied.
constexpr int64_t kPgCopyVerb = 1;
constexpr int64_t kPgPasteVerb = 2;
constexpr int64_t kPgReasonCopy = 5;
constexpr int64_t kPgReasonPaste = 6;

// What `PgEngineCopyTextFiltered` keeps.
constexpr int64_t kPgFilterNoMultiByte = 1;
constexpr int64_t kPgFilterNoSpecialClass = 2;
constexpr int64_t kPgFilterVisible = 3;
constexpr int64_t kPgFilterVisibleNoMultiByte = 4;
constexpr int64_t kPgFilterVisibleNoSpecialClass = 5;

// Copies the ranges (select_pair records; the selection's when null) into the target, or
// into a new scrap sharing the source's globals when the target is null. Answers the record,
// or null when nothing is selected or the copy failed (the error stays in `last_error`; a
// target given is disposed too).
[[nodiscard]] mem_reference PgEngineCopyRanges(mem_reference source, mem_reference target,
                                               mem_reference ranges);
[[nodiscard]] mem_reference PgEngineCopySelection(mem_reference source, mem_reference ranges);
// Copies, then deletes the ranges; `change_count` ends one above its value before the cut.
// A failed copy raises -108 before anything is deleted.
[[nodiscard]] mem_reference PgEngineCutSelection(mem_reference source, mem_reference ranges,
                                                 int64_t draw_mode);
// Inserts the scrap at the offset (-1: the selection, which a range first gives way to).
// With text only, the new text takes the style at the offset and no formats or links come
// along; with paragraph formats, a first paragraph that the paste starts inside takes the
// scrap's format too. A failure is raised again once the locks are released.
void PgEnginePaste(mem_reference target, mem_reference scrap, int64_t offset, bool text_only,
                   int64_t draw_mode, bool paragraph_formats);
void PgEnginePasteText(mem_reference target, mem_reference scrap, int64_t offset, bool text_only,
                       int64_t draw_mode);
// A new reference of the 16-bit characters of the ranges (the selection's when null) that
// pass the filter; null on failure.
[[nodiscard]] mem_reference PgEngineCopyTextFiltered(mem_reference source, mem_reference ranges,
                                                     int64_t filter);
// The height of the laid-out text; with update, the text is laid out first.
int64_t PgEngineGetDocHeight(mem_reference record, bool update);

// The parts of a copy. Offsets of the source range map one to one onto the target range.
void PgEngineCopyStyleRuns(rozav_rec* source, rozav_rec* target, int64_t reason,
                           const select_pair& source_range, const select_pair& target_range);
void PgEngineCopyParFormats(rozav_rec* target, rozav_rec* source, const select_pair& source_range,
                            const select_pair& target_range, bool all_formats);
void PgEngineCopyLinks(mem_reference source_list, mem_reference target_list,
                       const select_pair& source_range, const select_pair& target_range);
// The index of a style equal to the source's in the target, added when there is none; its
// font is found or added by name.
int64_t PgEngineMapStyle(rozav_rec* target, rozav_rec* source, int64_t reason,
                         const style_info* style);
