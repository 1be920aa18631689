// The report settings load themselves when made and store themselves when they go, in stream
// forms that stored records depend on byte for byte.
#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSSceneReportPrefs.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "reports/prefs/QSStatisticsReportPrefs.h"
#include "reports/prefs/QSTagsReportPrefs.h"

#include "core/prefs/QSPrefsDataStore.h"
#include "core/strings/QSStringResourceMgr.h"
#include "reports/prefs/QSReportStrings.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

// Spells out, byte by byte, the records that the report settings write, and checks them against a
// fake store. The helpers build the expected bytes: integers are four bytes, highest first, and
// strings, frames and flags build on that. A settings object reads its record in its constructor
// and writes it in its destructor, so the tests use inner blocks to force a write before the next
// read. Some tests plant short or damaged records and check which fields survive.
std::string I32(int32_t value) {
    std::string bytes(4, '\0');
    // The first byte is the value shifted right by 24, the last by 0, so 4000, which is 0x0FA0,
    // gives 00 00 0F A0. The shift is done unsigned so that negative values give their two's
    // complement bytes.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<uint32_t>(value) >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

// A flag takes two bytes, a zero and then 0 or 1. The braces make a string of two characters, so
// the leading zero byte is kept.
std::string Bool(bool value) {
    return std::string{'\0', static_cast<char>(value ? 1 : 0)};
}

// The length counts bytes and there is no terminator, so an empty string is four zero bytes.
std::string Str(const std::string& text) {
    return I32(static_cast<int32_t>(text.size())) + text;
}

// A frame is a length followed by that many bytes, and frames can be nested. The length does not
// count its own four bytes.
std::string Framed(const std::string& payload) {
    return I32(static_cast<int32_t>(payload.size())) + payload;
}

// The elements' part of a record holds the font name and nothing more. For "Third" the string
// takes 4 + 5 = 9 bytes, and the frame around it makes 13.
std::string Elements(const std::string& font = "Courier Quillstone") {
    return Framed(Str(font));
}

std::string Text(const QSStringResourceID& id) {
    return QSStringResourceMgr::GetString(id);
}

class QSReportPrefsTest : public ::testing::Test {
protected:
    // Some default sort orders are texts from the string tables, so the tables must be there
    // before a settings object is made.
    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
};

TEST_F(QSReportPrefsTest, EachClassStoresItsDefaultsInItsOwnFormUnderItsKey) {
    struct Case {
        const char* key;
        // Makes an object and lets it go at once. Its destructor writes the defaults, as the store
        // starts without a record to load.
        std::function<void()> makeAndDrop;
        std::string payload;
    } cases[] = {
        {"ChrT", [] { QSCharacterReportPrefs prefs; },
         Elements() + Bool(true) + Bool(true) + Bool(true) + Str("")},
        {"StrT", [] { QSStatisticsReportPrefs prefs; },
         Bool(true) + Bool(true) + Bool(false) + Elements()},
        {"SprT", [] { QSScriptReportPrefs prefs; },
         Elements() + I32(0) + Framed(I32(0)) + Bool(true)},
        {"SnrT", [] { QSScriptNoteReportPrefs prefs; },
         Elements() + Framed(I32(0)) + Elements() + Framed(I32(0)) + Elements() +
             Str("Script Order")},
        {"LorT", [] { QSLocationReportPrefs prefs; },
         Elements() + Str(Text(QSReportStrings::LocationSortChoice(2)))},
        {"ScrT", [] { QSSceneReportPrefs prefs; },
         Elements() + Str(Text(QSReportStrings::kSceneSortDefault)) + Bool(false)},
        {"CarT", [] { QSCastReportPrefs prefs; },
         Elements() + Str(Text(QSReportStrings::kCastSortDefault)) + Bool(true) + Bool(true) +
             Bool(true) + Bool(true)},
        {"TarT", [] { QSTagsReportPrefs prefs; }, I32(1) + Bool(false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.makeAndDrop();
        // Compared as hex so that a failure shows the bytes. For the tags report the payload is 4
        // + 2 = 6 bytes, so the record reads 00 00 00 06, 00 00 00 01, 00 00.
        EXPECT_EQ(QSHex(mStore.mRecords[c.key]), QSHex(Framed(c.payload)));
    }
    // Also notices a record written under a key that is not in the table.
    EXPECT_EQ(mStore.mRecords.size(), std::size(cases));
}

TEST_F(QSReportPrefsTest, ChangedFieldsComeBackInTheNextObject) {
    {
        QSScriptNoteReportPrefs prefs;
        prefs.SetNoteTypes({"None", "Research"});
        prefs.SetFields({"Title", "Body"});
        prefs.SetSortBy("Page");
        prefs.SetFontName("Helvetica");
    }
    const std::string stored = mStore.mRecords["SnrT"];
    {
        QSScriptNoteReportPrefs prefs;
        EXPECT_EQ(prefs.GetNoteTypes(), (std::vector<std::string>{"None", "Research"}));
        EXPECT_EQ(prefs.GetFields(), (std::vector<std::string>{"Title", "Body"}));
        EXPECT_EQ(prefs.GetSortBy(), "Page");
        EXPECT_EQ(prefs.GetFontName(), "Helvetica");
    }
    // The second object was read but not changed, so writing it again must give the same bytes.
    EXPECT_EQ(mStore.mRecords["SnrT"], stored);

    {
        QSCharacterReportPrefs prefs;
        prefs.SetCharacterName("MARY");
        prefs.SetIncludeDialogue(false);
    }
    QSCharacterReportPrefs prefs;
    EXPECT_EQ(prefs.GetCharacterName(), "MARY");
    // This flag was not touched, so it comes back as the default true. Together with the dialogue
    // flag it shows that the flags are not mixed up.
    EXPECT_TRUE(prefs.GetIncludeSceneHeadings());
    EXPECT_FALSE(prefs.GetIncludeDialogue());
    EXPECT_TRUE(prefs.GetIncludeArcBeats());
}

TEST_F(QSReportPrefsTest, ShortRecordsKeepTheirMissingFieldsAtTheDefaults) {
    // A tags record of the format alone.
    mStore.mRecords["TarT"] = Framed(I32(2));
    {
        QSTagsReportPrefs prefs;
        EXPECT_EQ(prefs.GetReportFormat(), 2);
        EXPECT_FALSE(prefs.GetIncludeSceneHeadings());
    }
    // The short record has been replaced by a full one: the format 2 that was read, then the
    // default for the missing flag.
    EXPECT_EQ(QSHex(mStore.mRecords["TarT"]), QSHex(Framed(I32(2) + Bool(false))));

    // A location record that ends after its elements falls back to sorting by location.
    mStore.mRecords["LorT"] = Framed(Elements("Helvetica"));
    QSLocationReportPrefs location;
    EXPECT_EQ(location.GetSortBy(), Text(QSReportStrings::LocationSortChoice(2)));
    // Without this check the comparison above would also pass if the string lookup gave an empty
    // text on both sides.
    EXPECT_FALSE(location.GetSortBy().empty());
    EXPECT_EQ(location.GetFontName(), "Helvetica");
}

TEST_F(QSReportPrefsTest, TheLastOfTheScriptNoteRecordsThreeFontNamesStays) {
    // The record has three element parts with an empty list after each of the first two. They all
    // set the one font name, so the part read last decides.
    mStore.mRecords["SnrT"] = Framed(Elements("First") + Framed(I32(0)) + Elements("Second") +
                                     Framed(I32(0)) + Elements("Third") + Str("Title"));
    QSScriptNoteReportPrefs prefs;
    EXPECT_EQ(prefs.GetFontName(), "Third");
    EXPECT_EQ(prefs.GetSortBy(), "Title");
}

TEST_F(QSReportPrefsTest, ADamagedRecordKeepsWhatWasReadAndIsStoredWholeAgain) {
    // The character name claims more bytes than there are.
    mStore.mRecords["ChrT"] = Framed(Elements("Helvetica") + Bool(false) + Bool(true) +
                                     Bool(false) + I32(4000) + "MA");
    {
        // Reading stops at the name, which claims 4000 bytes where two follow. The fields before
        // it keep what was read, and the name stays empty rather than becoming "MA".
        QSCharacterReportPrefs prefs;
        EXPECT_EQ(prefs.GetFontName(), "Helvetica");
        EXPECT_FALSE(prefs.GetIncludeSceneHeadings());
        EXPECT_FALSE(prefs.GetIncludeArcBeats());
        EXPECT_EQ(prefs.GetCharacterName(), "");
    }
    EXPECT_EQ(QSHex(mStore.mRecords["ChrT"]),
              QSHex(Framed(Elements("Helvetica") + Bool(false) + Bool(true) + Bool(false) +
                           Str(""))));

    // A record that is no framed object at all.
    mStore.mRecords["SnrT"] = "\xFF\xFF";
    // Two bytes are too few even for the four-byte length, so nothing can be read and the defaults
    // stand.
    QSScriptNoteReportPrefs notes;
    EXPECT_EQ(notes.GetSortBy(), "Script Order");
}

TEST_F(QSReportPrefsTest, TheTagsReportDoesNotKeepItsFont) {
    {
        QSTagsReportPrefs prefs;
        prefs.SetFontName("Helvetica");
        // A number other than 0 or 1 counts as true and comes back as true from the record.
        prefs.SetIncludeSceneHeadings(7);
        EXPECT_TRUE(prefs.GetIncludeSceneHeadings());
    }
    QSTagsReportPrefs prefs;
    // The tags record consists of the format and the headings flag, so a changed font is gone with
    // the object that held it.
    EXPECT_EQ(prefs.GetFontName(), "Courier Quillstone");
    EXPECT_TRUE(prefs.GetIncludeSceneHeadings());
}

TEST_F(QSReportPrefsTest, TheScriptReportKeepsItsElementTypes) {
    {
        QSScriptReportPrefs prefs;
        QSElementList elements;
        elements.GetElements().emplace_back();
        elements.GetElements().back().SetName("Scene Heading");
        prefs.SetElements(elements);
        prefs.SetReportFormat(1);
    }
    QSScriptReportPrefs prefs;
    // This has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(prefs.GetElements().GetElements().size(), 1U);
    EXPECT_EQ(prefs.GetElements().GetElements().front().GetName(), "Scene Heading");
    EXPECT_EQ(prefs.GetReportFormat(), 1);
}

} // namespace
