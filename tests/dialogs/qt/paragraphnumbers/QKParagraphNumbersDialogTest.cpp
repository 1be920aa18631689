// The paragraph numbers dialog over the sample script, offscreen: the positions in inches, the
// two exclusive check boxes and the controls they enable, the restart list, numbering and
// removing through OK, and Cancel putting the drawing settings back.
#include "dialogs/qt/paragraphnumbers/QKParagraphNumbersDialog.h"

#include "core/base/QSAnalytics.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/dialogs/qt/AnswerFontWindow.h"
#include "support/views/qt/ViewsTestEnvironment.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

#include <filesystem>

namespace {

// Keeps each event as "category/event" and drops the third argument, so a test looks an event up
// by a string such as "SceneNumbers/LeftLocationInc".
class RecordingTracker : public QSAnalyticsTracker {
public:
    void TrackEvent(const std::string& event, const std::string& category,
                    const std::string&) override {
        mEvents.push_back(category + "/" + event);
    }
    std::vector<std::string> mEvents;
};

// Runs one dialog over a real document. The members stand in the order they depend on each other:
// the fakes are in place before the document and the dialog are built, and the dialog, declared
// last, is destroyed first, while the document it was given still exists.
class QKParagraphNumbersDialogTest : public ::testing::Test {
protected:
    // The document is handed the address of mPlatform while mPlatform is still being built; the
    // address is already valid, as the member's storage exists.
    QKParagraphNumbersDialogTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // Starts from an unmodified document, so that IsModified() after OK can be put down to the
        // numbering.
        Document().SetModified(false);
        // The positions have to be set before the dialog is made, because the tests compare the
        // labels it opens with against these defaults.
        Numbers().SetLeftLocation(QSSceneNumberMgr::kDefaultLeftLocation);
        Numbers().SetRightLocation(QSSceneNumberMgr::kDefaultRightLocation);
        mDialog = std::make_unique<QKParagraphNumbersDialog>(Document());
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSceneNumberMgr& Numbers() {
        return Document().GetSPText()->GetTextData().GetSceneNumberMgr();
    }
    // Looks a control up by its Qt object name, so renaming one in the dialog breaks the tests
    // here. EXPECT_NE is used because gtest's ASSERT macros need a function that returns void.
    template <typename Widget> Widget* Find(const char* name) {
        Widget* widget = mDialog->GetDialog().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool HasNumbers() { return Numbers().HasParData(QSSceneNumberMgr::kNumber); }

    std::vector<std::string> mAlerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    ScopedFake<QSAnalyticsTracker, RecordingTracker> mTracker;
    QSFlagPlatformDocument mPlatform;
    std::unique_ptr<QKParagraphNumbersDialog> mDialog;
};

TEST_F(QKParagraphNumbersDialogTest, PositionsShowInInchesAndAreStoredAsTruncatedPoints) {
    EXPECT_EQ(Find<QLabel>("leftOptionLabel")->text(), "0.750\"");
    EXPECT_EQ(Find<QLabel>("rightOptionLabel")->text(), "7.375\"");
    // 0.85 inch is 61.2 points at 72 to the inch, and 61 is what gets stored. The right position
    // goes the other way without loss: 531 / 72 = 7.375.
    Find<QDoubleSpinBox>("leftOptionStepper")->setValue(0.85);
    EXPECT_EQ(Find<QLabel>("leftOptionLabel")->text(), "0.850\"");
    // The box opens checked, so this click clears it and OK is left with the positions to store
    // and no scenes to number.
    Find<QCheckBox>("renumberCheck")->click();
    ASSERT_FALSE(Find<QCheckBox>("renumberCheck")->isChecked());
    mDialog->ok();
    EXPECT_EQ(Numbers().GetLeftLocation(), 61);
    EXPECT_EQ(Numbers().GetRightLocation(), 531);
    EXPECT_NE(std::find(mTracker->mEvents.begin(), mTracker->mEvents.end(),
                        "SceneNumbers/LeftLocationInc"),
              mTracker->mEvents.end());
}

TEST_F(QKParagraphNumbersDialogTest, TheTwoChecksExcludeEachOtherAndEnableTheirControls) {
    auto* renumber = Find<QCheckBox>("renumberCheck");
    auto* remove = Find<QCheckBox>("removeNumberCheck");
    auto* start = Find<QLineEdit>("startingNumberText");
    auto* elements = Find<QComboBox>("elementsPopup");
    auto* scheme = Find<QWidget>("numberScheme");
    EXPECT_TRUE(renumber->isChecked());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("restartElementsPopup")->isEnabled());
    // Checking one box clears the other. The element list stays enabled, since removing needs an
    // element as well, while the starting number and the scheme serve numbering alone.
    remove->click();
    EXPECT_FALSE(renumber->isChecked());
    EXPECT_TRUE(elements->isEnabled());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(scheme->isEnabled());
    // A second click clears the box without checking the other one, so both can be off, and then
    // the element list is disabled too.
    remove->click();
    EXPECT_FALSE(renumber->isChecked() || remove->isChecked());
    EXPECT_FALSE(elements->isEnabled());
    EXPECT_FALSE(scheme->isEnabled());
    renumber->click();
    EXPECT_FALSE(remove->isChecked());
    EXPECT_TRUE(scheme->isEnabled());
}

TEST_F(QKParagraphNumbersDialogTest, TheRestartListNeverOffersTheNumberedElement) {
    auto* elements = Find<QComboBox>("elementsPopup");
    auto* restart = Find<QComboBox>("restartElementsPopup");
    Find<QCheckBox>("restartNumberingCheck")->click();
    EXPECT_TRUE(restart->isEnabled());
    // One fewer than the full list, because the element being numbered is left out of the places
    // where numbering can restart.
    EXPECT_EQ(restart->count(), elements->count() - 1);
    EXPECT_EQ(restart->findText(elements->currentText()), -1);
    elements->setCurrentIndex(2);
    // Qt emits activated() when the user picks an item, not when setCurrentIndex() is called, so
    // the signal is sent by hand to have the restart list rebuilt.
    emit elements->activated(2);
    EXPECT_EQ(restart->findText(elements->itemText(2)), -1);
    // An item other than the chosen one is on offer, so the list was filled again for the new
    // choice and not merely shortened.
    EXPECT_NE(restart->findText(elements->itemText(1)), -1);
}

TEST_F(QKParagraphNumbersDialogTest, OkNumbersTheScenesAndRemovingAsksFirst) {
    Find<QComboBox>("elementsPopup")->setCurrentIndex(1);
    mDialog->ok();
    EXPECT_TRUE(HasNumbers());
    EXPECT_TRUE(Document().IsModified());

    // Each further round uses a new dialog on the same document, so it opens on the numbers that
    // the round before left there.
    QKParagraphNumbersDialog remove(Document());
    remove.GetDialog().findChild<QCheckBox*>("removeNumberCheck")->click();
    remove.GetDialog().findChild<QComboBox*>("elementsPopup")->setCurrentIndex(1);
    // With 3 as the answer the numbers stay; with 2, further down, they are removed.
    mDialogs->mAlertAnswer = 3;
    remove.ok();
    // A single alert so far means that the first OK, on a script without numbers, asked nothing.
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_NE(mAlerts[0].find("Remove the numbers"), std::string::npos);
    EXPECT_TRUE(HasNumbers());
    mDialogs->mAlertAnswer = 2;
    QKParagraphNumbersDialog again(Document());
    again.GetDialog().findChild<QCheckBox*>("removeNumberCheck")->click();
    again.GetDialog().findChild<QComboBox*>("elementsPopup")->setCurrentIndex(1);
    again.ok();
    EXPECT_FALSE(HasNumbers());
}

TEST_F(QKParagraphNumbersDialogTest, RenumberingOverNumbersAsksUnlessTheyAreKept) {
    mDialog->ok();
    ASSERT_TRUE(HasNumbers());
    QKParagraphNumbersDialog again(Document());
    // A click toggles the box from the state it opens in; after it, OK asks before it numbers over
    // what is there.
    again.GetDialog().findChild<QCheckBox*>("existingNumberCheck")->click();
    mDialogs->mAlertAnswer = 3;
    again.ok();
    // The first OK in this test had no numbers to replace and so raised no alert; the one counted
    // here belongs to the second dialog.
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_NE(mAlerts[0].find("Renumber"), std::string::npos);
}

TEST_F(QKParagraphNumbersDialogTest, CancelPutsTheDrawingSettingsBack) {
    const bool left = Numbers().GetShowNumbersOnLeft();
    Find<QDoubleSpinBox>("rightOptionStepper")->setValue(6.0);
    Find<QCheckBox>("leftDrawCheck")->click();
    mDialog->cancel();
    EXPECT_EQ(mDialog->GetDialog().result(), QDialog::Rejected);
    // 6.0 inches would be 432 points. After Cancel the manager has to hold the 531 that the
    // fixture set.
    EXPECT_EQ(Numbers().GetRightLocation(), 531);
    EXPECT_EQ(Numbers().GetShowNumbersOnLeft(), left);
    EXPECT_FALSE(HasNumbers());
}

TEST_F(QKParagraphNumbersDialogTest, AChosenFontIsSetAtOnceAndCancelPutsTheOldOneBack) {
    const int32_t before = Numbers().GetFontSpec().GetSize();
    // Picks a size that is sure to differ from the present one: 12 gives 18, and 18 gives 24. With
    // an equal size the checks below would pass without any change.
    const int32_t other = before == 18 ? 24 : 18;
    // The answer is arranged before the click, since the line after the click already reads the
    // size that came of it.
    AnswerFontWindow(QString::number(other), true);
    Find<QPushButton>("fontSettingButton")->click();
    EXPECT_EQ(Numbers().GetFontSpec().GetSize(), other);
    EXPECT_TRUE(Find<QLabel>("fontTypeLabel")->text().contains(QString::number(other)));

    AnswerFontWindow("9", false);
    Find<QPushButton>("fontSettingButton")->click();
    // Cancelling the font window undoes that window alone: the size stays at the one chosen
    // before, neither 9 nor the size from the start.
    EXPECT_EQ(Numbers().GetFontSpec().GetSize(), other) << "the font window was cancelled";

    mDialog->cancel();
    // Cancelling the whole dialog goes back further, to the size from before the first font
    // window.
    EXPECT_EQ(Numbers().GetFontSpec().GetSize(), before);
}

} // namespace
