/*
 * Drives the Format menu's handlers on a text view bound to the sample script, then checks the
 * text, the state the menu items show and the usage events reported. A test selects a range or
 * places a caret, hands a handler a QAction whose tag, and for some items whose title, says what
 * was chosen, and reads the result back from the text or through updateCommand. Analytics, dialogs
 * and the colour panel are answered by scoped fakes, put in place before the action they watch.
 * Offsets are taken from the sample's paragraphs, and the ranges are half open.
 */
#include "views/qt/view/QKRozavTextView.h"

#include "core/base/QSAnalytics.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSColorMenuMgr.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSIndeterminateProgressDlg.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSParagraphSpec.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/widgets/QKColorPanel.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A colour panel that answers for the writer: the colour, or a cancel.
class AnsweringColorPanel : public QKColorPanel {
public:
    // Notes the preset before answering, so a cancelled run still leaves a trace that a test can
    // count.
    std::optional<QSColor> Run(const QSColor& preset) override {
        mPresets.push_back(preset);
        return mAnswer;
    }
    // Empty until a test sets it, so a fresh panel cancels; the answer then stays the same for
    // every later run.
    std::optional<QSColor> mAnswer;
    std::vector<QSColor> mPresets;
};

// The view is shown and bound in the constructor, so a test body can use mView and Text() from its
// first line.
class QKRozavTextViewFormatTest : public SampleScriptView {
protected:
    QKRozavTextViewFormatTest() { ShowAndBind(); }

    // A menu item of the Format menu, as the menu table makes it.
    std::unique_ptr<QAction> Item(int32_t tag, const char* title = "") {
        // The action has no parent and belongs to the caller. In a call such as
        // setStyle(Item(403).get()) it is destroyed at the end of that statement, so a handler can
        // use it only while it runs.
        auto item = std::make_unique<QAction>(QString::fromUtf8(title));
        item->setProperty(QKNSWindow::kTagProperty, tag);
        return item;
    }

    struct ItemState {
        bool enabled;
        bool checked;
        std::string title;
    };
    // Asks the view for an item's state as an opening menu would. The title goes in as the item's
    // own and comes back as updateCommand left it, so an item passed in without a title shows what
    // the view wrote there.
    ItemState Update(int32_t tag, const std::string& title = "") {
        FakeCommandUIObject item(tag);
        item.mTitle = title;
        // The item lives on the stack, hence the deleter that does nothing: a normal shared_ptr
        // would try to delete a local. The state is copied out before the item goes.
        QSCommandUIObject element(std::shared_ptr<QSCommandUIObjectImp>(&item, [](auto*) {}));
        mView->updateCommand(element);
        return {item.mEnabled, item.mChecked, item.mTitle};
    }

    // Covers exactly one character, so the answer is that character's font even next to a change
    // of style.
    QSFontDesc FontAt(int offset) { return Text().GetFontSpec(QSRangeSpec(offset, offset + 1)); }
    QSParagraphDesc FormatAt(int offset) { return Text().GetParagraphSpec(QSRangeSpec(offset)); }

    ScopedFake<QSHighlighterColor, QSHighlighterColor> mHighlighter;
};

} // namespace

TEST_F(QKRozavTextViewFormatTest, TheFormatItemsShowWhatTheSelectionHas) {
    const int start = ParagraphStart(2);
    // The paragraph's range ends where the next paragraph starts; one less leaves its closing
    // return out of the selection.
    const int end = Text().GetParagraphRange(start).end - 1;
    Text().Selection().SetSelection(QSRangeSpec(start, end), false);
    mView->setStyle(Item(403).get());
    mView->setSize(Item(1800, "14").get());
    mView->changeAlignment(Item(414).get());
    mView->doubleSpace();
    mView->tightLeading();
    mView->setColor(Item(5006, "Red").get());
    mView->highlightText(Item(5010, "Mint").get());
    mView->spaceBefore(Item(50051, "2").get());
    // Read from the text, so the row that expects the current font to be checked holds whatever
    // font the sample uses. The table keeps a pointer into this string, which therefore has to
    // outlive it.
    const std::string font = FontAt(start).GetName();

    // Where items share a tag, the title decides: with 2 set as the space before, tag 50051 is
    // checked for "2" and not for "1".
    const struct Case {
        int32_t tag;
        const char* title;
        bool enabled;
        bool checked;
    } cases[] = {
        {401, "", true, false},
        {402, "", true, false},
        {403, "", true, true},
        {1900, "", true, false},
        {412, "", true, false},
        {414, "", true, true},
        {2000, "", true, false},
        {2001, "", true, true},
        {2615, "", true, false},
        {2616, "", true, true},
        {1800, "14", true, true},
        {50011, "12", true, false},
        {50051, "2", true, true},
        {50051, "1", true, false},
        {2101, "Other…", true, false},
        {5006, "Red", true, true},
        {50061, "Blue", true, false},
        {5010, "Mint", true, true},
        {50101, "Red", true, false},
        // Red and mint are colours of the menu: neither custom item is checked.
        {50062, "Custom...", true, false},
        {50103, "Custom...", true, false},
        {50001, font.c_str(), true, true},
        {50001, "No Such Font", true, false},
        {1413, "", true, false},
        {1405, "Change Case", true, false},
        {1800, "Other…", true, false},
        {1464, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + " " + c.title);
        const ItemState state = Update(c.tag, c.title);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.checked, c.checked);
    }
    // The title is passed in empty, so the words can only come from updateCommand.
    EXPECT_EQ(Update(1102).title, "Show Invisibles");

    // A caret holds no letters whose case could change, so the item that was enabled for the range
    // in the table is now disabled.
    Text().Selection().SetSelection(QSRangeSpec(start), false);
    EXPECT_FALSE(Update(1405).enabled);

    // A colour of no menu checks the custom item.
    mView->setTextColor(QSColor::FromRGB8(12, 34, 56));
    // The two checks belong together: as the custom item gains its check, Red, which was checked
    // in the table, has to lose it.
    EXPECT_TRUE(Update(50062).checked);
    EXPECT_FALSE(Update(5006, "Red").checked);
}

TEST_F(QKRozavTextViewFormatTest, AFontFamilyItemSetsTheSelectionsFontAsOneUndoStep) {
    std::vector<std::string> events;
    // The recorder writes into events, so the list is declared first and outlives it.
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start, start + 4), false);
    const std::string before = FontAt(start).GetName();
    QSUndoMgr& undo = *Text().GetUndoMgr();
    // The count is compared with this one, not with zero, so steps already on the stack do not
    // matter.
    const size_t steps = undo.GetUndoCount();
    mView->performSetFont(Item(50001, "DejaVu Serif").get());
    EXPECT_EQ(FontAt(start).GetName(), "DejaVu Serif");
    // The selection covers start to start + 3, which makes start + 4 the first character that has
    // to keep its old font.
    EXPECT_EQ(FontAt(start + 4).GetName(), before);
    EXPECT_TRUE(Update(50001, "DejaVu Serif").checked);
    EXPECT_EQ(events, std::vector<std::string>{"Font"});
    // Asserted before the undo: with another number of steps, a single Undo would not show that
    // the whole change goes back at once.
    ASSERT_EQ(undo.GetUndoCount(), steps + 1);
    undo.Undo();
    EXPECT_EQ(FontAt(start).GetName(), before);
}

// Each Format menu item reports its usage event once, named by what was chosen; justified text
// reports none.
TEST_F(QKRozavTextViewFormatTest, EachFormatItemReportsItsUsageEvent) {
    const int start = ParagraphStart(2);
    const struct Case {
        // An empty string stands for a choice that reports nothing.
        const char* event;
        // Runs later, in the loop below, and reaches start's surroundings and the view by
        // reference; the item it makes lives until the handler returns.
        std::function<void()> choose;
    } cases[] = {
        {"Plain Text", [&] { mView->setStyle(Item(401).get()); }},
        {"Bold", [&] { mView->setStyle(Item(402).get()); }},
        {"Word underline", [&] { mView->setStyle(Item(1901).get()); }},
        {"Subcript", [&] { mView->setStyle(Item(1905).get()); }},
        {"Small Caps", [&] { mView->setStyle(Item(1908).get()); }},
        {"Size", [&] { mView->setSize(Item(50011, "14").get()); }},
        {"Alignment Left", [&] { mView->alignLeft(); }},
        {"Alignment Center", [&] { mView->changeAlignment(Item(413).get()); }},
        {"Alignment Right", [&] { mView->alignRight(); }},
        {"", [&] { mView->alignFull(); }},
        {"Spacing 1", [&] { mView->singleSpace(); }},
        {"Spacing 1.5", [&] { mView->oneAndOneHalfSpace(); }},
        {"Spacing 2", [&] { mView->doubleSpace(); }},
        {"Leading Very Tight", [&] { mView->veryTightLeading(); }},
        {"Leading Loose", [&] { mView->looseLeading(); }},
        {"Space Before 0", [&] { mView->spaceBefore(Item(50051, "0").get()); }},
        {"Space Before 3", [&] { mView->spaceBefore(Item(50051, "3").get()); }},
        {"Color", [&] { mView->setColor(Item(5006, "Red").get()); }},
        {"Highlight", [&] { mView->highlightText(Item(5010, "Mint").get()); }},
        {"tOGGLE cASE", [&] { mView->toggleCase(); }},
        {"Invisibles", [&] { mView->toggleTextInvisibles(); }},
        {"HideOutline", [&] { mView->toggleHiddenTextRuns(); }},
        {"Page Break", [&] { mView->insertPageBreak(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Selected anew for each row, as a choice may move the selection. The formatting of
        // earlier rows stays in the text, so the event has to follow from the choice alone.
        Text().Selection().SetSelection(QSRangeSpec(start, start + 4), false);
        std::vector<std::string> events;
        ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
        c.choose();
        // The whole list is compared, so an event reported twice fails as well, and a row without
        // an event expects an empty list, not one empty name.
        EXPECT_EQ(events, *c.event == '\0' ? std::vector<std::string>()
                                           : std::vector<std::string>{c.event});
    }
}

// "Space Before Other" stands for any amount but 0 to 3, also when typed into "Other…".
TEST_F(QKRozavTextViewFormatTest, OtherSpaceBeforeReportsTheAmountsEventOrOther) {
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    for (const auto& [typed, event] : {std::pair<const char*, const char*>{"2", "Space Before 2"},
                                       {"5", "Space Before Other"}}) {
        SCOPED_TRACE(typed);
        // The fake dialog hands this back as the text typed, so no window waits for input.
        dialogs->mStringAnswer = typed;
        // A new list for each amount; otherwise the second comparison would also see the first
        // one's event.
        std::vector<std::string> events;
        ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
        mView->spaceBeforeOther();
        EXPECT_EQ(events, std::vector<std::string>{event});
    }
}

TEST_F(QKRozavTextViewFormatTest, ChangeAlignmentRightAlignsFor414AndIgnoresOtherTags) {
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start), false);
    const int32_t before = FormatAt(start).GetAlignment();
    // The unknown tag comes first, while the paragraph still has its old alignment. After the 414
    // item, a wrong right alignment by 999 would go unnoticed.
    mView->changeAlignment(Item(999).get());
    EXPECT_EQ(FormatAt(start).GetAlignment(), before);
    mView->changeAlignment(Item(414).get());
    EXPECT_EQ(FormatAt(start).GetAlignment(), QSParagraphSpec::kAlignRight);
}

TEST_F(QKRozavTextViewFormatTest, AStyleChosenAtTheCaretIsTheStyleOfWhatIsTypedNext) {
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start), false);
    // Has to hold at the start: if the text were bold already, the typed character would be bold
    // without the menu item.
    ASSERT_EQ(FontAt(start).GetStyle() & QSFontSpec::kBold, 0u);
    mView->setStyle(Item(402).get());
    // No character carries the new style yet, so it is read from the pane's selection font, not
    // from the text.
    EXPECT_NE(mView->displayPane()->GetSelectionFont().GetStyle() & QSFontSpec::kBold, 0u);
    QTest::keyClicks(mView, "7");
    EXPECT_EQ(Text().GetText(QSRangeSpec(start, start + 1), 0), "7");
    EXPECT_NE(FontAt(start).GetStyle() & QSFontSpec::kBold, 0u);
    // The typed "7" took the place at start and pushed the old first character to start + 1; that
    // one must not have turned bold.
    EXPECT_EQ(FontAt(start + 1).GetStyle() & QSFontSpec::kBold, 0u);
}

TEST_F(QKRozavTextViewFormatTest, OnlyTheLastHighlighterColourIsChecked) {
    struct Counter : QSObserver {
        void Notify(const QSNotification&) override { ++mCount; }
        int mCount = 0;
    } counter;
    // The centre is given the address of a local, so the observer has to be removed before the
    // test ends. No assertion that could return early stands between here and the removal.
    QSNotificationCenter::The().AddObserver(&counter, QSNotificationNames::kHighlighterColorChanged,
                                            nullptr);
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start, start + 3), false);
    mView->textBackgroundColor(Item(50101, "Green").get());
    QSNotificationCenter::The().RemoveObserver(&counter, "");
    EXPECT_EQ(counter.mCount, 1);
    EXPECT_EQ(FontAt(start).GetBackgroundColor(), QSColor::kGreen);
    const int32_t highlighter = 0x48744E6F;
    // All three items carry one tag, so the title alone tells the colours apart: after Green was
    // chosen, Red and Yellow stay unchecked.
    EXPECT_TRUE(Update(highlighter, "Green").checked);
    EXPECT_FALSE(Update(highlighter, "Red").checked);
    EXPECT_FALSE(Update(highlighter, "Yellow").checked);
}

TEST_F(QKRozavTextViewFormatTest, ACancelledColourPanelChangesNothing) {
    // With no answer set, both panels opened below count as cancelled.
    ScopedFake<QKColorPanel, AnsweringColorPanel> panel;
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start, start + 3), false);
    mView->setColor(Item(5006, "Blue").get());
    // Taken after Blue is set, so the comparison further down concerns the two cancelled panels
    // only.
    const bool couldUndo = Document().GetUndoMgr()->CanUndo();
    mView->setCustomColor();
    mView->textCustomBackgroundColor();
    EXPECT_EQ(FontAt(start).GetTextColor(), QSColor::kBlue);
    // One run for each of the two handlers. Asserted, because front() of an empty vector is
    // undefined.
    ASSERT_EQ(panel->mPresets.size(), 2u);
    // The first run is setCustomColor's: the panel opens on the colour the selected text has.
    EXPECT_EQ(panel->mPresets.front(), QSColor::kBlue);
    EXPECT_EQ(Document().GetUndoMgr()->CanUndo(), couldUndo);

    panel->mAnswer = QSColor::kPurple;
    // The same handler with an answer now changes the text, which shows that it was the cancel
    // that kept the text as it was before.
    mView->setCustomColor();
    EXPECT_EQ(FontAt(start).GetTextColor(), QSColor::kPurple);
}

TEST_F(QKRozavTextViewFormatTest, TheDualDialogueButtonSaysWhatItWouldDo) {
    // The toolbar's button shows its action, which carries the command.
    QToolButton shown(&mWindow);
    // Both objects are locals, with the button as parent of the action. The action is declared
    // last and so destroyed first, and takes itself off its parent before the parent would delete
    // it.
    QAction button(&shown);
    button.setProperty(QKNSWindow::kTagProperty, 5009);
    shown.setDefaultAction(&button);
    Text().Selection().SetSelection(QSRangeSpec(ParagraphStart(2)), false);
    // Called for its effect on the window's action tagged 5009, whose tooltip it sets; the
    // returned state is not needed.
    Update(5009);
    EXPECT_EQ(button.toolTip(), "Dual/Undual Dialogue");

    // Two speeches made a dual dialogue and opened for editing in place: the button would
    // undual them; closed again, it says both.
    QSSPText& text = Text();
    // Inserted at the start, so the offsets below count from 0: "JOHN" and its return take 0 to 4,
    // "Hi." starts at 5, "MARY" at 9 and "Hello." at 14.
    text.InsertText("JOHN\rHi.\rMARY\rHello.\r", QSRangeSpec(0, 0), false, false);
    QSScript& script = Document().GetScript();
    for (const auto& [at, type] : {std::pair{0, QSElement::kCharacter}, {5, QSElement::kDialogue},
                                   {9, QSElement::kCharacter}, {14, QSElement::kDialogue}})
        script.ApplyElementOfType(type, QSRangeSpec(at, at));
    // The four paragraphs have their element types by now; a result of 0 means success for this
    // call and the next.
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false), 0);
    ASSERT_EQ(text.DualDialogues().BeginEditDualDialogue(QSPositionSpec(0), 0, nullptr), 0);
    text.Selection().SetSelection(QSRangeSpec(6), false);
    Update(5009);
    EXPECT_EQ(button.toolTip(), "Undual Dialogue");
    // The caret leaves the dual dialogue before it is closed, so the last check is made with a
    // caret in ordinary text.
    text.Selection().SetSelection(QSRangeSpec(text.GetTextLength()), false);
    text.DualDialogues().CloseDDsInEdit(true, false);
    // If the dialogue were still open, the tooltip check that follows would be about the wrong
    // state.
    ASSERT_TRUE(text.DualDialogues().GetOpenDualDialogueRange().IsEmpty());
    Update(5009);
    EXPECT_EQ(button.toolTip(), "Dual/Undual Dialogue");
}

TEST_F(QKRozavTextViewFormatTest,
       TheFurtherStyleItemsToggleTheirFlagsAndTheOutlineItemSaysWhatItDoes) {
    const int start = ParagraphStart(2);
    Text().Selection().SetSelection(QSRangeSpec(start, start + 4), false);
    const struct Case {
        int32_t tag;
        uint64_t flag;
    } cases[] = {{1900, QSFontSpec::kDoubleUnderline}, {1901, QSFontSpec::kWordUnderline},
                 {1902, QSFontSpec::kDottedUnderline}, {1903, QSFontSpec::kStrikeout},
                 {1904, QSFontSpec::kSuperScript},     {1905, QSFontSpec::kSubScript},
                 {1906, QSFontSpec::kAllCaps},         {1907, QSFontSpec::kAllLower},
                 {1908, QSFontSpec::kSmallCaps}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The starting state is read, not assumed, so the row holds whether or not the text has
        // the flag already.
        const bool had = (FontAt(start).GetStyle() & c.flag) != 0;
        EXPECT_EQ(Update(c.tag).checked, had);
        mView->setStyle(Item(c.tag).get());
        EXPECT_EQ((FontAt(start).GetStyle() & c.flag) != 0, !had);
        EXPECT_EQ(Update(c.tag).checked, !had);
        // The second choice takes the flag back to where it was, so a row does not start with the
        // previous row's style, such as superscript when subscript's turn comes.
        mView->setStyle(Item(c.tag).get());
        EXPECT_EQ((FontAt(start).GetStyle() & c.flag) != 0, had);
    }

    const bool shown = Text().Drawing().ShouldDisplayHiddenText();
    // The title names what choosing the item would do, the opposite of the present state: with the
    // outline shown it says "Hide".
    EXPECT_EQ(Update(1470).title, shown ? "Hide Outline in Script" : "Show Outline in Script");
    mView->toggleHiddenTextRuns();
    EXPECT_EQ(Text().Drawing().ShouldDisplayHiddenText(), !shown);
    EXPECT_EQ(Update(1470).title, shown ? "Show Outline in Script" : "Hide Outline in Script");
    EXPECT_TRUE(Update(1470).enabled);
}

TEST_F(QKRozavTextViewFormatTest, ShowFontsRunsTheProgramsFontDialog) {
    struct CountingDialogs : QSCommonDialogFactory {
        bool ShowFontDialog() override {
            ++mShown;
            return true;
        }
        std::unique_ptr<QSIndeterminateProgressDlg>
        CreateIndeterminateProgressDlg(const std::string&, const std::string&, std::int32_t,
                                       bool) override {
            return nullptr;
        }
        int mShown = 0;
    };
    EXPECT_TRUE(Update(1801).enabled);
    // Without the platform's dialogs nothing happens.
    mView->showFontDialog();
    // Put in place only after the first call, so the count of 1 below belongs to the second call
    // alone.
    ScopedFake<QSCommonDialogFactory, CountingDialogs> dialogs;
    mView->showFontDialog();
    EXPECT_EQ(dialogs->mShown, 1);
}

TEST_F(QKRozavTextViewFormatTest, InsertImagePutsTheChosenPictureAtTheSelectionAndCountsIt) {
    // Keeps the category next to the event name, so one comparison covers both.
    struct Usage : QSAnalyticsTracker {
        void TrackEvent(const std::string& event, const std::string& category,
                        const std::string&) override {
            mSeen.push_back(event + " in " + category);
        }
        // The view builds the event's name from this answer: "Script" makes it "InsertInScript".
        std::string GetCurrentWindowName() override { return "Script"; }
        std::vector<std::string> mSeen;
    };
    ScopedFake<QSAnalyticsTracker, Usage> usage;
    std::vector<std::string> panels;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs{panels};
    const QSTemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "chart.png";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // The picture has to be on disk before the view is told to insert it, or the test would fail
    // for a reason that has nothing to do with the view.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    // The file that the fake open dialog answers with; the single entry in panels later shows that
    // one dialog was asked for.
    dialogs->mOpenChoice = {file.string()};
    const int start = ParagraphStart(1);
    Text().Selection().SetSelection(QSRangeSpec(start), false);

    mView->insertImage();
    ASSERT_EQ(panels.size(), 1u);
    const mem_reference embed = Text().Embedded().GetEmbedRecordAt(start);
    // Checked before the record is wrapped and its image read: without a record at the old caret
    // offset there is no picture to ask for.
    ASSERT_NE(embed, nullptr);
    const std::shared_ptr<QSImage> picture = QSEmbeddedImage(embed).GetImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPath(), file.string());
    // The name carries the window's, in the image category.
    EXPECT_EQ(usage->mSeen, std::vector<std::string>{"InsertInScript in Image"});
}
