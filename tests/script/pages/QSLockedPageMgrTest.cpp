/*
 * Drives the manager of locked pages through locking, edits, relocking, unlocking, lookup and
 * storage, on a fake text whose page starts each test lays out by hand. A locked page is a run
 * with a start, level, ordinal and label; pages without a run get a label worked out from the runs
 * around them. Insert and Delete first lay the fake out on its new pages and then report the
 * change, and the manager moves or merges its runs. Results are compared as strings of labels or
 * runs, so one line shows the whole numbering.
 */
#include "script/pages/QSLockedPageMgr.h"

#include "core/base/QSException.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/pages/FakeLockedPageText.h"
#include "support/text/StreamObjectBytes.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// With pages of equal length a page's start can be read off: page index n starts at n * 100, so
// the page numbered 13 starts at 1200.
constexpr int kPageLength = 100;

// A script of pages of 100 characters with a manager serving it.
class QSLockedPageMgrTest : public testing::Test {
protected:
    explicit QSLockedPageMgrTest(int pageCount = 14) : mText(pageCount, kPageLength) {
        // The manager works on the fixture's own mText through this pointer, so a test that
        // replaces the manager has to set the text again.
        mManager.SetText(&mText);
    }

    // The label of every page of the text, in order.
    std::string PageLabels() {
        std::string labels;
        for (int page = 0; page < mText.GetPageCount(); ++page) {
            const int start = mText.GetRangeAccessor().GetPageRange(page).start;
            // The separator is added once something has been collected, so when every page answers
            // with an empty label the result is an empty string and not a row of spaces.
            labels +=
                (labels.empty() ? "" : " ") + mManager.GetPageLabel(QSPositionSpec(start), false);
        }
        return labels;
    }

    // Each run's label, level and ordinal.
    std::string Runs() const {
        // For example "12A(1,0)": label 12A, level 1, ordinal 0. Level 0 is a plain page, and
        // ordinals count from 0 within their group.
        std::string runs;
        for (const QSPageRun& run : mManager.GetPageRuns()) {
            if (!runs.empty())
                runs += ' ';
            runs += run.mLabel;
            runs += '(';
            runs += std::to_string(run.mLevel);
            runs += ',';
            runs += std::to_string(run.mOrdinal);
            runs += ')';
        }
        return runs;
    }

    // Inserts characters at the offset and lays the text out on the given pages.
    void Insert(int offset, int count, std::vector<int> pageStarts) {
        // The new length is the old end plus the inserted characters. The layout comes before
        // TextChanged, so the manager meets the text as it is after the edit.
        mText.Layout(mText.GetRangeAccessor().GetDocumentRange().end + count,
                     std::move(pageStarts));
        mManager.TextChanged(count, offset);
    }

    void Delete(int offset, int count, std::vector<int> pageStarts) {
        mText.Layout(mText.GetRangeAccessor().GetDocumentRange().end - count,
                     std::move(pageStarts));
        // A deletion is reported as a negative count at the offset where the removed text began.
        mManager.TextChanged(-count, offset);
    }

    // The starts of `count` plain pages from the offset on.
    static std::vector<int> Pages(int from, int count) {
        std::vector<int> starts;
        for (int page = 0; page < count; ++page)
            starts.push_back(from + page * kPageLength);
        return starts;
    }

    static std::vector<int> Join(std::vector<int> first, const std::vector<int>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    std::string LabelAt(int offset) const {
        return mManager.GetPageLabel(QSPositionSpec(offset), false);
    }

    // Declared before the manager that points to it, so it is built first and destroyed last.
    FakeLockedPageText mText;
    QSLockedPageMgr mManager;
};

class QSLockedThreePagesTest : public QSLockedPageMgrTest {
protected:
    // Three pages keep whole lists of labels and runs short enough to compare in full.
    QSLockedThreePagesTest() : QSLockedPageMgrTest(3) {}
};

} // namespace

TEST_F(QSLockedThreePagesTest, LockingNumbersThePagesFromTheFirstPageNumber) {
    EXPECT_FALSE(mManager.ArePagesLocked());
    // Without locked pages a label is empty and no locked page is found, which is -1.
    EXPECT_EQ(LabelAt(150), "");
    EXPECT_EQ(mManager.GetLockedPageAt(QSPositionSpec(150), false), -1);

    mManager.LockPages();
    EXPECT_TRUE(mManager.ArePagesLocked());
    EXPECT_EQ(Runs(), "1(0,0) 2(0,1) 3(0,2)");
    EXPECT_EQ(PageLabels(), "1 2 3");
    EXPECT_EQ(mManager.GetLockedPageAt(QSPositionSpec(150), false), 1);
    EXPECT_EQ(mText.mClosedDualDialogues, 1);

    // With true every run goes at once. The next LockPages then starts from nothing and takes the
    // new first page number.
    mManager.UnlockPages(true);
    mText.SetFirstPageNumber(5);
    mManager.LockPages();
    EXPECT_EQ(PageLabels(), "5 6 7");
}

TEST_F(QSLockedThreePagesTest, FrozenLabelsStayWhenTheFirstPageNumberChanges) {
    mManager.LockPages();
    // The labels were stored when the pages were locked, so a new first number shows in
    // GetFirstPageNumber and not in them.
    mText.SetFirstPageNumber(10);
    EXPECT_EQ(PageLabels(), "1 2 3");
    EXPECT_EQ(mManager.GetFirstPageNumber(), 10);
}

TEST_F(QSLockedPageMgrTest, PagesThatAppearBetweenLockedPagesBecomeAPages) {
    mManager.LockPages();
    // Page 12 grows onto two new pages; page 13 keeps its forced break.
    Insert(1150, 200, Join(Pages(0, 12), Pages(1200, 4)));
    // These pages have no runs yet. They lie between locked pages 12 and 13, whose start moved
    // from 1200 to 1400, so their labels are derived from page 12.
    EXPECT_EQ(LabelAt(1200), "12A");
    EXPECT_EQ(LabelAt(1300), "12B");
    EXPECT_EQ(LabelAt(1400), "13");

    // Locking again gives the two new pages runs of their own, at indexes 12 and 13, and page 13's
    // run moves to index 14.
    mManager.LockPages();
    EXPECT_TRUE(mManager.HasAPages());
    EXPECT_EQ(mManager.GetPageRun(12).mLabel, "12A");
    EXPECT_EQ(mManager.GetPageRun(12).mLevel, 1);
    EXPECT_EQ(mManager.GetPageRun(13).mLabel, "12B");
    EXPECT_EQ(mManager.GetPageRun(13).mOrdinal, 1);
    EXPECT_EQ(mManager.GetPageRun(14).mLabel, "13");
}

TEST_F(QSLockedPageMgrTest, APagesBetweenAPagesGoOneLevelDeeperAndBeforeThemTakeAnA) {
    mManager.LockPages();
    Insert(1150, 200, Join(Pages(0, 12), Pages(1200, 4)));
    mManager.LockPages();

    // 12A grows onto a new page before 12B.
    Insert(1250, 100, Join(Pages(0, 12), Pages(1200, 5)));
    EXPECT_EQ(LabelAt(1300), "12AA");
    // Page 12 grows onto a new page before 12A.
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 6)));
    EXPECT_EQ(LabelAt(1200), "12aA");

    mManager.LockPages();
    EXPECT_EQ(PageLabels(), "1 2 3 4 5 6 7 8 9 10 11 12 12aA 12A 12AA 12B 13 14");
    // 12aA and 12A both have level 1 and ordinal 0; their labels and their order tell them apart.
    EXPECT_EQ(Runs().substr(Runs().find("12aA")), "12aA(1,0) 12A(1,0) 12AA(2,0) 12B(1,1) 13(0,12) "
                                                  "14(0,13)");
}

TEST_F(QSLockedPageMgrTest, UnlockingRemovesTheDeepestAPagesOrEverything) {
    mManager.LockPages();
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 3)));
    mManager.LockPages();
    Insert(1250, 100, Join(Pages(0, 12), Pages(1200, 4)));
    mManager.LockPages();
    // 14 pages, then 12A at level 1 and 12AA at level 2. Each call with false below removes the
    // deepest level left: 12AA, then 12A, then the plain pages.
    ASSERT_EQ(mManager.GetPageRunCount(), 16);

    mManager.UnlockPages(false);
    EXPECT_EQ(mManager.GetPageRunCount(), 15);
    EXPECT_EQ(mManager.GetPageRun(12).mLabel, "12A");
    mManager.UnlockPages(false);
    EXPECT_FALSE(mManager.HasAPages());
    mManager.UnlockPages(false);
    EXPECT_FALSE(mManager.ArePagesLocked());
}

TEST_F(QSLockedPageMgrTest, EmptiedPagesMergeTheirLabelsAndAreCountedAsRemoved) {
    mManager.LockPages();
    // All of page 13 goes: 12 and 13 become one page, 12-13.
    Delete(1200, 100, Pages(0, 13));
    EXPECT_EQ(mManager.GetPageRunCount(), 13);
    EXPECT_EQ(LabelAt(1150), "12-13");
    EXPECT_EQ(LabelAt(1200), "14");
    EXPECT_EQ(mManager.GetPageRun(11).mRemovedAfter, 1);

    // Then page 14 goes as well.
    Delete(1200, 100, Pages(0, 12));
    EXPECT_EQ(LabelAt(1150), "12-14");
    EXPECT_EQ(mManager.GetPageRun(11).mRemovedAfter, 2);
    // The range reaches the end of page 12-14, so both vanished pages, 13 and 14, are counted.
    EXPECT_EQ(mManager.CountRemovedPages({1100, 1200}), 2);
    // A range that ends inside the page leaves out what vanished after it.
    EXPECT_EQ(mManager.CountRemovedPages({1100, 1150}), 0);
}

TEST_F(QSLockedPageMgrTest, AnEmptiedFirstPageGivesItsNumberToTheNext) {
    mManager.LockPages();
    // There is no page before the first to take its label. The next page's start falls to 0, and
    // the two become one run "1-2" there.
    Delete(0, 100, Pages(0, 13));
    EXPECT_EQ(LabelAt(0), "1-2");
    EXPECT_EQ(mManager.GetPageRun(0).mStart, 0);
    EXPECT_EQ(mManager.GetPageRunCount(), 13);
}

TEST_F(QSLockedPageMgrTest, ARemovedAPagePassesOnThePagesThatVanishedAfterIt) {
    mManager.LockPages();
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 3)));
    mManager.LockPages();
    ASSERT_EQ(mManager.GetPageRun(12).mLabel, "12A");
    // Page 13 goes, which 12A absorbs; then 12A's page goes, which 12 absorbs.
    Delete(1300, 100, Join(Pages(0, 12), Pages(1200, 2)));
    ASSERT_EQ(mManager.GetPageRun(12).mLabel, "12A-13");
    ASSERT_EQ(mManager.GetPageRun(12).mRemovedAfter, 1);
    Delete(1200, 100, Join(Pages(0, 12), Pages(1200, 1)));

    // The count stays 1 for the vanished page 13, handed on from 12A. The A-page itself adds
    // nothing to the count and leaves no trace in the label.
    EXPECT_EQ(mManager.GetPageRun(11).mLabel, "12-13");
    EXPECT_EQ(mManager.GetPageRun(11).mRemovedAfter, 1);
}

TEST_F(QSLockedPageMgrTest, PagesThatAppearAfterTheLastLockedPageGoOnCounting) {
    mManager.LockPages();
    Insert(1350, 200, Pages(0, 16));
    // No locked page follows these two, so they take the next plain numbers after 14 instead of
    // becoming A-pages.
    EXPECT_EQ(LabelAt(1400), "15");
    EXPECT_EQ(LabelAt(1500), "16");
    // Between two locked pages, before locking, a new page is an A-page already.
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 5)));
    EXPECT_EQ(LabelAt(1200), "12A");
}

TEST_F(QSLockedThreePagesTest, APageAfterTheLastLockedOneTakesTheNextNumberNoLabelShows) {
    // Page 2 grows onto a new page, which is locked as 2A; then page 3 empties into it.
    const auto aPageLast = [this] {
        mManager.LockPages();
        // Page 3 moves from 200 to 300 and the new page at 200 is locked as 2A. Deleting 300 to
        // 400 then empties page 3, and the last run becomes "2A-3": the next number is 4, although
        // the run itself is an A-page.
        Insert(150, 100, Pages(0, 4));
        mManager.LockPages();
        Delete(300, 100, Pages(0, 3));
    };
    const struct Case {
        const char* name;
        std::function<void()> setUp;
        // With a new page after the last locked one, then after locking every page, or only
        // the new one.
        const char* labels;
        const char* allLocked;
        const char* newPageLocked;
    } cases[] = {
        {"nothing locked", [] {}, "", "1 2 3 4", ""},
        {"every page locked", [this] { mManager.LockPages(); }, "1 2 3 4", "1 2 3 4", "1 2 3 4"},
        {"one locked page holding three numbers",
         [this] {
             mManager.LockPages();
             // Pages 2 and 3 both go into page 1, so a single run holds three numbers and the next
             // page is 4.
             Delete(100, 200, Pages(0, 1));
         },
         "1-3 4", "1-3 4", "1-3 4"},
        {"an A-page last", aPageLast, "1 2 2A-3 4", "1 2 2A-3 4", "1 2 2A-3 4"},
        {"an A-page last, read back from its stored form",
         [&] {
             aPageLast();
             // The manager is read back from its own bytes, so the next number has to follow from
             // what is stored.
             QSReadObjectFromHex(mManager, QSHexOfObject(mManager));
         },
         "1 2 2A-3 4", "1 2 2A-3 4", "1 2 2A-3 4"},
        {"two levels of A-pages last",
         [this] {
             mManager.LockPages();
             Insert(150, 100, Pages(0, 4));
             mManager.LockPages();
             // 2A grows at 250: page 3 moves to 400 and the new page at 300 becomes 2AA, which
             // then absorbs the emptied page 3.
             Insert(250, 100, Pages(0, 5));
             mManager.LockPages();
             Delete(400, 100, Pages(0, 4));
         },
         "1 2 2A 2AA-3 4", "1 2 2A 2AA-3 4", "1 2 2A 2AA-3 4"},
        {"a typed label at the largest number",
         [this] {
             mManager.LockPages();
             // The largest value of a signed 32-bit integer. The number after it no longer fits
             // that type and still has to be printed as 2147483648.
             mManager.SetPageLabel(QSPositionSpec(250), "2147483647");
         },
         "1 2 2147483647 2147483648", "1 2 2147483647 2147483648", "1 2 2147483647 2147483648"},
        // The numbers that went with the A-pages are free again.
        {"A-pages unlocked again",
         [&] {
             aPageLast();
             // This removes 2A-3 and leaves 1 and 2 locked, so 3 is free again. If just the new
             // last page is locked, it takes 3, and the unlocked page before it lies between 2 and
             // 3: 2A.
             mManager.UnlockPages(false);
         },
         "1 2 3 4", "1 2 3 4", "1 2 2A 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0 reads the labels with the new page unlocked, 1 locks every page, and 2 locks the new
        // page alone.
        for (const int lock : {0, 1, 2}) {
            // Every case starts from a fresh text and manager in each mode, as setUp changes both.
            mText = FakeLockedPageText(3, kPageLength);
            mManager = QSLockedPageMgr();
            mManager.SetText(&mText);
            c.setUp();
            const int end = mText.GetRangeAccessor().GetDocumentRange().end;
            // The text grows by 100 from a point inside the last page, so the old end becomes the
            // start of one new page.
            Insert(end - 50, 100, Join(mText.PageStarts(), {end}));
            if (lock == 0) {
                EXPECT_EQ(PageLabels(), c.labels);
            } else if (lock == 1) {
                mManager.LockPages();
                EXPECT_EQ(PageLabels(), c.allLocked);
            } else {
                mManager.LockPageAt(QSPositionSpec(end));
                EXPECT_EQ(PageLabels(), c.newPageLocked);
            }
        }
    }
}

TEST_F(QSLockedThreePagesTest, RelockingAfterAnAPageGoesOnPastItsRange) {
    mManager.LockPages();
    Insert(150, 100, Pages(0, 4));
    mManager.LockPages();
    Delete(300, 100, Pages(0, 3));
    Insert(250, 200, Pages(0, 5));
    // The run holding the position, 2A-3, is kept. The pages at 300 and 400 follow as plain pages
    // with ordinals 3 and 4.
    mManager.RelockPagesFrom(QSPositionSpec(250));
    EXPECT_EQ(PageLabels(), "1 2 2A-3 4 5");
    // Relocking leaves the labels of the new runs empty. Their numbers come from the ordinal: with
    // a first page number of 1, ordinal 3 reads as 4.
    EXPECT_EQ(Runs(), "1(0,0) 2(0,1) 2A-3(1,0) (0,3) (0,4)");
}

TEST_F(QSLockedPageMgrTest, PageLabelsAreFoundIgnoringCaseOrByTheirNumber) {
    mManager.LockPages();
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 3)));
    mManager.LockPages();

    struct Case {
        const char* label;
        int start;
    } cases[] = {
        {"12a", 1200},
        {"12A", 1200},
        {"13", 1300},
        {"1", 0},
        // Past the last label: the last page.
        {"40", 1400},
        // No page of that name, but 13 is numbered above it: the page before.
        {"12C", 1200},
    };
    // The lookup answers with the offset at which the page starts, not with an index.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(mManager.FindPageByLabel(c.label), c.start);
    }
    // Unlike the lookup above, this test for a label heeds case.
    EXPECT_TRUE(mManager.HasPageLabel("12A"));
    EXPECT_FALSE(mManager.HasPageLabel("12a"));
}

TEST_F(QSLockedPageMgrTest, DeletingAcrossTheStartOfALockedPageIsRefused) {
    const QSKey backward(QSKeyMap::kDelete);
    const QSKey forward(QSKeyMap::kFwdDelete);
    const QSKey tab(QSKeyMap::kTab);
    EXPECT_FALSE(mManager.IsDeleteAcrossLockedBreak(backward)) << "nothing is locked";
    mManager.LockPages();

    struct Case {
        const char* name;
        const QSKey& key;
        int start;
        int end;
        bool refused;
    } cases[] = {
        {"Delete at the start of a locked page", backward, 500, 500, true},
        {"forward delete just before it", forward, 499, 499, true},
        {"Delete just after it", backward, 501, 501, false},
        {"Delete with a selection", backward, 480, 500, false},
        {"forward delete with a selection", forward, 499, 500, false},
        {"Delete at the start of the text", backward, 0, 0, false},
        {"another key", tab, 500, 500, false},
    };
    // Just a bare caret whose key would remove the character in front of a locked page's start is
    // refused. Pages start at 500 and 0 here; the start of the text has nothing before it to join.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText.Select(c.start, c.end);
        EXPECT_EQ(mManager.IsDeleteAcrossLockedBreak(c.key), c.refused);
    }
}

TEST_F(QSLockedPageMgrTest, PaginationBreaksAtEveryLockedPageInTheRange) {
    mManager.LockPages();
    std::vector<int> breaks;
    const QSGenericRange<int> range(250, 650);
    // The search looks for a break after the given offset, so starting one before the range would
    // also find a break at its very first character. -1 ends the walk.
    for (int at = mManager.GetNextLockedBreak(range.start - 1, range); at != -1;
         at = mManager.GetNextLockedBreak(at, range))
        breaks.push_back(at);
    EXPECT_EQ(breaks, (std::vector<int>{300, 400, 500, 600}));
    // The first page begins the text and needs no break.
    EXPECT_EQ(mManager.GetNextLockedBreak(-1, {0, 150}), 100);
    EXPECT_EQ(mManager.GetNextLockedBreak(-1, {0, 50}), -1);
}

TEST_F(QSLockedPageMgrTest, TextChangesMoveTheStartsAfterTheEdit) {
    mManager.LockPages();
    // The insertion lies inside page 2: its own start stays at 100, and page 3 moves from 200 to
    // 230.
    Insert(150, 30, Join({0, 100}, Pages(230, 12)));
    EXPECT_EQ(mManager.GetPageRun(1).mStart, 100) << "before the insertion";
    EXPECT_EQ(mManager.GetPageRun(2).mStart, 230);
    // A deletion from inside page 3 to inside page 4 brings page 4's start to the offset.
    Delete(280, 100, Join({0, 100, 230, 280}, Pages(330, 10)));
    EXPECT_EQ(mManager.GetPageRun(3).mStart, 280);
    EXPECT_EQ(mManager.GetPageRun(4).mStart, 330);
    EXPECT_EQ(mManager.GetPageRunCount(), 14);
}

TEST_F(QSLockedPageMgrTest, RelockingKeepsTheLockedPagesUpToThePositionAndNumbersTheRest) {
    mManager.LockPages();
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 3)));
    mManager.LockPages();
    // Locked from the last locked page on: the later pages follow with plain numbers.
    mManager.RelockPagesFrom(QSPositionSpec(1350));
    // The whole text, now 1500 characters long, is laid out again once.
    EXPECT_EQ(mText.mRecomputed, (std::vector<std::string>{"0-1500"}));
    EXPECT_EQ(PageLabels(), "1 2 3 4 5 6 7 8 9 10 11 12 12A 13 14");

    // Position 1150 is in page 12, so the runs after it are dropped and their pages counted on
    // plainly: the former 12A becomes 13.
    mManager.RelockPagesFrom(QSPositionSpec(1150));
    EXPECT_EQ(PageLabels(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
    EXPECT_FALSE(mManager.HasAPages());
}

TEST_F(QSLockedPageMgrTest, LockingThePageAtThePositionPlacesItInTheNumbering) {
    mManager.LockPages();
    // An unlocked page after the last locked one becomes the next plain page.
    Insert(1350, 100, Pages(0, 15));
    mText.Select(1400, 1400);
    mManager.LockPageAt(QSPositionSpec(1400));
    EXPECT_EQ(mManager.GetPageRun(14).mLabel, "15");
    // Locking one page lays the text out again at that position alone, as an empty range.
    EXPECT_EQ(mText.mRecomputed, (std::vector<std::string>{"1400-1400"}));

    // Locking a page that is locked changes nothing.
    mManager.LockPageAt(QSPositionSpec(1400));
    EXPECT_EQ(mManager.GetPageRunCount(), 15);
    EXPECT_EQ(mText.mRecomputed.size(), 1u);
}

TEST_F(QSLockedThreePagesTest, ANewPageLockedInAOnePageScriptIsPageTwo) {
    mText.Layout(kPageLength, Pages(0, 1));
    mManager.LockPages();
    // Laid out again, the text breaks at the new locked page.
    mText.mOnRecompute = [this] { mText.Layout(kPageLength, {0, 60}); };
    mText.Select(60, 60);
    mManager.LockPageAt(QSPositionSpec(60));
    EXPECT_EQ(Runs(), "1(0,0) 2(0,1)");
    EXPECT_EQ(PageLabels(), "1 2");
}

TEST_F(QSLockedPageMgrTest, UnlockingThePageAtThePositionRefusesTheFirstPage) {
    ScopedStringTables tables;
    std::vector<std::string> alerts;
    // Alerts are written to the list instead of being shown, so the refusal can be compared as
    // text.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
    mManager.LockPages();
    Insert(1150, 200, Join(Pages(0, 12), Pages(1200, 4)));
    mManager.LockPages();

    mManager.UnlockPageAt(QSPositionSpec(50));
    EXPECT_EQ(alerts, (std::vector<std::string>{"alert The first page cannot be unlocked. [] 0 "
                                                "kind 0 [|]"}));
    EXPECT_EQ(mManager.GetPageRunCount(), 16);

    // The A-pages of 12A's group after it move up one place.
    mManager.UnlockPageAt(QSPositionSpec(1250));
    EXPECT_EQ(mManager.GetPageRunCount(), 15);
    EXPECT_EQ(mManager.GetPageRun(12).mLabel, "12B");
    EXPECT_EQ(mManager.GetPageRun(12).mOrdinal, 0);
}

TEST_F(QSLockedPageMgrTest, ALabelTypedForALockedPageIsKept) {
    mManager.LockPages();
    mManager.SetPageLabel(QSPositionSpec(450), "4X");
    EXPECT_EQ(LabelAt(400), "4X");
    // One for LockPages and one for SetPageLabel: typing a label closes dual dialogues as locking
    // does.
    EXPECT_EQ(mText.mClosedDualDialogues, 2);
}

TEST_F(QSLockedPageMgrTest, NewLockedPagesBelongToTheRevisionOfTheirText) {
    // A range ending past 1200 belongs to revision index 2, others to none.
    mText.SetRevisions([](const QSGenericRange<int>& range) { return range.end > 1200 ? 2 : -1; });
    mManager.LockPages();
    EXPECT_EQ(mManager.GetPageRevision(11), -1);
    Insert(1150, 100, Join(Pages(0, 12), Pages(1200, 3)));
    // The new page's span runs from the start of locked page 12.
    EXPECT_EQ(mManager.GetPageRevision(12), 2);
    // Page 12 ends at 1200, which is not past it, so it stays without a revision, while the page
    // after it, ending at 1300, gets index 2.
    EXPECT_EQ(mManager.GetPageRevision(11), -1);
    mManager.LockPages();
    // The run stores the revision's id, 102, whereas the queries around it answer with the index,
    // 2.
    EXPECT_EQ(mManager.GetPageRun(12).mRevisionID, 102);
    EXPECT_EQ(mManager.GetPageRunRevisionIndex(1200), 2);
    EXPECT_EQ(mManager.GetPageRunRevisionIndex(1100), -1);
    EXPECT_EQ(mManager.GetPageRunRevisionIndex(1250), -1) << "no locked page begins there";
}

TEST_F(QSLockedPageMgrTest, TheStoredFormEndsWithATerminatingRun) {
    QSLockedPageMgr unlocked;
    // With no locked pages, not even the terminating run is written.
    EXPECT_EQ(QSHexOfObject(unlocked), "00 00 00 04 00 00 00 00");

    mManager.LockPages();
    mManager.SetPageLabel(QSPositionSpec(0), "1X");
    const std::string bytes = QSHexOfObject(mManager);
    // The last run: start -555, ordinal -1, level -1, no label.
    EXPECT_EQ(bytes.substr(bytes.size() - 59), "00 00 00 10 FF FF FD D5 FF FF FF FF FF FF FF FF "
                                               "00 00 00 00");

    QSLockedPageMgr read;
    QSReadObjectFromHex(read, bytes);
    // The terminating run ends the reading and is not kept, so 14 runs come back.
    ASSERT_EQ(read.GetPageRunCount(), 14);
    EXPECT_EQ(read.GetPageRun(0).mLabel, "1X");
    EXPECT_EQ(read.GetPageRun(13).mStart, 1300);
    EXPECT_EQ(read.GetPageRun(13).mLabel, "14");
}

TEST_F(QSLockedPageMgrTest, ADamagedStoredFormLeavesTheLockedPagesAsTheyWere) {
    mManager.LockPages();
    QSLockedPageMgr other;
    other.SetText(&mText);
    other.LockPages();
    other.SetPageLabel(QSPositionSpec(0), "1X");
    const std::string bytes = QSHexOfObject(other);

    // Cut inside the vector's frame.
    EXPECT_THROW(QSReadObjectFromHex(mManager, bytes.substr(0, bytes.size() / 2)), QSException);
    EXPECT_EQ(mManager.GetPageRunCount(), 14);
    EXPECT_EQ(mManager.GetPageRun(0).mLabel, "1");
}

TEST_F(QSLockedThreePagesTest, StartsBeyondTheTextCollapseIntoTheLastPageAtTheNextEdit) {
    // As a damaged file may name them, out of order.
    mManager.SetPageRuns({QSPageRun(0, 0, 0, "1"), QSPageRun(900, 2, 0, "3"),
                          QSPageRun(100, 1, 0, "2"), QSPageRun(5000, 3, 0, "4")});
    // The runs were given in the order 1, 3, 2, 4, so finding 100 at index 1 shows that they are
    // sorted by start.
    EXPECT_EQ(mManager.GetPageRun(1).mStart, 100);
    // The text ends at 300, so the starts 900 and 5000 match no page. The page at 200 lies between
    // runs 2 and 3 and reads as an A-page.
    EXPECT_EQ(LabelAt(250), "2A");
    EXPECT_EQ(mManager.GetNextLockedBreak(-1, {0, 300}), 100);

    // Any edit will do, even one character in page 1: the runs that start beyond the text then
    // merge into the last one inside it, which becomes "2-4".
    Insert(10, 1, Pages(0, 3));
    EXPECT_EQ(Runs(), "1(0,0) 2-4(0,1)");
}
