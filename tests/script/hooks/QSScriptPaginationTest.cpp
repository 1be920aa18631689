#include "script/hooks/QSScriptPagination.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/layout/PgEngineMeasureLine.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/pages/QSLockedPageMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

using namespace qs::test;

namespace {

// Scripts that put a case at the foot of page 1: fillers of action push it down line by line,
// so that every way the case can meet the page end is tried.
class QSScriptPaginationTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetPaperName("US Letter");
    }

    // Replaces the text with `fillers` one-line paragraphs of action, then the case.
    void Build(int fillers, const std::vector<Paragraph>& tail) {
        mText->DeleteText(qs::textinterface::range::DOCUMENT, 0);
        mStarts.clear();
        std::vector<Paragraph> all(static_cast<size_t>(fillers),
                                   Paragraph{QSElement::kAction, "Filler."});
        all.insert(all.end(), tail.begin(), tail.end());
        int at = 0;
        for (size_t n = 0; n < all.size(); ++n) {
            const std::string line = all[n].text + (n + 1 < all.size() ? "\r" : "");
            mText->InsertText(line, QSRangeSpec(at, at), false, false);
            mStarts.push_back(at);
            at += static_cast<int>(line.size());
        }
        for (size_t n = 0; n < all.size(); ++n)
            mScript->ApplyElementOfType(all[n].type, QSRangeSpec(mStarts[n], mStarts[n]));
        mFillers = fillers;
    }

    int PageOf(int offset) { return mText->Pages().GetPageAt(QSPositionSpec(offset), true); }
    // The offset of the tail's paragraph n, and of the end of its text.
    int Start(int n) { return mStarts[static_cast<size_t>(mFillers + n)]; }
    int Page2Start() { return mText->GetPageRange(1).start; }

    static std::string Words(int sentences) {
        std::string text;
        for (int i = 0; i < sentences; ++i)
            text += (i ? " " : "") + std::string("Words run on here.");
        return text;
    }

    ScopedFixedWidthLayout mLayout;
    int mFillers = 0;
};

constexpr int kFillerRange = 40;

} // namespace

TEST(QSPaginationRuleTest, TheTableGivesEachKindItsRule) {
    EXPECT_TRUE(QSGetPaginationRule(QSElement::kSceneHeading).mKeepWithNext);
    EXPECT_TRUE(QSGetPaginationRule(QSElement::kShot).mKeepWithNext);
    EXPECT_TRUE(QSGetPaginationRule(QSElement::kCharacter).mKeepWithNext);
    EXPECT_TRUE(QSGetPaginationRule(QSElement::kParenthetical).mKeepWithNext);
    EXPECT_TRUE(QSGetPaginationRule(QSElement::kTransition).mNotFirst);
    EXPECT_EQ(QSGetPaginationRule(QSElement::kDialogue).mMinLines, 2);
    EXPECT_TRUE(QSGetPaginationRule(QSElement::kAction).mAtSentenceEnds);
    EXPECT_FALSE(QSGetPaginationRule(QSElement::kCastList).mMaySplit);
    EXPECT_FALSE(QSGetPaginationRule(QSElement::kOutlineBody).mMaySplit);
}

// Sentence starts are read only around a page end: every range finds the starts a scan of the
// whole text finds within it, after stops, closing marks, runs of spaces and ellipses.
TEST(QSSentenceStartsTest, ARangeFindsTheStartsAWholeScanFindsInIt) {
    const std::u16string text =
        u"It starts. Then \"it goes.\" On... and on... Then?! What.... Now. \r Next.)  x.\rY";
    constexpr int kBase = 100;
    const auto units = reinterpret_cast<const uint16_t*>(text.data());
    const auto count = static_cast<int64_t>(text.size());
    const std::vector<int> whole = QSFindSentenceStarts(units, count, kBase, kBase, kBase + count);
    std::vector<int> expected;
    for (const char16_t* word : {u"Then \"", u"On...", u"What", u"x."})
        expected.push_back(kBase + static_cast<int>(text.find(word)));
    EXPECT_EQ(whole, expected);
    const auto within = [](const std::vector<int>& starts, int from, int to) {
        std::vector<int> kept;
        std::copy_if(starts.begin(), starts.end(), std::back_inserter(kept),
                     [&](int at) { return at >= from && at < to; });
        return kept;
    };
    for (int from = kBase; from <= kBase + count; ++from) {
        for (int to = from; to <= kBase + count; ++to) {
            const std::vector<int> found = QSFindSentenceStarts(units, count, kBase, from, to);
            ASSERT_EQ(within(found, from, to), within(whole, from, to))
                << "from " << from << " to " << to;
            ASSERT_TRUE(std::includes(whole.begin(), whole.end(), found.begin(), found.end()))
                << "from " << from << " to " << to;
        }
    }
}

TEST_F(QSScriptPaginationTest, ASceneHeadingNeverEndsAPage) {
    for (const bool sentences : {true, false}) {
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(sentences);
        for (int fillers = 20; fillers < 20 + kFillerRange; ++fillers) {
            SCOPED_TRACE(fillers);
            Build(fillers, {{QSElement::kSceneHeading, "INT. HALL - DAY"},
                            {QSElement::kAction, Words(12)}});
            EXPECT_EQ(PageOf(Start(0)), PageOf(Start(1)));
        }
    }
}

TEST_F(QSScriptPaginationTest, ACueStaysWithTwoLinesOfItsSpeechOrMovesWithIt) {
    for (const bool sentences : {true, false}) {
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(sentences);
        for (int fillers = 20; fillers < 20 + kFillerRange; ++fillers) {
            SCOPED_TRACE(fillers);
            Build(fillers, {{QSElement::kCharacter, "BOB"},
                            {QSElement::kParenthetical, "(softly)"},
                            {QSElement::kDialogue, Words(8)},
                            {QSElement::kAction, "Done."}});
            const int cuePage = PageOf(Start(0));
            EXPECT_EQ(cuePage, PageOf(Start(1)));
            // A parenthetical never ends a page: its dialogue starts on the same page.
            EXPECT_EQ(PageOf(Start(1)), PageOf(Start(2)));
            if (PageOf(Start(3) - 1) != cuePage) {
                // A split speech starts the next page inside the dialogue, after a sentence
                // when asked.
                const int start = mText->GetPageRange(cuePage + 1).start;
                EXPECT_GT(start, Start(2));
                if (sentences) {
                    EXPECT_EQ(mText->GetText(QSRangeSpec(start - 2, start), 0), ". ");
                }
            }
        }
    }
}

TEST_F(QSScriptPaginationTest, EveryPageOfABlockKeepsItsHeadingWithItsAction) {
    // Short scenes over several pages of one block: each page end that a heading would take
    // moves, and none undoes another.
    std::vector<Paragraph> scenes;
    for (int n = 0; n < 60; ++n) {
        scenes.push_back({QSElement::kSceneHeading, "INT. HALL - DAY"});
        scenes.push_back({QSElement::kAction, "Quiet."});
    }
    for (int fillers = 0; fillers < 4; ++fillers) {
        SCOPED_TRACE(fillers);
        Build(fillers, scenes);
        ASSERT_GT(mText->Pages().GetPageCount(true), 3);
        for (size_t n = 0; n < scenes.size(); n += 2)
            EXPECT_EQ(PageOf(Start(int(n))), PageOf(Start(int(n) + 1))) << "scene " << n / 2;
    }
}

TEST_F(QSScriptPaginationTest, ATransitionNeverStartsAPage) {
    for (const bool sentences : {true, false}) {
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(sentences);
        for (int fillers = 20; fillers < 20 + kFillerRange; ++fillers) {
            SCOPED_TRACE(fillers);
            Build(fillers, {{QSElement::kAction, Words(6)}, {QSElement::kTransition, "CUT TO:"}});
            EXPECT_EQ(PageOf(Start(1) - 1), PageOf(Start(1)));
        }
    }
}

TEST_F(QSScriptPaginationTest, ActionSplitsAfterASentenceOnlyWhenTheSwitchIsOn) {
    for (const bool sentences : {true, false}) {
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(sentences);
        for (int fillers = 30; fillers < 30 + kFillerRange; ++fillers) {
            SCOPED_TRACE(fillers);
            Build(fillers, {{QSElement::kAction, Words(30)}});
            const int start = mText->GetPageRange(PageOf(Start(0)) + 1).start;
            if (PageOf(mText->GetTextLength()) == PageOf(Start(0)))
                continue; // the action moved whole
            if (sentences) {
                EXPECT_EQ(mText->GetText(QSRangeSpec(start - 2, start), 0), ". ");
            }
            // At least two lines of it stay on page 1.
            EXPECT_GE(start - Start(0), 2 * 40);
        }
    }
}

TEST_F(QSScriptPaginationTest, AnEllipsisEndsNoSentenceThatAPageMayEndAfter) {
    std::string trailing;
    for (int i = 0; i < 30; ++i)
        trailing += "Words run on and on here... ";
    for (int fillers = 30; fillers < 30 + kFillerRange; fillers += 3) {
        SCOPED_TRACE(fillers);
        Build(fillers, {{QSElement::kAction, "It starts. " + trailing + "It ends."}});
        // With no sentence end inside, the action moves whole or splits after "It starts.".
        const int start = mText->GetPageRange(PageOf(Start(0)) + 1).start;
        if (PageOf(mText->GetTextLength()) != PageOf(Start(0))) {
            EXPECT_EQ(mText->GetText(QSRangeSpec(start - 2, start), 0), ". ");
        }
        EXPECT_NE(mText->GetText(QSRangeSpec(start - 4, start), 0), "... ");
    }
}

TEST_F(QSScriptPaginationTest, PaginationEndsForCasesNoRuleCanMeet) {
    // A speech longer than a page, a script ending in a cue, a page of headings.
    Build(0, {{QSElement::kCharacter, "BOB"}, {QSElement::kDialogue, Words(300)}});
    EXPECT_GT(mText->Pages().GetPageCount(true), 2);
    Build(60, {{QSElement::kCharacter, "BOB"}});
    EXPECT_EQ(PageOf(Start(0)), mText->Pages().GetPageCount(true) - 1);
    std::vector<Paragraph> headings(80, Paragraph{QSElement::kSceneHeading, "INT. HALL"});
    Build(0, headings);
    EXPECT_GE(mText->Pages().GetPageCount(true), 2);
}

TEST_F(QSScriptPaginationTest, ALockedPageBeginsWhereItWasLockedAboveEveryRule) {
    Build(60, {});
    // Page 2 was locked at the tenth filler, and a heading that would end page 1 does not
    // move it.
    mScript->ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(mStarts[9], mStarts[9]));
    QSLockedPageMgr& pages = mText->PageNumbers().GetLockedPageMgr();
    pages.SetPageRuns({QSPageRun(0, 1, 0, "1"), QSPageRun(mStarts[10], 2, 0, "2")});
    mText->RecomputeRange(qs::textinterface::range::DOCUMENT);
    EXPECT_EQ(Page2Start(), mStarts[10]);
    EXPECT_EQ(mText->FormatPageNumber(1), "2");
    // Offsets beyond the text break nothing.
    pages.SetPageRuns({QSPageRun(0, 1, 0, "1"), QSPageRun(1 << 20, 2, 0, "2")});
    mText->RecomputeRange(qs::textinterface::range::DOCUMENT);
    EXPECT_GT(Page2Start(), mStarts[20]);
}

TEST_F(QSScriptPaginationTest, ADualDialogueMovesWholeWithTheHeadingBeforeIt) {
    for (int fillers = 20; fillers < 20 + kFillerRange; ++fillers) {
        SCOPED_TRACE(fillers);
        Build(fillers, {{QSElement::kSceneHeading, "INT. HALL - DAY"},
                        {QSElement::kCharacter, "BOB"},
                        {QSElement::kDialogue, Words(3)},
                        {QSElement::kCharacter, "MARY"},
                        {QSElement::kDialogue, Words(4)},
                        {QSElement::kAction, "Done."}});
        const int holder = Start(1);
        ASSERT_EQ(
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(holder), false, 0, false),
            holder);
        EXPECT_EQ(PageOf(Start(0)), PageOf(holder));
        // The page the object starts on holds all of it: the action after it is no earlier.
        EXPECT_LE(PageOf(holder), PageOf(mText->GetParagraphRange(holder).end));
    }
}

namespace {

// The same measuring as the engine's own, through another hook: the layout then builds every
// line instead of moving the lines that kept their text.
void MeasureEveryLine(rozav_rec* rec, line_build_state* state) {
    PgEngineMeasureLine(rec, state);
}

using LineRecord = std::tuple<int64_t, int, uint16_t, uint16_t, int16_t, int64_t, int64_t, int64_t,
                              int64_t, int64_t>;

// Every block's line records, with the block's place in the text.
std::vector<LineRecord> LinesOf(mem_reference ref) {
    std::vector<LineRecord> records;
    PgEngineRecordLock rec(ref);
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    for (int64_t b = 0; b < blocks.Count(); ++b) {
        PgEngineLocked<point_start> lines(blocks[b].lines);
        for (int64_t i = 0; i < lines.Count(); ++i) {
            const point_start& line = lines[i];
            records.emplace_back(blocks[b].begin, line.offset, line.flags, line.extra,
                                 line.baseline, line.page_rect_index, line.bounds.top,
                                 line.bounds.left, line.bounds.bottom, line.bounds.right);
            if (line.flags == kPgRunTerminator)
                break;
        }
    }
    return records;
}

} // namespace

// Lines that kept their text below a page break move instead of being measured again: in
// blocks of many pages, what the layout leaves after each edit and after a whole new layout
// is line for line what building every line gives.
TEST_F(QSScriptPaginationTest, LinesMovedBelowAPageBreakStandWhereBuildingEveryLinePutsThem) {
    enum Extra { kNone, kTypedBreaks, kLockedPage };
    struct Case {
        const char* what;
        std::vector<Paragraph> scene;
        Extra extra;
    };
    const std::vector<Case> cases = {
        {"long actions broken over pages", {{QSElement::kAction, Words(40)}}, kNone},
        {"speeches broken over pages",
         {{QSElement::kCharacter, "BOB"},
          {QSElement::kParenthetical, "(softly)"},
          {QSElement::kDialogue, Words(30)},
          {QSElement::kAction, "He waits."}},
         kNone},
        {"scenes with a typed page break",
         {{QSElement::kSceneHeading, "INT. HALL - DAY"},
          {QSElement::kAction, Words(9)},
          {QSElement::kCharacter, "MARY"},
          {QSElement::kDialogue, Words(24)},
          {QSElement::kAction, "She leaves."}},
         kTypedBreaks},
        {"scenes with a locked page",
         {{QSElement::kSceneHeading, "EXT. YARD - NIGHT"},
          {QSElement::kAction, Words(14)},
          {QSElement::kCharacter, "BOB"},
          {QSElement::kDialogue, Words(20)},
          {QSElement::kTransition, "CUT TO:"}},
         kLockedPage},
    };
    int64_t builtMoving = 0;
    int64_t builtAll = 0;
    for (const bool sentences : {true, false}) {
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(sentences);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (sentences ? ", at sentences" : ""));
            std::vector<Paragraph> paragraphs;
            for (int n = 0; n < 24; ++n)
                paragraphs.insert(paragraphs.end(), c.scene.begin(), c.scene.end());
            Build(3, paragraphs);
            if (c.extra == kTypedBreaks) {
                for (int n = 1; n < 24; n += 3)
                    mText->SetParagraphSpec(QSParagraphDesc::MakeNewPage(true),
                                            QSRangeSpec(Start(n * 5), Start(n * 5)));
            } else if (c.extra == kLockedPage) {
                mText->PageNumbers().GetLockedPageMgr().SetPageRuns(
                    {QSPageRun(0, 1, 0, "1"), QSPageRun(Start(26), 2, 0, "2")});
            }
            const mem_reference ref = mText->GetRozavRef();
            // Asking for the pages lays out what waits.
            ASSERT_GT(mText->Pages().GetPageCount(true), 4);
            const std::vector<LineRecord> edited = LinesOf(ref);
            const int64_t builtBefore = PgEngineGetLinesBuilt(ref);
            mText->RecomputeRange(qs::textinterface::range::DOCUMENT);
            mText->Pages().GetPageCount(true);
            const std::vector<LineRecord> laidOut = LinesOf(ref);
            const int64_t moving = PgEngineGetLinesBuilt(ref) - builtBefore;

            pg_measure_line_proc own = nullptr;
            {
                PgEngineRecordLock rec(ref);
                own = rec->hooks.line_measure_hook;
                rec->hooks.line_measure_hook = MeasureEveryLine;
            }
            mText->RecomputeRange(qs::textinterface::range::DOCUMENT);
            mText->Pages().GetPageCount(true);
            builtAll += PgEngineGetLinesBuilt(ref) - builtBefore - moving;
            builtMoving += moving;
            EXPECT_EQ(laidOut, LinesOf(ref));
            // Locking pages lays nothing out by itself: only the layout after it counts.
            if (c.extra != kLockedPage) {
                EXPECT_EQ(edited, LinesOf(ref));
            }
            PgEngineRecordLock(ref)->hooks.line_measure_hook = own;
        }
    }
    // Lines moved: fewer were measured.
    EXPECT_LT(builtMoving, builtAll);
}

namespace {

// Pages of scenes whose speeches run across page ends, with a dual dialogue and a locked page,
// edited at places around the page ends: the pages laid out again after the edit are those a
// whole new pagination of the edited text gives.
class QSRepaginationTest : public QSScriptPaginationTest {
protected:
    // Small blocks, so that an edit moves the lines of the blocks after its own, as in a long
    // script.
    void SetUp() override {
        QSScriptPaginationTest::SetUp();
        engine_globals& globals = *PgEngineGetRecordGlobals(mText->GetRozavRef());
        mBlockChars = globals.max_block_chars;
        globals.max_block_chars = 400;
    }
    void TearDown() override {
        PgEngineGetRecordGlobals(mText->GetRozavRef())->max_block_chars = mBlockChars;
        QSScriptPaginationTest::TearDown();
    }

    void BuildScenes(bool locked) {
        std::vector<Paragraph> scenes;
        for (int scene = 0; scene < 12; ++scene) {
            scenes.push_back({QSElement::kSceneHeading, "INT. HALL - DAY"});
            scenes.push_back({QSElement::kAction, Words(scene % 3 + 1)});
            scenes.push_back({QSElement::kCharacter, scene % 2 ? "BOB" : "MARY"});
            scenes.push_back({QSElement::kDialogue, Words(6 + scene % 5)});
            scenes.push_back({QSElement::kParenthetical, "(beat)"});
            scenes.push_back({QSElement::kDialogue, Words(4)});
            scenes.push_back({QSElement::kCharacter, "BOB"});
            scenes.push_back({QSElement::kDialogue, Words(2)});
            scenes.push_back({QSElement::kCharacter, "MARY"});
            scenes.push_back({QSElement::kDialogue, Words(3)});
            scenes.push_back({QSElement::kTransition, "CUT TO:"});
        }
        Build(0, scenes);
        // The BOB and MARY exchange of the fourth scene is one dual dialogue.
        const int holder = mStarts[3 * 11 + 6];
        ASSERT_EQ(
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(holder), false, 0, false),
            holder);
        ReadStarts();
        if (locked) {
            mText->PageNumbers().GetLockedPageMgr().SetPageRuns(
                {QSPageRun(0, 1, 0, "1"), QSPageRun(mStarts[60], 2, 0, "2")});
        }
        mText->RecomputeRange(qs::textinterface::range::DOCUMENT);
    }

    void ReadStarts() {
        mStarts.clear();
        for (int at = 0; at < mText->GetTextLength(); at = mText->GetParagraphRange(at).end)
            mStarts.push_back(at);
    }

    std::vector<QSGenericRange<int>> Pages() {
        std::vector<QSGenericRange<int>> pages;
        const int count = mText->Pages().GetPageCount(true);
        for (int page = 0; page < count; ++page)
            pages.push_back(mText->GetPageRange(page));
        return pages;
    }

    // The offset `lines` paragraphs before (or after) the start of page `page`.
    int AroundPageStart(int page, int paragraphs) {
        const int start = mText->GetPageRange(page).start;
        ReadStarts();
        const auto at = std::lower_bound(mStarts.begin(), mStarts.end(), start);
        const long index =
            std::clamp(long(at - mStarts.begin()) + paragraphs, 0L, long(mStarts.size()) - 1);
        return mStarts[size_t(index)];
    }

    int64_t mBlockChars = 0;
};

} // namespace

// The edits follow one another on the same script, each one compared with a whole pagination
// of the text it leaves.
TEST_F(QSRepaginationTest, PagesAfterAnEditAreThoseOfAWholePagination) {
    enum Edit { kReturn, kWords, kDeleteParagraph };
    struct Case {
        const char* what;
        // The paragraph edited: `paragraphs` from the start of `page`, or the one before the
        // dual dialogue when `page` is -1.
        int page;
        int paragraphs;
        Edit edit;
    };
    const std::vector<Case> unlocked = {
        {"Return well before a page end", 2, -6, kReturn},
        {"Return on the last paragraph of a page", 2, -1, kReturn},
        {"Return at a page start", 2, 0, kReturn},
        {"Return just after a page start", 2, 1, kReturn},
        {"words into a speech before a page end", 1, -1, kWords},
        {"words at the top of a page", 3, 0, kWords},
        {"a paragraph deleted before a page end", 2, -2, kDeleteParagraph},
        {"a paragraph deleted at a page start", 1, 0, kDeleteParagraph},
        {"words just before the dual dialogue", -1, 0, kWords},
        {"Return just before the dual dialogue", -1, 0, kReturn},
    };
    const std::vector<Case> locked = {
        {"Return before a locked page", 1, -2, kReturn},
        {"a paragraph deleted before a locked page", 1, -1, kDeleteParagraph},
        {"Return after a locked page", 1, 2, kReturn},
        {"words on the page after a locked page", 2, -1, kWords},
    };
    // Splits after sentences are on unless told, as in a new script; the unlocked edits run again
    // with them off, so that speeches and actions split at any line. All in page view, which
    // frames every page, as a new text is; the unlocked edits once more in normal view.
    enum Setting { kUnlocked, kLocked, kUnlockedSplitAnywhere, kUnlockedInNormalView };
    for (const Setting setting :
         {kUnlocked, kLocked, kUnlockedSplitAnywhere, kUnlockedInNormalView}) {
        SCOPED_TRACE(setting);
        const bool withLock = setting == kLocked;
        mText->BreakSettings().SetBreakDialogueAndActionAtSentences(setting !=
                                                                    kUnlockedSplitAnywhere);
        if (setting == kUnlockedInNormalView)
            mText->SetNormalView();
        else
            mText->SetPageView();
        BuildScenes(withLock);
        ASSERT_GT(mText->Pages().GetPageCount(true), 4);
        for (const Case& c : withLock ? locked : unlocked) {
            SCOPED_TRACE(c.what);
            int at = 0;
            if (c.page < 0) {
                ReadStarts();
                at = mStarts[3 * 11 + 5];
            } else {
                at = AroundPageStart(c.page, c.paragraphs);
            }
            switch (c.edit) {
            case kReturn:
                mText->InsertText("\r", QSRangeSpec(at, at), false, false);
                break;
            case kWords:
                mText->InsertText(Words(3) + " ", QSRangeSpec(at, at), false, false);
                break;
            case kDeleteParagraph:
                mText->DeleteText(QSRangeSpec(at, mText->GetParagraphRange(at).end), 0);
                break;
            }
            const std::vector<QSGenericRange<int>> repaginated = Pages();
            mText->RecomputeRange(qs::textinterface::range::DOCUMENT);
            EXPECT_EQ(repaginated, Pages());
        }
    }
}

namespace {

// Keeps the offset each pagination notice names, the offset before which it moved nothing.
class PaginationNotices : public QSObserver {
public:
    PaginationNotices() {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kDocumentPaginated,
                                                nullptr);
    }
    ~PaginationNotices() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        mMovedFrom.push_back(std::stoi(notification.GetParam()));
    }
    std::vector<int> mMovedFrom;
};

} // namespace

// Laid out a block at a time after each edit, as the window lays a script out after it shows:
// every paragraph before the offset a layout's notice names keeps the page it had before that
// layout, so that what was measured before it stands.
TEST_F(QSRepaginationTest, NothingBeforeTheOffsetALayoutNamesMoves) {
    struct Case {
        const char* what;
        int page;
        int paragraphs;
        const char* inserted;
    };
    const Case cases[] = {
        {"a return on the last paragraph of a page", 2, -1, "\r"},
        {"a return at a page start", 2, 0, "\r"},
        {"words into a speech before a page end", 1, -1, "Words run on here. Words again. "},
        {"three returns at the top of the script", 0, 1, "\r\r\r"},
    };
    BuildScenes(false);
    int named = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(mText->Pages().GetPageCount(true), 4);
        const int at = AroundPageStart(c.page, c.paragraphs);
        mText->InsertText(c.inserted, QSRangeSpec(at, at), false, false);
        ReadStarts();
        for (int step = 0;; ++step) {
            ASSERT_LT(step, 1000);
            std::vector<int> pages;
            for (const int start : mStarts)
                pages.push_back(mText->Pages().GetPageAt(QSPositionSpec(start), false));
            const PaginationNotices notices;
            const bool done = mText->LayOutAhead(std::chrono::steady_clock::time_point{});
            for (const int from : notices.mMovedFrom) {
                named += from > 0 ? 1 : 0;
                for (size_t n = 0; n < mStarts.size() && mStarts[n] < from; ++n)
                    ASSERT_EQ(mText->Pages().GetPageAt(QSPositionSpec(mStarts[n]), false), pages[n])
                        << "step " << step << ", paragraph at " << mStarts[n]
                        << ", the notice naming " << from;
            }
            if (done)
                break;
        }
    }
    // The notices named offsets past the script's start, where the check has lines to compare.
    EXPECT_GT(named, 0);
}
