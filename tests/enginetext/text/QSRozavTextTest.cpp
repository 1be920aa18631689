/*
 * Checks the engine text as a whole: what a new, borrowed or copied text holds, how a linked copy
 * follows its edits, and how drawing is held back and resumed. Changes are collected as reasons
 * and sent to an event target in one event, while observers are told through notifications; the
 * tests watch both ways with small recording helpers. Further tests cover undo, colours, attribute
 * switches, the graphics factory and the lock. Where drawing is counted, a text draws only with a
 * pane set, a drawing pass open and the last suspension undone.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/base/QSException.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSThemes.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/text/QSLockGuard.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSTextEvent.h"
#include "text/textinterface/QSTextEventTarget.h"

#include <gtest/gtest.h>

#include <future>

using namespace qs::test;
namespace names = QSNotificationNames;

namespace {

// Keeps the reasons of each event in order of arrival, so a test can see both how many events came
// and what each one reported.
class CollectingTarget : public QSTextEventTarget {
public:
    void HandleTextEvent(const QSTextEvent& event) override {
        mReasons.push_back(event.GetReasons());
    }
    std::vector<int> mReasons;
};

// A text whose drawing only counts, and which can be given a linked copy.
class CountingText : public QSRozavText {
public:
    using QSRozavText::QSRozavText;
    using QSRozavText::SetLinkedText;
    void Draw() override { ++mDraws; }
    int mDraws = 0;
};

} // namespace

using QSRozavTextTest = EngineTextTest;

// The recorder exists before the texts do, so anything sent while they are being made would be
// caught. With no linked text, the effective record is the text's own, and the wrapper can find
// the text again from that record.
TEST_F(QSRozavTextTest, ANewTextIsEmptyQuietAndItsOwn) {
    NotificationRecorder recorder({names::kTextChanged, names::kFontChanged,
                                   names::kSelectionChanged, names::kCheckMaxScrollChanged});
    const std::shared_ptr<QSRozavText> text = NewText();
    const std::shared_ptr<QSRozavText> other = NewText();
    EXPECT_TRUE(recorder.mSeen.empty());
    EXPECT_EQ(text->GetTextLength(), 0);
    EXPECT_EQ(text->GetEffectiveRozavRef(), text->GetRozavRef());
    EXPECT_NE(text->GetUUID(), other->GetUUID());
    EXPECT_EQ(QSRozavWrapper::GetOwner(text->GetRozavRef()), text.get());
    // The drop types a text accepts, in their order.
    EXPECT_EQ(text->GetScrapper().GetAcceptedDropTypes(),
              (std::vector<std::string>{"com.quillstone.scrap.rozav", "text/uri-list", "public.rtf",
                                        "public.utf8-plain-text"}));
    // Trailing blanks, line counting and the paragraph-end handling on every owned record.
    EXPECT_EQ(PgEngineGetAttributes(text->GetRozavRef()) & 0x1120, 0x1120u);
}

// A text made over an existing record leaves the attributes as they were and does not enter itself
// as the owner. The record also outlives the text: it is read again after the inner block and
// disposed of by the test itself.
TEST_F(QSRozavTextTest, ABorrowedRecordKeepsItsSettings) {
    mem_reference record = PgEngineNewRecord(&QKRozavDependancyMgr::Globals(), kPgDefaultPort,
                                             nullptr, nullptr, nullptr, 0);
    const uint64_t attributes = PgEngineGetAttributes(record);
    {
        QSRozavText text(record, true, nullptr, nullptr, nullptr, false);
        EXPECT_EQ(PgEngineGetAttributes(record), attributes);
        EXPECT_EQ(QSRozavWrapper::GetOwner(record), nullptr);
    }
    EXPECT_EQ(PgEngineGetAttributes(record), attributes);
    PgEngineDisposeRecord(record);
}

// The source still holds its text after the copy is made, since both are read for the comparison.
TEST_F(QSRozavTextTest, ACopyHoldsTheSameText) {
    const std::shared_ptr<QSRozavText> source = NewText();
    source->InsertText("INT. HOUSE\rBob enters.", qs::textinterface::range::DOCUMENT, false, false);
    QSRozavText copy(*source, true);
    EXPECT_EQ(copy.GetText(qs::textinterface::range::DOCUMENT, 0),
              source->GetText(qs::textinterface::range::DOCUMENT, 0));
}

// While a copy is linked, the effective record is the copy's, and an insertion goes into both
// texts. That the text took "INT. HOUSE" too shows only after the link is cleared, when adding " -
// DAY" gives the full heading. The copy no longer follows by then and keeps the shorter text.
TEST_F(QSRozavTextTest, TheLinkedTextAnswersLayoutUntilItIsCleared) {
    CountingText text(nullptr, nullptr, nullptr, true);
    const std::shared_ptr<QSRozavText> copy = NewText();
    text.SetLinkedText(copy);
    EXPECT_EQ(text.GetEffectiveRozavRef(), copy->GetRozavRef());

    text.InsertText("INT. HOUSE", qs::textinterface::range::DOCUMENT, false, false);
    EXPECT_EQ(copy->GetText(qs::textinterface::range::DOCUMENT, 0), "INT. HOUSE");

    text.ClearLinkedText();
    EXPECT_EQ(text.GetEffectiveRozavRef(), text.GetRozavRef());
    text.InsertText(" - DAY", QSRangeSpec(text.GetTextLength()), false, false);
    EXPECT_EQ(text.GetText(qs::textinterface::range::DOCUMENT, 0), "INT. HOUSE - DAY");
    EXPECT_EQ(copy->GetText(qs::textinterface::range::DOCUMENT, 0), "INT. HOUSE");
}

// Raw text goes into the text and its linked copy alike, at a position made for it or at an
// offset, at the start, in the middle and at the end.
TEST_F(QSRozavTextTest, RawTextGoesIntoTheTextAndItsLinkedCopyAtItsPlace) {
    const struct {
        const char* what;
        int at;
        bool asPosition;
        const char* shown;
    } cases[] = {
        {"a position at the start", 0, true, "xyAB"},
        {"an offset at the start", 0, false, "xyAB"},
        {"a position in the middle", 1, true, "AxyB"},
        {"an offset in the middle", 1, false, "AxyB"},
        {"a position at the end", 2, true, "ABxy"},
        {"an offset at the end", 2, false, "ABxy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both texts are given "AB" before they are linked, so each starts with it exactly once.
        // Linked earlier, the copy would receive the text's insertion as well.
        CountingText text(nullptr, nullptr, nullptr, true);
        const std::shared_ptr<QSRozavText> copy = NewText();
        copy->InsertText("AB", qs::textinterface::range::DOCUMENT, false, false);
        text.InsertText("AB", qs::textinterface::range::DOCUMENT, false, false);
        text.SetLinkedText(copy);
        // The two branches call different overloads, one taking a position specification and the
        // other a plain offset. Both must put the text in the same place.
        if (c.asPosition)
            text.Editing().InsertRawText("xy", QSPositionSpec(c.at));
        else
            text.Editing().InsertRawText("xy", c.at);
        EXPECT_EQ(copy->GetText(qs::textinterface::range::DOCUMENT, 0), c.shown);
        // The link is cleared first, so that the text's own record is the effective one again when
        // it is read.
        text.ClearLinkedText();
        EXPECT_EQ(text.GetText(qs::textinterface::range::DOCUMENT, 0), c.shown);
    }
}

// Suspensions are counted. Two suspends take the counter to 2, the first resume brings it to 1 and
// draws nothing although it asks for a redraw, and the second brings it to 0 and draws once.
TEST_F(QSRozavTextTest, OnlyTheLastResumeInADrawingPassDraws) {
    CountingText text(nullptr, nullptr, nullptr, true);
    CountingDrawPrepMgr pane;
    text.SetDrawPrepMgr(&pane);
    // The pass stays open for as long as this guard lives, so it is kept in a variable up to the
    // end of the test.
    const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());

    text.SuspendDrawing();
    text.SuspendDrawing();
    text.ResumeDrawing(true);
    EXPECT_TRUE(text.IsDrawingSuspended());
    EXPECT_EQ(text.mDraws, 0);
    text.ResumeDrawing(true);
    EXPECT_FALSE(text.IsDrawingSuspended());
    EXPECT_EQ(text.mDraws, 1);

    // At 0 the counter stays at 0, and a resume without redraw draws nothing.
    text.ResumeDrawing(false);
    EXPECT_FALSE(text.IsDrawingSuspended());
    EXPECT_EQ(text.mDraws, 1);
    // The requested mode comes back unchanged while drawing is allowed, and becomes 0 while it is
    // suspended.
    EXPECT_EQ(text.Drawing().EffectiveDrawMode(5), 5);
    text.SuspendDrawing();
    EXPECT_EQ(text.Drawing().EffectiveDrawMode(5), 0);
}

// The first round has neither a pane nor a pass, the second has a pane but still no pass. The
// resumes ask for a redraw, and the counter must stay at 0 through both rounds.
TEST_F(QSRozavTextTest, NoDrawingWithoutADrawingPassOrAPane) {
    CountingText text(nullptr, nullptr, nullptr, true);
    text.SuspendDrawing();
    text.ResumeDrawing(true);
    CountingDrawPrepMgr pane;
    text.SetDrawPrepMgr(&pane);
    text.SuspendDrawing();
    text.ResumeDrawing(true);
    EXPECT_EQ(text.mDraws, 0);
}

TEST_F(QSRozavTextTest, InvalidationGoesToTheEventTarget) {
    // A text that nobody shows keeps nothing pending.
    const std::shared_ptr<QSRozavText> hidden = NewText();
    // There is no target to send to. Nothing is asserted; the call simply has to return.
    hidden->Invalidate(QSRozavTextInvalidation::kTextChangedReason, true);

    CollectingTarget target;
    QSRozavText text(nullptr, &target, nullptr, true);
    // With false as the second argument a reason is only stored; true sends what has gathered. The
    // three reasons arrive as one event whose bits add up to 7.
    text.Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    text.Invalidate(QSRozavTextInvalidation::kAppearanceReason, false);
    EXPECT_TRUE(target.mReasons.empty());
    text.Invalidate(QSRozavTextInvalidation::kSelectionReason, true);
    EXPECT_EQ(target.mReasons, std::vector<int>{7});

    // A reason is stored, then the drawing is marked as not initialised and a send is attempted.
    // That attempt delivers nothing and also discards the stored reason: the next event is 8, the
    // scroll reason alone, with no text-changed bit left over.
    text.Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    text.Drawing().SetInitialised(false);
    text.Invalidate(QSRozavTextInvalidation::kScrollReason, true);
    text.Drawing().SetInitialised(true);
    text.Invalidate(QSRozavTextInvalidation::kScrollReason, true);
    EXPECT_EQ(target.mReasons, (std::vector<int>{7, 8}));
}

// Whatever changes a text with its drawing held back (an undo, a command, a collaborator's edit)
// is reported to the pane when the drawing resumes with a redraw: the pane draws it then.
TEST_F(QSRozavTextTest, ResumingTheDrawingWithARedrawSendsWhatThePaneMustDrawAgain) {
    CollectingTarget target;
    const auto shared = std::make_shared<QSRozavText>(nullptr, &target, nullptr, true);
    QSRozavText& text = *shared;
    // Suspended twice, so that the first resume still leaves the drawing held back and must send
    // nothing.
    text.SuspendDrawing();
    text.SuspendDrawing();
    text.InsertText("words", qs::textinterface::range::DOCUMENT, false, false);
    text.ResumeDrawing(true);
    EXPECT_TRUE(target.mReasons.empty()) << "still held back";
    text.ResumeDrawing(true);
    ASSERT_EQ(target.mReasons.size(), 1u);
    // The reasons are tested with a mask, so other bits in the same event do not matter.
    EXPECT_NE(target.mReasons[0] & QSRozavTextInvalidation::kTextChangedReason, 0);

    text.SuspendDrawing();
    text.Selection().SetSelection(QSRangeSpec(1, 1), false);
    // The selection was moved while drawing was held back, but a resume without a redraw sends no
    // event, so the count stays at 1.
    text.ResumeDrawing(false);
    EXPECT_EQ(target.mReasons.size(), 1u) << "resumed without a redraw";
    // An edit on its own holds back its own drawing.
    text.InsertText("more ", QSRangeSpec(0, 0), false, false);
    ASSERT_EQ(target.mReasons.size(), 2u);
    EXPECT_NE(target.mReasons[1] & QSRozavTextInvalidation::kTextChangedReason, 0);
}

// Three calls leave two entries: the scaling gives the appearance change, while the insertion and
// the deletion together give a single text change. The comparison covers the order as well as the
// names.
TEST_F(QSRozavTextTest, ANotificationCarriesTheTextInterface) {
    const std::shared_ptr<QSRozavText> text = NewText();
    NotificationRecorder recorder({names::kTextChanged, names::kAppearanceChanged});
    text->SetScaling(1250);
    text->InsertText("abc", qs::textinterface::range::DOCUMENT, false, false);
    text->DeleteText(QSRangeSpec(0, 1), 0);
    ASSERT_EQ(recorder.mSeen,
              (std::vector<std::string>{names::kAppearanceChanged, names::kTextChanged}));
    // Pointers to different bases of one object may differ in address. Going through
    // QSTextInterface makes sure that the QSSubject compared is the one belonging to that
    // interface.
    const QSTextInterface* interface = text.get();
    for (QSSubject* subject : recorder.mSubjects)
        EXPECT_EQ(subject, static_cast<const QSSubject*>(interface));
    EXPECT_EQ(text->GetScaling(), 1250);
}

// The five characters typed at once make one undo step, and recording is over when TypeText
// returns. Undoing that step empties the text again. The undo manager is declared first and so
// outlives the text that points to it.
TEST_F(QSRozavTextTest, TypingRecordsAnEngineTextUndoStep) {
    QSUndoMgr undo;
    QSRozavText text(&undo, nullptr, nullptr, true);
    EXPECT_NE(dynamic_cast<QSRozavUndo*>(text.MakeUndo(1).get()), nullptr);
    text.TypeText("typed");
    EXPECT_EQ(undo.GetUndoCount(), 1u);
    EXPECT_FALSE(undo.IsRecording());
    undo.Undo();
    EXPECT_EQ(text.GetText(qs::textinterface::range::DOCUMENT, 0), "");
}

// Setting the foreground colour changes what the text reports but not the engine's default text
// colour, which still has its old red value. Only ApplyTheme carries the colour into the engine,
// where red becomes 0x1111.
TEST_F(QSRozavTextTest, ColoursReachTheEngineWithTheThemeColours) {
    const std::shared_ptr<QSRozavText> text = NewText();
    const color_value before = PgEngineGetDefaultTextColor(text->GetRozavRef());
    text->SetForegroundColor(QSColor(0x1111, 0x2222, 0x3333));
    EXPECT_EQ(text->GetForegroundColor(), QSColor(0x1111, 0x2222, 0x3333));
    EXPECT_EQ(PgEngineGetDefaultTextColor(text->GetRozavRef()).red, before.red);

    text->SetBackgroundColor(QSColor(0x4444, 0x5555, 0x6666));
    EXPECT_EQ(text->GetBackgroundColor(), QSColor(0x4444, 0x5555, 0x6666));
    // The theme already in use is applied again, so the current theme's name must be the same
    // afterwards.
    const std::string theme = QSThemes::The().GetCurrentThemeName();
    EXPECT_EQ(text->Appearance().ApplyTheme(theme), theme);
    EXPECT_EQ(QSThemes::The().GetCurrentThemeName(), theme);
    EXPECT_EQ(PgEngineGetDefaultTextColor(text->GetRozavRef()).red, 0x1111);
    // The engine's default colour, read before anything was set, is put back once the check is
    // done.
    const color_value restore = before;
    PgEngineSetDefaultTextColor(text->GetRozavRef(), &restore);

    EXPECT_EQ(text->Appearance().GetInvisiblesColor(), QSColor(0x8888, 0x8888, 0x8888));
}

// Each state is compared with the whole attribute word read at the start, so a switch that touched
// a bit besides its own would be noticed.
TEST_F(QSRozavTextTest, SwitchesAreBitsOfTheEngineAttributes) {
    const std::shared_ptr<QSRozavText> text = NewText();
    mem_reference record = text->GetRozavRef();
    const uint64_t others = PgEngineGetAttributes(record);
    // This bit works in reverse: hiding the line breaks sets 0x4000000, and showing them clears
    // it.
    text->SetLineBreakVisible(false);
    EXPECT_EQ(PgEngineGetAttributes(record), others | 0x4000000);
    text->SetLineBreakVisible(true);
    EXPECT_EQ(PgEngineGetAttributes(record), others);

    EXPECT_FALSE(text->AreSmartQuotesOn());
    text->SetSmartQuotes(true);
    EXPECT_TRUE(text->AreSmartQuotesOn());
    EXPECT_EQ(PgEngineGetAttributes(record), others | 0x800);
    // No check follows directly, but the comparison at the end of the test would fail if 0x800
    // were still set.
    text->SetSmartQuotes(false);

    text->SetShowInvisibles(true);
    EXPECT_TRUE(text->AreInvisiblesShown());
    // This switch and the one before it each add a bit, and both must be set together: 0x80 | 0x8
    // on top of the starting word.
    text->Appearance().SetSampleTextMode(true);
    EXPECT_EQ(PgEngineGetAttributes(record), others | 0x80 | 0x8);
}

// Cleared after the text is made, so the log holds only what MakeGraphics causes: exactly one
// entry from the factory. The cast then confirms the type of the graphics behind the returned
// object.
TEST_F(QSRozavTextTest, TheGraphicsComeFromTheEngineGraphicsFactory) {
    const std::shared_ptr<QSRozavText> text = NewText();
    mLog.clear();
    QSGraphics graphics = text->MakeGraphics();
    EXPECT_EQ(mLog, std::vector<std::string>{"rozav graphics"});
    EXPECT_NE(dynamic_cast<QSRozavGraphicsImp*>(graphics.GetImp()), nullptr);
}

TEST_F(QSRozavTextTest, AReaderOnAnotherThreadGetsNothingWhileTheTextIsLocked) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("INT. HOUSE - DAY", qs::textinterface::range::DOCUMENT, false, false);
    // The way a scene heading is read: six tries of 10 ms, then an empty heading.
    const auto readHeading = [&text] {
        // The reader runs on a thread of its own while this one waits in get(), so the captured
        // reference remains valid for the whole call. The guard lives until the result has been
        // built, which means the text is read under the lock. A reader that fails to get the lock
        // returns an empty string without touching the text.
        return std::async(std::launch::async,
                          [&text] {
                              const QSLockGuard guard(text->GetLock(), 10, 5);
                              return guard.IsLocked()
                                         ? text->GetText(qs::textinterface::range::DOCUMENT, 0)
                                         : std::string();
                          })
            .get();
    };
    {
        // Held by this thread for the length of the block, so the reader uses up its tries and
        // comes back empty. Once the block ends the lock is free, and the same reader gets the
        // whole heading.
        const QSLockGuard rebuilding(text->GetLock(), 100, -1);
        ASSERT_TRUE(rebuilding.IsLocked());
        EXPECT_EQ(readHeading(), "");
    }
    EXPECT_EQ(readHeading(), "INT. HOUSE - DAY");
}
