/*
 * Drives the spelling dialog and its controller against a fake engine, whose findings and guesses
 * the fixture fills in, and a fake pane that holds the script's text. The dialog gets its pane
 * through a callback, so a test can hand it the fake display or none. Show sets the check going,
 * after which the tests read the controller's state, its buttons and the pane's selection. The
 * language test sets the engine's languages before it builds the dialog, then works the pop-up.
 */
#include "spelling/qt/QKSpellCheckDialog.h"
#include "spelling/qt/QKSpellingController.h"

#include "core/spelling/QSSpellCheckEngine.h"
#include "core/ui/QSLocale.h"
#include "support/core/FakePreferences.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

class QKSpellingWindowTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDisplay.mText = mText;
        QSSpellResult cooks;
        cooks.mKind = kQSSpellMisspelling;
        // The range is counted within the paragraph and its end is exclusive: in "Bob cooks." the
        // c is at 4 and the s at 8, so {4, 9}.
        cooks.mRange = {4, 9};
        // Findings are looked up by the paragraph's whole text. "Bob books." has no entry, so the
        // paragraph has no problem left once the word is replaced.
        mEngine->mFindings["Bob cooks."] = {cooks};
        mEngine->mGuesses["cooks"] = {"crooks", "books"};
        mDialogFactory->mAlertAnswer = 3;
    }

    ScopedFixedWidthLayout mLayout;
    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    // Declared before the factory, which is constructed with it and logs into it.
    std::vector<std::string> mDialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    FakeTextDisplay mDisplay{nullptr};
};

} // namespace

TEST_F(QKSpellingWindowTest, StartShowsTheFirstProblemAndReplaceTakesTheChosenGuess) {
    QKSpellCheckDialog dialog([this] { return &mDisplay; });
    QKSpellingController& window = dialog.GetController();
    mDisplay.SetSelection(QSRangeSpec(0, 0), false);
    dialog.Show(true);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(window.problem(), kQSSpellMisspelling);
    EXPECT_EQ(window.errorWord(), "cooks");
    EXPECT_EQ(window.guesses(), (std::vector<std::string>{"crooks", "books"}));
    // The engine's range is relative to the paragraph and the selection to the document, so the
    // paragraph's start is added: a paragraph at 20 would give 24 to 29.
    EXPECT_EQ(mDisplay.GetSelectionRange(), QSGenericRange<int>(mStarts[1] + 4, mStarts[1] + 9));
    EXPECT_TRUE(window.replaceButton().isDefault());
    EXPECT_EQ(window.startSkipButton().text(), QStringLiteral("Ignore"));
    EXPECT_TRUE(window.learnButton().isEnabled());

    // The second guess is taken, so a replace that used the first one regardless would leave "Bob
    // crooks." and fail.
    window.setChangeTo("books");
    window.replace();
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 10), 0), "Bob books.");
    // Nothing else to show: the walk asked at the end, was told no, and the window was reset.
    EXPECT_EQ(window.problem(), kQSSpellCorrect);
    EXPECT_TRUE(window.startSkipButton().isDefault());
    EXPECT_EQ(window.startSkipButton().text(), QStringLiteral("Start"));
    EXPECT_EQ(mDialogs.size(), 1u);
}

TEST_F(QKSpellingWindowTest, WithoutATextPaneTheWindowShowsDisabled) {
    QKSpellCheckDialog dialog([] { return static_cast<QSTextDisplay*>(nullptr); });
    // Showing must work with a null pane too: the window comes up without a spell manager and with
    // these buttons off.
    dialog.Show(true);
    EXPECT_FALSE(dialog.GetController().startSkipButton().isEnabled());
    EXPECT_FALSE(dialog.GetController().learnButton().isEnabled());
    EXPECT_FALSE(dialog.HasSpellManager());
}

namespace {

// Names some languages; the others it does not know.
class NamingLocale : public QSLocale {
public:
    // An empty name means the code is unknown, and the pop-up then shows the code itself, as for
    // "xx".
    std::string GetDisplayNameForCountryCode(const std::string& code) const override {
        const auto found = mNames.find(code);
        return found != mNames.end() ? found->second : std::string();
    }
    std::map<std::string, std::string> mNames = {{"en", "English (United States)"},
                                                 {"fr", "French"}};
};

} // namespace

TEST_F(QKSpellingWindowTest, TheLanguagesAreShownByNameAndChosenByCode) {
    FakePreferences preferences;
    ScopedFake<QSLocale, NamingLocale> locale;
    mEngine->mLanguages = {"en", "fr", "xx"};
    // Set before the dialog is built, so that the pop-up opens on French and not on its first
    // entry.
    QSSpellCheckEngine::SetSpellingLanguage("fr");
    QKSpellCheckDialog dialog([this] { return &mDisplay; });
    auto* languages =
        dialog.GetController().findChild<QComboBox*>(QStringLiteral("languagePopUp"));
    ASSERT_NE(languages, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < languages->count(); ++i)
        shown.push_back(languages->itemText(i).toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{"English (United States)", "French", "xx"}))
        << "a code the locale cannot name is shown as it is";
    EXPECT_EQ(languages->currentText().toStdString(), "French");

    // Choosing an entry sets the engine's language at once, and by code: the entry reads "English
    // (United States)" but "en" is stored.
    languages->setCurrentIndex(0);
    EXPECT_EQ(QSSpellCheckEngine::GetSpellingLanguage(), "en");
    languages->setCurrentIndex(2);
    EXPECT_EQ(QSSpellCheckEngine::GetSpellingLanguage(), "xx");
}
