/*
 * Lays out screenplays whose second page starts at a chosen kind of break, draws a page into a
 * recording graphics and compares the logged texts, fills and images with the page marks expected
 * there. Build makes a script, puts paper and marks on it and paginates it; BuildBreakingAt
 * repeats that with more filler until the break falls where the test wants it. DrawnTexts turns
 * the log into a list of strings, so a stray mark fails a test as surely as a missing one. The
 * marks take room from the text, so they are set before the pages are counted.
 */
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSParagraphDesc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Scripts whose page 2 begins at a chosen kind of break, drawn into a recording graphics.
class QSSPTextPageLabelsTest : public ScriptTextTest {
protected:
    // US Letter in points, 72 to the inch: 8.5 by 11 inches gives 612 by 792. It matches the paper
    // name set in ApplySettings and the bounds given to each graphics.
    static constexpr QSGenericRect<int> kPage{0, 0, 612, 792};

    void SetUp() override {
        ScriptTextTest::SetUp();
        // Tests that never call Build work on the script made by the base fixture, so that one
        // needs the paper and the marks too.
        ApplySettings();
    }

    // A new script of the paragraphs on US Letter with the marks of mMarks, paginated.
    void Build(const std::vector<Paragraph>& paragraphs) {
        ScriptTextTest::Build(paragraphs);
        // The base Build leaves a new script in mText, without the settings given to the one
        // before, so they are applied again before the pages are counted.
        ApplySettings();
        mText->Pages().GetPageCount(true);
    }

    void ApplySettings() {
        mText->SetPaperName("US Letter");
        mText->BreakSettings().SetMoreContinued(mMarks);
    }

    // Fillers of action, then the tail, with as many fillers as put the page break at the
    // first break inside the tail that `wanted` accepts; false when no count does.
    template <typename Wanted>
    bool BuildBreakingAt(const std::vector<Paragraph>& tail, Wanted wanted) {
        // Each round pushes the tail one filler further down the page. On success the script that
        // matched stays in mText, ready to be drawn; after 49 fillers without a match the search
        // gives up.
        for (int fillers = 10; fillers < 50; ++fillers) {
            std::vector<Paragraph> all(static_cast<size_t>(fillers),
                                       Paragraph{QSElement::kAction, "Filler."});
            all.insert(all.end(), tail.begin(), tail.end());
            Build(all);
            // Pages count from 0, so GetPageRange(1) is the second page. The count is tested first
            // because a script of one page has no such range.
            if (mText->Pages().GetPageCount(true) > 1 && wanted(mText->GetPageRange(1).start))
                return true;
        }
        return false;
    }

    int32_t TypeAt(int offset) {
        // The empty range at the offset asks for the element type at that one place.
        return mText->Elements().GetElementTypeInRange(QSRangeSpec(offset, offset));
    }
    // A character cue does not count as speech. A test that wants InSpeech on both sides of a
    // break therefore rejects a break right after the cue, where no dialogue has been spoken yet.
    bool InSpeech(int offset) {
        const int32_t type = TypeAt(offset);
        return type == QSElement::kDialogue || type == QSElement::kParenthetical;
    }

    // The texts drawn on the page: by its decorations alone, or by the whole page's drawing,
    // which the engine runs for each page shown on screen and for each page printed.
    std::vector<std::string> DrawnTexts(int page, bool wholePage = false) {
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        graphics.SetBounds({0, 0, 612, 792});
        // The last argument of DrawPage is true just for the last page: in a script of two pages,
        // page 1 gives 1 + 1 == 2.
        if (wholePage)
            mText->DrawPage(graphics, page, kPage, page + 1 == mText->Pages().GetPageCount(false));
        else
            mText->DrawPageDecorations(graphics, page, kPage);
        std::vector<std::string> texts;
        // A logged text begins with "text '", which is 6 characters, and its string ends at the
        // next "' in". For "text '(MORE)' in" the end is found at 12, so 12 - 6 = 6 characters are
        // kept. The apostrophe of "(CONT'D)" does not end the string early, because no " in"
        // follows it.
        for (const std::string& line : log)
            if (line.rfind("text '", 0) == 0)
                texts.push_back(line.substr(6, line.find("' in") - 6));
        return texts;
    }

    // One sentence has 25 characters and a space stands between two, so Words(12) is a single
    // paragraph of 12 * 25 + 11 = 311 characters, long enough for a page break to fall inside it.
    static std::string Words(int sentences) {
        std::string text;
        for (int i = 0; i < sentences; ++i)
            text += (i ? " " : "") + std::string("Words run on and on here.");
        return text;
    }

    ScopedFixedWidthLayout mLayout;
    // Build puts these marks on every new script. A test that changes them after Build has to hand
    // them to BreakSettings itself.
    QSMoreContinued mMarks = QSMoreContinued::MakeDocumentDefaults();
};

TEST_F(QSSPTextPageLabelsTest, TheMarksLinesTakeRoomAboveAndBelowTheText) {
    // The default marks have the dialogue marks on and the scene's top mark off, so one line is
    // taken above the text and one below it.
    const int line = mText->PageBands().GetMoreContinuedLineHeight();
    ASSERT_GT(line, 0);
    QSPageInsets insets = mText->PageBands().GetPageInsets();
    EXPECT_EQ(insets.mDialogueTopHeight, line);
    EXPECT_EQ(insets.mSceneTopHeight, 0);
    EXPECT_EQ(insets.mBottomHeight, line);
    // The top margin and the room for header, mark line and header margin are not added up: the
    // larger of the two wins.
    EXPECT_EQ(insets.mTextTop, std::max(mText->GetTopMargin(),
                                        insets.mHeaderHeight + line + mText->GetHeaderMargin()));
    EXPECT_EQ(mText->GetTextTop(), insets.mTextTop);
    EXPECT_EQ(mText->GetTextBottom(), insets.mTextBottom);

    // Both top marks on: the text top makes room for two lines under the header.
    QSMoreContinued marks = mText->BreakSettings().GetMoreContinued();
    marks.SetSceneTopEnabled(true);
    mText->BreakSettings().SetMoreContinued(marks);
    // Without a header and with a small top margin, the marks' side of that maximum decides. What
    // remains is the two mark lines and the header margin.
    mText->GetHeaderMgr().SetDrawHeader(false);
    mText->SetTopMargin(10);
    insets = mText->PageBands().GetPageInsets();
    EXPECT_EQ(insets.mTextTop, 2 * line + mText->GetHeaderMargin());
}

TEST_F(QSSPTextPageLabelsTest, ASpeechSplitOverAPageEndsInMoreAndGoesOnUnderItsCue) {
    const std::vector<Paragraph> tail = {{QSElement::kCharacter, "JOHN"},
                                         {QSElement::kDialogue, Words(12)}};
    // The tail holds a single dialogue paragraph, so speech on both sides of the break means that
    // the break splits this paragraph.
    ASSERT_TRUE(BuildBreakingAt(
        tail, [this](int start) { return InSpeech(start) && InSpeech(start - 1); }));
    EXPECT_EQ(DrawnTexts(0), (std::vector<std::string>{"(MORE)"}));
    EXPECT_EQ(DrawnTexts(1), (std::vector<std::string>{"JOHN (CONT'D)"}));
    // The page's own drawing draws them, whether on screen or on paper.
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing);
        // The flags live in the script and outlast the call, so they are cleared at the end of
        // each round. The lists stay the same as for the decorations alone: the script's own lines
        // are not logged as texts.
        mText->HookState().SetOutputFlags(printing, false);
        EXPECT_EQ(DrawnTexts(0, true), (std::vector<std::string>{"(MORE)"}));
        EXPECT_EQ(DrawnTexts(1, true), (std::vector<std::string>{"JOHN (CONT'D)"}));
        mText->HookState().SetOutputFlags(false, false);
    }
}

TEST_F(QSSPTextPageLabelsTest, ASpeechBrokenBetweenTwoOfItsParagraphsIsMarkedToo) {
    std::vector<Paragraph> tail = {{QSElement::kCharacter, "JOHN"}};
    // Every fifth paragraph is a parenthetical (i = 4, 9, 14 and 19), so breaks beside both kinds
    // of speech are possible.
    for (int i = 0; i < 20; ++i)
        tail.push_back({i % 5 == 4 ? QSElement::kParenthetical : QSElement::kDialogue,
                        i % 5 == 4 ? "(beat)" : "Short line."});
    // The last condition accepts a page that starts exactly where a paragraph does, so the break
    // lies between two paragraphs of one speech and splits neither.
    ASSERT_TRUE(BuildBreakingAt(tail, [this](int start) {
        return InSpeech(start) && InSpeech(start - 1) &&
               mText->GetParagraphRange(start).start == start;
    }));
    EXPECT_EQ(DrawnTexts(0), (std::vector<std::string>{"(MORE)"}));
    EXPECT_EQ(DrawnTexts(1), (std::vector<std::string>{"JOHN (CONT'D)"}));
}

TEST_F(QSSPTextPageLabelsTest, APrintedPageIsNotPaintedUnderItsMarks) {
    const std::vector<Paragraph> tail = {{QSElement::kCharacter, "JOHN"},
                                         {QSElement::kDialogue, Words(12)}};
    ASSERT_TRUE(BuildBreakingAt(
        tail, [this](int start) { return InSpeech(start) && InSpeech(start - 1); }));
    // A page printed in its revision's colour keeps it under "(MORE)"; the screen's page is
    // cleared there.
    const auto fills = [this](bool printing) {
        const mem_reference record = mText->GetRozavRef();
        const uint64_t attributes = PgEngineGetAttributes(record);
        // Printing is imitated by adding the frozen drawing bit to the record's own attributes.
        // They are put back after drawing, so the next call starts from the same state.
        PgEngineSetAttributes(record, printing ? attributes | kPgAttrDrawFrozen : attributes);
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        graphics.SetBounds({0, 0, 612, 792});
        mText->DrawPageDecorations(graphics, 0, kPage);
        PgEngineSetAttributes(record, attributes);
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& line) { return line.rfind("fill ", 0) == 0; });
    };
    // The screen case comes first and proves that there is a fill to miss; without it, the zero
    // for printing would also pass if nothing were ever painted.
    EXPECT_GT(fills(false), 0);
    EXPECT_EQ(fills(true), 0);
}

TEST_F(QSSPTextPageLabelsTest, ACueThatAlreadySaysContinuedIsDrawnAlone) {
    // The second cue is in lower case with a curly apostrophe, so the cue has to be recognised
    // whatever its case or apostrophe. It is repeated as typed, with no second "(CONT'D)" added.
    for (const std::string cue : {"JOHN (CONT'D)", "JOHN (cont\u2019d)"}) {
        SCOPED_TRACE(cue);
        const std::vector<Paragraph> tail = {{QSElement::kCharacter, cue},
                                             {QSElement::kDialogue, Words(12)}};
        ASSERT_TRUE(BuildBreakingAt(
            tail, [this](int start) { return InSpeech(start) && InSpeech(start - 1); }));
        EXPECT_EQ(DrawnTexts(1), (std::vector<std::string>{cue}));
    }
}

TEST_F(QSSPTextPageLabelsTest, DialogueFollowedOnTheNextPageByActionGetsNoMore) {
    const std::vector<Paragraph> tail = {{QSElement::kCharacter, "JOHN"},
                                         {QSElement::kDialogue, "Short."},
                                         {QSElement::kAction, Words(12)}};
    // The page has to start with the action while the character before it still belongs to the
    // dialogue: the speech is complete, and neither page has anything to continue.
    ASSERT_TRUE(BuildBreakingAt(tail, [this](int start) {
        return TypeAt(start) == QSElement::kAction && TypeAt(start - 1) == QSElement::kDialogue;
    }));
    EXPECT_TRUE(DrawnTexts(0).empty());
    EXPECT_TRUE(DrawnTexts(1).empty());
}

TEST_F(QSSPTextPageLabelsTest, PageZeroNeverGetsATopLabel) {
    // A reference, not a copy: Build reads mMarks for the new script, so the changes have to reach
    // the member.
    QSMoreContinued& marks = mMarks;
    marks.SetSceneTopEnabled(true);
    marks.SetSceneTopText("CONTINUED:");
    mText->BreakSettings().SetMoreContinued(marks);
    // The first page begins inside the speech only in name: there is no page before it.
    Build({{QSElement::kDialogue, "Alone."}, {QSElement::kDialogue, "Again."}});
    EXPECT_TRUE(DrawnTexts(0).empty());
}

TEST_F(QSSPTextPageLabelsTest, AContinuedSceneIsNumberedFromItsSecondContinuationPage) {
    QSMoreContinued& marks = mMarks;
    marks.SetSceneTopEnabled(true);
    marks.SetSceneTopText("CONTINUED:");
    marks.SetSceneBottomEnabled(true);
    marks.SetSceneBottomText("(CONTINUED)");
    // With the dialogue marks off, the lists below hold scene marks alone.
    marks.SetDialogueMoreEnabled(false);
    marks.SetDialogueContinuedEnabled(false);
    marks.SetContinuedNumber(true);
    mText->BreakSettings().SetMoreContinued(marks);
    std::vector<Paragraph> all = {{QSElement::kSceneHeading, "INT. HALL - DAY"}};
    for (int i = 0; i < 200; ++i)
        all.push_back({QSElement::kAction, "A line."});
    Build(all);
    ASSERT_GE(mText->Pages().GetPageCount(true), 4);
    // The scene's heading is on page 0, so that page has a bottom mark and no top mark.
    EXPECT_EQ(DrawnTexts(0), (std::vector<std::string>{"(CONTINUED)"}));
    EXPECT_EQ(DrawnTexts(1), (std::vector<std::string>{"CONTINUED:", "(CONTINUED)"}));
    // The first continuation, page 1, carries no number. Page 2 is the second and shows (2), page
    // 3 shows (3).
    EXPECT_EQ(DrawnTexts(2), (std::vector<std::string>{"CONTINUED: (2)", "(CONTINUED)"}));
    // Just the first text is compared, because page 3 may be the last page, where the scene ends
    // and a bottom mark is not due.
    EXPECT_EQ(DrawnTexts(3).front(), "CONTINUED: (3)");

    marks.SetContinuedNumber(false);
    mText->BreakSettings().SetMoreContinued(marks);
    EXPECT_EQ(DrawnTexts(3).front(), "CONTINUED:");
}

// A page the writer began with a page break in the middle of a scene does not go on from the
// page before: neither page is marked as the scene going on.
TEST_F(QSSPTextPageLabelsTest, AScenePutOnANewPageByAPageBreakIsNotMarkedContinued) {
    mMarks.SetSceneTopEnabled(true);
    mMarks.SetSceneTopText("CONTINUED:");
    mMarks.SetSceneBottomEnabled(true);
    mMarks.SetSceneBottomText("(CONTINUED)");
    Build({{QSElement::kSceneHeading, "INT. HALL - DAY"},
           {QSElement::kAction, "A line."},
           {QSElement::kAction, "After the break."},
           {QSElement::kAction, "A last line."}});
    // The whole scene fits on one page, so the second page below can come from the paragraph's
    // page break alone.
    ASSERT_EQ(mText->Pages().GetPageCount(true), 1);
    mText->SetParagraphSpec(QSParagraphDesc::MakeNewPage(true),
                            QSRangeSpec(mStarts[2], mStarts[2]));
    ASSERT_EQ(mText->Pages().GetPageCount(true), 2);
    ASSERT_EQ(mText->GetPageRange(1).start, mStarts[2]);
    EXPECT_EQ(DrawnTexts(0), std::vector<std::string>{});
    EXPECT_EQ(DrawnTexts(1), std::vector<std::string>{});
}

TEST_F(QSSPTextPageLabelsTest,
       AContinuedScenesNumberStandsBesideItsMarkAndLockedPagesShowTheirImage) {
    mMarks.SetSceneTopEnabled(true);
    mMarks.SetSceneTopText("CONTINUED:");
    mMarks.SetDialogueMoreEnabled(false);
    mMarks.SetDialogueContinuedEnabled(false);
    std::vector<Paragraph> all = {{QSElement::kSceneHeading, "INT. HALL - DAY"}};
    for (int i = 0; i < 80; ++i)
        all.push_back({QSElement::kAction, "A line."});
    Build(all);
    ASSERT_GE(mText->Pages().GetPageCount(true), 2);
    QSSceneNumberMgr& numbers = mText->GetTextData().GetSceneNumberMgr();
    numbers.SetSceneNumberOfScene("12", QSPositionSpec(0));
    numbers.SetShowNumbersOnLeft(true);
    numbers.SetShowNumbersOnRight(true);
    // The mark is drawn first, then the scene number once for each side that shows it.
    EXPECT_EQ(DrawnTexts(1), (std::vector<std::string>{"CONTINUED:", "12", "12"}));
    numbers.SetShowNumbersOnRight(false);
    EXPECT_EQ(DrawnTexts(1), (std::vector<std::string>{"CONTINUED:", "12"}));

    // Every page of a locked script begins a page run; the image is for the screen only.
    const auto images = [this](bool pdf) {
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        graphics.SetBounds({0, 0, 612, 792});
        mText->HookState().SetOutputFlags(pdf, false);
        mText->DrawPageDecorations(graphics, 1, kPage);
        mText->HookState().SetOutputFlags(false, false);
        // The space after the 9 belongs to the prefix, so an image numbered 90 would not be
        // counted.
        return std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("image 9 ", 0) == 0;
        });
    };
    EXPECT_EQ(images(false), 0);
    mText->PageNumbers().GetLockedPageMgr().LockPages();
    EXPECT_EQ(images(false), 1);
    EXPECT_EQ(images(true), 0);
}

} // namespace
