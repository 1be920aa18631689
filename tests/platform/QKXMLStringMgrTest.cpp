/*
 * Looks texts up by key in folders of tables. Some tests build a QKXMLStringMgr directly on a
 * folder; the others go through the installed manager, which QSStringResource and
 * QSString::FromXMLStringKey reach without naming it. ScopedKeyTables swaps that installed manager
 * for the length of a scope, and the last test leaves it out in order to read the tables of
 * start-up.
 */
#include "platform/QKXMLStringMgr.h"

#include "core/strings/QSString.h"
#include "core/strings/QSStringResource.h"
#include "platform/QKStringResourceFactory.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {
QSDirectory KeyTables() {
    return QSDirectory(QSFileSpec(std::filesystem::path(QS_TEST_DATA_DIR) / "key-tables"));
}

// Installs the manager of the test tables for a scope; the one that start-up installed comes back
// afterwards.
class ScopedKeyTables : public ScopedFake<QSXMLStringMgr, QKXMLStringMgr> {
public:
    ScopedKeyTables() : ScopedFake(KeyTables()) {}
};
} // namespace

TEST(QKXMLStringMgrTest, TheFirstNonEmptyTextOfAKeyWins) {
    const QKXMLStringMgr manager(KeyTables());
    // An empty text does not count as found, so kEmptyFirst goes on to the second table. When a
    // key is repeated in one file, its first line wins. kEscaped comes back with a real newline, a
    // real tab and a single backslash. The last four keys answer an empty text instead of failing.
    const struct {
        const char* key;
        std::string text;
    } cases[] = {
        {"kShared", "from the first table"},
        {"kEmptyFirst", "from the second table"},
        {"kSecondOnly", "only here"},
        {"kTwice", "first of the file"},
        {"kEscaped", "line\none\ttab\\slash"},
        {"kNotATable", ""},
        {"no tab on this line", ""},
        {"// The first table in name order.", ""},
        {"missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(manager.GetString(c.key), c.text);
    }
}

TEST(QKXMLStringMgrTest, LongTextsAreCutAtACharacterBoundary) {
    const QKXMLStringMgr manager(KeyTables());
    // The accented letter takes two bytes in UTF-8, so 127 of them fill 254 bytes. A 128th would
    // end at byte 256, past the 255 that kExact shows to be allowed.
    std::string accents;
    for (int i = 0; i < 127; ++i)
        accents += "é";
    EXPECT_EQ(manager.GetString("kLong"), accents); // 254 bytes, not half a character more
    EXPECT_EQ(manager.GetString("kExact"), std::string(255, 'b'));
}

TEST(QKXMLStringMgrTest, AFolderWithoutTablesAnswersEmptyTexts) {
    // Neither a folder without tables nor a path that does not exist may throw.
    QSTemporaryFolder empty;
    EXPECT_EQ(QKXMLStringMgr(empty.Directory()).GetString("kShared"), "");
    EXPECT_EQ(QKXMLStringMgr(empty.Directory().GetSubdirectory("missing")).GetString("kShared"),
              "");
}

TEST(QKStringResourceTest, NumbersAreLookedUpAsTheirDecimalText) {
    const ScopedKeyTables tables;
    EXPECT_EQ(QSStringResource(1234).GetString(), "number 1234");
    // With a 32-bit unsigned the cast wraps -5 to 4294967291, and such an id must still find its
    // text.
    EXPECT_EQ(QSStringResource(static_cast<unsigned>(-5)).GetString(), "number minus five");
    EXPECT_EQ(QSStringResource(4321).GetString(), "");
    EXPECT_EQ(QSString::FromXMLStringKey("kSecondOnly"), QSString("only here"));
}

TEST(QKStringResourceTest, TheShippedTablesHoldTheTextsTheProgramAsksFor) {
    // Only emptiness is checked, so the wording of a shipped text can change without touching this
    // test, but removing its key cannot.
    for (const unsigned id : {227u, 237u, 65028u, 61603u, 65022u, 65023u, 65026u, 65031u, 65032u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(QSStringResource(id).GetString().empty());
    }
    for (const char* key : {"kNoneStr",
                            "kNoneText",
                            "kHasOccurredWhileSaving",
                            "kUnknownSaveErrorOccurred",
                            "kErrorOfType",
                            "kClearMenuTitle",
                            "kNoBackupFolder",
                            "kBackupNotAvailable",
                            "kAgree",
                            "kDontAgree",
                            "kAgreeWithAgreement",
                            "kClickAgree",
                            "kPlayingString",
                            "kPausedString",
                            "kStoppedString",
                            "kInvalidToField",
                            "kInvalidFromField",
                            "kShowToolbar",
                            "kHideToolbar",
                            "kCouldNotLaunchSystemProfiler",
                            "kWrongVersionOfCarbon",
                            "kBadOSVersion"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(QSString::FromXMLStringKey(key).IsEmpty());
    }
}
