// What the packed reader and writer of the engine share between their files.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineStyles.h"

#include <cstdint>

// The standard keys of the packed format.
constexpr int64_t kPgKeySignature = -1;
constexpr int64_t kPgKeyEnd = -2;
constexpr int64_t kPgKeySettings = 0;
constexpr int64_t kPgKeyBlocks = 1;
constexpr int64_t kPgKeyText = 2;
constexpr int64_t kPgKeyStyleRuns = 4;
constexpr int64_t kPgKeyParRuns = 5;
constexpr int64_t kPgKeyStyles = 6;
constexpr int64_t kPgKeyPars = 7;
constexpr int64_t kPgKeyFonts = 8;
constexpr int64_t kPgKeyVisibleArea = 9;
constexpr int64_t kPgKeyPageArea = 10;
constexpr int64_t kPgKeyExclusionArea = 11;
constexpr int64_t kPgKeySelection = 12;
constexpr int64_t kPgKeyCopiedRanges = 14;
constexpr int64_t kPgKeyPageSettings = 15;
constexpr int64_t kPgKeyPageValues = 16;
constexpr int64_t kPgKeyValueList = 17;
constexpr int64_t kPgKeySubRecord = 18;
constexpr int64_t kPgKeyGlobals = 19;
constexpr int64_t kPgKeyEmbeds = 20;
constexpr int64_t kPgKeyFilter = 22;
constexpr int64_t kPgKeyNamedStyles = 23;
constexpr int64_t kPgKeyFixup = 24;
constexpr int64_t kPgKeyAnchors = 26;
constexpr int64_t kPgKeyLinkSources = 296;
constexpr int64_t kPgKeyLinkTargets = 297;

// `state_flags` of packed data whose text is 16-bit units.
constexpr uint64_t kPgStateUnicodeText = 0x4000;
constexpr uint64_t kPgStateWideText = 0x800000;
// `attributes` that a read sets, and the style class bit of an object re-attached by it.
constexpr uint64_t kPgAttrReading = 0x20000000;
constexpr uint64_t kPgClassReattached = 0x200000;

// Conditions a read passes to the key-22 filter: a key without handler, differing globals.
constexpr int64_t kPgFilterNoHandler = 768;
constexpr int64_t kPgFilterGlobals = 1027;

// Packed data read while packed data is read: a document, then up to four levels of objects
// whose data holds texts of their own. Deeper data is refused.
constexpr int64_t kPgMaxPackedNesting = 5;

// Tables are indexed by 16-bit run entries.
constexpr int64_t kPgMaxTableRecords = 0x7FFF;

// The identifier under which packed data names the object of the style at index: one more
// than the index of the first style that holds the same object; 0 for no object.
int64_t PgEngineEmbedIdentifier(const style_info* styles, int64_t index);
