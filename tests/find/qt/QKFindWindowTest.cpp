/*
 * Drives the Qt find window through its controller, by setting fields and calling actions or by
 * sending key presses, and reads the outcome from the result text, the histories and the selection
 * in a fake display. The fixture makes that display the active pane, so that the window's searches
 * run on the script text built in SetUp. Questions at the end of the script are answered by a fake
 * dialog factory with a preset value.
 */
#include "find/qt/QKFindController.h"
#include "find/qt/QKFindDialog.h"
#include "find/qt/QKFindReplacePage.h"
#include "find/qt/QKGotoPage.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/regions/QSSet.h"
#include "windows/display/QSDisplayMgr.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The active pane is the test's display in a script window.
class OneDisplay : public QSDisplayMgr {
public:
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return mDisplay; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }
    QSTextDisplay* mDisplay = nullptr;
};

class QKFindWindowTest : public ScriptTextTest {
protected:
    // The base SetUp has to run first, since it makes the text that the display is then given.
    // Until these lines run, both the display's text and the manager's display are null.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDisplay.mText = mText;
        mDisplays->mDisplay = &mDisplay;
    }
    std::string Selected() { return mText->GetText(QSRangeSpec(mDisplay.GetSelectionRange()), 0); }

    ScopedFixedWidthLayout mLayout;
    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    std::vector<std::string> mDialogs;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    ScopedFake<QSDisplayMgr, OneDisplay> mDisplays;
    // Shows the script SetUp builds.
    FakeTextDisplay mDisplay{nullptr};
};

} // namespace

TEST_F(QKFindWindowTest, TheHistoriesKeepEachTextOnceMostRecentFirst) {
    QKFindController window;
    // The second eggs moves the entry already there back to the front, giving eggs, bob instead of
    // three entries. The empty text is not stored.
    for (const char* text : {"eggs", "bob", "eggs", ""})
        window.addToFindHistory(text);
    EXPECT_EQ(window.findHistory(), (std::vector<std::string>{"eggs", "bob"}));
    window.addToReplaceHistory("");
    EXPECT_TRUE(window.replaceHistory().empty());
}

TEST_F(QKFindWindowTest, FindReplaceAndReplaceAllFromTheWindow) {
    QKFindDialog dialog;
    dialog.Show(QSFindDialog::kFindPage);
    QKFindController& window = dialog.GetController();
    EXPECT_EQ(window.currentTab(), QKFindController::kFindTab);
    EXPECT_TRUE(window.findButton().isEnabled());
    window.setFindText("eggs");
    window.find();
    EXPECT_EQ(Selected(), "Eggs");
    EXPECT_EQ(window.resultText(), "");
    EXPECT_EQ(window.findHistory(), std::vector<std::string>{"eggs"});

    window.setReplaceText("toast");
    window.replaceAll();
    EXPECT_EQ(window.resultText(), "2 replaced");
    // The speech before it grew by a letter.
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[6] + 1, mStarts[6] + 14), 0), "Always toast.");
    // Each toast is one letter longer than eggs, while mStarts still holds the offsets from
    // before, which is why the check above reads from 1 past the old start. No eggs are left, so
    // this run reports nothing found.
    window.replaceAll();
    EXPECT_EQ(window.resultText(), "Not found");
}

TEST_F(QKFindWindowTest, AnElementUntickedInTheListIsNotSearched) {
    QKFindDialog dialog;
    dialog.Show(QSFindDialog::kFindPage);
    QKFindController& window = dialog.GetController();
    std::vector<QKFindController::Element> elements = window.elements();
    ASSERT_FALSE(elements.empty());
    // Bound by reference, so the ticks change in the vector itself; a copy would leave the list as
    // it was.
    for (auto& [name, on] : elements)
        on = name != "Dialogue";
    window.setElements(elements);
    // Carries the ticks over to the text's own member set, which the next line reads.
    dialog.GetFindReplacePage().ApplyElements();
    EXPECT_FALSE(mText->GetTextData().GetMembers().IsMemberOn("Dialogue"));
    mDialogFactory->mAlertAnswer = 3;
    mDisplay.SetSelection(QSRangeSpec(0), false);
    window.setFindText("eggs");
    window.find();
    EXPECT_EQ(window.resultText(), "Not found");
    EXPECT_EQ(mDisplay.GetSelectionRange(), QSGenericRange<int>(0, 0));
    // Here the text's set changes without a call to ApplyElements, and the same search then
    // succeeds.
    window.selectAll();
    EXPECT_TRUE(mText->GetTextData().GetMembers().IsMemberOn("Dialogue"));
    window.find();
    EXPECT_EQ(window.resultText(), "");
    EXPECT_EQ(Selected(), "Eggs");
}

TEST_F(QKFindWindowTest, GoToPagesOpenTheirKindAndGoIsTheDefaultWhileItCanGo) {
    QKFindDialog dialog;
    QKFindController& window = dialog.GetController();
    dialog.Show(QSFindDialog::kGoToPage);
    EXPECT_EQ(window.currentTab(), QKFindController::kGoToTab);
    EXPECT_EQ(window.goToTypes().size(), 6u);
    EXPECT_TRUE(window.isTextPaneActive());

    // 3 opens the scenes.
    dialog.Show(3);
    EXPECT_EQ(window.goToType(), QSGotoDialog::kScene);
    // No scene has been entered yet, so Go is off and Next is the default button. Entering 1 makes
    // Go possible and moves the default to it.
    EXPECT_FALSE(window.canGo());
    EXPECT_TRUE(window.nextButton().isDefault());
    window.setGoToScene("1");
    EXPECT_TRUE(window.canGo());
    EXPECT_TRUE(window.goButton().isDefault());
    window.next();
    EXPECT_EQ(mDisplay.GetSelectionRange().start, mStarts[8]);

    // A page number past the last page cannot be gone to.
    window.setGoToType(QSGotoDialog::kPage);
    window.setGoToPage("9");
    EXPECT_FALSE(window.canGo());
    window.setGoToPage("1");
    EXPECT_TRUE(window.canGo());

    // A kind the list does not hold falls back to the page.
    window.setGoToType(12);
    EXPECT_EQ(window.goToType(), QSGotoDialog::kPage);
}

TEST_F(QKFindWindowTest, FindSelectionSearchesForTheSelectionWithoutItsTrailingBlanks) {
    QKFindDialog dialog;
    dialog.Show(QSFindDialog::kFindPage);
    // "eggs." and the return after it; it is the only one, so the search wraps to it.
    mDialogFactory->mAlertAnswer = 2;
    // The seven characters of "Always " put the word at 7, and its five characters end at 12,
    // where the return stands. The search drops the return, so the new selection is one shorter
    // than the old, which shows that a search took place.
    mDisplay.SetSelection(QSRangeSpec(mStarts[6] + 7, mStarts[7]), false);
    dialog.FindSelection();
    EXPECT_EQ(dialog.GetFindText(), "eggs.");
    EXPECT_EQ(mDisplay.GetSelectionRange(), QSGenericRange<int>(mStarts[6] + 7, mStarts[6] + 12));
}

TEST_F(QKFindWindowTest, ReturnInTheFindFieldPressesFind) {
    QKFindDialog dialog;
    dialog.Show(QSFindDialog::kFindPage);
    QKFindController& window = dialog.GetController();
    auto* field = window.findChild<QComboBox*>(QStringLiteral("findField"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->lineEdit(), nullptr);
    EXPECT_TRUE(window.findButton().isDefault());
    field->lineEdit()->setText(QStringLiteral("eggs"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Both keys must find the first match, so the caret goes back to 0 each time. From the
        // first hit the search would go on to the later eggs, which has a small e and would fail
        // the comparison.
        mDisplay.SetSelection(QSRangeSpec(0), false);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(field->lineEdit(), &press);
        EXPECT_EQ(Selected(), "Eggs");
    }
    // Return took no extra history entry of its own.
    EXPECT_EQ(window.findHistory(), std::vector<std::string>{"eggs"});

    // Without a text pane Find is off, and Return does nothing.
    window.enableButtons(false);
    // Back to an empty selection, so that a search started by mistake would show up as a changed
    // range.
    mDisplay.SetSelection(QSRangeSpec(0), false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field->lineEdit(), &press);
    EXPECT_EQ(mDisplay.GetSelectionRange(), QSGenericRange<int>(0, 0));
}
