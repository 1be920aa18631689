// Packed engine data as the engine texts store it, read into a new record of the program's engine
// with its object reader and read hooks installed. What a read took writes bytes that read and
// write themselves again unchanged.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/base/QSException.h"
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineLinks.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/embed/PgEnginePicture.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineEmbedPacking.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "support/engine/packed/EightBitPackedData.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kTarget = "PackedData";

// A record of the program's engine, disposed however the scope ends.
class Record {
public:
    // Made from the program's own globals, which therefore have to be set up by
    // QSFuzzEnvironment::Ensure before the first Record exists.
    Record() : mRef(PgEngineNewDefaultRecord(&QKRozavDependancyMgr::Globals())) {}
    ~Record() { PgEngineDisposeRecord(mRef); }
    // A copy would hold the same reference, and both destructors would dispose it.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    mem_reference Ref() const { return mRef; }

private:
    mem_reference mRef;
};

// The bytes in a reference of the engine's, disposed with the scope.
class Bytes {
public:
    // Allocates elements of one byte, so the element count that Get() reads back is the length in
    // bytes. The lock ends with the constructor, leaving the memory unlocked for the engine calls
    // that take Ref().
    explicit Bytes(const std::string& bytes)
        : mRef(PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals, 1,
                                   int64_t(bytes.size()), 0, false)) {
        PgEngineLocked<char> data(mRef);
        std::copy(bytes.begin(), bytes.end(), data.Get());
    }
    // Starts with no bytes; Write hands such a buffer to the engine to be filled.
    Bytes() : Bytes(std::string()) {}
    ~Bytes() { PgEngineDisposeMemory(mRef); }
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    mem_reference Ref() const { return mRef; }
    std::string Get() const {
        // The lock has to last until the string is built, because the string is copied straight
        // from the locked memory.
        PgEngineLocked<char> data(mRef);
        return std::string(data.Get(), size_t(data.Count()));
    }

private:
    mem_reference mRef;
};

// Writes the record in three steps that share one position, so each step carries on where the last
// one stopped: the data, then the embeds, then the single key -2. After an error the remaining
// steps are skipped and the first error is the one kept.
std::string Write(mem_reference record) {
    Bytes out;
    int64_t position = 0;
    int64_t error = PgEngineSaveData(record, nullptr, &position, out.Ref(), 0);
    if (error == 0)
        error = PgEngineWriteEmbeds(record, nullptr, &position, out.Ref());
    if (error == 0)
        error = PgEngineSaveSingleKey(record, -2, nullptr, &position, out.Ref());
    // A failure here counts as a finding rather than refused input, since the record came from a
    // successful read or was built by a seed.
    QSFuzzRequire(error == 0, kTarget, "a record that was read could not be written");
    return out.Get();
}

// One pass of the round trip: bytes into a new record, and that record back into bytes. Source is
// declared before the record, so the record is disposed first.
std::string ReadAndWrite(const std::string& input) {
    const Bytes source(input);
    const Record record;
    int64_t position = 0;
    // Any error code becomes a QSException, which marks the input as refused and not as a failure
    // of the target.
    if (PgEngineReadPackedData(record.Ref(), &position, nullptr, 0, nullptr, source.Ref()) != 0)
        throw QSException("Corrupted file", 0);
    return Write(record.Ref());
}

void Insert(mem_reference record, const std::u16string& text) {
    PgEngineRecordLock rec(record);
    // Inserting at text_size appends, so repeated calls add text in order. Lengths and offsets
    // count UTF-16 units: a character outside the basic plane takes two. The blocks are normalised
    // under the same lock, before anyone else sees the record.
    PgEngineInsertInBlock(rec.Get(), reinterpret_cast<const uint16_t*>(text.data()),
                          int64_t(text.size()), rec->text_size, nullptr, 2);
    PgEngineNormaliseBlocks(rec.Get());
}

std::string SeedOfText(const std::u16string& text, bool bold) {
    const Record record;
    Insert(record.Ref(), text);
    if (bold) {
        style_info style{};
        style.styles[kPgStyleBold] = 1;
        style_info mask;
        // The mask picks which style members change. It is cleared first and then set to -1 for
        // bold alone, so the zeros in the style do not overwrite anything else.
        PgEngineFillStyle(&mask, 0);
        mask.styles[kPgStyleBold] = -1;
        // Starts at 1, so the first character stays plain and the text has more than one style
        // run. For the 12006-unit script the range is 1 to 6003.
        const select_pair range{1, int64_t(text.size() / 2)};
        PgEngineSetStyleInfo(record.Ref(), &range, &style, &mask, 0);
    }
    return Write(record.Ref());
}

// Text and a font name of a writer that kept one byte a character.
std::string SeedOfEightBitText() {
    const Record record;
    Insert(record.Ref(), u"Caf\u00E9 \u2020");
    // Both forms of the text are six characters long, so the offsets stored in the record still
    // fit after the swap. The name is a length byte 5 and five characters, six bytes in all. Its
    // literal is split after \x05 because the C that follows would be read as another hex digit.
    return qs::test::EightBitPackedData(record.Ref(), Write(record.Ref()), "Caf\x8E \xA0",
                                        std::string("\x05" "Cr\x8E" "ne", 6));
}

std::string SeedOfObjects() {
    const Record record;
    Insert(record.Ref(), u"JOHN\rHello.\rMARY\rHi.\r");
    const char data[] = "column data";
    mem_reference object =
        PgEngineNewEmbedRef(QKRozavDependancyMgr::Globals().mem_globals, kPgEmbedUserData, data,
                            sizeof data, kPgEmbedCopyData, 0, 3, true);
    // Inserts one object twice, before MARY at 12 and before JOHN at 0. Going from the back keeps
    // offset 12 right, as an insertion at 0 would move the text behind it.
    for (int64_t at : {12, 0})
        PgEngineInsertEmbed(record.Ref(), object, at, 0, nullptr, at + 1, 0);
    return Write(record.Ref());
}

// A pixel map with its colour table, a polygon and a drawing list, one object each.
std::string SeedOfPictures() {
    const Record record;
    Insert(record.Ref(), u"A picture, an outline and a drawing.\r");
    mem_globals* memory = QKRozavDependancyMgr::Globals().mem_globals;
    mem_reference map = PgEngineAllocMemory(memory, 1, 0, 0, false);
    const rectangle bounds{0, 0, 3, 5};
    PgEngineNewPixelMap(nullptr, &bounds, 8, PgEngineMemoryFromBytes(memory, "rgb", 1, 3), 0, 7,
                        map);
    // An eight-byte header whose last number, 2, matches the two points that follow. At 16 bytes
    // each they fill the remaining 32 bytes.
    const int16_t outline[4] = {10, 10, 0, 2};
    const co_ordinate points[2] = {{0, 0}, {10, 10}};
    mem_reference polygon = PgEngineAllocMemory(memory, 1, 8 + 32, 0, false);
    {
        PgEngineLocked<uint8_t> bytes(polygon);
        std::memcpy(bytes.Get(), outline, sizeof outline);
        std::memcpy(bytes.Get() + 8, points, sizeof points);
    }
    const int16_t list_header[4] = {20, 20, 0, 2};
    // The last member of each entry is its length in bytes: 56 for the frame, which is the bare
    // entry, and 64 for the pen, which has an eight-byte value behind it. The entries therefore
    // start at 8 and 64, the pen's value at 120, and the list ends at 128. These numbers have to
    // change together.
    const pg_draw_entry frame{kPgDrawRect, kPgDrawOutlined, 0, 0, {1, 1, 19, 19}, 56};
    const pg_draw_entry pen{kPgDrawPen, 0, 0, 0, {2, 0, 2, 0}, 64};
    const int64_t pen_value = 2;
    mem_reference list = PgEngineAllocMemory(memory, 1, 8 + 56 + 64, 0, true);
    {
        PgEngineLocked<uint8_t> bytes(list);
        std::memcpy(bytes.Get(), list_header, sizeof list_header);
        std::memcpy(bytes.Get() + 8, &frame, sizeof frame);
        std::memcpy(bytes.Get() + 64, &pen, sizeof pen);
        std::memcpy(bytes.Get() + 120, &pen_value, sizeof pen_value);
    }
    // The objects go in at 2, 14 and 26, all inside the 37-character text.
    int64_t at = 2;
    for (auto [type, data] : {std::pair{kPgEmbedPixelMap, map}, std::pair{kPgEmbedPolygon, polygon},
                              std::pair{kPgEmbedDrawingList, list}}) {
        mem_reference object = PgEngineNewEmbedRef(memory, type, data, 0, 0, 0, type, false);
        PgEngineInsertEmbed(record.Ref(), object, at, 0, nullptr, type, 0);
        at += 12;
    }
    PgEngineDisposeAttachedData(map);
    return Write(record.Ref());
}

// Text with a run of the scale that pictures' styles carry, which travels after the styles.
std::string SeedOfScaledStyles() {
    const Record record;
    Insert(record.Ref(), u"Before the picture, and after it.\r");
    style_info style{};
    style.scale = 100;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    mask.scale = -1;
    // Covers "the picture", leaving unscaled text on both sides so that the run has a start and an
    // end.
    const select_pair range{7, 18};
    PgEngineSetStyleInfo(record.Ref(), &range, &style, &mask, 0);
    return Write(record.Ref());
}

// Source links with a long name kept apart and a short one in the record, and a target link.
std::string SeedOfLinks() {
    const Record record;
    Insert(record.Ref(), u"See https://example.com/a/very/long/path and the notes.\r");
    // Starts at 37 characters and grows by four until it reaches 90 or more: 14 rounds give 93.
    std::u16string address = u"https://example.com/a/very/long/path?";
    while (address.size() < 90)
        address += u"q=1&";
    const select_pair first{4, 36};
    PgEngineAddSourceLink(record.Ref(), &first, reinterpret_cast<const uint16_t*>(address.c_str()),
                          nullptr, nullptr, 0, 0, 0, false);
    const std::u16string notes = u"#notes";
    const select_pair second{45, 50};
    PgEngineAddSourceLink(record.Ref(), &second, reinterpret_cast<const uint16_t*>(notes.c_str()),
                          nullptr, nullptr, 0, 0, 0, false);
    // Position 46 lies in the second link's range, 45 to 50, so the short link is the one marked
    // as clicked.
    PgEngineSetLinkState(record.Ref(), false, 46, kPgLinkClickedState, false);
    link_record target{};
    // The temporary lock ends with this statement, so the record is no longer locked here when the
    // link is inserted.
    mem_reference targets = PgEngineRecordLock(record.Ref())->link_targets;
    const std::u16string anchor(70, u'n');
    PgEngineInsertLink(record.Ref(), targets, &second, &target,
                       reinterpret_cast<const uint16_t*>(anchor.c_str()), nullptr, false);
    return Write(record.Ref());
}

} // namespace

int QSFuzzPackedData(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, ReadAndWrite);
}

std::vector<QSFuzzSeed> QSFuzzPackedDataSeeds() {
    QSFuzzEnvironment::Ensure();
    std::u16string script;
    // Each round adds 46 units, the emoji counting as two, so the loop stops after 261 rounds at
    // 12006.
    while (script.size() < 12000)
        script += u"INT. KITCHEN - NIGHT\rShe pours the coffee. \U0001F3AC\r";
    return {
        {"empty", SeedOfText(u"", false)},
        {"one-paragraph", SeedOfText(u"FADE IN:", false)},
        {"styled-blocks", SeedOfText(script, true)},
        {"shared-object", SeedOfObjects()},
        {"long-link-names", SeedOfLinks()},
        {"pictures", SeedOfPictures()},
        {"scaled-styles", SeedOfScaledStyles()},
        {"eight-bit-text", SeedOfEightBitText()},
    };
}
