/*
 * Checks the page geometry of an engine record: which page and rectangle a point belongs to, how
 * lines fit between areas and exclusions, how right-to-left lines are mirrored, and how sizes
 * follow the text or the resolution. The fixture builds shapes from rectangles and hands them to
 * the record as page or exclusion area; the tests then call the geometry functions inside Locked.
 * Rectangles are given as top, left, bottom, right, and points as vertical, then horizontal.
 */
#include "engine/blocks/PgEnginePages.h"

#include "engine/blocks/PgEngineAreas.h"

#include "engine/embed/PgEngineEmbed.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "support/engine/EngineTestRecord.h"

#include <algorithm>
#include <vector>

namespace {

class PgEnginePagesTest : public EngineTestRecord {
protected:
    void SetPageArea(const std::vector<rectangle>& rects, uint64_t flags, int64_t gap) {
        mem_reference area = PgEngineNewShape(&mMemory, nullptr);
        for (const rectangle& r : rects)
            PgEngineAddRectToShape(area, &r);
        PgEngineSetAreas(mRecord, nullptr, area, nullptr);
        // The shape belongs to the caller and is disposed of once the area has been set.
        PgEngineDisposeShape(area);
        page_settings settings;
        // Reads the current settings first, so that the two changed below are written back with
        // the others as they were.
        PgEngineGetPageSettings(mRecord, &settings);
        settings.page_flags = flags;
        settings.page_gap_v = gap;
        PgEngineSetPageSettings(mRecord, &settings, false, 0);
    }

    void SetExclusion(const std::vector<rectangle>& rects) {
        mem_reference area = PgEngineNewShape(&mMemory, nullptr);
        for (const rectangle& r : rects)
            PgEngineAddRectToShape(area, &r);
        PgEngineSetAreas(mRecord, nullptr, nullptr, area);
        PgEngineDisposeShape(area);
    }
};

// The fields not set here are zero, because the run is value-initialised.
point_start Segment(int64_t left, int64_t right, uint16_t flags) {
    point_start run{};
    run.bounds = {0, left, 10, right};
    run.flags = flags;
    return run;
}

} // namespace

TEST_F(PgEnginePagesTest, APointInTheGapBetweenPagesBelongsToTheUpperPage) {
    SetPageArea({{0, 0, 100, 50}}, kPgPageRepeatVertical, 20);
    Locked([](rozav_rec* rec) {
        // The text has to reach far enough down: a point below it counts on the text's last page,
        // so with a short extent the later cases would all give page 0.
        rec->document_extent = {0, 0, 1000, 50};
        const struct {
            int64_t v;
            int64_t page;
            bool between;
        } cases[] = {{10, 0, false},  {105, 0, true}, {119, 0, true},
                     {120, 1, false}, {235, 1, true}, {250, 2, false}};
        for (const auto& c : cases) {
            co_ordinate offset;
            int64_t v_step = 0;
            const co_ordinate point{c.v, 10};
            EXPECT_EQ(PgEnginePageOfPoint(rec, &point, &offset, nullptr, &v_step, nullptr, false),
                      c.page)
                << c.v;
            EXPECT_EQ(v_step, 120);
            EXPECT_EQ(offset.v, c.page * 120);
            int64_t flags = 0;
            PgEnginePageAreaRectAtPoint(rec, &point, nullptr, &flags);
            EXPECT_EQ((flags & kPgPointBetweenPages) != 0, c.between) << c.v;
        }
        return 0;
    });
}

TEST_F(PgEnginePagesTest, PageRectanglesAreCountedAcrossPages) {
    // Two columns side by side on each page. Height 100 and gap 10 make the pages start 110 apart.
    SetPageArea({{0, 0, 100, 50}, {0, 60, 100, 110}}, kPgPageRepeatVertical, 10);
    Locked([](rozav_rec* rec) {
        co_ordinate offset;
        // Rectangles are numbered from 0 through the pages: with two on a page, 3 is the second
        // one of page 1.
        EXPECT_EQ(PgEnginePageOfAreaRect(rec, 3, &offset), 1);
        EXPECT_EQ(offset, (co_ordinate{110, 0}));
        rectangle page_rect;
        PgEngineGetPageRect(rec, rec->page_area, 3, &page_rect);
        EXPECT_EQ(page_rect, (rectangle{110, 60, 210, 110}));
        const co_ordinate point{115, 70};
        // A point below the text counts on the text's last page.
        EXPECT_EQ(PgEnginePageAreaRectAtPoint(rec, &point, nullptr, nullptr), 0);
        rec->document_extent.bottom = 1000;
        // The point is in the same rectangle that is number 3 above. This function counts from 1,
        // so that 0 can mean no rectangle.
        EXPECT_EQ(PgEnginePageAreaRectAtPoint(rec, &point, nullptr, nullptr), 4);
        return 0;
    });
}

TEST_F(PgEnginePagesTest, ATallLineRunsOnIntoARectangleThatStartsWhereTheLastEnds) {
    Locked([&](rozav_rec*) {
        const struct {
            rectangle second;
            bool fits;
        } cases[] = {
            {{50, 0, 100, 100}, true}, {{51, 0, 100, 100}, false}, {{50, 90, 100, 100}, false}};
        for (const auto& c : cases) {
            mem_reference area = PgEngineNewShape(&mMemory, nullptr);
            const rectangle first{0, 0, 50, 100};
            PgEngineAddRectToShape(area, &first);
            {
                PgEngineLocked<rectangle> records(area);
                (void)records;
            }
            // The first rectangle is in record 1, so a second one goes into record 2 and the list
            // needs three. The lock above is released before the size changes.
            PgEngineSetMemorySize(area, 3);
            {
                PgEngineLocked<rectangle> records(area);
                records[2] = c.second;
            }
            rectangle line{40, 0, 60, 100};
            int64_t index = 0;
            EXPECT_EQ(PgEngineFitLineInArea(area, &line, 16, &index, nullptr), c.fits)
                << c.second.top << "," << c.second.left;
            PgEngineDisposeShape(area);
        }
        return 0;
    });
}

TEST_F(PgEnginePagesTest, ExclusionsNarrowALineOrBlockSpansOfIt) {
    SetExclusion({{0, 0, 20, 10}, {0, 50, 20, 60}, {0, 200, 20, 210}});
    Locked([&](rozav_rec* rec) {
        PgEngineSetMemorySize(rec->exclusion_anchors, 1);
        {
            PgEngineLocked<exclusion_anchor> anchors(rec->exclusion_anchors);
            // Anchors the third exclusion at text offset 100, while the line below is fitted at
            // offset 0.
            anchors[0] = {100, 3, {}};
        }
        mem_reference spans = PgEngineAllocMemory(&mMemory, sizeof(rectangle), 0, 4, false);
        rectangle line{5, 0, 15, 300};
        int64_t lowest = 0;
        // The first exclusion leaves too little on the left: the line starts after it. The
        // third is anchored after the line and does not push it aside.
        EXPECT_EQ(PgEngineGetExclusionSpans(rec, &line, 16, &lowest, 0, spans), 1);
        EXPECT_EQ(line.left, 10);
        // The bottom of the exclusions the line meets.
        EXPECT_EQ(lowest, 20);
        {
            PgEngineLocked<rectangle> list(spans);
            // The exclusion is 20 high but the span keeps the line's own top and bottom, 5 and 15.
            EXPECT_EQ(list[0], (rectangle{5, 50, 15, 60}));
            // A closing entry one past the line's right edge at 300, which the returned count
            // leaves out.
            EXPECT_EQ(list[1].left, 301);
        }
        PgEngineDisposeMemory(spans);
        return 0;
    });
}

TEST_F(PgEnginePagesTest, RightToLeftLinesAreMirroredInTheirRectangle) {
    std::vector<point_start> line{Segment(0, 50, kPgRunEndsLine)};
    const rectangle bounds{0, 0, 10, 200};
    PgEngineMirrorLineRuns(&bounds, -1, line.data(), 1);
    // In a width of 200, left and right change places: 200 - 50 gives 150 and 200 - 0 gives 200.
    EXPECT_EQ(line[0].bounds.left, 150);
    EXPECT_EQ(line[0].bounds.right, 200);

    std::vector<point_start> runs{Segment(0, 10, kPgRunRightToLeft),
                                  Segment(10, 30, kPgRunRightToLeft),
                                  Segment(30, 40, kPgRunEndsLine)};
    PgEngineReorderRightToLeftRuns(runs.data(), 3);
    // The two right-to-left runs swap places and keep their widths: the second, 20 wide, now comes
    // first, and the first follows at 20. The third run has no such flag and stays at 30.
    EXPECT_EQ(runs[1].bounds.left, 0);
    EXPECT_EQ(runs[0].bounds.left, 20);
    int64_t left = 0;
    int64_t right = 0;
    EXPECT_EQ(PgEngineGetRunsExtent(runs.data(), 0, &left, &right), 40);
    EXPECT_EQ(left, 0);
    rectangle x{0, 10, 5, 30};
    PgEngineMirrorRect(&bounds, &x);
    EXPECT_EQ(x.left, 170);
    EXPECT_EQ(PgEngineMirrorPosition(&bounds, 10), 190);
}

TEST_F(PgEnginePagesTest, TheSystemDirectionIsCheckedOnce) {
    Locked([](rozav_rec* rec) {
        EXPECT_EQ(PgEngineCheckSystemDirection(rec), 0);
        rec->text_direction = -1;
        // Reports the change once. The same call takes the new direction over, so the next one
        // finds no difference.
        EXPECT_EQ(PgEngineCheckSystemDirection(rec), 1);
        EXPECT_EQ(PgEngineCheckSystemDirection(rec), 0);
        return 0;
    });
}

TEST_F(PgEnginePagesTest, ASinglePageAreaGrowsWithTheText) {
    SetPageArea({{0, 0, 100, 50}}, 0, 0);
    Locked([](rozav_rec* rec) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        // The text reaches to 400 while the page area ends at 100. The lock goes with the end of
        // this callback, before the bounds are updated in the next one.
        blocks[0].bounds = {0, 0, 400, 50};
        return 0;
    });
    Locked([](rozav_rec* rec) {
        PgEngineUpdateDocBounds(rec);
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        EXPECT_EQ(rec->document_extent.bottom, 400);
        EXPECT_EQ(bounds.bottom, 400);
        return 0;
    });
}

TEST_F(PgEnginePagesTest, AChangeOfResolutionRescalesTheAreasAndFormats) {
    SetPageArea({{0, 0, 72, 144}}, 0, 0);
    Locked([](rozav_rec* rec) {
        {
            PgEngineLocked<style_info> styles(rec->style_table);
            styles[0].top_extra = 3;
            PgEngineLocked<par_info> pars(rec->par_table);
            pars[0].left_indent = 36;
        }
        // From 72 to 144 doubles the area, the spacing and the indent alike.
        PgEngineChangeResolution(rec, 72, 144, true);
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        EXPECT_EQ(bounds, (rectangle{0, 0, 144, 288}));
        EXPECT_EQ(rec->document_extent, bounds);
        PgEngineLocked<style_info> styles(rec->style_table);
        EXPECT_EQ(styles[0].top_extra, 6);
        PgEngineLocked<par_info> pars(rec->par_table);
        EXPECT_EQ(pars[0].left_indent, 72);
        return 0;
    });
}

TEST_F(PgEnginePagesTest, AChangeOfResolutionRescalesEachEmbeddedObjectOnce) {
    const mem_reference object =
        PgEngineNewEmbedRef(&mMemory, kPgEmbedRect, nullptr, 0, 0, 0, 0, false);
    {
        PgEngineLocked<pg_embed_rec> embed(object);
        embed->width = 40;
        embed->height = 25;
        embed->descent = 3;
        for (int16_t& inset : embed->insets)
            inset = 1;
        // Doubled this would be 60000, too much for 16 bits, so the result has to stop at 32767.
        embed->insets[0] = 30000;
    }
    PgEngineInsertEmbed(mRecord, object, 0, 0, nullptr, 0, 0);
    Locked([object](rozav_rec* rec) {
        // A second style holding the same object, as a copied run's would.
        {
            PgEngineLocked<style_info> styles(rec->style_table);
            const style_info* begin = styles.Get();
            const style_info* end = begin + styles.Count();
            const style_info* holding = std::find_if(begin, end, [&](const style_info& style) {
                return PgEngineEmbedOf(&style) == object;
            });
            EXPECT_NE(holding, end);
            // EXPECT_NE goes on after a failure, and reading the end position would be undefined.
            // ASSERT cannot be used here because it returns no value, and this callback returns
            // one.
            if (holding == end)
                return 0;
            // Copied by value and the lock released before the append, which may move the table
            // and leave the pointer dangling.
            const style_info copy = *holding;
            styles.Release();
            *static_cast<style_info*>(PgEngineAppendMemory(rec->style_table, 1, false)) = copy;
            // The append returns its new entry locked, so it is unlocked here.
            PgEngineUnlockMemory(rec->style_table);
            // A second style now holds the object, so its count goes up by one.
            ++PgEngineLocked<pg_embed_rec>(object)->share_count;
        }
        PgEngineChangeResolution(rec, 72, 144, true);
        PgEngineLocked<pg_embed_rec> embed(object);
        // 40 doubled once. Rescaling for each of the two styles would give 160.
        EXPECT_EQ(embed->width, 80);
        EXPECT_EQ(embed->height, 50);
        EXPECT_EQ(embed->descent, 6);
        EXPECT_EQ(embed->insets[1], 2);
        EXPECT_EQ(embed->insets[0], 32767);
        return 0;
    });
}

TEST_F(PgEnginePagesTest, TheAreaHookHearsEachPageRectangleInTurn) {
    SetPageArea({{0, 0, 100, 50}}, kPgPageRepeatVertical, 10);
    // The hook is a plain function pointer, so its lambda cannot capture and needs a static to
    // write to. The list is cleared because it outlives a single run of the test.
    static std::vector<std::pair<int64_t, int64_t>> heard;
    heard.clear();
    Locked([](rozav_rec* rec) {
        rec->hooks.shape_draw_hook = [](rozav_rec*, int64_t number, const rectangle* rect, int64_t,
                                        int64_t, int64_t phase, int64_t*) {
            // Packs the rectangle's number and top into one value: 2110 is the second rectangle at
            // 110.
            heard.emplace_back(phase, number * 1000 + rect->top);
        };
        PgEngineDrawAreaRange(rec, 0, 1, 0, 0);
        return 0;
    });
    // Phase 0 comes once before the first rectangle and phase 1 once after the last, with phase 2
    // for each rectangle between them. The range 0 to 1 is heard as numbers 1 and 2.
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, int64_t>>{
                         {0, 1000}, {2, 1000}, {2, 2110}, {1, 2110}}));
}
