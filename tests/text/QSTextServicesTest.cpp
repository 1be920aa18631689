/*
 * Runs an application through Start and Stop and checks what happens to the font mapping on the
 * way. The mapping manager and the preferences store are both reached through singleton holders,
 * so each test first installs the text services and then its own store. Start reads the mapping
 * from the store, and Stop writes it back.
 */
#include "text/QSTextServices.h"

#include "../core/FakePrefsDataStore.h"
#include "../core/QSStreamTestObjects.h"
#include "ScopedTextServices.h"
#include "StreamObjectBytes.h"
#include "core/base/QSException.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> FontNames(const QSFontMappingMgr& manager) {
    std::vector<std::string> names;
    for (const QSFontMapObject& item : manager.GetSubstitutions())
        names.push_back(item.GetFontName());
    return names;
}

const std::vector<std::string> kBuiltIn = {"Courier New", "Courier BC", "System",
                                           "Quillstone Heavy", "VTScreenplayCourier"};

class UnwritableStore : public QSPrefsDataStore {
protected:
    std::string LoadBytes(const std::string&) override { return {}; }
    void StoreBytes(const std::string&, const std::string&) override {
        // Loading gives no bytes and does not fail, so Start succeeds and the error first appears
        // when Stop saves.
        throw QSDiskFullException(0);
    }
};

} // namespace

TEST(QSTextServices, TheApplicationLoadsTheFontMappingAtStartAndSavesItAtStop) {
    const ScopedTextServices services;
    FakePrefsDataStore store;
    store.mRecords["FmaP"] = QSBytesFromHex("00 00 00 08 00 00 00 04 00 00 00 00");
    QSFontMappingMgr& manager = *QSAbstractSingleton<QSFontMappingMgr>::Instance();
    QSSignatureApp app;
    app.Start();
    // The stored record holds no substitutions, which tells a loaded mapping from the built-in
    // one.
    EXPECT_TRUE(manager.GetSubstitutions().empty());
    manager.ResetToDefaults();
    // With the records gone, whatever is read back below was written by Stop.
    store.mRecords.clear();
    app.Stop();
    const QSFontTable noFonts(std::vector<std::string>{});
    QSFontMappingMgr saved(noFonts);
    // Emptied first, so the names compared below can come only from the record.
    saved.Clear(false);
    store.Store().ReadObject(saved, "FmaP");
    EXPECT_EQ(FontNames(saved), kBuiltIn);
}

TEST(QSTextServices, AutoSaveStopsEvenWhenTheFontMappingCannotBeSaved) {
    const ScopedTextServices services;
    QSAbstractSingleton<QSPrefsDataStore>::Instance(std::make_unique<UnwritableStore>());
    QSSignatureApp app;
    app.Start();
    ASSERT_NE(app.GetAutoSaveMgr(), nullptr);
    EXPECT_THROW(app.Stop(), QSDiskFullException);
    EXPECT_EQ(app.GetAutoSaveMgr(), nullptr);

    // With no store installed, a second Stop gets through and ends the run the first one left
    // unfinished.
    QSAbstractSingleton<QSPrefsDataStore>::Instance(nullptr, true);
    app.Stop();
    EXPECT_FALSE(app.IsRunning());
}
