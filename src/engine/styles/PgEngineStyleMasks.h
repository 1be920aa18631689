// Comparing, copying and matching formatting records under masks: records of the same
// type whose words are all ones where a field is selected.
#pragma once

#include "engine/record/PgEngineStyles.h"

#include <cstdint>

constexpr int64_t kPgMaskStyle = 0;
constexpr int64_t kPgMaskParagraph = 1;
constexpr int64_t kPgMaskFont = 2;

// Builds a mask from two records of one kind (a negative kind: a raw record of -kind ÷ 8
// 64-bit words). Clear mode clears the mask's words where a and b differ; set mode sets
// them to all ones where they are equal.
void PgEngineCompareUnderMask(const void* a, const void* b, void* mask, int64_t kind,
                              bool set_mode);
// Copies the selected 16-bit words; true when any of them changed.
bool PgEngineCopyUnderMask(void* destination, const void* source, const void* mask, int64_t length);
// True when every selected word, and-ed with the and-mask, equals the pattern's; without
// a pattern, true as soon as a selected word is not zero.
bool PgEngineMatchUnderMask(const void* record, const void* pattern, const void* mask,
                            const void* and_mask, int64_t length);
