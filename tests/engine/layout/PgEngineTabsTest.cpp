/*
 * Checks where tab stops place the text that follows a tab, and how stops are edited over
 * paragraphs. The fixture writes stops, spacing and indents straight into a paragraph format, lays
 * the record out and reads back an edge from its records. The second test goes through the
 * engine's calls to set, remove and read stops instead, and reuses one array for each result it
 * reads.
 */
#include "engine/layout/PgEngineTabs.h"

#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/LayoutTestRecord.h"

class PgEngineTabsTest : public LayoutTestRecord {
protected:
    PgEngineTabsTest() { SetPage({0, 0, 100000, 600}); }

    // Works on entry 0 of the paragraph table under a lock. Entries past tab_count keep their old
    // content, so the count alone ends the list.
    void SetFormat(const std::vector<tab_record>& tabs, int64_t spacing, int64_t left,
                   int64_t first) {
        Locked([&](rozav_rec* rec) {
            PgEngineLocked<par_info> pars(rec->par_table);
            pars[0].tab_count = uint16_t(tabs.size());
            for (size_t i = 0; i < tabs.size(); ++i)
                pars[0].tabs[i] = tabs[i];
            pars[0].default_tab_spacing = spacing;
            pars[0].left_indent = left;
            pars[0].first_indent = first;
            // The table was written directly, so the whole text has to be marked as changed for
            // the next LayOut to use the new stops.
            PgEngineInvalidateRange(rec, 0, rec->text_size);
            return 0;
        });
    }
    // Where the record after the tab starts.
    int64_t AfterTab() {
        LayOut();
        for (const Record& record : Records())
            if (record.flags & kPgRunEndsAtTab)
                return record.bounds.right;
        // No case expects -1, so a layout without a tab record fails the comparison.
        return -1;
    }
};

TEST_F(PgEngineTabsTest, TheTextAfterATabStartsAtItsStop) {
    // start follows from the character width. A right stop at 300 gives 300 - 4 * 6 = 276 for
    // "bbbb", a centre stop 300 - 12 = 288, and a decimal stop 288 for the two characters before
    // the point. With the hanging indent the line begins at 100 - 100 = 0, and the tab at 6 goes
    // to 100, past the default stop at 36.
    struct Case {
        const char* name;
        const char* text;
        std::vector<tab_record> tabs;
        int64_t spacing;
        int64_t left;
        int64_t first;
        int64_t start;
    };
    // Characters are 6 wide: "aaaaaaaaaaaaaaaa" puts a tab at 96, its left edge.
    const Case cases[] = {
        {"the next of the stops",
         "aaaaaaaaaaaaaaaa\tb",
         {{1, 0, 72, 0}, {1, 0, 144, 0}},
         36,
         0,
         0,
         144},
        {"the next default stop", "aaaaaaaaaaaaaaaa\tb", {}, 36, 0, 0, 108},
        {"a right stop takes the text's width off", "aaaa\tbbbb", {{3, 0, 300, 0}}, 36, 0, 0, 276},
        {"a right stop never before the tab",
         "aaaa\tbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         {{3, 0, 300, 0}},
         36,
         0,
         0,
         24},
        {"a centre stop takes half", "aaaa\tbbbb", {{2, 0, 300, 0}}, 36, 0, 0, 288},
        {"a decimal stop aligns on the point", "aaaa\tbb.b", {{4, 0, 300, 0}}, 36, 0, 0, 288},
        {"a hanging indent is a stop", "a\tb", {}, 36, 100, -100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        SetPage({0, 0, 100000, 600});
        Insert(0, c.text);
        SetFormat(c.tabs, c.spacing, c.left, c.first);
        EXPECT_EQ(AfterTab(), c.start);
    }
}

TEST_F(PgEngineTabsTest, StopsAreSetRemovedAndReadOverParagraphs) {
    Insert(0, "one\rtwo");
    // The \r is at offset 3, so this range touches the first paragraph only, while the next one
    // reaches into both.
    const select_pair first{0, 1};
    const select_pair both{0, 7};
    const tab_record shared{1, 0, 100, 0};
    const tab_record own{2, 0, 50, 0};
    PgEngineSetTab(mRecord, &both, &shared, 0);
    PgEngineSetTab(mRecord, &first, &own, 0);

    mem_reference tabs = PgEngineAllocMemory(&mMemory, sizeof(tab_record), 0, 4, false);
    mem_reference flags = PgEngineAllocMemory(&mMemory, sizeof(int64_t), 0, 4, false);
    PgEngineGetTabs(mRecord, &both, tabs, flags, nullptr);
    ASSERT_EQ(PgEngineGetMemorySize(tabs), 2);
    {
        PgEngineLocked<tab_record> got(tabs);
        PgEngineLocked<int64_t> common(flags);
        EXPECT_EQ(got[0].position, 100);
        // -1 marks a stop that both paragraphs have, 0 one that only the first has.
        EXPECT_EQ(common[0], -1);
        EXPECT_EQ(got[1].position, 50);
        EXPECT_EQ(common[1], 0);
    }

    // A stop of kind 0 removes the stop at its position.
    const tab_record removal{0, 0, 100, 0};
    PgEngineSetTab(mRecord, &both, &removal, 0);
    PgEngineGetTabs(mRecord, &both, tabs, flags, nullptr);
    EXPECT_EQ(PgEngineGetMemorySize(tabs), 1);

    // A paragraph with 32 stops takes no more.
    std::vector<tab_record> many;
    // The positions run from 10 to 42 without a repeat, so a stop that is left out is not lost as
    // a duplicate.
    for (int i = 0; i < 33; ++i)
        many.push_back({1, 0, 10 + i, 0});
    PgEngineSetTabs(mRecord, &first, many.data(), nullptr, 33, 0);
    PgEngineGetTabs(mRecord, &first, tabs, nullptr, nullptr);
    EXPECT_EQ(PgEngineGetMemorySize(tabs), 32);
    PgEngineDisposeMemory(tabs);
    PgEngineDisposeMemory(flags);
}
