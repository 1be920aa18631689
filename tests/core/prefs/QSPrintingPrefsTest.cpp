/*
 * Covers the choices of the print dialog, which a QSPrintingPrefs object loads when it is made and
 * stores when Save is called. Some choices live only as long as the object. The format assistant
 * options and the feature switches are static and go straight to the preferences, without an
 * object or a Save.
 */
#include "core/prefs/QSPrintingPrefs.h"

#include "core/prefs/QSPreference.h"
#include "support/core/FakePreferences.h"

#include <gtest/gtest.h>

namespace Keys = QSPrintingPrefsKeys;

TEST(QSPrintingPrefsTest, WithNothingStoredEveryChoiceIsOff) {
    FakePreferences preferences;
    const QSPrintingPrefs prefs;
    EXPECT_FALSE(prefs.mPrintBackwards);
    EXPECT_FALSE(prefs.mPrintColoredRevisions);
    EXPECT_EQ(prefs.mWhichPages, 0);
    EXPECT_EQ(prefs.mRevisionSet, 0);
    EXPECT_EQ(prefs.mSelectedRevision, "");
    EXPECT_FALSE(prefs.mPrintTitlePage);
    EXPECT_FALSE(prefs.mPrintColoredText);
    EXPECT_EQ(prefs.GetCharacterSides(), "");
    EXPECT_FALSE(prefs.mTopOfPage);
    EXPECT_FALSE(prefs.IsSceneRange());
    // The format assistant options are on until the user turns them off.
    EXPECT_TRUE(QSPrintingPrefs::GetRunFormatAssistant());
    EXPECT_TRUE(QSPrintingPrefs::GetAskRunFormatAssistant());
    // Static setters take effect at once; the getters below read the new values although nothing
    // is saved.
    QSPrintingPrefs::SetRunFormatAssistant(false);
    QSPrintingPrefs::SetAskRunFormatAssistant(false);
    EXPECT_FALSE(QSPrintingPrefs::GetRunFormatAssistant());
    EXPECT_FALSE(QSPrintingPrefs::GetAskRunFormatAssistant());
}

TEST(QSPrintingPrefsTest, SavedChoicesComeBackAfterARestart) {
    FakePreferences preferences;
    {
        QSPrintingPrefs prefs;
        prefs.mPrintBackwards = true;
        prefs.mPrintColoredRevisions = true;
        prefs.mWhichPages = 2;
        prefs.mRevisionSet = 3;
        prefs.mSelectedRevision = "Blue";
        prefs.mPrintTitlePage = true;
        prefs.mPrintColoredText = true;
        prefs.SetCharacterSides("MARGOT");
        prefs.mTopOfPage = true;
        prefs.SetSceneRange(true);
        // Changes to the members stay in this object until Save.
        prefs.Save();
    }
    // Ten choices were set and seven are stored; the selected revision, the top of page choice and
    // the scene range are left out.
    EXPECT_EQ(preferences.mValues.size(), 7u);
    const QSPrintingPrefs restarted;
    EXPECT_TRUE(restarted.mPrintBackwards);
    EXPECT_TRUE(restarted.mPrintColoredRevisions);
    EXPECT_EQ(restarted.mWhichPages, 2);
    EXPECT_EQ(restarted.mRevisionSet, 3);
    EXPECT_TRUE(restarted.mPrintTitlePage);
    EXPECT_TRUE(restarted.mPrintColoredText);
    EXPECT_EQ(restarted.GetCharacterSides(), "MARGOT");
    // Kept in memory only.
    EXPECT_EQ(restarted.mSelectedRevision, "");
    EXPECT_FALSE(restarted.mTopOfPage);
    EXPECT_FALSE(restarted.IsSceneRange());
}

TEST(QSPrintingPrefsTest, LoadStartsFromTheResetRecord) {
    FakePreferences preferences;
    // Only this key is stored, so after Load it alone can differ from the reset state.
    QSPreference().SetBool(Keys::kPrintTitlePage, true);
    QSPrintingPrefs prefs;
    prefs.mPrintBackwards = true;
    prefs.mSelectedRevision = "Pink";
    // Load clears the object before it reads. Without that, mPrintBackwards would stay true,
    // because no stored value exists to overwrite it.
    prefs.Load();
    EXPECT_FALSE(prefs.mPrintBackwards);
    EXPECT_EQ(prefs.mSelectedRevision, "");
    EXPECT_TRUE(prefs.mPrintTitlePage);
}

TEST(QSPrintingPrefsTest, WhichPagesKeepsOnlyTheTwoChoices) {
    // Indexes outside 0 to 2 become 0, on both sides: 3 and -1 give the same result.
    const struct {
        int index;
        int pages;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(QSPrintingPrefs::ToWhichPages(c.index), c.pages);
    }
}

TEST(QSPrintingPrefsTest, FeatureSwitchesAreWordsInsideTheSwitchText) {
    FakePreferences preferences;
    EXPECT_TRUE(QSPrintingPrefs::HasFeatureSwitch(""));
    EXPECT_FALSE(QSPrintingPrefs::HasExperimentalSwitch());
    // Only the stored text changes between the two checks of the experimental switch, so the
    // answer is not remembered from the first call.
    QSPreference().SetString(Keys::kFeatureSwitches, "CheckCollabCompatibility,reexport");
    EXPECT_TRUE(QSPrintingPrefs::HasFeatureSwitch("CheckCollabCompatibility"));
    EXPECT_TRUE(QSPrintingPrefs::HasExperimentalSwitch());
    // This is the beginning of a stored word in another case, and it is not found.
    EXPECT_FALSE(QSPrintingPrefs::HasFeatureSwitch("checkcollab"));
}
