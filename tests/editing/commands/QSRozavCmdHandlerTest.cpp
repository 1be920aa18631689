/*
 * Runs the text pane's command handler on a real engine text and reads the outcome back from the
 * text's fonts, paragraph formats and undo history. The operations act on the current selection,
 * so the tests set it first and check what it is afterwards. The Update methods work the other
 * way: they write the title, check mark and enabled state of a menu item, here a fake whose fields
 * the tests read. The Other Size and Other Space Before commands also go through a dialog and a
 * beep, both replaced by fakes.
 */
#include "editing/commands/QSTextPaneCommandHandler.h"

#include "core/commands/QSUndoMgr.h"
#include "editing/commands/QSColorMenuCommand.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/editing/FakeEditingPane.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// The text is two paragraphs: "one Two" at offsets 0 to 7, its return at 7, and "three" from 8.
// The starting selection covers the first paragraph without its return.
class QSRozavCmdHandlerTest : public EngineTextTest {
protected:
    QSRozavCmdHandlerTest() : mText(std::make_shared<QSRozavText>(&mUndo, nullptr, nullptr, true)) {
        mText->InsertText("one Two\rthree", range::DOCUMENT, false, false);
        mText->Selection().SetSelection(QSRangeSpec(0, 7), false);
    }

    std::string All() { return mText->GetText(range::DOCUMENT, 0); }
    // Asks about a single character, so the answer is never a mix of several runs.
    QSFontDesc FontAt(int offset) { return mText->GetFontSpec(QSRangeSpec(offset, offset + 1)); }
    int32_t Alignment() { return mText->GetParagraphSpec(QSRangeSpec(0, 0)).GetAlignment(); }
    int32_t Spacing() { return mText->GetParagraphSpec(QSRangeSpec(0, 0)).GetSpacing(); }
    // The new page value counts only when the format marks it as valid, so both are needed for a
    // yes.
    bool StartsNewPage(int offset) {
        const QSParagraphDesc format = mText->GetParagraphSpec(QSRangeSpec(offset, offset));
        return format.IsPageBreakValid() && format.GetNewPage();
    }
    // Dereferences the top step, so there has to be one; callers check CanUndo first.
    int32_t TopAction() { return dynamic_cast<QSRozavUndo&>(*mUndo.GetTopUndo()).GetActionId(); }

    ScopedFixedWidthLayout mLayout;
    // The members build on one another in this order: the text takes the undo manager, the pane
    // takes the text, and the handler takes both pane and text.
    QSUndoMgr mUndo;
    std::shared_ptr<QSRozavText> mText;
    FakeEditingPane mPane{mText.get()};
    QSTextPaneCommandHandler mHandler{mPane, mText};
};

} // namespace

// Takes each operation through do, undo, redo and undo again. The expected actions come in groups:
// font changes, colours included, are 6 and paragraph formats are 10, while the page break and the
// case change have actions of their own.
TEST_F(QSRozavCmdHandlerTest, EachOperationIsOneUndoStepThatUndoTakesBack) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        int32_t action;
        // Has to be false for the untouched text, because it is also used to show that undo
        // worked. The case row meets this since "one Two" is not yet "ONE TWO".
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"bold", [&] { mHandler.ToggleStyle(QSFontSpec::kBold); }, 6,
         [&] { return (FontAt(5).GetStyle() & QSFontSpec::kBold) != 0; }},
        {"size from a title", [&] { mHandler.SetSizeFromTitle("18"); }, 6,
         [&] { return FontAt(5).GetSize() == 18; }},
        {"centred", [&] { mHandler.SetAlignment(QSParagraphSpec::kAlignCenter); }, 10,
         [&] { return Alignment() == QSParagraphSpec::kAlignCenter; }},
        {"double spacing", [&] { mHandler.SetSpacing(QSParagraphSpec::kDoubleSpacing); }, 10,
         [&] { return Spacing() == QSParagraphSpec::kDoubleSpacing; }},
        {"page break", [&] { mHandler.InsertPageBreak(); }, 19,
         [&] { return All() == "\r\rthree" && StartsNewPage(1); }},
        {"case", [&] { mHandler.ToggleCase(); }, 18, [&] { return All() == "ONE TWO\rthree"; }},
        {"loose leading", [&] { mHandler.SetLeading(QSRozavCmdHandler::kLooseLeading); }, 10,
         [&] { return mText->GetParagraphSpec(QSRangeSpec(0, 0)).GetLeading() == 1; }},
        {"text colour", [&] { QSColorMenuCommand(mText, QSColor::kRed).Execute(); }, 6,
         [&] { return FontAt(5).GetTextColor() == QSColor::kRed; }},
        {"highlight", [&] { QSHiliteColorMenuCommand(mText, QSColor::kMint).Execute(); }, 6,
         [&] { return FontAt(5).GetBackgroundColor() == QSColor::kMint; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same selection, as an operation may move it; a page break
        // leaves a caret, for instance.
        mText->Selection().SetSelection(QSRangeSpec(0, 7), false);
        c.operation();
        EXPECT_TRUE(c.done());
        // Remembered here because redo must bring back this selection, while undo must bring back
        // 0 to 7.
        const QSGenericRange<int> left = mText->GetSelection();
        // Stops the test when there is no step, since TopAction would dereference a missing one.
        ASSERT_TRUE(mUndo.CanUndo());
        EXPECT_EQ(TopAction(), c.action);
        mUndo.Undo();
        EXPECT_FALSE(c.done());
        // The history is empty after a single undo, which proves that the operation made one step
        // and not several.
        EXPECT_FALSE(mUndo.CanUndo());
        EXPECT_EQ(All(), "one Two\rthree");
        EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(0, 7)) << "the selection it acted on";
        mUndo.Redo();
        EXPECT_TRUE(c.done());
        EXPECT_EQ(mText->GetSelection(), left) << "the selection it left";
        mUndo.Undo();
        // Together with the undo before it, this gives the next row the original text and an empty
        // history in both directions.
        mUndo.ClearRedo();
    }
}

// A page break is the paragraph at the caret starting a page: a paragraph split there when the
// caret is inside it, no empty paragraph made when it already starts there.
TEST_F(QSRozavCmdHandlerTest, APageBreakPutsTheParagraphAtTheCaretOnANewPage) {
    // The newPage value is both the start of the paragraph that gets the page break and the place
    // of the caret afterwards. With the caret at 4, a return goes in at 4 and "Two" starts at 5.
    // With 4 to 7 selected, "Two" gives way to the return, and 5 is an empty paragraph before
    // "three".
    const struct Case {
        const char* name;
        QSGenericRange<int> selection;
        const char* text;
        int newPage;
    } cases[] = {
        {"at a paragraph's start", {8, 8}, "one Two\rthree", 8},
        {"inside a paragraph", {4, 4}, "one \rTwo\rthree", 5},
        {"at a paragraph's end", {7, 7}, "one Two\r\rthree", 8},
        {"over a selection", {4, 7}, "one \r\rthree", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText->Selection().SetSelection(QSRangeSpec(c.selection), false);
        mHandler.InsertPageBreak();
        EXPECT_EQ(All(), c.text);
        EXPECT_TRUE(StartsNewPage(c.newPage));
        // The format must stay on the paragraph after the split and not spread to the one before
        // it.
        EXPECT_FALSE(StartsNewPage(0));
        EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(c.newPage, c.newPage));
        mUndo.Undo();
        EXPECT_EQ(All(), "one Two\rthree");
        // In the first row the text never changes, so this check is the one that shows the undo
        // took the page break away.
        EXPECT_FALSE(StartsNewPage(8));
        EXPECT_FALSE(mUndo.CanUndo());
        mUndo.ClearRedo();
    }
}

// The case toggle turns mixed text into capitals and capitals into small letters, so a second
// toggle gives "one two" and not the original "one Two".
TEST_F(QSRozavCmdHandlerTest, TogglesGoBothWaysAndCaseKeepsEachCharactersStyle) {
    // Only the "T" at offset 4 becomes italic; if the case change replaced the text as one run,
    // the style would be lost or would spread to offset 5.
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int32_t(QSFontSpec::kItalic)), QSRangeSpec(4, 5),
                         false);
    mHandler.ToggleCase();
    EXPECT_EQ(All(), "ONE TWO\rthree");
    EXPECT_NE(FontAt(4).GetStyle() & QSFontSpec::kItalic, 0u);
    EXPECT_EQ(FontAt(5).GetStyle() & QSFontSpec::kItalic, 0u);
    mHandler.ToggleCase();
    EXPECT_EQ(All(), "one two\rthree");
    EXPECT_EQ(mText->GetSelection(), QSGenericRange<int>(0, 7));

    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    // Bold is off on the whole selection, so the first toggle adds it and the second removes it;
    // the same item is updated after each to show the check mark going on and off.
    mHandler.ToggleStyle(QSFontSpec::kBold);
    mHandler.UpdateStyle(element, QSFontSpec::kBold);
    EXPECT_TRUE(item.mChecked);
    EXPECT_TRUE(item.mEnabled);
    mHandler.ToggleStyle(QSFontSpec::kBold);
    mHandler.UpdateStyle(element, QSFontSpec::kBold);
    EXPECT_FALSE(item.mChecked);
    // Plain takes every style off, italic included.
    mHandler.ToggleStyle(0);
    EXPECT_EQ(FontAt(4).GetStyle() & QSFontSpec::kAllStyles, 0u);
    // Style 0 stands for plain, and its item is checked when the selection has none of the styles.
    mHandler.UpdateStyle(element, 0);
    EXPECT_TRUE(item.mChecked);
}

// The same item is reused on purpose: its mark has to go off again for a value that does not
// match, which shows that an update writes both outcomes and not just the positive one.
TEST_F(QSRozavCmdHandlerTest, UpdatesCheckWhatTheSelectionHas) {
    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    // A title with a unit is read by its number, so the item titled "18" matches afterwards and
    // the one titled "12" does not.
    mHandler.SetSizeFromTitle("18 pt");
    item.mTitle = "18";
    mHandler.UpdateSize(element);
    EXPECT_TRUE(item.mChecked);
    item.mTitle = "12";
    mHandler.UpdateSize(element);
    EXPECT_FALSE(item.mChecked);

    mHandler.SetAlignment(QSParagraphSpec::kAlignRight);
    mHandler.UpdateAlignment(element, QSParagraphSpec::kAlignRight);
    EXPECT_TRUE(item.mChecked);
    mHandler.UpdateAlignment(element, QSParagraphSpec::kAlignLeft);
    EXPECT_FALSE(item.mChecked);
    // No spacing was set in this test, so this relies on a new text being single spaced.
    mHandler.UpdateSpacing(element, QSParagraphSpec::kSingleSpacing);
    EXPECT_TRUE(item.mChecked);

    mHandler.ToggleInvisibles();
    mHandler.UpdateInvisibles(element);
    EXPECT_TRUE(item.mChecked);
    EXPECT_TRUE(mText->AreInvisiblesShown());
}

TEST_F(QSRozavCmdHandlerTest, RefusedSizesAReadOnlyTextAndAGoneTextChangeNothing) {
    // Covers an empty title, a word, a negative number and the values just outside the range, 0
    // and 201. None of them may leave an undo step.
    for (const char* title : {"", "big", "0", "201", "-4"})
        mHandler.SetSizeFromTitle(title);
    EXPECT_FALSE(mUndo.CanUndo());

    mText->SetReadOnly(true);
    mHandler.ToggleStyle(QSFontSpec::kBold);
    mHandler.ToggleCase();
    mHandler.InsertPageBreak();
    mHandler.SetAlignment(QSParagraphSpec::kAlignCenter);
    EXPECT_EQ(All(), "one Two\rthree");
    EXPECT_EQ(FontAt(1).GetStyle() & QSFontSpec::kBold, 0u);
    EXPECT_FALSE(mUndo.CanUndo());
    FakeCommandUIObject item;
    // Set beforehand so that the false below has to come from UpdateCommon and not from the item's
    // initial value.
    item.mEnabled = true;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    mHandler.UpdateCommon(element);
    EXPECT_FALSE(item.mEnabled);

    // This handler's weak pointer was never bound to a text, so it behaves like one whose text is
    // gone; the calls must return without touching anything.
    QSRozavCmdHandler orphan{std::weak_ptr<QSRozavText>()};
    orphan.ToggleCase();
    orphan.Cut();
    orphan.UpdateCommon(element);
    EXPECT_FALSE(item.mEnabled);
}

// Sizes go from 1 to 200 and space before from 0 to 100, both ends included. Spaces around a
// number are accepted, but a unit after it is not, unlike in a size taken from a menu title.
TEST_F(QSRozavCmdHandlerTest, OtherSizeAndSpaceBeforeTakeOnlyWholeNumbersInTheirRange) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    ScopedFake<QSUserLiason, RecordingUserLiason> liaison;
    // Refused input beeps and leaves the old value, while a cancelled dialog leaves it silently.
    // The row of twenty nines is larger than a 64-bit integer holds, so it has to be refused and
    // not wrapped into some valid size.
    const struct Case {
        bool size;
        // Empty optional means the dialog was cancelled, which differs from an empty string that
        // was confirmed and is refused with a beep.
        std::optional<std::string> typed;
        int32_t result;
        bool beeps;
    } cases[] = {
        {true, "18", 18, false},
        {true, " 200 ", 200, false},
        {true, "1", 1, false},
        {true, "0", 12, true},
        {true, "201", 12, true},
        {true, "-3", 12, true},
        {true, "12pt", 12, true},
        {true, "", 12, true},
        {true, "99999999999999999999", 12, true},
        {true, std::nullopt, 12, false},
        {false, "3", 3, false},
        {false, "0", 0, false},
        {false, "100", 100, false},
        {false, "101", 0, true},
        {false, "-1", 0, true},
        {false, "two", 0, true},
        {false, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(cancelled)"));
        // Puts size 12 and no space before back for each row. That is why 12 and 0 are the
        // expected results wherever nothing may change, and why an accepted value from an earlier
        // row cannot pass for a result.
        mText->SetFontSpec(QSFontDesc::MakeSize(12), range::DOCUMENT, false);
        mText->Formats().SetSpaceBeforeInLines(0, QSPositionSpec(0));
        mText->Selection().SetSelection(QSRangeSpec(0, 7), false);
        dialogs->mStringAnswer = c.typed;
        liaison->mBeeps.clear();
        if (c.size) {
            mHandler.SetOtherSize();
            EXPECT_EQ(FontAt(5).GetSize(), c.result);
        } else {
            mHandler.SetOtherSpaceBefore();
            EXPECT_EQ(mText->Formats().GetSpaceBeforeInLines(QSRangeSpec(0, 7)), c.result);
        }
        // One beep for a refused answer, never more, and none for a cancelled one.
        EXPECT_EQ(liaison->mBeeps.size(), c.beeps ? 1u : 0u);
    }
    // The question starts from what the selection has.
    EXPECT_EQ(log.front(), "ask string 'Font size:' 'Other Size' '12' []");
}

TEST_F(QSRozavCmdHandlerTest, FormatUpdatesCheckTheSelectionsLeadingSpaceColoursAndFont) {
    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    mHandler.SetLeading(QSRozavCmdHandler::kTightLeading);
    mHandler.UpdateLeading(element, QSRozavCmdHandler::kTightLeading);
    EXPECT_TRUE(item.mChecked);
    EXPECT_TRUE(item.mEnabled);
    mHandler.UpdateLeading(element, QSRozavCmdHandler::kRegularLeading);
    EXPECT_FALSE(item.mChecked);

    // Two lines are set, so the item for 2 is checked and the one for 1 is not: the update looks
    // for the exact number and not just for some space.
    mHandler.SetSpaceBefore(2);
    mHandler.UpdateSpaceBefore(element, 2);
    EXPECT_TRUE(item.mChecked);
    mHandler.UpdateSpaceBefore(element, 1);
    EXPECT_FALSE(item.mChecked);

    QSColorMenuCommand(mText, QSColor::kBlue).Execute();
    mHandler.UpdateTextColor(element, QSColor::kBlue);
    EXPECT_TRUE(item.mChecked);
    // The same blue as a highlight must not be checked, since text colour and background are
    // separate settings.
    mHandler.UpdateHighlight(element, QSColor::kBlue);
    EXPECT_FALSE(item.mChecked);
    // A selection of two colours has neither.
    mText->Selection().SetSelection(QSRangeSpec(0, 10), false);
    // The selection now covers the seven blue characters, the return, and "th" from the second
    // paragraph, which was never coloured.
    mHandler.UpdateTextColor(element, QSColor::kBlue);
    EXPECT_FALSE(item.mChecked);

    // The font item carries no value of its own; its title is compared with the name of the
    // selection's font.
    item.mTitle = FontAt(0).GetName();
    mHandler.UpdateFontName(element);
    EXPECT_TRUE(item.mChecked);
    item.mTitle = "No Such Font";
    mHandler.UpdateFontName(element);
    EXPECT_FALSE(item.mChecked);
}

TEST_F(QSRozavCmdHandlerTest, TheHighlightNoneTakesAHighlightAwayAndIsThenChecked) {
    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    mText->Selection().SetSelection(QSRangeSpec(0, 3), false);
    mHandler.SetHighlight(QSColor::kMint);
    // Choosing none does not bring back an unset colour: it sets a white background, and the
    // update below treats that white as having no highlight.
    mHandler.SetHighlight(QSColor::kNone);
    // White is the text's own background: no box is drawn behind it, least of all a black one.
    EXPECT_EQ(FontAt(1).GetBackgroundColor(), QSColor(0xFFFF, 0xFFFF, 0xFFFF));
    mHandler.UpdateHighlight(element, QSColor::kNone);
    EXPECT_TRUE(item.mChecked);
    mHandler.UpdateHighlight(element, QSColor::kMint);
    EXPECT_FALSE(item.mChecked);
}

// The titles name the action and not the state, so each is the opposite of what is currently
// displayed. Hidden text starts out shown and the invisibles start out hidden, hence "Hide" for
// the one and "Show" for the other.
TEST_F(QSRozavCmdHandlerTest, ShowAndHideItemsAreTitledWithWhatTheyWouldDo) {
    FakeCommandUIObject item;
    QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
    // A new text shows its hidden text.
    mHandler.UpdateHiddenText(element);
    EXPECT_EQ(item.mTitle, "Hide Outline in Script");
    mHandler.ToggleHiddenText();
    // Checks the drawing state itself, so that the changed title is known to follow a real change.
    EXPECT_FALSE(mText->Drawing().ShouldDisplayHiddenText());
    mHandler.UpdateHiddenText(element);
    EXPECT_EQ(item.mTitle, "Show Outline in Script");
    mHandler.UpdateInvisibles(element);
    EXPECT_EQ(item.mTitle, "Show Invisibles");
    mHandler.ToggleInvisibles();
    mHandler.UpdateInvisibles(element);
    EXPECT_EQ(item.mTitle, "Hide Invisibles");
}
