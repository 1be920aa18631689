/*
 * Calls ShowFormatAssistantOptions with a fake dialog and checks what goes from the printing
 * preferences into its boxes and what comes back. The fake factory creates the dialog, and both
 * write to one DialogScript owned by the test, which holds the values shown, the values to leave
 * behind and the answer to give. The factory and the preferences are replaced for the length of a
 * test, so the function finds them without being handed anything.
 */
#include "formatassistant/QSFormatAssistantOptions.h"

#include "core/prefs/QSPrintingPrefs.h"
#include "printing/QSFormatAssistantFactory.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

// What the dialog was shown, and what the writer leaves in it.
struct DialogScript {
    bool shownScan = false;
    bool shownAsk = false;
    bool leftScan = false;
    bool leftAsk = false;
    int answer = QSFormatAssistantOptionsDialogImp::kOK;
};

class FakeOptionsDialog : public QSFormatAssistantOptionsDialogImp {
public:
    explicit FakeOptionsDialog(DialogScript& script) : mScript(script) {}
    // The boxes are recorded before they are overwritten; the other way round the test would see
    // the writer's values as the ones shown.
    int Run() override {
        mScript.shownScan = mScan;
        mScript.shownAsk = mAsk;
        mScan = mScript.leftScan;
        mAsk = mScript.leftAsk;
        return mScript.answer;
    }
    void SetScanBeforePrinting(bool scan) override { mScan = scan; }
    void SetAlwaysAskBeforePrinting(bool ask) override { mAsk = ask; }
    bool GetScanBeforePrinting() const override { return mScan; }
    bool GetAlwaysAskBeforePrinting() const override { return mAsk; }

private:
    // A reference, so that what was shown can still be read after the dialog has been destroyed.
    DialogScript& mScript;
    bool mScan = false;
    bool mAsk = false;
};

class FakeFactory : public QSFormatAssistantFactory {
public:
    explicit FakeFactory(DialogScript& script) : mScript(script) {}
    void ShowFormatAssistant() override {}
    std::unique_ptr<QSFormatAssistantOptionsDialogImp> CreateOptionsDialog() override {
        return std::make_unique<FakeOptionsDialog>(mScript);
    }
    int RunFormatPreScan(QSTextInterface&, QSWindow*) override { return 1; }

private:
    DialogScript& mScript;
};

} // namespace

TEST(ShowFormatAssistantOptionsTest, TheBoxesShowThePreferencesAndOnlyOKStoresThem) {
    struct Case {
        const char* name;
        int answer;
        bool runAfter, askAfter;
    } const cases[] = {
        {"OK stores both boxes", QSFormatAssistantOptionsDialogImp::kOK, false, true},
        {"Cancel stores nothing", QSFormatAssistantOptionsDialogImp::kCancel, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New preferences for each case, or the values stored by OK would be the ones shown for
        // Cancel.
        FakePreferences preferences;
        DialogScript script;
        // Only the scan box is changed from its checked default. It comes back false after OK and
        // true after Cancel, while the ask box ends up true both times.
        script.leftScan = false;
        script.leftAsk = true;
        script.answer = c.answer;
        ScopedFake<QSFormatAssistantFactory, FakeFactory> factory(script);
        ShowFormatAssistantOptions();
        // Nothing stored yet: both boxes show checked.
        EXPECT_TRUE(script.shownScan);
        EXPECT_TRUE(script.shownAsk);
        EXPECT_EQ(QSPrintingPrefs::GetRunFormatAssistant(), c.runAfter);
        EXPECT_EQ(QSPrintingPrefs::GetAskRunFormatAssistant(), c.askAfter);
    }
}

TEST(ShowFormatAssistantOptionsTest, StoredValuesAreShownAndWithoutAFactoryNothingHappens) {
    FakePreferences preferences;
    QSPrintingPrefs::SetRunFormatAssistant(false);
    // No factory is installed yet, so this call has no dialog to show and must leave the stored
    // value alone.
    ShowFormatAssistantOptions();
    EXPECT_FALSE(QSPrintingPrefs::GetRunFormatAssistant());
    DialogScript script;
    script.answer = QSFormatAssistantOptionsDialogImp::kCancel;
    ScopedFake<QSFormatAssistantFactory, FakeFactory> factory(script);
    ShowFormatAssistantOptions();
    // Only the scan preference was stored, as false. The ask preference was not, so its box shows
    // the default, checked.
    EXPECT_FALSE(script.shownScan);
    EXPECT_TRUE(script.shownAsk);
}
