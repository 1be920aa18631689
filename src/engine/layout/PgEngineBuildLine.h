// The line builder: lays out the lines of text blocks that changed, flowing them through the
// page area, reusing the lines of a block that an edit left as they were, moving the lines of
// blocks whose place changed, and reporting what changed.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/layout/PgEngineLineState.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Lays out the block's lines through the record's line builder, when one is installed.
void PgEngineLayOutBlock(rozav_rec* rec, text_block* block, line_change* change, int64_t flag);

// The default `build_line_hook`: lays out the block (in the record's locked block list) and
// the blocks before it that are still pending; force measures a block whose place alone
// changed. With a report, it receives what changed.
void PgEngineBuildLine(rozav_rec* rec, text_block* block, line_change* change, int64_t force);

// Builds lines from the state's line start to the end of the block: each measured, and
// measured again where it is refused, until it is accepted.
void PgEngineBuildLines(rozav_rec* rec, line_build_state* state);
// Builds the line at the state's line start and places the one after it.
void PgEngineBuildOneLine(rozav_rec* rec, line_build_state* state);
// Ends the block's lines: the continuation flag of a block that ends inside a line, the
// empty last line after a break at the end of the text.
void PgEngineTerminateLines(rozav_rec* rec, line_build_state* state);
