// The engine's default character classifier: the class bits of one character, from the
// globals' table of special characters and, for fonts with a script, from the character's
// Unicode general category.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// The default `char_info` hook: the classes of character `index` of the characters, ANDed
// with the mask. The walk supplies the style and font; `first_offset` is the document
// offset of the characters' first unit, or -1 when they are not in the document.
uint64_t PgEngineClassifyChar(rozav_rec* rec, style_walk* walk, const uint16_t* characters,
                              int64_t first_offset, int64_t unused, int64_t count, int64_t index,
                              uint64_t mask);

// The class value of the character's general category: 0x0900 and 0x0800 for combining
// marks, 0x4001 for capitals, 0 for punctuation and mathematical symbols, 0x0001 else.
uint64_t PgEngineCharCategoryClass(const uint16_t* characters, int64_t count, int64_t index);

// 1 when offset + 1 starts the next style run and that run's font has another script code.
int64_t PgEngineIsScriptBoundary(const style_walk* walk, int64_t offset);
