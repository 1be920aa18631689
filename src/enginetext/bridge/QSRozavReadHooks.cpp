/*
 * Hooks two steps of reading an engine record. The text hook lets the engine unpack a block, then
 * maps its high characters unless the record's text code passes the byte check, and notes which
 * case held in the shared QSRozavReadState, which the wrapper's stream read consults to choose the
 * encoding of the text that follows. The fix-up hook passes fonts to the substitution, which looks
 * for the name in the font table and then in the font mappings.
 */
#include "enginetext/bridge/QSRozavReadHooks.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/record/PgEngineHandlers.h"
#include "engine/utility/PgEngineUtility.h"
#include "engine/utility/PgEngineSmallServices.h"
#include "enginetext/bridge/QSRozavWrapper.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"

#include <string>

namespace {

constexpr int64_t kTextKey = 2;
constexpr int64_t kFixupKey = 24;
constexpr uint64_t kThisPlatform = 0x10000001;
// A font with this bit keeps its name and gets no substitute.
constexpr uint16_t kFontNameGiven = 0x0004;
constexpr uint16_t kFontSubstituted = 0x0020;
// The alternate name holds at most this many units after its length unit.
constexpr size_t kAltNameUnits = 31;

// Windows-1252 codes 128 to 255 as Mac OS Roman codes; 0 where Mac OS Roman has none.
constexpr uint16_t kWindowsToMac[128] = {
    0x00, 0x00, 0xE2, 0xC4, 0x00, 0xC9, 0xA0, 0xE0, 0xF6, 0xE4, 0x00, 0xDC, 0xCE, 0x00, 0x00, 0x00,
    0x00, 0xD4, 0xD5, 0xD2, 0xD3, 0xA5, 0xD1, 0xD0, 0xF7, 0xAA, 0x00, 0xDD, 0xCF, 0xD9, 0x00, 0x00,
    0xCA, 0xC1, 0xA2, 0xA3, 0xDB, 0xB4, 0x00, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xC2, 0x1F, 0xA8, 0xF8,
    0xA1, 0xB1, 0x00, 0x00, 0xAB, 0xB5, 0xA6, 0xE1, 0xFC, 0x00, 0xBC, 0xC8, 0x00, 0x00, 0x00, 0xC0,
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,
    0x00, 0x84, 0xF1, 0xEE, 0xEF, 0xCD, 0x85, 0x00, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0x00, 0x00, 0xA7,
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,
    0x00, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0x00, 0x00, 0x00};

// The name field has two forms, told apart by a flag: units up to a zero, or a length unit
// followed by the name. The loop bound and the capped length keep either form within
// kPgFontNameUnits.
std::u16string FontName(const font_record& font) {
    if (font.font_words[0] & kPgFontNameZeroTerminated) {
        std::u16string name;
        for (int i = 0; i < kPgFontNameUnits && font.name[i]; ++i)
            name += char16_t(font.name[i]);
        return name;
    }
    const int length = font.name[0] < kPgFontNameUnits ? font.name[0] : kPgFontNameUnits - 1;
    return std::u16string(reinterpret_cast<const char16_t*>(font.name + 1), size_t(length));
}

// At most the units the field holds, never half of a surrogate pair.
std::u16string CutName(std::u16string name) {
    if (name.size() <= kAltNameUnits)
        return name;
    // A 40-unit name is cut to 31 units, or to 30 when the 31st is the first half of a pair.
    size_t length = kAltNameUnits;
    if (name[length - 1] >= 0xD800 && name[length - 1] <= 0xDBFF)
        --length;
    return name.substr(0, length);
}

} // namespace

void InstallReadHooks(engine_globals& globals) {
    PgEngineSetHandler(&globals, kTextKey, ReadTextBlockHook, nullptr, nullptr, nullptr);
    PgEngineSetHandler(&globals, kFixupKey, ReadFixupHook, nullptr, nullptr, nullptr);
}

int64_t ReadTextBlockHook(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                          int64_t position, int64_t* extra) {
    const int64_t result = PgEngineUnpackKey(rec, key, data, count, position, extra);
    QSRozavReadState& state = QSAbstractSingleton<QSRozavReadState>::The();
    // Set before the check so that the early return leaves it true; a record whose text goes on to
    // the mapping ends at false.
    state.mLegacyTextIsMacRoman = true;
    if (PgEngineIsByteValue(rec->text_code))
        return result;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i) {
            // Only the block that starts at *count is mapped; going over the others would convert
            // text from earlier calls a second time.
            if (blocks[i].begin != *count || !blocks[i].text)
                continue;
            PgEngineLocked<uint16_t> units(blocks[i].text);
            PgEngineMapHighChars(rec->globals, units.Get(), units.Count(), kWindowsToMac);
            break;
        }
    }
    state.mLegacyTextIsMacRoman = false;
    return result == 1 ? 1 : 0;
}

int64_t ReadFixupHook(rozav_rec* rec, int64_t, mem_reference, int64_t* count, int64_t,
                      int64_t* extra) {
    // Here *count names the kind of fix-up and extra points to the font record; a record with no
    // owning wrapper keeps its fonts.
    if (*count == kPgFixupFont && extra && QSRozavWrapper::GetOwner(rec))
        SubstituteMissingFont(rec, reinterpret_cast<font_record*>(extra));
    return 1;
}

void SubstituteMissingFont(rozav_rec*, font_record* font) {
    if (font->font_words[0] & kFontSubstituted)
        return;
    const std::string name = ToUtf8String(FontName(*font));
    if ((font->font_words[0] & kFontNameGiven) || QSFontTable::The().Contains(name))
        return;
    const std::string substitute =
        QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(name);
    // An empty or unchanged result offers no other font, and the record stays as it was.
    if (substitute.empty() || substitute == name)
        return;
    const std::u16string units = CutName(ToU16String(substitute));
    std::fill(std::begin(font->alt_name), std::end(font->alt_name), uint16_t(0));
    font->alt_name[0] = uint16_t(units.size());
    std::copy(units.begin(), units.end(), font->alt_name + 1);
    // The alternate name was just written with a length unit, so the flag for the zero-terminated
    // form must go.
    font->font_words[0] &= uint16_t(~kPgFontAltNameZeroTerminated);
    font->font_words[0] |= kFontSubstituted;
    // The font's value is the engine's again: it fills it in for the substitute.
    font->font_words[kPgFontValueWord] = 0;
    font->platform[0] = kThisPlatform;
    // No layout here: the read that calls this lays the whole text out once it has finished.
}
