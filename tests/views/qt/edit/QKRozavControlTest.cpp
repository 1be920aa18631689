/*
 * Tests a text control that edits one field of a card, with a fake item, card and board around it.
 * The item supplies a spec for the control's key and the editing state that decides whether a
 * click may give it focus; the value supplies the text itself. Mouse and key events go to the
 * control, which reports to the card when editing begins, ends or needs an undo prepared. The card
 * then moves the focus between its fields. Other tests cover the wheel, command validation, the
 * context menu and values that hold no text.
 */
#include "views/qt/edit/QKRozavControl.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/lists/QSAttributeValue.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakeDisplayBoard.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/edit/QKItemControlHost.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

namespace range = qs::textinterface::range;

namespace {

// A card item with two fields, "Heading" (control 1) and "Summary" (control 2).
class FakeItem : public QSDisplayDataBase {
public:
    // Looks a field up by its key. Any other key gives no spec, which the last test uses to build
    // a control that is bound to nothing.
    std::optional<QSItemControlSpec> GetControlSpec(const std::string& key) const override {
        if (key == "Heading")
            return QSItemControlSpec{true, 1, true, "Heading"};
        if (key == "Summary")
            return QSItemControlSpec{true, 2, false, "Summary"};
        return std::nullopt;
    }
    bool CanTakeFocus() const override { return true; }
    bool AcceptsFocus() const override { return true; }
    // Editing is the one state the fake can report. Clearing mEditing makes the flags 0, and the
    // fields then leave their clicks to the card.
    uint32_t GetStateFlags() const override { return mEditing ? kEditingStateFlag : 0; }
    bool IsSelected() const override { return mSelected; }
    // Counts the calls as well as setting the flag, so that selecting twice for one click would
    // show.
    void SelectOnBoard() override {
        mSelected = true;
        ++mSelections;
    }
    void ClearEditingState() override { ++mEditingCleared; }

    bool mEditing = true;
    bool mSelected = false;
    int mSelections = 0;
    int mEditingCleared = 0;
};

// The card: it counts the clicks that reach it and moves between its fields on Tab.
class FakeCard : public QWidget, public QKItemControlHost {
public:
    void controlBeganEditing(int32_t id) override { mBegan.push_back(id); }
    // The end is recorded before the focus moves, so it stays ahead of any further end that the
    // move itself brings about; the tests read the front entry for this reason. Adding size - 1
    // steps back without going negative: with two fields, Backtab from 0 gives (0 + 1) % 2 = 1,
    // and Tab from 1 gives (1 + 1) % 2 = 0. With neither key the focus is left alone.
    void controlEndedEditing(QKRozavControl& control, bool tab, bool backtab) override {
        mEnded.push_back({&control, tab, backtab});
        if (tab || backtab) {
            const int at = mFields.indexOf(&control);
            const int next = (at + (tab ? 1 : mFields.size() - 1)) % mFields.size();
            mFields[next]->setFocus(Qt::TabFocusReason);
        }
    }
    void prepareUndoForItemControl(QKRozavControl& control, QSUndoable*) override {
        mUndoPrepared.push_back(&control);
    }

    // Keeps the control's address, so a comparison tells which field ended and not merely how.
    struct Ended {
        QKRozavControl* control;
        bool tab;
        bool backtab;
        bool operator==(const Ended&) const = default;
    };
    std::vector<int32_t> mBegan;
    std::vector<Ended> mEnded;
    std::vector<QKRozavControl*> mUndoPrepared;
    // The order of this list is the Tab order.
    QList<QKRozavControl*> mFields;
    int mPresses = 0;
    int mReleases = 0;

protected:
    // Qt passes a mouse event to the parent when the child ignores it, so these counts tell
    // whether a field let a click through.
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mReleases; }
};

// Wraps a new text in the kind of value a text control accepts. The content is inserted over the
// whole document range, so the text holds exactly that string.
std::shared_ptr<QSValueBase> TextValue(const std::string& content) {
    auto value = std::make_shared<QSAttributeValue<std::shared_ptr<QSRozavText>>>();
    auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    text->InsertText(content, range::DOCUMENT, false, false);
    value->GetValue() = text;
    return value;
}

class QKRozavControlTest : public ::testing::Test {
protected:
    // The controls are created as children of the card, which deletes them. They lie one above the
    // other without overlap, so a click belongs to one field alone.
    void SetUp() override {
        mItem->SetBoard(mBoard.get());
        mCard.resize(300, 120);
        mHeading =
            new QKRozavControl(QRect(10, 10, 280, 30), "Heading", mHeadingValue, mItem, &mCard);
        mSummary =
            new QKRozavControl(QRect(10, 50, 280, 60), "Summary", mSummaryValue, mItem, &mCard);
        mCard.mFields = {mHeading, mSummary};
        mCard.show();
        mCard.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mCard));
    }

    // Reads the text bound to the control rather than the edit's view of it.
    std::string TextOf(QKRozavControl& control) {
        return control.rozavText()->GetText(range::DOCUMENT, 0);
    }

    // Members are destroyed in reverse order, so the card and its child controls go before the
    // values, the item and the board that they refer to. The item holds the board by raw pointer,
    // which is why the board is declared first.
    std::shared_ptr<FakeDisplayBoard> mBoard = std::make_shared<FakeDisplayBoard>();
    std::shared_ptr<FakeItem> mItem = std::make_shared<FakeItem>();
    std::shared_ptr<QSValueBase> mHeadingValue = TextValue("INT. HALL");
    std::shared_ptr<QSValueBase> mSummaryValue = TextValue("They meet.");
    FakeCard mCard;
    QKRozavControl* mHeading = nullptr;
    QKRozavControl* mSummary = nullptr;
};

TEST_F(QKRozavControlTest, AClickOnAnUnselectedCardsFieldSelectsItThenFocusesTheField) {
    // The position is in the field's own coordinates. The item starts out unselected, so this one
    // click has to select the card and focus the field.
    QTest::mouseClick(mSummary, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // The click was the card's too, and the field took the focus on its release.
    EXPECT_EQ(mCard.mPresses, 1);
    EXPECT_EQ(mCard.mReleases, 1);
    EXPECT_TRUE(mSummary->hasFocus());
    EXPECT_EQ(mItem->mSelections, 1);
    // The number is the id from the item's spec for "Summary", not the field's place in the card.
    EXPECT_EQ(mCard.mBegan, std::vector<int32_t>{2});
    // The text is the value's own, shared and not copied; the control spec's text only stands in
    // for an empty one.
    EXPECT_EQ(mSummary->textEdit().GetRozavText(), mSummary->rozavText().get());
    EXPECT_TRUE(mSummary->isRozavTextInitialized());
    EXPECT_EQ(TextOf(*mSummary), "They meet.");
    EXPECT_EQ(mSummary->textEdit().GetPlaceholder(), "Summary");
}

TEST_F(QKRozavControlTest, ACardNotBeingEditedKeepsItsClicks) {
    // Has to be set before the click, because the state is asked for when the field decides
    // whether to take the focus.
    mItem->mEditing = false;
    QTest::mouseClick(mSummary, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(mCard.mPresses, 1);
    EXPECT_FALSE(mSummary->hasFocus());
    EXPECT_TRUE(mCard.mBegan.empty());
    // Nor does anything else give it the focus.
    mSummary->setFocus();
    EXPECT_FALSE(mSummary->hasFocus());
}

TEST_F(QKRozavControlTest, TabAndBackTabMoveBetweenTheCardsFieldsAndTypeNothing) {
    QTest::mouseClick(mHeading, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(mHeading->hasFocus());

    // The field does not choose where to go: it reports the Tab, and the card focuses the next
    // field.
    QTest::keyClick(mHeading, Qt::Key_Tab);
    EXPECT_TRUE(mSummary->hasFocus());
    ASSERT_FALSE(mCard.mEnded.empty());
    EXPECT_EQ(mCard.mEnded.front(), (FakeCard::Ended{mHeading, true, false}));

    // Emptied so that the front entry below belongs to the second key and not to the first Tab.
    mCard.mEnded.clear();
    QTest::keyClick(mSummary, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(mHeading->hasFocus());
    ASSERT_FALSE(mCard.mEnded.empty());
    EXPECT_EQ(mCard.mEnded.front(), (FakeCard::Ended{mSummary, false, true}));

    EXPECT_EQ(TextOf(*mHeading), "INT. HALL");
    EXPECT_EQ(TextOf(*mSummary), "They meet.");
    // Each field that lost the focus ended the card's editing state.
    EXPECT_EQ(mItem->mEditingCleared, 2);
}

TEST_F(QKRozavControlTest, TypingInTheFieldPreparesTheCardsUndoAndTheEndIsSignalled) {
    QTest::mouseClick(mSummary, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(mSummary->hasFocus());
    // The click left the caret somewhere inside the words. Moving it to the end makes the typed
    // text follow "They meet." wherever the click landed.
    mSummary->setSelectionToEnd();
    QSignalSpy ended(mSummary, &QKSceneSummaryEditView::didEndEditing);
    QTest::keyClicks(mSummary, QStringLiteral(" Later."));
    EXPECT_EQ(TextOf(*mSummary), "They meet. Later.");
    // One preparation a key, each for this field.
    EXPECT_EQ(mCard.mUndoPrepared, std::vector<QKRozavControl*>(7, mSummary));
    // An unfocused field leaves the wheel to the card.
    QWheelEvent wheel(QPointF(20, 10), mHeading->mapToGlobal(QPointF(20, 10)), QPoint(),
                      QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the heading, which is unfocused because the summary holds the focus. An
    // event left unaccepted is one that the field did not use to scroll.
    QCoreApplication::sendEvent(mHeading, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    QTest::keyClick(mSummary, Qt::Key_Tab);
    // Tab both ends the editing and takes the focus away, yet the signal comes once.
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(QKRozavControlTest, PasteIsOfferedForPlainTextAlone) {
    ScopedFake<QSClipboardImp, InMemoryClipboard> clipboard;
    QAction paste;
    paste.setProperty(QKNSWindow::kTagProperty, kQSPasteCommand);
    // The clipboard in memory starts without text, so there is nothing to paste yet.
    EXPECT_FALSE(mSummary->validateUserInterfaceItem(paste));
    QSClipboard::PutText("plain words", kQSGeneralClipboard);
    EXPECT_TRUE(mSummary->validateUserInterfaceItem(paste));
}

TEST_F(QKRozavControlTest, TheFieldValidatesTheFormatCommandsOfItsSelection) {
    // Selects "They", the first four characters of "They meet.". The style below is applied to
    // this selection, and the commands are validated against it.
    mSummary->rozavText()->Selection().SetSelection(QSRangeSpec(0, 4), false);
    // Word underline on the selection: its item (1901) is checked, as in the text view.
    QSRozavCmdHandler(mSummary->rozavText()).ToggleStyle(0x100);
    // The title goes into the command and shownTitle is expected back. They differ where
    // validation rewrites the title, as for 1470 and 11.
    struct Case {
        int32_t tag;
        const char* title;
        bool enabled;
        bool checked;
        const char* shownTitle;
    } cases[] = {
        {5012, "Copy Style", true, false, "Copy Style"}, // a selection that is not empty
        {412, "Left", true, true, "Left"},               // the new text's alignment
        {414, "Right", true, false, "Right"},
        {401, "Plain", true, false, "Plain"}, // it has a style
        {402, "Bold", true, false, "Bold"},
        {1900, "Double Underline", true, false, "Double Underline"},
        {1901, "Word Underline", true, true, "Word Underline"},
        {1470, "x", true, false, "Hide Outline in Script"}, // a new text shows hidden text
        {11, "Undo", false, false, "Can’t Undo"},           // the field offers no undo
    };
    const ScopedStringTables tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Shared with the command object, so what validation writes can be read here afterwards.
        auto item = std::make_shared<FakeCommandUIObject>(c.tag);
        item->mTitle = c.title;
        QSCommandUIObject command(item);
        // True means that the field answered for the command, not that the command is enabled: the
        // row for 11 expects true together with a disabled item.
        EXPECT_TRUE(mSummary->updateCommand(command));
        EXPECT_EQ(item->mEnabled, c.enabled);
        EXPECT_EQ(item->mChecked, c.checked);
        EXPECT_EQ(item->mTitle, c.shownTitle);
    }
}

TEST_F(QKRozavControlTest, ARightClickOnTheFocusedFieldOffersToInsertAnImageAndTheThesaurus) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    // The left click comes first because the menu is expected from a field that already has the
    // focus.
    QTest::mouseClick(mSummary, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(mSummary->hasFocus());
    QTest::mouseClick(mSummary, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    // The menu need not appear within the click itself, so this runs the event loop until one is
    // recorded or the wait times out.
    QTRY_COMPARE(menus->mShown.size(), 1u);
    std::vector<std::string> titles;
    // Joins title and command number, so one comparison covers the wording, the commands and their
    // order; "Cut" with 12 becomes "Cut 12".
    for (const auto& item : menus->mShown[0].items)
        titles.push_back(item->mTitle + " " + std::to_string(item->mCommandId));
    // The summary editor's items come first, then the field's own, then the thesaurus of the
    // word the click selected (there is no spelling checker here).
    EXPECT_EQ(titles, (std::vector<std::string>{"Cut 12", "Copy 13", "Paste 14", "None 0",
                                                "Insert Image... 5013", "- 0", "Thesaurus 1272"}));
    // The right click selected the word under it, "They", which is the word the thesaurus item is
    // for.
    EXPECT_EQ(mSummary->rozavText()->GetSelection(), QSGenericRange<int>(0, 4));
}

TEST_F(QKRozavControlTest, AValueThatHoldsNoTextIsRefused) {
    auto number = std::make_shared<QSAttributeValue<int>>();
    // The key has a spec, so the constructor tries to bind the value and has to throw on a number.
    // Reaching FAIL means that it accepted one.
    try {
        QKRozavControl control(QRect(0, 0, 50, 20), "Summary", number, mItem);
        FAIL() << "a number value was taken for a text";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unhandled Rozav value.");
    }
    // Without a spec for its key a control binds nothing and stays editable.
    QKRozavControl unbound(QRect(0, 0, 50, 20), "Other", number, mItem);
    EXPECT_TRUE(unbound.isEditable());
    // An id of 0 marks the unbound control here, as the item's specs use 1 and 2. The same number
    // value raises no error this time, because without a spec it is not bound.
    EXPECT_EQ(unbound.editControlID(), 0);
}

} // namespace
