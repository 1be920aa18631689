/*
 * Checks what happens to a text while it is read from a stream: legacy characters are converted if
 * another platform wrote them, and missing fonts get a substitute. The helpers write a text to
 * bytes, alter the platform code in them if need be, and read them back into a new text. The read
 * state and the font mapping are singletons shared by all tests, so a test that installs a mapping
 * resets it at its end; an installed mapping would otherwise answer in later tests.
 */
#include "enginetext/bridge/QSRozavReadHooks.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSRozavWrapper.h"
#include "support/enginetext/RozavTestText.h"
#include "text/formats/QSFontMappingMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using qs::test::InsertRaw;

namespace {

// The stream form of a text, and the same with the platform code of another platform.
std::string Written(QSRozavWrapper& text) {
    QSMemObject memory(64, 64);
    QSOStream output(&memory);
    output.WriteObject(static_cast<const QSStreamObject&>(text));
    return std::string(memory.GetData(), size_t(memory.GetLength()));
}

std::string Foreign(std::string bytes) {
    // The literal is split because the hex escape would otherwise take the digits after it as its
    // own. The new code has the same nine bytes as the old, so nothing behind it in the stream
    // moves.
    const size_t code = bytes.find(std::string("\x02"
                                               "10000001",
                                               9));
    EXPECT_NE(code, std::string::npos);
    bytes.replace(code, 9,
                  std::string("\x02"
                              "10000100",
                              9));
    return bytes;
}

std::u16string ReadBack(const std::string& bytes, int16_t* encoding) {
    QSMemObject memory(64, 64);
    memory.Write(bytes.data(), int(bytes.size()));
    // Reading has to start at the first byte, not where the writing stopped.
    memory.SetPosition(0);
    QSIStream input(&memory);
    QSRozavWrapper text;
    input.ReadObject(static_cast<QSStreamObject&>(text));
    *encoding = input.GetTextEncoding();
    std::u16string units;
    for (int i = 0; i < text.GetTextLength(); ++i)
        units += char16_t(text.GetCharacterAt(i));
    return units;
}

// The stream and its memory end with this call while the text lives on, so the text must not lean
// on either.
std::unique_ptr<QSRozavWrapper> Read(const std::string& bytes) {
    QSMemObject memory(64, 64);
    memory.Write(bytes.data(), int(bytes.size()));
    memory.SetPosition(0);
    QSIStream input(&memory);
    auto text = std::make_unique<QSRozavWrapper>();
    input.ReadObject(static_cast<QSStreamObject&>(*text));
    return text;
}

// Answers with the same name whatever font is asked for, so a test knows which substitute to
// expect.
class FixedMapping : public QSFontMappingMgr {
public:
    explicit FixedMapping(std::string name) : mName(std::move(name)) {}
    std::string GetMappedFontName(const std::string&) override { return mName; }

private:
    std::string mName;
};

// Builds a font whose name is length-prefixed: 12 in unit 0, the letters from unit 1. The rest is
// zero, so an alt_name length of 0 later means that no substitute was set.
font_record MissingFont(uint16_t flags) {
    font_record font{};
    const std::u16string name = u"No Such Face";
    font.name[0] = uint16_t(name.size());
    std::copy(name.begin(), name.end(), font.name + 1);
    font.font_words[0] = flags;
    return font;
}

// Returns a copy, which stays valid after the locks on the font table and the record are released.
font_record FirstFont(QSRozavWrapper& text) {
    PgEngineRecordLock rec(text.GetRozavRef());
    PgEngineLocked<font_record> fonts(rec->font_table);
    return fonts[0];
}

// Writes straight into the record's font table, so the font goes in as given and meets the read
// hooks only when the text is written and read again.
void SetFirstFont(QSRozavWrapper& text, const font_record& font) {
    PgEngineRecordLock rec(text.GetRozavRef());
    PgEngineLocked<font_record> fonts(rec->font_table);
    fonts[0] = font;
}

// A name field of a font record in its length-prefixed form.
std::u16string NameOf(const uint16_t* field) {
    return std::u16string(reinterpret_cast<const char16_t*>(field + 1), field[0]);
}

} // namespace

TEST(QSRozavReadHooks, ForeignTextBecomesMacTextAndTheNextDocumentStartsAgain) {
    QSRozavWrapper text;
    // One unit for each path: plain letters, two high units that the conversion maps, one it has
    // no counterpart for, and one above the byte range.
    InsertRaw(text.GetRozavRef(), 0, std::u16string(u"A\u0096\u0080\u00E9\u0100z"));
    const std::string mac = Written(text);
    const uint16_t substitute = QKRozavDependancyMgr::Globals().special_chars.substitute.units[0];

    int16_t encoding = 0;
    const std::u16string converted = ReadBack(Foreign(mac), &encoding);
    // 0x96 becomes 0xD1, 0xE9 becomes 0x8E and 0x80 becomes the substitute character. The letters
    // and 0x100 are left alone.
    EXPECT_EQ(converted, (std::u16string{u'A', 0xD1, char16_t(substitute), 0x8E, 0x100, u'z'}));
    EXPECT_FALSE(QSAbstractSingleton<QSRozavReadState>::The().mLegacyTextIsMacRoman);
    EXPECT_EQ(encoding, QSIStream::kWindows1252);

    // A document of this platform after it is read as it is, in Mac OS Roman.
    EXPECT_EQ(ReadBack(mac, &encoding), u"A\u0096\u0080\u00E9\u0100z");
    // The foreign document left this false, so the reading itself must set it again; otherwise
    // this text would be converted too.
    EXPECT_TRUE(QSAbstractSingleton<QSRozavReadState>::The().mLegacyTextIsMacRoman);
    EXPECT_EQ(encoding, QSIStream::kMacRoman);
}

TEST(QSRozavReadHooks, AMissingFontGetsItsSubstituteCutBeforeASurrogatePair) {
    // 30 letters, then a character of two units that would straddle the 31-unit limit.
    const std::string longName = std::string(30, 'M') + "\xF0\x9F\x8E\xAC" + "tail";
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
    QSAbstractSingleton<QSFontMappingMgr>::Install(std::make_unique<FixedMapping>(longName));

    font_record font = MissingFont(0);
    // Not zero beforehand, so that the reset to 0 below shows.
    font.font_words[1] = 3;
    SubstituteMissingFont(nullptr, &font);
    EXPECT_EQ(font.font_words[1], 0);
    // The pair would fill units 31 and 32. Keeping just its first half would leave a broken
    // character, so the name ends at 30 and unit 31 stays 0.
    EXPECT_EQ(font.alt_name[0], 30);
    EXPECT_EQ(font.alt_name[30], u'M');
    EXPECT_EQ(font.alt_name[31], 0);
    // 0x20 marks the font as substituted, and platform[0] records the platform it was done on.
    // Later readings go by both.
    EXPECT_TRUE(font.font_words[0] & 0x20);
    EXPECT_EQ(font.platform[0], 0x10000001u);

    // Marked, it is left alone the second time; a name given explicitly is never replaced.
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
    QSAbstractSingleton<QSFontMappingMgr>::Install(std::make_unique<FixedMapping>("Other"));
    SubstituteMissingFont(nullptr, &font);
    // The mapping now answers "Other", so a second substitution would show as a length of 5.
    EXPECT_EQ(font.alt_name[0], 30);
    font_record given = MissingFont(0x0004);
    SubstituteMissingFont(nullptr, &given);
    EXPECT_EQ(given.alt_name[0], 0);

    // A record that no text owns gets no substitution.
    font_record unowned = MissingFont(0);
    mem_reference record = PgEngineNewDefaultRecord(&QKRozavDependancyMgr::Globals());
    {
        // The inner block releases this lock before the record is disposed below.
        PgEngineRecordLock rec(record);
        int64_t phase = 2;
        // The record comes straight from the engine with no QSRozavWrapper around it, so the hook
        // finds no owner and leaves the font as it is, even though the installed mapping could
        // name one.
        ReadFixupHook(rec.Get(), 24, nullptr, &phase, 0, reinterpret_cast<int64_t*>(&unowned));
    }
    EXPECT_EQ(unowned.alt_name[0], 0);
    PgEngineDisposeRecord(record);
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
}

TEST(QSRozavReadHooks, AMissingFontKeepsItsSubstituteThroughEverySaveAndReopen) {
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
    QSAbstractSingleton<QSFontMappingMgr>::Install(std::make_unique<FixedMapping>("Stand In"));
    QSRozavWrapper text;
    InsertRaw(text.GetRozavRef(), 0, u"Scene one.");
    SetFirstFont(text, MissingFont(0));

    // The first reading substitutes the font; what it saves reads and saves again unchanged,
    // still with the substitute in use.
    const std::unique_ptr<QSRozavWrapper> opened = Read(Written(text));
    const std::string saved = Written(*opened);
    const std::unique_ptr<QSRozavWrapper> reopened = Read(saved);
    // Equal bytes show that the second reading neither chose again nor lost anything the first had
    // stored.
    EXPECT_EQ(Written(*reopened), saved);
    const font_record font = FirstFont(*reopened);
    EXPECT_TRUE(font.font_words[0] & 0x20);
    EXPECT_EQ(NameOf(font.alt_name), u"Stand In");
    // The substitute goes into alt_name alone; the name the text asked for is kept beside it.
    EXPECT_EQ(NameOf(font.name), u"No Such Face");
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
}

TEST(QSRozavReadHooks, ASubstituteChosenOnAnotherPlatformIsChosenAgainAndOneChosenHereStays) {
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
    QSAbstractSingleton<QSFontMappingMgr>::Install(std::make_unique<FixedMapping>("Stand In"));
    const std::u16string earlier = u"Earlier Choice";
    // The two cases differ only in the platform stored with the font: this platform's code keeps
    // "Earlier Choice", the other's has the mapping asked again.
    const struct {
        int64_t platform;
        std::u16string substitute;
    } cases[] = {{0x10000001, earlier}, {0x10000100, u"Stand In"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // Already marked with 0x20, as a font that an earlier reading substituted.
        font_record substituted = MissingFont(0x20);
        substituted.alt_name[0] = uint16_t(earlier.size());
        std::copy(earlier.begin(), earlier.end(), substituted.alt_name + 1);
        substituted.platform[0] = c.platform;
        QSRozavWrapper text;
        InsertRaw(text.GetRozavRef(), 0, u"Scene one.");
        SetFirstFont(text, substituted);

        // The text that is read is a temporary and is gone after this statement, which is fine
        // because FirstFont returns a copy.
        const font_record font = FirstFont(*Read(Written(text)));
        EXPECT_TRUE(font.font_words[0] & 0x20);
        EXPECT_EQ(NameOf(font.alt_name), c.substitute);
    }
    QSAbstractSingleton<QSFontMappingMgr>::Reset();
}
