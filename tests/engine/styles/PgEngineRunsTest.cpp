#include "engine/styles/PgEngineRuns.h"

#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleWalk.h"
#include "support/engine/EngineTestRecord.h"

#include <cstring>
#include <tuple>
#include <vector>

namespace {

using RunList = std::vector<std::pair<int64_t, int>>;

class PgEngineRunsTest : public EngineTestRecord {
protected:
    // Gives [from, to) the style index, merges, and answers the runs.
    RunList Apply(int64_t from, int64_t to, uint16_t index) {
        return Locked([&](rozav_rec* rec) {
                   PgEngineSetRunIndex(rec, false, index, from, to);
                   PgEngineMergeRuns(rec, true, false);
                   return 0;
               }),
               Runs();
    }
};

// A link over [begin, end) drawn in the given style; every other field zero.
link_record Link(int64_t begin, int64_t end, int16_t styleId) {
    link_record link{};
    link.begin = begin;
    link.end = end;
    link.style_id = styleId;
    return link;
}

} // namespace

TEST_F(PgEngineRunsTest, ReplacingRunsOverARangeAndMergingAfterwards) {
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, int64_t>> ranges; // applied with style 1, then 0
        RunList expected;
        std::vector<int64_t> uses;
    };
    // Text of 20 characters; style 1 is red, style 2 is blue.
    const Case cases[] = {
        {"middle of one run", {{5, 10}}, {{0, 0}, {5, 1}, {10, 0}, {22, 0}}, {3, 1, 0}},
        {"from the start", {{0, 10}}, {{0, 1}, {10, 0}, {22, 0}}, {2, 1, 0}},
        {"to the end", {{15, 20}}, {{0, 0}, {15, 1}, {22, 1}}, {1, 2, 0}},
        {"two ranges touching", {{5, 10}, {10, 12}}, {{0, 0}, {5, 1}, {12, 0}, {22, 0}}, {3, 1, 0}},
        {"the whole text", {{0, 20}}, {{0, 1}, {22, 1}}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        Locked([](rozav_rec* rec) {
            rec->state_flags |= kPgStateKeepUnusedStyles;
            return 0;
        });
        Insert(0, std::string(20, 'x'));
        AddStyle(ColouredStyle(0xFFFF));
        AddStyle(ColouredStyle(0x7777));
        for (const auto& range : c.ranges)
            Apply(range.first, range.second, 1);
        EXPECT_EQ(Runs(), c.expected);
        EXPECT_EQ(UseCounts(), c.uses);
    }
}

TEST_F(PgEngineRunsTest, RestoringTheOldStyleMergesTheRunsAndDropsTheUnusedStyle) {
    Insert(0, std::string(20, 'x'));
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Apply(5, 10, uint16_t(red));
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(Apply(5, 10, 0), (RunList{{0, 0}, {22, 0}}));
    EXPECT_EQ(UseCounts(), std::vector<int64_t>{2});

    // Unless it is the insertion style.
    const int64_t again = AddStyle(ColouredStyle(0xFFFF));
    Locked([&](rozav_rec* rec) {
        rec->insert_style = uint16_t(again);
        return 0;
    });
    Apply(5, 10, uint16_t(again));
    Apply(5, 10, 0);
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{2, 0}));
}

// Unused styles on both sides of one in use go in one pass, and the runs of the one kept follow
// its new place in the table.
TEST_F(PgEngineRunsTest, EveryUnusedStyleGoesAndTheRunsFollowTheOnesKept) {
    const auto keepUnused = [this](bool keep) {
        Locked([keep](rozav_rec* rec) {
            if (keep)
                rec->state_flags |= kPgStateKeepUnusedStyles;
            else
                rec->state_flags &= ~uint64_t(kPgStateKeepUnusedStyles);
            return 0;
        });
    };
    Insert(0, std::string(20, 'x'));
    keepUnused(true);
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    const int64_t blue = AddStyle(ColouredStyle(0x7777));
    const int64_t green = AddStyle(ColouredStyle(0x3333));
    Apply(0, 5, uint16_t(red));
    Apply(5, 10, uint16_t(blue));
    Apply(10, 15, uint16_t(green));
    Apply(0, 5, 0);
    Apply(10, 15, 0);
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{3, 0, 1, 0}));

    keepUnused(false);
    EXPECT_EQ(Apply(5, 10, uint16_t(blue)), (RunList{{0, 0}, {5, 1}, {10, 0}, {22, 0}}));
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{3, 1}));
}

// The table's last style, dropped, leaves the runs of the styles before it where they were.
TEST_F(PgEngineRunsTest, TheLastStyleDroppedLeavesTheRunsOfTheOthers) {
    Insert(0, std::string(20, 'x'));
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Apply(0, 5, uint16_t(red));
    const int64_t blue = AddStyle(ColouredStyle(0x7777));
    Apply(10, 15, uint16_t(blue));
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{3, 1, 1}));
    EXPECT_EQ(Apply(10, 15, 0), (RunList{{0, 1}, {5, 0}, {22, 0}}));
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(Apply(12, 14, uint16_t(red)), (RunList{{0, 1}, {5, 0}, {12, 1}, {14, 0}, {22, 0}}));
}

// A style before others goes: every run of the later styles takes its new index, the first run of
// the text as well as the last.
TEST_F(PgEngineRunsTest, AStyleDroppedBeforeOthersRenumbersEveryRunOfThem) {
    Insert(0, std::string(30, 'x'));
    Locked([](rozav_rec* rec) { return rec->state_flags |= kPgStateKeepUnusedStyles; });
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    const int64_t blue = AddStyle(ColouredStyle(0x7777));
    const int64_t green = AddStyle(ColouredStyle(0x3333));
    Apply(0, 3, uint16_t(blue));
    Apply(5, 8, uint16_t(red));
    Apply(10, 13, uint16_t(green));
    Apply(20, 23, uint16_t(blue));
    Apply(25, 28, uint16_t(green));
    Locked([](rozav_rec* rec) { return rec->state_flags &= ~uint64_t(kPgStateKeepUnusedStyles); });
    EXPECT_EQ(
        Apply(5, 8, 0),
        (RunList{{0, 1}, {3, 0}, {10, 2}, {13, 0}, {20, 1}, {23, 0}, {25, 2}, {28, 0}, {32, 0}}));
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{5, 2, 2}));
}

TEST_F(PgEngineRunsTest, ARunLeftAtTheTextEndIsDropped) {
    Insert(0, std::string(10, 'x'));
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Apply(6, 10, uint16_t(red));
    Delete(6, 10);
    Locked([](rozav_rec* rec) {
        PgEngineMergeRuns(rec, true, true);
        return 0;
    });
    EXPECT_EQ(Runs(), (RunList{{0, 0}, {8, 0}}));
    // The red style is used by nothing, but typing at the deletion point continues in it.
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{2, 0}));
}

TEST_F(PgEngineRunsTest, TheWalkerMovesAlongTheRunsAndStopsAtTheEnds) {
    Insert(0, std::string(10, 'x'));
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Apply(4, 6, uint16_t(red));
    Locked([&](rozav_rec* rec) {
        PgEngineScopedWalk walk(rec, 0, true);
        EXPECT_EQ(walk->cur_style->fg_color.red, 0);
        EXPECT_EQ(walk->font_index, 0);
        EXPECT_EQ(PgEngineWalkNextStyle(walk.Get()), 1);
        EXPECT_EQ(walk->offset, 4);
        EXPECT_EQ(walk->cur_style->fg_color.red, 0xFFFF);
        EXPECT_FALSE(PgEngineWalkStyles(walk.Get(), 1));
        EXPECT_TRUE(PgEngineWalkStyles(walk.Get(), 1));
        EXPECT_EQ(walk->cur_style->fg_color.red, 0);
        EXPECT_EQ(PgEngineWalkNextStyle(walk.Get()), 0);
        EXPECT_EQ(PgEngineWalkPreviousStyle(walk.Get()), 1);
        EXPECT_EQ(walk->offset, 5);
        PgEngineWalkStyles(walk.Get(), -100);
        EXPECT_EQ(walk->offset, 0);
        EXPECT_EQ(PgEngineWalkPreviousStyle(walk.Get()), 0);
        // Past the end the walk stays on the last real run.
        PgEngineWalkStyles(walk.Get(), 1000);
        EXPECT_EQ(walk->style_run->offset, 6);
        EXPECT_NE(walk->cur_par, nullptr);
        return 0;
    });
    Locked([](rozav_rec* rec) {
        EXPECT_EQ(PgEngineGetLockCount(rec->style_table), 0);
        EXPECT_EQ(PgEngineGetLockCount(rec->par_runs), 0);
        return 0;
    });
}

TEST_F(PgEngineRunsTest, ASourceLinkOverlaysItsStyleOverATargetLink) {
    Insert(0, std::string(10, 'x'));
    Locked([](rozav_rec* rec) {
        PgEngineSetMemorySize(rec->link_sources, 2);
        PgEngineSetMemorySize(rec->link_targets, 2);
        PgEngineLocked<link_record> sources(rec->link_sources);
        PgEngineLocked<link_record> targets(rec->link_targets);
        sources[0] = Link(2, 5, 7);
        sources[1] = Link(12, 12, 0);
        targets[0] = Link(0, 8, 9);
        targets[1] = Link(12, 12, 0);
        return 0;
    });
    Locked([](rozav_rec* rec) {
        PgEngineScopedWalk walk(rec, 0, false);
        EXPECT_EQ(walk->overlay_style_id, 9);
        PgEngineWalkTo(walk.Get(), 3);
        EXPECT_EQ(walk->overlay_style_id, 7);
        PgEngineWalkTo(walk.Get(), 6);
        EXPECT_EQ(walk->overlay_style_id, 9);
        PgEngineWalkTo(walk.Get(), 9);
        EXPECT_EQ(walk->overlay_style_id, 0);
        return 0;
    });
}

TEST_F(PgEngineRunsTest, TypingAtAParagraphStartTakesTheStyleOfItsFirstCharacter) {
    Insert(0, "one\rtwo");
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Apply(4, 7, uint16_t(red));
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    Locked([&](rozav_rec* rec) {
        EXPECT_EQ(rec->insert_style, red);
        return 0;
    });
    PgEngineSetSelection(mRecord, 3, 3, 0, false);
    Locked([](rozav_rec* rec) {
        EXPECT_EQ(rec->insert_style, 0);
        return 0;
    });
    // Typing there extends the style of the character before the caret.
    PgEngineSetSelection(mRecord, 7, 7, 0, false);
    Insert(7, "!");
    EXPECT_EQ(Runs(), (RunList{{0, 0}, {4, 1}, {10, 1}}));
}

TEST_F(PgEngineRunsTest, TextTypedAfterHiddenTextIsVisible) {
    style_info hidden = ColouredStyle(0);
    hidden.styles[kPgStyleHidden] = 1;
    Insert(0, "abc");
    const int64_t index = AddStyle(hidden);
    Apply(0, 3, uint16_t(index));
    PgEngineSetAttributes(mRecord, kPgAttrHideHidden);
    PgEngineSetSelection(mRecord, 3, 3, 0, false);
    Locked([&](rozav_rec* rec) {
        style_info insert;
        PgEngineGetRecord(rec->style_table, rec->insert_style, &insert);
        EXPECT_EQ(insert.styles[kPgStyleHidden], 0);
        return 0;
    });
}

TEST_F(PgEngineRunsTest, TheInsertionStyleIsTheRunsStyleNotItsPlaceInTheList) {
    Insert(0, "abcdef");
    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    Apply(1, 2, uint16_t(red));
    ASSERT_EQ(Runs(), (RunList{{0, 0}, {1, 1}, {2, 0}, {8, 0}}));
    // The run before the caret is the third in the list, and it has style 0.
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    Locked([](rozav_rec* rec) {
        EXPECT_EQ(rec->insert_style, 0);
        return 0;
    });
}

TEST_F(PgEngineRunsTest, MergingAroundAnEditLeavesWhatAWholeMergeLeaves) {
    struct Edit {
        int64_t from;
        int64_t to;
        uint16_t style;
    };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
    };
    // Text of 40 characters with runs 0 | 5 red | 10 blue | 15 red | 20 green | 30 plain.
    const std::vector<Edit> start = {{5, 10, 1}, {10, 15, 2}, {15, 20, 1}, {20, 30, 3}};
    const Case cases[] = {
        {"at the start, joining the run after", {{0, 5, 1}}},
        {"at the end, joining the run before", {{30, 40, 3}}},
        {"across several runs", {{7, 25, 2}}},
        {"equal neighbours on both sides", {{10, 15, 1}}},
        {"restoring the first run's style", {{5, 10, 0}}},
        {"the whole text", {{0, 40, 2}}},
        {"an empty range at the end", {{40, 40, 2}}},
        {"a style left unused and dropped", {{20, 30, 0}, {10, 15, 0}}},
        {"one run split and joined again", {{12, 13, 3}, {12, 13, 2}}},
        {"edits following each other", {{0, 3, 3}, {3, 6, 3}, {6, 40, 3}}},
    };
    const auto play = [&](const std::vector<Edit>& edits, bool around) {
        for (const Edit& edit : edits)
            Locked([&](rozav_rec* rec) {
                PgEngineSetRunIndex(rec, false, edit.style, edit.from, edit.to);
                PgEngineSetRunIndex(rec, true, edit.style % 2, edit.from, edit.to);
                if (around)
                    PgEngineMergeRunsAround(rec, true, true, edit.from, edit.to);
                else
                    PgEngineMergeRuns(rec, true, true);
                return 0;
            });
    };
    const auto result = [&](const std::vector<Edit>& edits, bool around) {
        NewRecord();
        Insert(0, std::string(40, 'x'));
        Locked([](rozav_rec* rec) {
            par_info indented;
            PgEngineGetRecord(rec->par_table, 0, &indented);
            indented.left_indent = 36;
            PgEngineFindOrAddParInfo(rec, nullptr, kPgReasonFormatChange, &indented);
            return 0;
        });
        for (uint16_t red : {0xFFFF, 0x7777, 0x3333})
            AddStyle(ColouredStyle(red));
        play(start, false);
        play(edits, around);
        const std::vector<int64_t> formatUses = Locked([](rozav_rec* rec) {
            std::vector<int64_t> uses;
            PgEngineLocked<par_info> formats(rec->par_table);
            for (int64_t i = 0; i < formats.Count(); ++i)
                uses.push_back(formats[i].used_ctr);
            return uses;
        });
        return std::make_tuple(Runs(), Runs(true), UseCounts(), formatUses);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(result(c.edits, true), result(c.edits, false));
    }
}

// A record that keeps the empty paragraph after a final return as a paragraph of its own: it
// has a format while the text ends with the return, follows a format given through the text's
// end, and goes when the return does.
TEST_F(PgEngineRunsTest, TheEmptyParagraphAfterAFinalReturnKeepsItsOwnFormat) {
    par_info mask;
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    std::memset(static_cast<void*>(&mask.left_indent), 0xFF, sizeof mask.left_indent);
    const auto indent = [&](int64_t from, int64_t to, int64_t left) {
        par_info format{};
        format.left_indent = left;
        const select_pair range{from, to};
        PgEngineSetParInfo(mRecord, &range, &format, &mask, 0);
    };
    const auto indentAt = [&](int64_t at) {
        return Locked([&](rozav_rec* rec) {
            const int64_t left = PgEngineParInfoAt(rec, at)->left_indent;
            PgEngineUnlockMemory(rec->par_table);
            return left;
        });
    };
    const auto start = [&] {
        NewRecord();
        Locked([](rozav_rec* rec) {
            rec->attributes |= kPgAttrKeepTrailingPar;
            return 0;
        });
        Insert(0, "one\r");
        indent(0, 4, 10);
        indent(4, 4, 20);
    };

    start();
    EXPECT_EQ(indentAt(0), 10);
    EXPECT_EQ(indentAt(4), 20);
    Insert(4, "two");
    EXPECT_EQ(indentAt(4), 20) << "typed text belongs to the last paragraph";
    EXPECT_EQ(indentAt(0), 10);

    start();
    indent(0, 4, 30);
    EXPECT_EQ(indentAt(4), 30) << "a format through the end reaches the last paragraph";
    start();
    indent(0, 3, 30);
    EXPECT_EQ(indentAt(4), 20) << "a format ending before the return leaves it";

    start();
    Delete(3, 4);
    Locked([](rozav_rec* rec) {
        PgEngineMergeRuns(rec, true, true);
        return 0;
    });
    EXPECT_EQ(Text(), u"one");
    EXPECT_EQ(Runs(true).size(), 2u) << "without the return the text is one paragraph";
}

// A style walk over growing offsets finds, from any start, the style a search from the top
// finds: at the text's start, at each run's first offset, in a one-character run and at the end.
TEST_F(PgEngineRunsTest, AStyleWalkFindsWhatASearchFromTheTopFinds) {
    NewRecord();
    Insert(0, "one two three four");
    const int64_t length = 18;
    // Each style is applied as soon as it is added: applying merges the runs, which drops
    // styles no run uses yet and renumbers the rest.
    const uint16_t red = uint16_t(AddStyle(ColouredStyle(0xFFFF)));
    Apply(0, 3, red);
    Apply(5, 8, red);
    const uint16_t grey = uint16_t(AddStyle(ColouredStyle(0x7777)));
    Apply(4, 5, grey);
    Apply(14, length, grey);
    ASSERT_GT(Runs().size(), 4u);
    for (int64_t from = 0; from <= length; ++from) {
        SCOPED_TRACE(from);
        Locked([&](rozav_rec* rec) {
            PgEngineStyleRunWalk walk(rec, from);
            for (int64_t at = from; at <= length; ++at) {
                const uint16_t searched = PgEngineStyleAt(rec, at)->fg_color.red;
                PgEngineUnlockMemory(rec->style_table);
                EXPECT_EQ(walk.At(at).fg_color.red, searched) << "at " << at;
            }
            return 0;
        });
    }
}

// A walk over growing offsets finds, from any start, the format a search from the top finds:
// at the text's start, at each paragraph's first offset, in an empty paragraph and at the end.
TEST_F(PgEngineRunsTest, AFormatWalkFindsWhatASearchFromTheTopFinds) {
    par_info mask;
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    std::memset(static_cast<void*>(&mask.left_indent), 0xFF, sizeof mask.left_indent);
    NewRecord();
    Insert(0, "one\r\rthree\rfour");
    const int64_t length = 15;
    for (const auto& [from, to, left] : {std::tuple<int64_t, int64_t, int64_t>{0, 4, 10},
                                         {4, 5, 20},
                                         {5, 11, 30},
                                         {11, length, 40}}) {
        par_info format{};
        format.left_indent = left;
        const select_pair range{from, to};
        PgEngineSetParInfo(mRecord, &range, &format, &mask, 0);
    }
    for (int64_t from = 0; from <= length; ++from) {
        SCOPED_TRACE(from);
        Locked([&](rozav_rec* rec) {
            PgEngineParFormatWalk walk(rec, from);
            for (int64_t at = from; at <= length; ++at) {
                const int64_t searched = PgEngineParInfoAt(rec, at)->left_indent;
                PgEngineUnlockMemory(rec->par_table);
                EXPECT_EQ(walk.At(at).left_indent, searched) << "at " << at;
            }
            return 0;
        });
    }
}

// The run at an offset is the last that starts at or before it, the first run for an offset
// at or before the text's start: in lists of every length from one run to nine, odd and even
// (each halving keeps a different share), with runs that start together, before the first
// run's offset and past the last one's.
TEST_F(PgEngineRunsTest, TheRunAtAnOffsetIsTheLastStartingAtOrBeforeIt) {
    const std::vector<std::vector<int64_t>> lists = {{0},
                                                     {0, 5},
                                                     {0, 5, 9},
                                                     {0, 3, 3, 8},
                                                     {0, 0, 4, 4},
                                                     {0, 2, 4, 6, 8},
                                                     {0, 1, 2, 3, 4, 5},
                                                     {0, 7, 7, 7, 7, 7, 20},
                                                     {2, 4, 6, 8},
                                                     {0, 3, 6, 9, 12, 15, 18, 21, 24}};
    for (const std::vector<int64_t>& offsets : lists) {
        mem_reference runs =
            PgEngineAllocMemory(&mMemory, sizeof(run_record), int64_t(offsets.size()), 0, true);
        {
            PgEngineLocked<run_record> list(runs);
            for (size_t i = 0; i < offsets.size(); ++i)
                list[int64_t(i)].offset = offsets[i];
        }
        for (int64_t offset = -1; offset <= offsets.back() + 2; ++offset) {
            int64_t expected = 0;
            for (size_t i = 0; offset > 0 && i < offsets.size(); ++i)
                if (offsets[i] <= offset)
                    expected = int64_t(i);
            int64_t index = -1;
            const run_record* run = PgEngineFindRun(runs, offset, &index);
            const auto* first = static_cast<const run_record*>(PgEngineRecords<run_record>(runs));
            PgEngineUnlockMemory(runs);
            EXPECT_EQ(index, expected) << offsets.size() << " runs, offset " << offset;
            EXPECT_EQ(run - first, expected) << offsets.size() << " runs, offset " << offset;
        }
        PgEngineDisposeMemory(runs);
    }
}
