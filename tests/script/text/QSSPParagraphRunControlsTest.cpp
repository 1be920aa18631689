/*
 * Checks which controls a speech's run draws on the first line of its paragraph, and what clicks
 * on them do. The fixture gives one speech a run, turns the alternates preference on and puts the
 * caret inside; each test then changes one of these conditions. Tests that read the drawn
 * rectangles or click draw first, so that the run has met the current state. Drawn texts are
 * recovered from the recording graphics' log, while kinds and places come from the run itself.
 */
#include "script/runs/QSSPParagraphRun.h"

#include "core/prefs/QSAppPrefs.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/script/alts/StoredAlternates.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;
using Run = QSSPParagraphRun;

// The speech "Eggs again." with a run, drawn on the recording graphics: every glyph measures
// 7 units a byte and 12 high.
class SPParagraphRunControlsTest : public ScriptTextTest {
protected:
    // Two tests call this again inside their loops, so it has to restore everything a case may
    // change: the text, the run, the preference and the caret. The base goes first because Start()
    // reads mStarts.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), Start());
        QSAppPrefs::The().SetShowAlts(true);
        CaretInSpeech();
    }

    int Start() const { return mStarts[4]; }
    // Looks the run up on each call, so no reference outlives a rebuilt text. The result is
    // dereferenced unchecked: a run must already stand at Start(), as SetUp arranges.
    QSSPParagraphRun& Speech() {
        return *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(Start()));
    }
    // Equal ends make a caret instead of a selection, two units into the speech.
    void CaretInSpeech() {
        mText->Selection().SetSelection(QSRangeSpec(Start() + 2, Start() + 2), false);
    }
    // Two alternates with stored texts, the paragraph's own text shown first.
    void GiveTwoAlternates() { StoreAlternates(*mText, Speech(), {"Toast.", "Tea."}, 0); }
    QSGenericRect<int> Line() { return mText->GetLineRect(true, false, QSPositionSpec(Start())); }
    // Draws the speech's first line and answers the texts drawn, in order.
    std::vector<std::string> Draw(int lineStart) {
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        Speech().DrawControls(graphics, *mText, Line(), {lineStart, lineStart + 5});
        std::vector<std::string> drawn;
        // An entry counts when it begins with the six characters of "text '", and its text runs to
        // the next quote: "text '1/3'" gives "1/3". A drawn text that held a quote itself would be
        // cut there.
        for (const std::string& line : log)
            if (line.rfind("text '", 0) == 0)
                drawn.push_back(line.substr(6, line.find('\'', 6) - 6));
        return drawn;
    }
    // Kinds come in the order the run lists them, which differs from the order of drawing; the
    // cases below compare both orders exactly.
    std::vector<signed char> DrawnKinds() {
        std::vector<signed char> kinds;
        for (const auto& [rect, kind] : Speech().GetControlRects(*mText))
            kinds.push_back(kind);
        return kinds;
    }

    ScopedService<QSAppPrefs> mPrefs;
};

TEST_F(SPParagraphRunControlsTest, EachStateDrawsItsControls) {
    struct Case {
        const char* name;
        bool alternates;
        bool caret;
        bool shown;
        std::vector<std::string> texts;
        std::vector<signed char> kinds;
    };
    // Two stored alternates count as three because the paragraph's own text is one of the choices,
    // hence "1/3" and "3". Without the caret two texts are drawn but they form a single control.
    const std::vector<Case> cases = {
        {"caret, no alternates", false, true, true, {"\u2295"}, {Run::kAddAltControl}},
        {"caret, two alternates",
         true,
         true,
         true,
         {"\u2295", "\u25C0", "1/3", "\u25B6", "\u2296"},
         {Run::kAddAltControl, Run::kRemoveAltControl, Run::kNextAltControl,
          Run::kPreviousAltControl, Run::kAltCounterControl}},
        {"no caret, two alternates", true, false, true, {"\u25A2", "3"}, {Run::kAltCountControl}},
        {"no caret, no alternates", false, false, true, {}, {}},
        {"preference off", true, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case from a run without alternates, with the caret in the speech and the
        // preference on; what follows only departs from that.
        SetUp();
        if (c.alternates)
            GiveTwoAlternates();
        if (!c.caret)
            mText->Selection().SetSelection(QSRangeSpec(mStarts[1], mStarts[1]), false);
        QSAppPrefs::The().SetShowAlts(c.shown);
        EXPECT_EQ(Draw(Start()), c.texts);
        EXPECT_EQ(DrawnKinds(), c.kinds);
        // The preference does not enter here: in the "preference off" case nothing is drawn, yet
        // the alternates can still be cycled.
        EXPECT_EQ(Speech().CanCycleAlts(*mText), c.alternates && c.caret);
    }
}

TEST_F(SPParagraphRunControlsTest, ALineThatDoesNotBeginTheParagraphDrawsNothing) {
    // The line's range starts one unit after the paragraph does, which alone suppresses the add
    // control that the caret and preference would otherwise bring.
    EXPECT_TRUE(Draw(Start() + 1).empty());
    EXPECT_TRUE(DrawnKinds().empty());
}

TEST_F(SPParagraphRunControlsTest, WithThePreferenceOffNoFormerPlaceIsHit) {
    GiveTwoAlternates();
    Draw(Start());
    // Held by value, so the places survive the second drawing, which happens with the preference
    // off. The size check keeps the loop of clicks from running over nothing.
    const Run::ControlRects shown = Speech().GetControlRects(*mText, std::nullopt, true);
    ASSERT_EQ(shown.size(), 5u);
    QSAppPrefs::The().SetShowAlts(false);
    Draw(Start());
    for (const auto& [rect, kind] : shown)
        EXPECT_FALSE(Speech().HandleControlClick(*mText, {rect.x + 1, rect.y + 1}, 1)) << int(kind);
    // A click that had reached the add or delete control would have changed this count.
    EXPECT_EQ(Speech().GetAlts().size(), 2u);
}

// The add control is placed right of the right indent; one ending where the next control of
// the first line begins overlaps it, and a click in both adds rather than cycles.
TEST_F(SPParagraphRunControlsTest, AClickWhereTwoControlsOverlapPerformsTheLowerKind) {
    for (int scaling : {1000, 2000}) {
        SCOPED_TRACE(scaling);
        SetUp();
        mText->SetEffectiveScaling(scaling);
        GiveTwoAlternates();
        Draw(Start());
        const QSGenericRect<int> next =
            Speech().GetControlRect(Run::kNextAltControl, *mText, Line());
        const QSGenericRect<int> add = Speech().GetControlRect(Run::kAddAltControl, *mText, Line());
        QSParagraphDesc format;
        // The add control moves with the right indent, so shifting the indent by the distance
        // between the two aligns them: with next.x at 300 and add.x at 400, the indent changes by
        // -100 and the add control lands at 300.
        format.SetRightIndent(
            mText->GetParagraphSpec(QSRangeSpec(Start(), Start())).GetRightIndent() + next.x -
            add.x);
        mText->SetParagraphSpec(format, QSRangeSpec(Start(), Start()));
        Draw(Start());
        const QSGenericRect<int> moved =
            Speech().GetControlRect(Run::kAddAltControl, *mText, Line());
        ASSERT_EQ(moved.x, Speech().GetControlRect(Run::kNextAltControl, *mText, Line()).x);
        // Control rectangles are unscaled while clicks arrive in screen coordinates; at 2000 the
        // two differ, so the point is taken from the converted rectangle.
        const QSGenericRect<int> scaled = mText->Geometry().ToScreenRect(moved);
        const QSGenericPoint<int> inBoth{scaled.x + 1, scaled.y + scaled.height / 2};

        // With a last argument of 0 the click is claimed but changes nothing; with 1 it acts. The
        // count rising from 2 to 3 tells adding from cycling, which would store no new alternate.
        EXPECT_TRUE(Speech().HandleControlClick(*mText, inBoth, 0));
        EXPECT_EQ(Speech().GetAlts().size(), 2u);
        EXPECT_TRUE(Speech().HandleControlClick(*mText, inBoth, 1));
        EXPECT_EQ(Speech().GetAlts().size(), 3u);
        EXPECT_EQ(Speech().GetCurrentAlt(), 1);
        mText->SetEffectiveScaling(1000);
    }
}

TEST_F(SPParagraphRunControlsTest, PressingRecordsTheControlAndReleasingClearsIt) {
    // A release with nothing pressed is harmless and leaves 0, the value that stands for no
    // control.
    Speech().SetPressedControl(*mText, Run::kNextAltControl, std::nullopt, false);
    EXPECT_EQ(Speech().GetPressedControl(), 0);
    Speech().SetPressedControl(*mText, Run::kNextAltControl, std::nullopt, true);
    EXPECT_EQ(Speech().GetPressedControl(), Run::kNextAltControl);
    Speech().SetPressedControl(*mText, Run::kNextAltControl, std::nullopt, false);
    EXPECT_EQ(Speech().GetPressedControl(), 0);
}

TEST(SPParagraphRunControlTexts, EachKindHasItsHelpText) {
    // Kinds 3 and 7 share a text. Kind 8 has none, and the values on either side of the range, 0
    // and 10, also answer an empty string.
    const std::vector<std::pair<signed char, std::string>> texts = {
        {1, "Show ScriptNote Text"}, {2, "Add New Alt"},       {3, "Show Current Alts"},
        {4, "Delete Current Alt"},   {5, "Show Next Alt"},     {6, "Show Previous Alt"},
        {7, "Show Current Alts"},    {8, ""},                  {9, "Undual Dialogue"},
        {0, ""},                     {10, ""},
    };
    for (const auto& [kind, text] : texts)
        EXPECT_EQ(QSSPParagraphRun::GetControlHelpText(kind), text) << int(kind);
}

} // namespace
