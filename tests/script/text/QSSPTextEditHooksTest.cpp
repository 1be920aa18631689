/*
 * Checks what a script text does around its edits: marking outline paragraphs as hidden, laying
 * out the speech after a typed cue, performing a control under a point, and choosing an alternate
 * at the selection. Tests build paragraphs, whose start offsets are in mStarts, act on the text
 * and read the result back through its parts. Those offsets describe the text as it was built, so
 * a test that changes paragraph lengths must reckon with the shift. The layout tests replace real
 * font widths with fixed ones and compare the layout left by typing with one computed anew.
 */
#include "script/text/QSSPText.h"

#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSAltManager.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

// The style bit in a font spec that marks characters as hidden; the tests both set it by hand and
// look for it.
constexpr uint64_t kHidden = 0x400;

class SPTextEditHooksTest : public ScriptTextTest {
protected:
    void TearDown() override { mText->SetCommandDelegate(nullptr); }

    // Transitions become an outline element, as the outline settings' "CanHide" makes them.
    void LetTransitionsHide() {
        for (QSElement& element : mScript->GetElementList().GetElements())
            if (element.GetType() == QSElement::kTransition)
                element.GetParagraphSpec().SetCanHide(true);
        // The elements were changed in place, so the list's lookups have to be rebuilt before the
        // text consults them.
        mScript->GetElementList().RebuildLookups();
    }
    // Looks at the first character only and lets it speak for the paragraph.
    bool IsHidden(int paragraph) {
        const int at = mStarts[size_t(paragraph)];
        return (mText->GetFontSpec(QSRangeSpec(at, at + 1)).GetStyle() & kHidden) != 0;
    }
    std::vector<bool> Hidden() {
        std::vector<bool> hidden;
        for (size_t n = 0; n < mStarts.size(); ++n)
            hidden.push_back(IsHidden(int(n)));
        return hidden;
    }
};

TEST_F(SPTextEditHooksTest, HidingMarksTheOutlineParagraphsAndPostsOneTextChanged) {
    LetTransitionsHide();
    // A stray mark on an action paragraph goes.
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int32_t(kHidden)),
                         QSRangeSpec(mStarts[1], mStarts[2] - 1), false);
    // Created after the stray mark was applied, so that edit's notices are not counted. It listens
    // to four other names besides the text change, so a single entry below shows that none of
    // those four was posted.
    NotificationRecorder posted({QSNotificationNames::kTextChanged,
                                 QSNotificationNames::kSelectionChanged,
                                 QSNotificationNames::kAppearanceChanged,
                                 QSNotificationNames::kParagraphRunsChanged,
                                 QSNotificationNames::kCheckMaxScrollChanged});

    mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);

    // Only the eighth paragraph, the transition, is marked, and the stray mark on the second one
    // is gone.
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false, false, false, false, false, true,
                                           false, false}));
    EXPECT_EQ(posted.mSeen, std::vector<std::string>{QSNotificationNames::kTextChanged});
    EXPECT_FALSE(mText->Drawing().ShouldDisplayHiddenText());
    // Showing hidden text marks the same paragraphs.
    mText->SetShouldDisplayHiddenText(QSRozavText::kShowHiddenText);
    // The marks stay on when hidden text is shown; what changes is whether the drawing leaves
    // marked text out.
    EXPECT_TRUE(IsHidden(7));
    EXPECT_TRUE(mText->Drawing().ShouldDisplayHiddenText());
}

TEST_F(SPTextEditHooksTest, WithoutOutlineElementsHidingOnlyTakesStrayMarksOff) {
    // No element may hide here, since LetTransitionsHide was not called. The range runs to the
    // start of the seventh paragraph, so it marks the fifth and sixth whole.
    mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int32_t(kHidden)),
                         QSRangeSpec(mStarts[4], mStarts[6]), false);
    mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    EXPECT_EQ(Hidden(), std::vector<bool>(mStarts.size(), false));
}

TEST_F(SPTextEditHooksTest, StrayMarksGoWhereverTheyStand) {
    const int end = mText->GetTextLength();
    struct Case {
        const char* name;
        QSGenericRange<int> marked;
    };
    const Case cases[] = {
        {"no mark at all", {0, 0}},
        {"the whole text marked", {0, end}},
        {"only the last paragraph marked", {mStarts.back(), end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds the text again for each case, so that marks from one case cannot reach the next.
        Build(TenParagraphs());
        // The first case has an empty range and applies nothing: hiding must also cope with a text
        // that has no marks.
        if (!c.marked.IsEmpty())
            mText->ApplyFontSpec(QSFontDesc::MakeAddStyle(int32_t(kHidden)), QSRangeSpec(c.marked),
                                 false);
        mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
        EXPECT_EQ(Hidden(), std::vector<bool>(mStarts.size(), false));
    }
}

TEST_F(SPTextEditHooksTest, ARefusedHidingChangesNothing) {
    LetTransitionsHide();
    class Refusing : public QSSPTextCommandDelegate {
    public:
        bool AllowTokenRequest(QSSPText*) override {
            mNames.push_back(GetCurrentToken()->GetName());
            return false;
        }
        std::vector<std::string> mNames;
    } refusing;
    mText->SetCommandDelegate(&refusing);
    mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    EXPECT_FALSE(IsHidden(7));
    // The display setting has to stay as well as the marks, so the refusal must come before either
    // is touched.
    EXPECT_TRUE(mText->Drawing().ShouldDisplayHiddenText());
    EXPECT_EQ(refusing.mNames, std::vector<std::string>{"Hide Outline in Script"});
}

TEST_F(SPTextEditHooksTest, TypingInACueLaysOutTheSpeechThatFollowsIt) {
    struct Case {
        const char* name;
        std::vector<Paragraph> paragraphs;
        int caretParagraph;
        bool laidOut;
        int firstParagraph;
        int lastParagraph; // -1: to the end of the text
    };
    // A cue's speech starts at the next paragraph. With a parenthetical and a dialogue after "BOB"
    // it ends with the dialogue, so "He eats." is left out. When an action follows the cue
    // directly, the range runs to the end of the text. A cue in last place, or a caret in a
    // paragraph that is no cue, gives an invalid range.
    const std::vector<Case> cases = {
        {"parenthetical and dialogue",
         {{QSElement::kCharacter, "BOB"},
          {QSElement::kParenthetical, "(low)"},
          {QSElement::kDialogue, "Eggs."},
          {QSElement::kAction, "He eats."}},
         0,
         true,
         1,
         2},
        {"an action after the cue",
         {{QSElement::kCharacter, "BOB"}, {QSElement::kAction, "Gone."}},
         0,
         true,
         1,
         -1},
        {"no paragraph after the cue",
         {{QSElement::kAction, "Hi."}, {QSElement::kCharacter, "BOB"}},
         1,
         false,
         0,
         0},
        {"not a cue",
         {{QSElement::kAction, "Hi."}, {QSElement::kDialogue, "Eggs."}},
         0,
         false,
         0,
         0},
        {"dialogue to the end",
         {{QSElement::kCharacter, "ANN"}, {QSElement::kDialogue, "Yes."}},
         0,
         true,
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.paragraphs);
        // One past the paragraph's start lies inside it, as a caret does after a typed character.
        const QSGenericRange<int> speech =
            mText->Elements().GetSpeechAfterCue(mStarts[size_t(c.caretParagraph)] + 1);
        ASSERT_EQ(speech.IsValid(), c.laidOut);
        // Without a speech there is no range to compare, and the typing step is left out too.
        if (!c.laidOut)
            continue;
        EXPECT_EQ(speech.start, mStarts[size_t(c.firstParagraph)]);
        EXPECT_EQ(speech.end, c.lastParagraph < 0
                                  ? QSSPTextElements::kToTextEnd
                                  : mText->GetParagraphRange(mStarts[size_t(c.lastParagraph)]).end);
        // DidTypeCharacter takes no position, so the caret is placed in the cue first. Nothing is
        // compared after the call; the layout it leads to is checked by the cue typing test
        // further down.
        mText->Selection().SetSelection(QSRangeSpec(mStarts[size_t(c.caretParagraph)] + 1), false);
        mText->DidTypeCharacter();
    }
}

// Scenes long enough for two text blocks and several pages, measured with fixed widths so that
// a cue typed long wraps onto a second line.
class SPTextCueTypingLayoutTest : public SPTextEditHooksTest {
protected:
    // Replaces the inherited set-up with nothing, because each case builds its own long text
    // through BuildScenes.
    void SetUp() override {}

    void BuildScenes() {
        std::vector<Paragraph> paragraphs;
        // 24 scenes of five paragraphs make 120, which gives the layout enough text for its blocks
        // and pages.
        for (int scene = 0; scene < 24; ++scene) {
            paragraphs.push_back({QSElement::kSceneHeading, "INT. HALL - DAY"});
            // Actions of one to four lines move the page breaks from scene to scene.
            std::string action;
            // The bound is inclusive, so scene 0 gets one sentence and scene 3 gets four, and then
            // the cycle starts again.
            for (int line = 0; line <= scene % 4; ++line)
                action += "Ann waits by the door with her coat on, and looks at the clock. ";
            paragraphs.push_back({QSElement::kAction, action});
            paragraphs.push_back({QSElement::kCharacter, "ANN"});
            paragraphs.push_back(
                {QSElement::kDialogue,
                 "I told you twice already that the train leaves at nine, and that if we are "
                 "not on the platform by then we will have to wait for the next one, which "
                 "does not come until noon, and I am not waiting until noon again. Not for "
                 "you, not for your brother, and not for anyone else who cannot read a "
                 "timetable."});
            paragraphs.push_back({QSElement::kAction, "He shrugs."});
        }
        Build(paragraphs);
        mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        mText->SetPaperName("US Letter");
        mText->SetSelectionRange(QSRangeSpec(0), false);
    }

    // Finds the first start beyond the offset and steps back one. With starts 0, 15 and 80, offset
    // 15 gives paragraph 1 and offset 14 gives paragraph 0. The starts must be in ascending order.
    int ParagraphAt(int at) const {
        return int(std::upper_bound(mStarts.begin(), mStarts.end(), at) - mStarts.begin()) - 1;
    }
    // The end of a paragraph is the start of the next one, so one less is the last place in the
    // paragraph, before its closing break.
    int End(int paragraph) { return mText->GetParagraphRange(mStarts[size_t(paragraph)]).end; }

    int64_t SecondBlockBegin() {
        // The record is locked first and the block table inside it second. As locals they are
        // released in reverse order, so the table is let go while the record is still held.
        PgEngineRecordLock rec(mText->GetRozavRef());
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        return blocks.Count() < 2 ? -1 : blocks[1].begin;
    }
    // The paragraph that begins the second text block, made a speech under a short cue that ends
    // the first block; -1 when the blocks do not fall so.
    int SpeechOpeningTheSecondBlock() {
        const int64_t begin = SecondBlockBegin();
        // Covers both the -1 for a text with fewer than two blocks and a start of 0, which would
        // leave no paragraph in front to serve as the cue.
        if (begin <= 0)
            return -1;
        const int speech = ParagraphAt(int(begin));
        const int cue = speech - 1;
        // Replaces the paragraph's text but not its closing break; taking the break as well would
        // join the cue to the speech.
        mText->InsertText("ANN", QSRangeSpec(mStarts[size_t(cue)], End(cue) - 1), false, false);
        // The new text may differ in length from the old, which shifts the paragraphs behind it,
        // so the starts are collected again before the elements are applied by offset.
        mStarts.clear();
        for (int at = 0; at < mText->GetTextLength(); at = mText->GetParagraphRange(at).end)
            mStarts.push_back(at);
        mScript->ApplyElementOfType(QSElement::kCharacter, QSRangeSpec(mStarts[size_t(cue)]));
        mScript->ApplyElementOfType(QSElement::kDialogue, QSRangeSpec(mStarts[size_t(speech)]));
        // Shortening the cue and changing the elements may have moved the block boundary. The
        // speech only counts if the second block still begins exactly at its start.
        return SecondBlockBegin() == mStarts[size_t(speech)] ? speech : -1;
    }
    // The first speech followed by the last paragraph of a page, which a taller cue pushes over.
    int SpeechAtTheFootOfAPage() {
        // Starts at 1 so that a cue can stand before the speech. The bound is written as n + 2
        // because the loop looks two paragraphs ahead, and subtracting from an unsigned size could
        // wrap.
        for (size_t n = 1; n + 2 < mStarts.size(); ++n)
            if (mText->GetElementTypeAt(mStarts[n] + 1) == QSElement::kDialogue &&
                mText->Pages().GetPageAt(QSPositionSpec(mStarts[n]), true) !=
                    mText->Pages().GetPageAt(QSPositionSpec(mStarts[n + 2]), true))
                return int(n);
        return -1;
    }

    // Each paragraph's first and last line, and the page count.
    std::vector<QSGenericRect<int>> Lines() {
        std::vector<QSGenericRect<int>> lines;
        for (size_t n = 0; n < mStarts.size(); ++n) {
            lines.push_back(mText->GetLineRect(true, false, QSPositionSpec(mStarts[n])));
            lines.push_back(mText->GetLineRect(true, false, QSPositionSpec(End(int(n)) - 1)));
        }
        // The page count travels as the x of one extra rectangle, so a single vector comparison
        // covers it too.
        lines.push_back({mText->Pages().GetPageCount(true), 0, 0, 0});
        return lines;
    }
    // The cue wraps when its first and its last place lie at different heights.
    bool CueWraps(int cue) {
        return mText->GetLineRect(true, false, QSPositionSpec(mStarts[size_t(cue)])).y !=
               mText->GetLineRect(true, false, QSPositionSpec(End(cue) - 1)).y;
    }
    void Press(const QSKey& key) {
        QSKeyEvent event(key);
        mText->KeyDown(event);
    }
    // Notes the layout that typing left, lays the whole text out again and reads the same places
    // once more. Both readings use the same offsets, so they can be compared even after typing has
    // shifted the paragraphs behind the cue. The text is left fully laid out, which is where the
    // next step starts.
    void ExpectLaidOutAsAFreshLayout() {
        const std::vector<QSGenericRect<int>> typed = Lines();
        mText->RecomputeRange(QSRangeSpec(0, mText->GetTextLength()));
        EXPECT_EQ(typed, Lines());
    }

    // Held as members and not as locals, so that the tables and the fixed widths stay in force for
    // the whole test, across both of its cases.
    ScopedStringTables mTables;
    ScopedFixedWidthLayout mFixedWidths;
};

// The speech under a cue moves when a key wraps the cue onto a second line or takes it back, and
// must stand where a fresh layout of the same text puts it.
TEST_F(SPTextCueTypingLayoutTest, TypingACueOntoASecondLineAndBackLaysOutAsAFreshLayout) {
    // The cases hold functions and not numbers, because the speech can only be looked up once
    // BuildScenes has laid the text out.
    const struct {
        const char* name;
        std::function<int()> speech;
    } cases[] = {
        {"speech opening the next block", [this] { return SpeechOpeningTheSecondBlock(); }},
        {"speech at the foot of a page", [this] { return SpeechAtTheFootOfAPage(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuildScenes();
        const int speech = c.speech();
        // Rejects -1, when no speech falls where the case needs it, and 0, which would have no cue
        // in front.
        ASSERT_GT(speech, 0);
        const int cue = speech - 1;
        // Confirms that the layouts agree before any key is pressed, so that a later difference
        // comes from the typing.
        ExpectLaidOutAsAFreshLayout();
        // Puts the caret at the end of the cue, before its closing break, so that the typed
        // letters lengthen the cue.
        mText->Selection().SetSelection(QSRangeSpec(End(cue) - 1), false);
        // Types only until the cue wraps. The limit of 100 keys makes a cue that never wraps fail
        // at the assertion below instead of looping for ever.
        for (int typed = 0; typed < 100 && !CueWraps(cue); ++typed)
            Press(QSKey(std::string("X")));
        ASSERT_TRUE(CueWraps(cue));
        ExpectLaidOutAsAFreshLayout();
        // Stops as soon as the cue is back on one line, so both crossings of the wrap are checked
        // right where they happen.
        for (int deleted = 0; deleted < 100 && CueWraps(cue); ++deleted)
            Press(QSKey(QSKeyMap::kDelete));
        ASSERT_FALSE(CueWraps(cue));
        ExpectLaidOutAsAFreshLayout();
    }
}

TEST_F(SPTextEditHooksTest, APointOnADrawnControlIsPerformedAndAnswersTrue) {
    // Provides the preferences that QSAppPrefs::The() returns in the next line; it has to live as
    // long as the text may ask for them.
    const ScopedService<QSAppPrefs> prefs;
    QSAppPrefs::The().SetShowAlts(true);
    const int speech = mStarts[4];
    mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), speech);
    mText->Selection().SetSelection(QSRangeSpec(speech + 1), false);
    mText->Pages().SetVisibleArea({0, 0, 2000, 4000});
    std::vector<std::string> log;
    // The drawing goes to a recording implementation that writes to the log, so no window is
    // needed.
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    QSSPParagraphRun& run =
        *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(speech));
    run.DrawControls(graphics, *mText, mText->GetLineRect(true, false, QSPositionSpec(speech)),
                     {speech, speech + 3});
    // Takes the rectangle of the first control as the run reports it, so that the test need not
    // know where on the line it lies.
    const QSGenericRect<int> add = run.GetControlRects(*mText, std::nullopt, true).at(0).first;
    const QSGenericPoint<int> onAdd{add.x + 1, add.y + 1};

    // One unit left of the control's edge is already a miss, while the point used below lies one
    // unit inside its top left corner.
    EXPECT_FALSE(mText->IsPointInDrawnControl({add.x - 1, add.y + 1}, 1));
    // Scrolled out of view, the paragraph is not asked.
    mText->Pages().SetVisibleArea({0, 0, 2000, 1});
    EXPECT_FALSE(mText->IsPointInDrawnControl(onAdd, 1));
    mText->Pages().SetVisibleArea({0, 0, 2000, 4000});
    // With 0 as the second argument the point is found but nothing is performed, so the list of
    // alternates stays empty. With 1 the same point also performs the control, which adds one
    // alternate.
    EXPECT_TRUE(mText->IsPointInDrawnControl(onAdd, 0));
    EXPECT_TRUE(mText->GetTextData()
                    .GetParagraphDataMgr()
                    .FindRunAt(QSPositionSpec(speech))
                    ->GetAlts()
                    .empty());
    EXPECT_TRUE(mText->IsPointInDrawnControl(onAdd, 1));
    EXPECT_EQ(mText->GetTextData()
                  .GetParagraphDataMgr()
                  .FindRunAt(QSPositionSpec(speech))
                  ->GetAlts()
                  .size(),
              1u);
}

TEST_F(SPTextEditHooksTest, ChoosingAtTheSelectionWorksOnTheRunThere) {
    const int speech = mStarts[4];
    mText->Selection().SetSelection(QSRangeSpec(speech + 1), false);
    // No run there: nothing happens.
    mText->ChooseAltAtSelection(0);
    // Choosing must not create a run either; the paragraph still has none.
    EXPECT_EQ(mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(speech)),
              nullptr);

    mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), speech);
    // An alternate is a text object of its own. The manager takes it and answers with an id, and
    // the run lists only such ids, so both steps are needed before it can be chosen.
    auto stored = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
    stored->InsertText("Toast.", qs::textinterface::range::DOCUMENT, false, false);
    std::vector<int32_t> ids{mText->GetTextData().GetAltManager().AddAlt(stored)};
    mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(speech))->SetAlts(ids);
    // The list shows the speech first, at the current index 0, then the alternate.
    mText->ChooseAltAtSelection(1);
    // Index 1 is the stored alternate, and its six characters now stand where the speech began.
    EXPECT_EQ(mText->GetText(QSRangeSpec(speech, speech + 6), 0), "Toast.");
}

TEST_F(SPTextEditHooksTest, TheFlagsStartAsANewTextHasThem) {
    EXPECT_FALSE(mText->HookState().IsComparisonText());
    mText->HookState().MarkAsComparisonText();
    EXPECT_TRUE(mText->HookState().IsComparisonText());
    // Read after the text was marked for comparison, so it also shows that the mark leaves the
    // scene numbers on.
    EXPECT_TRUE(mText->HookState().ShouldDrawSceneNumbers());
    EXPECT_NE(mText->RevisionMarks().GetRevisionMgrDelegate(), nullptr);
}

} // namespace
