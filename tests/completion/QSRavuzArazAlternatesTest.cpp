// A dialogue's alternates listed in the completion window from a click on its counter, and the
// pick that brings one in as one undo step.
#include "support/completion/CompletionFixture.h"

#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSMouseEvent.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSAltManager.h"
#include "support/core/EventRecorder.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Names = std::vector<std::string>;
using Run = QSSPParagraphRun;

// The speech "Eggs again." shown between its alternates "Toast." and an empty one, then "Tea.",
// with the caret in it and the alternates controls on.
class CompletionAlternatesTest : public CompletionTest {
protected:
    // The preference is switched on before Begin() builds the speech, so each test starts with the
    // alternates controls already showing.
    void SetUp() override {
        CompletionTest::SetUp();
        QSAppPrefs::The().SetShowAlts(true);
        Begin();
    }
    // Rebuilds the script and the speech from nothing. Tests that loop over cases call it again,
    // so a case never sees the pick, typing or undo steps of the one before.
    void Begin() {
        // The cue "BOB" takes positions 0 to 2 and its paragraph break 3, so the speech starts at
        // 4, which is kSpeechStart. The caret at 7 stands after "Egg".
        Use({{QSElement::kCharacter, "BOB"},
             {QSElement::kDialogue, "Eggs again."},
             {QSElement::kAction, "THE END"}},
            kSpeechStart + 3);
        // Speech() dereferences the run it finds at this position, so the run has to be in place
        // before the ids are set on it below.
        mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), kSpeechStart);
        std::vector<int32_t> ids;
        for (const char* words : {"Toast.", "", "Tea."}) {
            auto stored = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
            stored->InsertText(words, qs::textinterface::range::DOCUMENT, false, false);
            // AddAlt returns the id by which the manager finds the text again. The speech keeps
            // only these ids, in the order of the loop.
            ids.push_back(Alts().AddAlt(stored));
        }
        Speech().SetAlts(ids);
        // The shown text has no id among the three. Index 1 tells where it stands between them:
        // "Toast.", then "Eggs again.", then the empty one and "Tea.".
        Speech().SetCurrentAlt(1);
        // Building the speech must not count as an undo step, because the tests compare the undo
        // count with exactly 0 or 1.
        mScript->GetUndoMgr().Clear();
    }

    static constexpr int kSpeechStart = 4;
    QSSPParagraphRun& Speech() {
        return *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(kSpeechStart));
    }
    QSAltManager& Alts() { return mText->GetTextData().GetAltManager(); }
    std::string SpeechText() { return Paragraphs()[1].text; }
    // The texts of the speech's alternates in its order.
    Names Cycle() {
        Names texts;
        // The shown text is not in this order, so four alternates give three entries here. An id
        // whose text the manager no longer has reads as "?".
        for (int32_t id : Speech().GetAlts()) {
            QSRozavText* text = Alts().FindAlt(id);
            texts.push_back(text ? text->GetText(qs::textinterface::range::DOCUMENT, 0) : "?");
        }
        return texts;
    }
    // Clicks the counter where the first line's controls were last drawn.
    void ClickCounter() {
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        const QSGenericRect<int> line =
            mText->GetLineRect(true, false, QSPositionSpec(kSpeechStart));
        // Drawing comes first because the rectangles asked for next are those of drawn controls.
        // The range covers the first five characters of the speech, 4 to 9.
        Speech().DrawControls(graphics, *mText, line, {kSpeechStart, kSpeechStart + 5});
        for (const auto& [rect, kind] : Speech().GetControlRects(*mText, std::nullopt, true)) {
            if (kind != Run::kAltCounterControl)
                continue;
            // The click goes to the middle of the counter's rectangle. A failed check here leaves
            // only this helper, and such checks need a function that returns void.
            ASSERT_TRUE(Speech().HandleControlClick(
                *mText, {rect.x + rect.width / 2, rect.y + rect.height / 2}, 1));
            return;
        }
        FAIL() << "no counter drawn";
    }

    ScopedService<QSAppPrefs> mPrefs;
    // Declared before mTracker, which is built from it: members are constructed in the order they
    // are declared.
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

// Three stored texts and the shown one make four rows. The shown text is put in at its index, 1,
// and that row starts out selected.
TEST_F(CompletionAlternatesTest, TheCounterListsTheCycleWithTheShownTextInItsPlace) {
    ClickCounter();

    ASSERT_TRUE(Window().IsVisible());
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kAlternates);
    EXPECT_EQ(Entries(), (Names{"Toast.", "Eggs again.", "", "Tea."}));
    EXPECT_EQ(Selected(), "Eggs again.");
    EXPECT_EQ(Window().GetTitle(), "Current Alts");
    EXPECT_EQ(Window().GetKind(), QSRavuzArazWindow::kAlternatesList);
    EXPECT_FALSE(Window().IsAutoSize());
    // Begin() left the caret at 7, so a result of 4 shows that the click itself moved it.
    EXPECT_EQ(Caret(), kSpeechStart) << "the caret goes to the speech's start";
    EXPECT_EQ(mEvents, (Names{QSUsageEvents::kEventAltsTable}));
    EXPECT_EQ(mScript->GetUndoMgr().GetUndoCount(), 0u) << "listing changes nothing";
}

TEST_F(CompletionAlternatesTest, APickBringsInItsEntryAsOneUndoStep) {
    // The cycle column is what stays stored after the pick. Picking row 3 takes "Tea." out of the
    // four and stores "Eggs again." at its old place, which leaves "Toast.", "Eggs again." and the
    // empty text. The counter is the row plus one: "4/4".
    const struct Case {
        const char* name;
        int row;
        bool byClick;
        std::string shown;
        Names cycle;
        std::string counter;
    } cases[] = {
        {"the first, by keys", 0, false, "Toast.", {"Eggs again.", "", "Tea."}, "1/4"},
        {"the last, by a click", 3, true, "Tea.", {"Toast.", "Eggs again.", ""}, "4/4"},
        {"the shown one", 1, false, "Eggs again.", {"Toast.", "", "Tea."}, "2/4"},
        {"the empty alternate, by a click", 2, true, "", {"Toast.", "Eggs again.", "Tea."}, "3/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        ClickCounter();
        // Opening the list has already recorded an event. Clearing it leaves only the event of the
        // pick for the check below.
        mEvents.clear();
        if (c.byClick) {
            // What the window does for a click on a row.
            Window().SelectRow(c.row);
            mMgr->ChooseListItem(false);
        } else {
            // The selection starts on row 1, the shown text. Row 0 is reached by three presses, 1
            // to 2 to 3 and round to 0, while row 1 needs none.
            for (int row = 1; row != c.row; row = (row + 1) % 4)
                Press(QSKeyMap::kDownArrow);
            Press(QSKeyMap::kEnter);
        }

        EXPECT_FALSE(Window().IsVisible());
        EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
        EXPECT_EQ(SpeechText(), c.shown);
        EXPECT_EQ(Cycle(), c.cycle);
        EXPECT_EQ(Speech().GetAltCounterText(), c.counter);
        EXPECT_EQ(Paragraphs().size(), 3u) << "Enter makes no paragraph";
        EXPECT_EQ(Paragraphs()[1].type, QSElement::kDialogue);
        EXPECT_EQ(mEvents, (Names{QSUsageEvents::kEventClkAltinTable}));

        QSUndoMgr& undo = mScript->GetUndoMgr();
        // Picking the row already shown adds a step too, so the count is 1 in each case.
        EXPECT_EQ(undo.GetUndoCount(), 1u);
        // One undo has to bring back the text, the stored order and the index together.
        undo.Undo();
        EXPECT_EQ(SpeechText(), "Eggs again.");
        EXPECT_EQ(Cycle(), (Names{"Toast.", "", "Tea."}));
        EXPECT_EQ(Speech().GetCurrentAlt(), 1);
    }
}

TEST_F(CompletionAlternatesTest, AlternatesThatDifferOnlyInCaseArePickedByTheirRow) {
    // Stored index 1 is the empty alternate. With "TOAST." in it, rows 0 and 2 differ only in
    // case, so a search by name that ignored case would stop at row 0.
    Alts().FindAlt(Speech().GetAlts()[1])->InsertText("TOAST.", QSRangeSpec(0, 0), false, false);
    ClickCounter();
    ASSERT_EQ(Entries(), (Names{"Toast.", "Eggs again.", "TOAST.", "Tea."}));
    Window().SelectRow(2);
    mMgr->ChooseListItem(false);
    EXPECT_EQ(SpeechText(), "TOAST.");
    EXPECT_EQ(Cycle(), (Names{"Toast.", "Eggs again.", "Tea."}));
}

TEST_F(CompletionAlternatesTest, EscAnotherKeyOrAClickInTheTextClosesTheListAndChangesNothing) {
    // A key of 0 stands for the mouse click. Otherwise an empty typed column means a special key
    // to press. The "x" lands at the speech's start, where the counter click put the caret, and
    // becomes a capital there.
    const struct Case {
        const char* name;
        int32_t key;
        std::string typed;
        std::string shown;
    } cases[] = {
        {"Esc", QSKeyMap::kEsc, "", "Eggs again."},
        {"a letter, which is typed", QSKeyMap::kPlainCharacter, "x", "XEggs again."},
        {"a click in the text", 0, "", "Eggs again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        ClickCounter();
        if (c.key == 0)
            mText->HandleMouseEvent(QSMouseEvent());
        else if (c.typed.empty())
            Press(c.key);
        else
            Type(c.typed);

        EXPECT_FALSE(Window().IsVisible());
        EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
        EXPECT_EQ(SpeechText(), c.shown);
        EXPECT_EQ(Cycle(), (Names{"Toast.", "", "Tea."}));
        EXPECT_EQ(Speech().GetCurrentAlt(), 1);
    }
}

// An undo from the menu reaches the text without a key, so the list it changed stays up.
TEST_F(CompletionAlternatesTest, AListTheTextChangedUnderPicksNothing) {
    // Typed at position 7, after "Egg", which gives "Eggys again." and one step that can be
    // undone.
    Type("y");
    ClickCounter();
    ASSERT_EQ(Selected(), "Eggys again.");
    mScript->GetUndoMgr().Undo();
    ASSERT_EQ(SpeechText(), "Eggs again.");
    // "Toast." is still stored and unchanged, yet its row is refused, because the list as a whole
    // no longer matches the speech.
    Window().SelectRow(0);
    mMgr->ChooseListItem(false);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_EQ(SpeechText(), "Eggs again.");
    EXPECT_EQ(Cycle(), (Names{"Toast.", "", "Tea."}));
}

TEST_F(CompletionAlternatesTest, AMissingTextKeepsItsPlaceSoTheRowsStayTheAlternates) {
    // Only the manager loses the text. The speech keeps the id, so the order still has three
    // entries and row 0 is listed as empty.
    Alts().RemoveAlt(Speech().GetAlts()[0]);
    ClickCounter();
    ASSERT_EQ(Entries(), (Names{"", "Eggs again.", "", "Tea."}));
    // If the missing text were left out of the list, "Tea." would be row 2 and this row would not
    // exist.
    Window().SelectRow(3);
    mMgr->ChooseListItem(false);
    EXPECT_EQ(SpeechText(), "Tea.");
}

TEST_F(CompletionAlternatesTest, ACommandKeyClosesTheList) {
    ClickCounter();
    // Unlike the plain letter in the test of closing keys, this one adds nothing to the speech.
    Shortcut('k');
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_EQ(mMgr->GetState(), QSRavuzArazMgr::kIdle);
    EXPECT_EQ(SpeechText(), "Eggs again.");
}

} // namespace
