/*
 * Checks the procedures that the engine calls back for a text: line heights, edit notices, layout
 * progress, drawing and typed keys. Some tests reach them through ordinary edits and drawing,
 * others call a procedure or a record's hook directly. The record's user_refcon leads back to the
 * text, and without it the engine's own line heights stand. Edits go to the installed
 * QSTextProcessorNotifier at once or are gathered by StGatherTextChanges, and drawing lands in a
 * fake device whose runs and lines the tests read.
 */
#include "enginetext/text/QSRozavTextProcs.h"

#include "engine/device/PgEngineInvisibles.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/procs/QSMultiPageProcs.h"
#include "enginetext/procs/QSTextProcessorNotifier.h"
#include "enginetext/procs/StGatherTextChanges.h"
#include "support/core/FakeClock.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/enginetext/TwoWriterTracker.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace qs::test;

namespace {

// Notes every notice in the order it came.
class RecordingNotifier : public QSTextProcessorNotifier {
public:
    // The log is borrowed, so it has to be declared before the notifier and outlive it. Two units
    // inserted at 2 are logged as "changed 2 2", three deleted at 0 as "changed 0 -3".
    explicit RecordingNotifier(std::vector<std::string>& log) : mLog(log) {}
    void NotifyTextChanged(QSTextInterface*, int position, int lengthChange) override {
        mLog.push_back("changed " + std::to_string(position) + " " + std::to_string(lengthChange));
    }
    void NotifyRangeChanged(QSTextInterface*, const QSGenericRange<int>& range,
                            bool priority) override {
        mLog.push_back("range " + std::to_string(range.start) + (priority ? " priority" : ""));
    }
    void NotifyWholeTextChanged(QSTextInterface*) override { mLog.push_back("whole"); }

private:
    std::vector<std::string>& mLog;
};

class QSRozavTextProcsTest : public EngineTextTest {
protected:
    // The height of three laid-out lines of the text.
    static int64_t ThreeLineHeight(QSRozavText& text) {
        text.InsertText("one\rtwo\rthree", qs::textinterface::range::DOCUMENT, false, false);
        // The bounds come from the layout, so the lines must be laid out before the bounds are
        // asked for.
        text.RecalcAllPages();
        rectangle bounds{};
        PgEngineDocumentBounds(text.GetRozavRef(), &bounds, true);
        return bounds.bottom - bounds.top;
    }

    ScopedFixedWidthLayout mLayout;
};

} // namespace

TEST_F(QSRozavTextProcsTest, TheDocumentLeadingMakesEveryLineTallerOrShorter) {
    struct Case {
        const char* name;
        int code;
        int64_t lineHeight;
    };
    const Case cases[] = {
        {"Loose", 2, 13},
        {"Normal", 1, 12},
        {"Tight", 0, 11},
        {"VeryTight", -1, 10},
        {"a code no leading has", 7, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool paged : {false, true}) {
            std::shared_ptr<QSRozavText> text =
                paged ? std::make_shared<QSMultiPageText>(nullptr, nullptr) : NewText();
            text->Appearance().SetLineHeightAdjustment(c.code);
            EXPECT_EQ(ThreeLineHeight(*text), 3 * c.lineHeight);
        }
    }
}

TEST_F(QSRozavTextProcsTest, ARecordWithoutAnOwnerKeepsTheEnginesLineHeights) {
    const auto text = NewText();
    text->Appearance().SetLineHeightAdjustment(-1);
    // The temporary lock ends with this statement, so it is not held during the insertion below.
    // With the link to the text gone, code -1 has no effect and the height is 3 * 12 = 36, not 30.
    PgEngineRecordLock(text->GetRozavRef())->user_refcon = 0;
    EXPECT_EQ(ThreeLineHeight(*text), 36);
    // Restores the link between record and text before the text is destroyed.
    text->AttachToRozavRef();
}

TEST_F(QSRozavTextProcsTest, EditsReachTheInstalledTextProcessors) {
    const auto text = NewText();
    text->InsertText("hello", qs::textinterface::range::DOCUMENT, false, false);
    std::vector<std::string> log;
    {
        // Installed after "hello" went in, so that insertion is not logged. The edits below turn
        // "hello" into "heXYllo" and then "Yllo".
        ScopedFake<QSTextProcessorNotifier, RecordingNotifier> notifier(log);
        text->InsertText("XY", QSRangeSpec(2), false, false);
        text->DeleteText(QSRangeSpec(0, 3), 0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"changed 2 2", "changed 0 -3"}));
    // Without a notifier, edits go on as before.
    text->InsertText("!", qs::textinterface::range::END_OF_DOCUMENT, false, false);
    EXPECT_EQ(text->GetText(qs::textinterface::range::DOCUMENT, 0), "Yllo!");
}

TEST_F(QSRozavTextProcsTest, InsertionsThatFollowEachOtherReachTheProcessorsAsOneNotice) {
    // An edit inserts its characters at the position, or deletes that many from it.
    struct Edit {
        int position;
        const char* inserted;
        int deleted;
    };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        std::vector<std::string> notices;
    };
    // An insertion joins the gathered ones only if it starts where they end: 5 + 2 = 7, then 7 + 2
    // = 9, which makes one notice of five units at 5. Another edit first sends what is pending, so
    // notices keep the order of the edits. A second insertion at 5 lands in front of "ab" and not
    // behind it, so it stays a notice of its own.
    const Case cases[] = {
        {"appended runs", {{5, "ab", 0}, {7, "cd", 0}, {9, "\r", 0}}, {"changed 5 5"}},
        {"a run inserted elsewhere",
         {{5, "ab", 0}, {0, "X", 0}, {8, "cd", 0}},
         {"changed 5 2", "changed 0 1", "changed 8 2"}},
        {"a deletion", {{5, "ab", 0}, {0, nullptr, 2}}, {"changed 5 2", "changed 0 -2"}},
        {"a run inserted where the gathered ones began",
         {{5, "ab", 0}, {5, "cd", 0}},
         {"changed 5 2", "changed 5 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = NewText();
        text->InsertText("hello", qs::textinterface::range::DOCUMENT, false, false);
        std::vector<std::string> log;
        ScopedFake<QSTextProcessorNotifier, RecordingNotifier> notifier(log);
        {
            // The pending notice goes out when this scope closes, so the scope sits in a block of
            // its own that ends before the log is compared and while the notifier is still
            // installed.
            const StGatherTextChanges changes(*text);
            for (const Edit& edit : c.edits) {
                if (edit.inserted != nullptr)
                    text->InsertText(edit.inserted, QSRangeSpec(edit.position), false, false);
                else
                    text->DeleteText(QSRangeSpec(edit.position, edit.position + edit.deleted), 0);
            }
        }
        EXPECT_EQ(log, c.notices);
    }
}

TEST_F(QSRozavTextProcsTest, GatheredInsertionsAreSentOnceWhenTheOutermostScopeEnds) {
    const auto text = NewText();
    std::vector<std::string> log;
    ScopedFake<QSTextProcessorNotifier, RecordingNotifier> notifier(log);
    try {
        const StGatherTextChanges outer(*text);
        {
            const StGatherTextChanges inner(*text);
            text->InsertText("one", qs::textinterface::range::END_OF_DOCUMENT, false, false);
        }
        // The inner scope has ended, but the outer one still holds its three units back.
        EXPECT_TRUE(log.empty());
        text->InsertText("two", qs::textinterface::range::END_OF_DOCUMENT, false, false);
        // Leaving by an exception also closes the outer scope. Both insertions are in the text by
        // then, so the processors must still hear of them, as one notice of 3 + 3 units at 0.
        throw std::runtime_error("the read failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(log, std::vector<std::string>{"changed 0 6"});
    // Without a scope, each edit is sent as it happens.
    text->InsertText("!", qs::textinterface::range::END_OF_DOCUMENT, false, false);
    EXPECT_EQ(log.back(), "changed 6 1");
}

// The whole text is asked for when the stage numbered 4 reports its end, 5 of 5. Its start, 0 of
// 5, sends nothing, and neither does stage 1, even when it is complete at 10 of 10.
TEST_F(QSRozavTextProcsTest, ACompletedWholeLayoutAsksForTheWholeText) {
    QSMultiPageText text(nullptr, nullptr);
    std::vector<std::string> log;
    ScopedFake<QSTextProcessorNotifier, RecordingNotifier> notifier(log);
    PgEngineRecordLock lock(text.GetRozavRef());
    rozav_rec* rec = lock.Get();
    QSMultiPageProgressProc(rec, 1, 0, 10, 0, 0);
    QSMultiPageProgressProc(rec, 1, 10, 10, 0, 0);
    QSMultiPageProgressProc(rec, 4, 0, 5, 0, 0);
    EXPECT_TRUE(log.empty());
    QSMultiPageProgressProc(rec, 4, 5, 5, 0, 0);
    EXPECT_EQ(log, std::vector<std::string>{"whole"});
    // Another owner's record is the engine's business.
    QSMultiPageProgressProc(nullptr, 4, 5, 5, 0, 0);
    EXPECT_EQ(log.size(), 1u);
}

namespace {

class QSRozavTextDrawingProcsTest : public EngineTextTest {
protected:
    // Draws the text's lines on the fixed-width device inside a drawing pass.
    void DrawLines(QSRozavText& text) {
        // Drops earlier drawing, so the runs and lines read afterwards belong to this pass alone
        // and the counts of two passes can be compared.
        mLayout.Device().ClearDrawing();
        text.Pages().SetVisibleArea({0, 0, 300, 400});
        text.RecalcAllPages();
        // The pass opens before the lock is taken and, since locals are destroyed in reverse
        // order, ends after the lock is released.
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        PgEngineRecordLock rec(text.GetRozavRef());
        // Points the record's port at the fake device, so the engine's drawing ends up where the
        // tests can read it.
        rec->port.context = &mLayout.Device();
        PgEngineDisplay(rec.Get(), nullptr, 0, -1, nullptr, nullptr, 5, false);
    }
    // The marks drawn for invisible characters: runs of one unit that the text does not hold.
    std::vector<FakeDevice::DrawnRun> Marks() {
        // The whole run is compared, so a mark counts only if it is drawn as a run by itself. A
        // test text must not hold one of these three characters, or it could be taken for a mark.
        std::vector<FakeDevice::DrawnRun> marks;
        for (const FakeDevice::DrawnRun& run : mLayout.Device().mRuns)
            if (run.text == u"\u00B7" || run.text == u"\u00B6" || run.text == u"\u00A4")
                marks.push_back(run);
        return marks;
    }
    // What the record's page procedure paints of the page area inside the visible area.
    std::vector<std::string> PaintedPage(QSRozavText& text) {
        text.Drawing().SetPageAreaBounds({10, 20, 100, 100});
        text.Pages().SetVisibleArea({0, 0, 300, 400});
        // Drops what was logged while the areas were set, so only the drawing of the page frames
        // is examined.
        mLog.clear();
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        PgEngineRecordLock rec(text.GetRozavRef());
        PgEngineDrawPageFrames(rec.Get(), nullptr, nullptr, nullptr, 5);
        std::vector<std::string> painted;
        // With a start of 0, rfind can match only at the front, so this keeps the lines that begin
        // with "region".
        std::copy_if(mLog.begin(), mLog.end(), std::back_inserter(painted),
                     [](const std::string& line) { return line.rfind("region", 0) == 0; });
        return painted;
    }

    ScopedFixedWidthLayout mLayout;
};

} // namespace

TEST_F(QSRozavTextDrawingProcsTest, InvisiblesAreDrawnInTheTextsColourOnlyWhenShown) {
    const auto text = NewText();
    text->InsertText("a b\rc", qs::textinterface::range::DOCUMENT, false, false);
    const QSColor red(0xFFFF, 0, 0);
    // Choosing a colour does not show the marks: the first drawing has none until
    // SetShowInvisibles turns them on.
    text->SetInvisiblesColor(red);
    DrawLines(*text);
    EXPECT_TRUE(Marks().empty());

    text->SetShowInvisibles(true);
    const color_value engineColour = PgEngineGetMarkColor();
    DrawLines(*text);
    const std::vector<FakeDevice::DrawnRun> marks = Marks();
    // The blank, the paragraph end and the end of the text.
    ASSERT_EQ(marks.size(), 3u);
    for (const FakeDevice::DrawnRun& mark : marks)
        EXPECT_EQ(FromRozavColor(mark.color), red);
    // The engine's own colour is back for records of other owners.
    EXPECT_EQ(FromRozavColor(PgEngineGetMarkColor()), FromRozavColor(engineColour));
}

TEST_F(QSRozavTextDrawingProcsTest, ThePageBackgroundFillsTheVisibleAreaAroundThePage) {
    const auto text = NewText();
    text->SetBackgroundColor(QSColor(0, 0x8080, 0));
    // The brush shows the background with four hex digits each for red, green and blue, so a green
    // of 0x8080 sits in the middle.
    EXPECT_EQ(PaintedPage(*text),
              std::vector<std::string>{"region of 4 (0,0,300,400) brush #000080800000"});
    // A record that says so paints no background.
    PgEngineRecordLock(text->GetRozavRef())->state_flags |= 0x20;
    EXPECT_TRUE(PaintedPage(*text).empty());
}

TEST_F(QSRozavTextDrawingProcsTest, APagedTextThatIsNotPaginatedGetsThePlainBackground) {
    QSMultiPageText text(nullptr, nullptr);
    // Turns pagination off, so the class is a paged one but the text has no pages, and the fill
    // must be the one a plain text gets.
    text.UpdatePageLayout(false);
    text.SetBackgroundColor(QSColor(0, 0, 0xFFFF));
    EXPECT_EQ(PaintedPage(text),
              std::vector<std::string>{"region of 4 (0,0,300,400) brush #00000000FFFF"});
}

namespace {

class QSInsertTextProcTest : public EngineTextTest {
protected:
    // The starting text goes in with tracking off, so its six units carry no writer's marks.
    // Tracking is on again before a test begins.
    QSInsertTextProcTest() {
        mTracker.SetTrackingState(0);
        mText.InsertText("abcdef", qs::textinterface::range::DOCUMENT, false, false);
        mTracker.SetTrackingState(1);
    }
    // Offers the keys to the record's insert-text procedure as typing does, and answers
    // whether the keys may go in.
    int64_t Offer(const std::u16string& keys, int64_t writer = 1) {
        pg_record_hooks hooks{};
        PgEngineGetHooks(mText.GetRozavRef(), &hooks);
        const std::basic_string<uint16_t> units(keys.begin(), keys.end());
        PgEngineRecordLock rec(mText.GetRozavRef());
        return hooks.insert_text_hook(rec.Get(), units.data(), int64_t(units.size()), -1, 0, 0, 0,
                                      writer);
    }
    // Answers 0 for a unit that is not marked deleted, and otherwise the number of the writer's
    // deletion.
    int DeletedAt(int offset) {
        return mText.GetFontSpec(QSRangeSpec(offset, offset + 1)).GetTrackedDeletionNumber();
    }
    std::string All() { return mText.GetText(qs::textinterface::range::DOCUMENT, 0); }

    FakeWallClock mClock{5000};
    // The text is given the tracker's address, so the tracker must be declared first: it is then
    // built before the text and destroyed after it.
    TwoWriterTracker mTracker;
    QSRozavText mText{nullptr, nullptr, &mTracker, true};
};

} // namespace

TEST_F(QSInsertTextProcTest, TypingOverASelectionKeepsTheReplacedTextMarkedDeleted) {
    mText.Selection().SetSelection(QSRangeSpec(2, 4), false);
    // The hook marks "cd" as deleted and moves the caret from the selection [2, 4) to 4. Had the
    // caret stayed at 2, the new text would land in front of the text it replaces.
    EXPECT_EQ(Offer(u"X"), 1);
    EXPECT_EQ(mText.GetSelection(), QSGenericRange<int>(4, 4));
    // The typed text follows the text it replaces.
    mText.TypeText("X");
    EXPECT_EQ(All(), "abcdXef");
    EXPECT_EQ(DeletedAt(1), 0);
    EXPECT_EQ(DeletedAt(2), 1);
    EXPECT_EQ(DeletedAt(3), 1);
}

TEST_F(QSInsertTextProcTest, TypingOverTheWritersOwnAdditionRemovesIt) {
    // Addition number 1 is the same writer that Offer names. Text that this writer added is not
    // kept with a deletion mark but really removed, so "abef" is left with the caret at 2.
    mText.ApplyFontSpec(QSFontDesc::MakeTrackedAdditionNumber(1), QSRangeSpec(2, 4), false);
    mText.Selection().SetSelection(QSRangeSpec(2, 4), false);
    EXPECT_EQ(Offer(u"X"), 1);
    EXPECT_EQ(All(), "abef");
    EXPECT_EQ(mText.GetSelection(), QSGenericRange<int>(2, 2));
}

TEST_F(QSInsertTextProcTest, DeleteKeysMarkTheUnitBesideTheCaretAndGoNoFurther) {
    struct Case {
        const char* name;
        char16_t key;
        int marked;
        int caret;
    };
    // From caret 3, backspace marks unit 2 and steps back to 2, while forward delete marks unit 3
    // and steps over it to 4. The caret has to move past the marked unit although that unit stays
    // in the text.
    const Case cases[] = {{"backspace", 0x0008, 2, 2}, {"forward delete", 0x007F, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same text, so the mark left by the first is cleared before the
        // second.
        mText.ApplyFontSpec(QSFontDesc::MakeTrackedDeletionNumber(0),
                            qs::textinterface::range::DOCUMENT, false);
        mText.Selection().SetSelection(QSRangeSpec(3), false);
        // The answer 0 keeps the key itself out of the text: the marking is all that happens, and
        // the six units remain.
        EXPECT_EQ(Offer(std::u16string(1, c.key)), 0);
        EXPECT_EQ(All(), "abcdef");
        for (int offset = 0; offset < 6; ++offset)
            EXPECT_EQ(DeletedAt(offset), offset == c.marked ? 1 : 0) << offset;
        EXPECT_EQ(mText.GetSelection(), QSGenericRange<int>(c.caret, c.caret));
    }
}

// Three offers with nothing to mark: no writer in spite of a selection, tracking turned off, and a
// tracked writer typing at a caret with nothing selected. All three answer 1, and the text stays
// the same because Offer puts nothing in.
TEST_F(QSInsertTextProcTest, KeysGoInUnchangedWithoutTrackingOrAWriter) {
    mText.Selection().SetSelection(QSRangeSpec(2, 4), false);
    EXPECT_EQ(Offer(u"X", -1), 1);
    mTracker.SetTrackingState(0);
    EXPECT_EQ(Offer(u"\u0008"), 1);
    mTracker.SetTrackingState(1);
    mText.Selection().SetSelection(QSRangeSpec(3), false);
    EXPECT_EQ(Offer(u"X"), 1);
    EXPECT_EQ(All(), "abcdef");
    for (int offset = 0; offset < 6; ++offset)
        EXPECT_EQ(DeletedAt(offset), 0);
}

namespace {

// A paged text that says whether it draws for a PDF file.
class OutputText : public QSMultiPageText {
public:
    OutputText() : QSMultiPageText(nullptr, nullptr) {}
    // A plain flag takes the place of real PDF output, so the test can draw the same text both
    // ways.
    bool IsPDFOutput() override { return mPDF; }
    bool mPDF = false;
};

} // namespace

TEST_F(QSRozavTextDrawingProcsTest, AMisspeltWordHasAWaveUnderItOnScreenOnly) {
    OutputText text;
    text.InsertText("ab cd", qs::textinterface::range::DOCUMENT, false, false);
    DrawLines(text);
    // The number of lines drawn without a misspelling. It serves below as the index where the
    // wave's lines begin and as the count that PDF output must come back to.
    const size_t plain = mLayout.Device().mLines.size();

    text.ApplyFontSpec(QSFontDesc::MakeAdornmentStyle(-1), QSRangeSpec(3, 5), false);
    DrawLines(text);
    const FakeDevice& device = mLayout.Device();
    ASSERT_GT(device.mLines.size(), plain);
    // The style sets "cd" apart from the rest, so it is drawn as its own run, which gives the
    // word's left edge, width and baseline.
    const auto word =
        std::find_if(device.mRuns.begin(), device.mRuns.end(),
                     [](const FakeDevice::DrawnRun& run) { return run.text == u"cd"; });
    ASSERT_NE(word, device.mRuns.end());
    const double right = word->h + (word->positions.back() - word->positions.front());
    // The wave runs from the word's left edge to its right one, below its baseline.
    double from = right;
    double to = word->h;
    // The two edges start out swapped, from at the right and to at the left, so the wave's lines
    // alone have to pull them apart to the full width of the word.
    for (size_t n = plain; n < device.mLines.size(); ++n) {
        const auto& line = device.mLines[n];
        from = std::min(from, line.left);
        to = std::max(to, line.right);
        // Vertical positions grow downwards, so a line below the baseline has the larger value.
        EXPECT_GT(line.top, word->v);
    }
    EXPECT_DOUBLE_EQ(from, word->h);
    EXPECT_DOUBLE_EQ(to, right);

    // The style stays on the word; the flag alone must make the wave disappear.
    text.mPDF = true;
    DrawLines(text);
    EXPECT_EQ(mLayout.Device().mLines.size(), plain);
}
