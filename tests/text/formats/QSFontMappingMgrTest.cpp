/*
 * Tests the manager that turns a requested font name into an installed one. A lookup asks the font
 * table first, also without a known style suffix, then the substitution list, and ends in the
 * script font "Courier Quillstone". A substitution whose replacement is not installed is removed
 * during the lookup, so lookups can change the list. The list is kept in the preferences under
 * "FmaP", loaded when the application starts and saved when it stops, and the later tests cover
 * damaged, empty and unwritable stores.
 */
#include "text/formats/QSFontMappingMgr.h"

#include "core/base/QSException.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/core/ScopedFake.h"
#include "support/text/ScopedTextServices.h"
#include "support/text/StreamObjectBytes.h"
#include "text/formats/QSFontTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Lists the requested names and not their replacements, in list order, so comparisons also check
// the order.
std::vector<std::string> FontNames(const QSFontMappingMgr& manager) {
    std::vector<std::string> names;
    for (const QSFontMapObject& item : manager.GetSubstitutions())
        names.push_back(item.GetFontName());
    return names;
}

// The names the default list substitutes, in order. Tests compare against this to tell an
// untouched or reset list from a changed one.
const std::vector<std::string> kBuiltIn = {"Courier New", "Courier BC", "System",
                                           "Quillstone Heavy", "VTScreenplayCourier"};

// A store that reads as empty and fails on every write, used to make saving throw while the
// application stops.
class UnwritableStore : public QSPrefsDataStore {
protected:
    std::string LoadBytes(const std::string&) override { return {}; }
    void StoreBytes(const std::string&, const std::string&) override {
        throw QSDiskFullException(0);
    }
};

} // namespace

TEST(QSFontMappingMgr, InstalledNamesWithAndWithoutStyleSuffixes) {
    // "Courier Quillstone" is installed here, so the built-in substitutions that are used can be
    // resolved and none of them is dropped.
    const QSFontTable table(
        {"Arial", "Helvetica", "Courier New", "Times", "Courier Quillstone", "Gill-Sans"});
    QSFontMappingMgr manager(table);
    struct Case {
        const char* requested;
        const char* mapped;
    };
    // A suffix counts when it is known and spelled in the expected case: "Arial-BoldMT" is cut to
    // "Arial", but "Arial-bold" is not cut and falls through to the script font.
    const Case cases[] = {
        {"Arial-BoldMT", "Arial"},
        {"Helvetica-Light", "Helvetica"},
        {"Arial-Boldface", "Arial"},
        {"Times-Roman", "Courier Quillstone"}, // no suffix after the hyphen: not cut
        {"Gill-Sans-Bold", "Gill-Sans"},       // cut only at the last hyphen
        {"Gill-Sans", "Gill-Sans"},
        {"CourierNew", "Courier New"},   // the compact name finds the platform's spelling
        {"Courier New", "Courier New"},  // the table is asked before the list
        {"arial", "Courier Quillstone"}, // exact and case-sensitive
        {"Arial-bold", "Courier Quillstone"},
        {"System", "Courier Quillstone"}, // through its substitution
        {"", "Courier Quillstone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(manager.GetMappedFontName(c.requested), c.mapped);
    }
    EXPECT_EQ(FontNames(manager), kBuiltIn) << "every replacement was installed";
}

TEST(QSFontMappingMgr, SubstitutionWithAMissingReplacementIsRemoved) {
    const QSFontTable table({"Arial"});
    QSFontMappingMgr manager(table);
    // The name is not installed and neither is its replacement, so the entry is dropped and the
    // script font is returned although the table lacks that too.
    EXPECT_EQ(manager.GetMappedFontName("Courier New"), "Courier Quillstone");
    EXPECT_EQ(FontNames(manager),
              (std::vector<std::string>{"Courier BC", "System", "Quillstone Heavy",
                                        "VTScreenplayCourier"}));
    std::string name = "Courier New";
    // The name is passed by reference and rewritten on success. After a miss it must be unchanged,
    // so the caller can go on using it.
    EXPECT_FALSE(manager.FindSubstitution(name));
    EXPECT_EQ(name, "Courier New");
}

TEST(QSFontMappingMgr, EmptyTableEndsEveryLookupInTheScriptFont) {
    const QSFontTable table(std::vector<std::string>{});
    QSFontMappingMgr manager(table);
    for (const std::string& name : kBuiltIn)
        EXPECT_EQ(manager.GetMappedFontName(name), "Courier Quillstone");
    // Each lookup dropped its own entry, so five lookups empty the list. The loop runs over the
    // constant and not over the list that is shrinking.
    EXPECT_TRUE(manager.GetSubstitutions().empty());
}

TEST(QSFontMappingMgr, FindSubstitution) {
    const QSFontTable table({"Courier Quillstone", "FreeMono"});
    QSFontMappingMgr manager(table);
    std::string name = "Courier BC";
    EXPECT_TRUE(manager.FindSubstitution(name));
    EXPECT_EQ(name, "Courier Quillstone");
    name = "courier bc";
    EXPECT_FALSE(manager.FindSubstitution(name));
    // Neither the hit nor the miss, which failed on letter case, removed an entry.
    EXPECT_EQ(manager.GetSubstitutions().size(), 5u);
}

TEST(QSFontMappingMgr, ClearAndReset) {
    const QSFontTable table({"Arial"});
    QSFontMappingMgr manager(table);
    // The argument says whether the built-in entries are put back after clearing.
    manager.Clear(false);
    EXPECT_TRUE(manager.GetSubstitutions().empty());
    manager.Clear(true);
    EXPECT_EQ(FontNames(manager), kBuiltIn);
    manager.Clear(false);
    manager.ResetToDefaults();
    EXPECT_EQ(FontNames(manager), kBuiltIn);
}

TEST(QSFontMappingMgr, StoredFormInThePreferences) {
    FakePrefsDataStore store;
    const QSFontTable table({"B"});
    // Manager, list, count, then the one item framed: its two names as plain strings.
    const std::string stored = "00 00 00 16 00 00 00 12 00 00 00 01 "
                               "00 00 00 0A 00 00 00 01 41 00 00 00 01 42";
    // The lengths nest. Two one-letter strings take 10 bytes (0x0A), the item's length and the
    // count bring the list to 18 (0x12), and the list's own length brings the manager to 22
    // (0x16).
    store.mRecords["FmaP"] = QSBytesFromHex(stored);
    QSFontMappingMgr manager(table);
    manager.LoadFromPreferences();
    EXPECT_EQ(FontNames(manager), std::vector<std::string>{"A"});
    EXPECT_EQ(manager.GetMappedFontName("A"), "B");

    // Emptied first, so the bytes compared below can only come from the save.
    store.mRecords.clear();
    manager.SaveToPreferences();
    EXPECT_EQ(QSHex(store.mRecords["FmaP"]), stored);
}

TEST(QSFontMappingMgr, LoadingKeepsTheListUnlessARecordReads) {
    FakePrefsDataStore store;
    const QSFontTable table({"B"});
    QSFontMappingMgr manager(table);
    manager.LoadFromPreferences();
    EXPECT_EQ(FontNames(manager), kBuiltIn) << "nothing stored: the built-in list";

    // A count far beyond the record's bytes.
    store.mRecords["FmaP"] = QSBytesFromHex("00 00 00 0C 00 00 00 08 7F FF FF FF 00 00 00 00");
    // The record announces 0x7FFFFFFF items with four bytes left. The read has to fail without an
    // exception reaching the caller and before the current list is lost.
    manager.LoadFromPreferences();
    EXPECT_EQ(FontNames(manager), kBuiltIn) << "a damaged record changes nothing";

    // A stored list with no items: the built-in items do not come back.
    store.mRecords["FmaP"] = QSBytesFromHex("00 00 00 08 00 00 00 04 00 00 00 00");
    // A valid record with a count of 0 is different from no record: it replaces the list, so a
    // user's emptied list stays empty.
    manager.LoadFromPreferences();
    EXPECT_TRUE(manager.GetSubstitutions().empty());
}

TEST(QSFontMappingMgr, WithoutAPreferenceStoreNothingIsLoadedOrSaved) {
    const QSFontTable table({"B"});
    QSFontMappingMgr manager(table);
    // With no store installed both calls return quietly and leave the list alone.
    manager.LoadFromPreferences();
    manager.SaveToPreferences();
    EXPECT_EQ(FontNames(manager), kBuiltIn);
}

TEST(QSFontMappingMgr, TheHolderMakesOneManager) {
    QSFontMappingMgr* manager = QSAbstractSingleton<QSFontMappingMgr>::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(QSAbstractSingleton<QSFontMappingMgr>::Instance(), manager);
    EXPECT_EQ(FontNames(*manager), kBuiltIn);
}

TEST(QSFontMapObject, StreamFormIsTwoPlainStrings) {
    const QSFontMapObject item("Courier New", "FreeMono");
    // The lengths 0x0B and 0x08 are those of the 11 and 8 letters that follow. The item writes no
    // frame of its own; that comes from the list.
    EXPECT_EQ(QSHexOfObject(item), "00 00 00 0B 43 6F 75 72 69 65 72 20 4E 65 77 "
                                   "00 00 00 08 46 72 65 65 4D 6F 6E 6F");
    QSFontMapObject read;
    QSRoundTrip(item, read);
    EXPECT_EQ(read.GetFontName(), "Courier New");
    EXPECT_EQ(read.GetReplacementName(), "FreeMono");
}

TEST(QSFontMappingMgr, TheApplicationLoadsAtStartAndSavesAtStop) {
    const ScopedTextServices services;
    FakePrefsDataStore store;
    store.mRecords["FmaP"] = QSBytesFromHex("00 00 00 08 00 00 00 04 00 00 00 00");
    QSFontMappingMgr& manager = *QSAbstractSingleton<QSFontMappingMgr>::Instance();
    ScopedSignatureApp app;
    // Starting reads the stored empty list, which is how the test can tell that loading took
    // place.
    app->Start();
    EXPECT_TRUE(manager.GetSubstitutions().empty());
    manager.ResetToDefaults();
    // Removing the old record proves that the one read below was written by Stop.
    store.mRecords.clear();
    app->Stop();
    const QSFontTable noFonts(std::vector<std::string>{});
    QSFontMappingMgr saved(noFonts);
    // Emptied before reading, so the built-in names found afterwards must come from the record and
    // not from the new manager's defaults.
    saved.Clear(false);
    store.Store().ReadObject(saved, "FmaP");
    EXPECT_EQ(FontNames(saved), kBuiltIn);
}

TEST(QSFontMappingMgr, AutoSaveStopsEvenWhenItCannotBeSaved) {
    const ScopedTextServices services;
    // Held in an optional so that the failing store can be removed while the application still
    // exists.
    std::optional<ScopedFake<QSPrefsDataStore, UnwritableStore>> store(std::in_place);
    ScopedSignatureApp app;
    app->Start();
    ASSERT_NE(app->GetAutoSaveMgr(), nullptr);
    // The write error reaches the caller, but the auto-save manager must already be gone by then,
    // or it would outlive the failed stop.
    EXPECT_THROW(app->Stop(), QSDiskFullException);
    EXPECT_EQ(app->GetAutoSaveMgr(), nullptr);

    store.reset();
    // Stopping can be repeated after a failure. With no store left there is nothing to write, and
    // the stop completes.
    app->Stop();
    EXPECT_FALSE(app->IsRunning());
}
