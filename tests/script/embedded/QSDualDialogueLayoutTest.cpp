// A dual dialogue laid out and drawn on the fixed-width device: two columns side by side across
// the holder's line, each speech where its elements put it within its half.
#include "script/embedded/QSDualDialogueLayout.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSEmbeddedQSSPTextMsgHandler.h"
#include "support/core/FakePreferences.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The fixture's speeches of BOB and MARY, which make one dual dialogue.
constexpr int kBob = 2;
constexpr int kLineHeight = 12;

class QSDualDialogueLayoutTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetPaperName("US Letter");
        mText->BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        mAt = mStarts[kBob];
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mAt), false, 0, false),
                  mAt);
    }

    mem_reference Embed() { return mText->Embedded().GetEmbedRecordAt(mAt); }

    QSEmbeddedQSSPTextMsgHandler& Handler() {
        return dynamic_cast<QSEmbeddedQSSPTextMsgHandler&>(
            *mText->Embedded().GetEmbeddedMsgHandler());
    }

    // The holder's line: General's span of the page.
    int LineLeft() { return General().GetLeftIndent(); }
    int LineWidth() { return General().GetRightIndent() - General().GetLeftIndent(); }
    const QSParagraphSpec& General() {
        return mScript->GetElementList().GetGeneral()->GetParagraphSpec();
    }

    // Where an element's left indent lands in a column: mapped from the Action span onto it.
    double MappedLeft(int32_t type, int column) {
        const QSParagraphSpec& action = mScript->GetElementList().GetAction()->GetParagraphSpec();
        const int left =
            mScript->GetElementList().GetElementOfType(type)->GetParagraphSpec().GetLeftIndent();
        const double width = LineWidth() / 2;
        return LineLeft() + column * width +
               std::lround((left - action.GetLeftIndent()) * width /
                           (action.GetRightIndent() - action.GetLeftIndent()));
    }

    // The page from the offset drawn onto the device; the run that drew the text, if any did.
    std::optional<FakeDevice::DrawnRun> DrawnRunOf(const std::u16string& text, int from = 0) {
        mLayout.Device().ClearDrawing();
        const mem_reference record = mText->GetRozavRef();
        const auto pass = QSRozavDrawingGuard::Make(record);
        pg_port port;
        PgEngineGetPort(record, &port);
        port.context = &mLayout.Device();
        const rectangle page = ToRozavRect({0, 0, 612, 792});
        PgEngineDrawPage(record, &port, from, &page, 1);
        for (const FakeDevice::DrawnRun& run : mLayout.Device().mRuns)
            if (run.text == text)
                return run;
        return std::nullopt;
    }

    qs::test::ScopedFixedWidthLayout mLayout;
    int mAt = 0;
};

} // namespace

TEST_F(QSDualDialogueLayoutTest, TheObjectIsAsTallAsItsTallerColumnAcrossTheHoldersLine) {
    const auto layout = Handler().GetLayout(Embed(), LineWidth());
    ASSERT_NE(layout, nullptr);
    // BOB, his parenthetical and one line of dialogue; MARY and hers: the holder gives the
    // room above both cues.
    EXPECT_EQ(layout->GetColumnHeight(QSEmbeddedDualDialogue::kLeft), 3 * kLineHeight);
    EXPECT_EQ(layout->GetColumnHeight(QSEmbeddedDualDialogue::kRight), 2 * kLineHeight);
    EXPECT_EQ(layout->GetHeight(), 3 * kLineHeight);
    EXPECT_EQ(layout->GetColumnLeft(QSEmbeddedDualDialogue::kRight), LineWidth() / 2);

    // Once laid out, the line holding the object spans the holder's line and is as tall as the
    // room above the cues and the taller column; the next paragraph follows at once.
    const int after = mText->GetParagraphRange(mAt).end;
    const QSGenericRect<int> holder = mText->GetLineRect(false, false, QSPositionSpec(mAt));
    const QSGenericRect<int> next = mText->GetLineRect(false, false, QSPositionSpec(after));
    {
        PgEngineLocked<pg_embed_rec> object(Embed());
        EXPECT_EQ(object->height, 3 * kLineHeight);
        EXPECT_EQ(object->width, LineWidth() - 1);
    }
    EXPECT_EQ(holder.height, kLineHeight + 3 * kLineHeight);
    EXPECT_EQ(next.y, holder.y + holder.height);
}

TEST_F(QSDualDialogueLayoutTest, BothCuesDrawOnOneBaselineAtTheirMappedPlaces) {
    const std::optional<FakeDevice::DrawnRun> bob = DrawnRunOf(u"BOB");
    const std::optional<FakeDevice::DrawnRun> mary = DrawnRunOf(u"MARY (V.O.)");
    ASSERT_TRUE(bob && mary);
    EXPECT_EQ(bob->v, mary->v);
    EXPECT_NEAR(bob->h, MappedLeft(QSElement::kCharacter, 0), 1);
    EXPECT_NEAR(mary->h, MappedLeft(QSElement::kCharacter, 1), 1);
    const std::optional<FakeDevice::DrawnRun> eggs = DrawnRunOf(u"Eggs again.");
    ASSERT_TRUE(eggs);
    EXPECT_NEAR(eggs->h, MappedLeft(QSElement::kDialogue, 0), 1);
    EXPECT_EQ(eggs->v, bob->v + 2 * kLineHeight);
}

TEST_F(QSDualDialogueLayoutTest, AContinuedCueCarriesTheMarkOnceAndOnlyWhileAutomatic) {
    {
        QSEmbeddedDualDialogue object(mText, Embed());
        object.SetAutoContinued(QSEmbeddedDualDialogue::kLeft, true);
        object.WriteToEmbed();
    }
    const auto cue = [&](int column) {
        const auto layout = Handler().GetLayout(Embed(), LineWidth());
        QSRozavText& text = layout->GetColumnText(column);
        return text.GetText(QSRangeSpec(0, text.GetParagraphRange(0).end - 1), 0);
    };
    EXPECT_EQ(cue(QSEmbeddedDualDialogue::kLeft), "BOB (CONT'D)");
    EXPECT_EQ(cue(QSEmbeddedDualDialogue::kRight), "MARY (V.O.)");
    ASSERT_TRUE(DrawnRunOf(u"BOB (CONT'D)"));

    QSMoreContinued settings = mText->BreakSettings().GetMoreContinued();
    settings.mAutomaticCharacterContinueds = false;
    mText->BreakSettings().SetMoreContinued(settings);
    EXPECT_EQ(cue(QSEmbeddedDualDialogue::kLeft), "BOB");
}

// The columns are drawn from copies of their texts, which know the script's writers too.
TEST_F(QSDualDialogueLayoutTest, TrackedTextInAColumnDrawsInItsWritersColour) {
    qs::test::TwoWriterTracker tracker;
    const QSColor ann(65535, 0, 0);
    tracker.mWriters.SetWriterAt(1, QSWriter("Ann", ann, "ann"));
    {
        QSEmbeddedDualDialogue object(mText, Embed());
        QSRozavText& left = *object.GetLeftText();
        left.SetFontSpec(QSFontDesc::MakeTrackedAddition(1, 100), QSRangeSpec(0, 3), false);
        object.WriteToEmbed();
    }
    mText->Changes().SetChangeTracker(&tracker);
    const std::optional<FakeDevice::DrawnRun> bob = DrawnRunOf(u"BOB");
    mText->Changes().SetChangeTracker(nullptr);
    ASSERT_TRUE(bob);
    EXPECT_EQ(FromRozavColor(bob->color), ann);
}

namespace {

// The page is drawn as it is printed, here with its colours, for the length of a scope.
struct ColoredRevisions {
    ColoredRevisions() { QSPrintingPrefs::The().mPrintColoredRevisions = true; }
    ~ColoredRevisions() { QSPrintingPrefs::The().mPrintColoredRevisions = mSaved; }
    bool mSaved = QSPrintingPrefs::The().mPrintColoredRevisions;
};

void AddSet(QSRevisionMgr& revisions, int id, const QSColor& color) {
    QSRevisionObject set;
    set.SetID(id);
    set.SetName("Set " + std::to_string(id));
    set.SetTextColor(color);
    set.SetMark("*");
    revisions.GetRevisions()->push_back(set);
}

} // namespace

// Revised text in a column draws as the script's own does, in the display mode, and its line's
// mark stands once in the script's margin, where a revised line of the script has its own.
TEST_F(QSDualDialogueLayoutTest, RevisedTextInAColumnTakesItsSetsColourAndAMarkInTheMargin) {
    FakePreferences preferences;
    const ColoredRevisions colored;
    const QSColor red(65535, 0, 0);
    QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
    revisions.GetRevisions()->clear();
    AddSet(revisions, 2, red);
    revisions.SetActiveRevisionIndex(0);
    // "Bob cooks." in the script, and "Always" of MARY's line in the right column.
    mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(mStarts[1], mStarts[1] + 3));
    {
        QSEmbeddedDualDialogue object(mText, Embed());
        QSRozavText& right = *object.GetRightText();
        const int dialogue = right.GetParagraphRange(0).end;
        right.SetFontSpec(QSFontDesc::MakeCustomStyle(2), QSRangeSpec(dialogue, dialogue + 6),
                          false);
        object.WriteToEmbed();
    }
    // The marks drawn: where each stands, in draw order.
    const auto marks = [this] {
        std::vector<std::string> drawn;
        for (const std::string& entry : mLog)
            if (entry.rfind("text '*' at ", 0) == 0)
                drawn.push_back(entry.substr(12));
        return drawn;
    };
    const auto colorOf = [this](const std::u16string& text) {
        const std::optional<FakeDevice::DrawnRun> run = DrawnRunOf(text);
        return run ? std::optional<QSColor>(FromRozavColor(run->color)) : std::nullopt;
    };

    const struct Case {
        const char* name;
        int32_t mode;
        bool shown;
    } cases[] = {{"active", QSRevisionMgr::kActive, true},
                 {"the page's collated set", QSRevisionMgr::kLast, true},
                 {"all", QSRevisionMgr::kAll, true},
                 {"none", QSRevisionMgr::kNone, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        revisions.SetRevisionsShown(c.mode);
        mLog.clear();
        const std::optional<FakeDevice::DrawnRun> cooks = DrawnRunOf(u"Bob");
        const std::optional<FakeDevice::DrawnRun> always = DrawnRunOf(u"Always");
        ASSERT_TRUE(cooks && always);
        EXPECT_EQ(FromRozavColor(cooks->color) == red, c.shown);
        EXPECT_EQ(FromRozavColor(always->color) == red, c.shown);
        EXPECT_NE(colorOf(u" eggs."), std::optional<QSColor>(red)) << "the rest of its line";
        EXPECT_NE(colorOf(u"MARY (V.O.)"), std::optional<QSColor>(red));
        mLog.clear();
        DrawnRunOf(u"Always");
        const std::vector<std::string> drawn = marks();
        if (!c.shown) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        // The script's line, then the column's: both at the mark location, each the same
        // height above its own baseline.
        ASSERT_EQ(drawn.size(), 2u);
        int x[2] = {};
        int y[2] = {};
        for (int n = 0; n < 2; ++n)
            ASSERT_EQ(std::sscanf(drawn[n].c_str(), "(%d,%d)", &x[n], &y[n]), 2) << drawn[n];
        EXPECT_EQ(x[1], x[0]);
        EXPECT_EQ(always->v - y[1], cooks->v - y[0]);
    }
}

// In the display mode of each page's collated set, a column shows the set of the page the dual
// dialogue stands on, whatever page its own offsets would fall on.
TEST_F(QSDualDialogueLayoutTest, AColumnShowsTheCollatedSetOfThePageTheDualDialogueStandsOn) {
    FakePreferences preferences;
    const ColoredRevisions colored;
    std::vector<Paragraph> paragraphs(30, {QSElement::kAction, "The sea."});
    const int first = static_cast<int>(paragraphs.size());
    for (const Paragraph& speech : {Paragraph{QSElement::kCharacter, "BOB"},
                                    Paragraph{QSElement::kDialogue, "Eggs again."},
                                    Paragraph{QSElement::kCharacter, "MARY"},
                                    Paragraph{QSElement::kDialogue, "Always eggs."},
                                    Paragraph{QSElement::kAction, "Silence."}})
        paragraphs.push_back(speech);
    Build(paragraphs);
    mText->SetPaperName("US Letter");
    const int at =
        mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[first]), false, 0, false);
    ASSERT_EQ(at, mStarts[first]);
    const int page = mText->Pages().GetPageAt(QSPositionSpec(at), true);
    ASSERT_GT(page, 0);
    // Set 1 marks the first page, set 2 the dual dialogue's page (after it) and the right
    // column's "Always".
    const QSColor blue(0, 0, 65535);
    const QSColor red(65535, 0, 0);
    QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
    revisions.GetRevisions()->clear();
    AddSet(revisions, 1, blue);
    AddSet(revisions, 2, red);
    revisions.SetActiveRevisionIndex(0);
    mText->RevisionMarks().SetRevisionId(1, QSRangeSpec(mStarts[0], mStarts[0] + 3));
    const int silence = mText->GetParagraphRange(at).end;
    mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(silence, silence + 7));
    {
        QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
        QSRozavText& right = *object.GetRightText();
        const int dialogue = right.GetParagraphRange(0).end;
        right.SetFontSpec(QSFontDesc::MakeCustomStyle(2), QSRangeSpec(dialogue, dialogue + 6),
                          false);
        object.WriteToEmbed();
    }
    ASSERT_EQ(mText->RevisionMarks().GetCollatedRevisionIndex(0), 0);
    ASSERT_EQ(mText->RevisionMarks().GetCollatedRevisionIndex(page), 1);
    revisions.SetRevisionsShown(QSRevisionMgr::kLast);
    const std::optional<FakeDevice::DrawnRun> always =
        DrawnRunOf(u"Always", mText->GetPageRange(page).start);
    ASSERT_TRUE(always);
    EXPECT_EQ(FromRozavColor(always->color), red);
}
