// Laying out a script: a text of screenplay paragraphs in 12-point "Courier Quillstone" on
// pages of 6 by 9 inches, laid out from scratch, and laid out again after one keystroke in
// the middle of page 60 (or of the middle page of shorter scripts), at 30, 120 and 480 pages;
// and page 60 drawn into an image as printing draws it, of the script and of a scene list whose
// page numbers follow dotted tabs. Beside them, the font entry of each run as a page measures
// and draws its runs: all in the script font, all in one named font, or taking turns among named
// fonts of several lengths and sizes; and runs drawn in turn by one device, of one length and
// size or of many.
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/formatting/PgEngineFontCalls.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/qt/QKEngineFonts.h"
#include "engine/qt/QKEngineStartup.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "text/formats/QSFontMappingMgr.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

namespace {

constexpr int64_t kUnitsPerPage = 2100;
constexpr int64_t kTypedPage = 60;

struct Element {
    const char16_t* text;
    int64_t left;
    int64_t right;
};

// Scene heading, action, character, parenthetical and dialogue, with their indents in points.
const Element kElements[] = {
    {u"INT. KITCHEN - NIGHT", 0, 0},
    {u"Rain against the window. MARGARET, sixties, stands at the stove and stirs a pot that "
     u"has long since stopped needing it. The clock on the wall reads a quarter past two.",
     0, 0},
    {u"MARGARET", 158, 0},
    {u"(without turning)", 108, 144},
    {u"You're late. The soup has been ready since midnight, and so have I.", 72, 108},
};

// A scene list: headings, each with a tab to its page number.
const Element kSceneList[] = {
    {u"INT. KITCHEN - NIGHT\t12", 0, 0},
    {u"EXT. HARBOUR WALL - DAWN\t14", 0, 0},
    {u"INT. MARGARET'S BEDROOM - CONTINUOUS\t17", 0, 0},
};

class Script {
public:
    // With a tab, every paragraph stops at it.
    explicit Script(int64_t pages, std::span<const Element> elements = kElements,
                    const tab_record* tab = nullptr) {
        PgEngineInitMemory(&mMemory, 0);
        PgEngineInitGlobals(&mGlobals, &mMemory);
        QKEngineStartup(&mGlobals);
        mRecord = PgEngineNewDefaultRecord(&mGlobals);
        const std::string family = QSFontMappingMgr::kScriptFontName;
        std::vector<uint16_t> name{uint16_t(family.size())};
        name.insert(name.end(), family.begin(), family.end());
        PgEngineSetFontByName(mRecord, name.data(), nullptr, 0);
        PgEngineRecordLock rec(mRecord);
        const rectangle page{0, 0, 648, 432};
        PgEngineSetShapeRect(rec->page_area, &page);
        PgEngineSetShapeRect(rec->visible_area, &page);
        rec->page_settings.page_flags |= kPgPageRepeatVertical;
        rec->page_settings.page_gap_v = 144;

        std::vector<uint16_t> formats;
        for (const Element& element : elements) {
            par_info format;
            PgEngineGetRecord(rec->par_table, 0, &format);
            format.left_indent = element.left;
            format.right_indent = element.right;
            if (tab) {
                format.tabs[0] = *tab;
                format.tab_count = 1;
            }
            formats.push_back(uint16_t(
                PgEngineFindOrAddParInfo(rec.Get(), nullptr, kPgReasonFormatChange, &format)));
        }
        std::vector<std::pair<int64_t, uint16_t>> paragraphs;
        for (size_t i = 0; rec->text_size < pages * kUnitsPerPage; ++i) {
            const Element& element = elements[i % elements.size()];
            std::u16string paragraph = element.text;
            paragraph += u'\r';
            paragraphs.emplace_back(rec->text_size, formats[i % formats.size()]);
            PgEngineInsertInBlock(rec.Get(), reinterpret_cast<const uint16_t*>(paragraph.data()),
                                  int64_t(paragraph.size()), rec->text_size, nullptr, 2);
        }
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            const int64_t end =
                i + 1 < paragraphs.size() ? paragraphs[i + 1].first : rec->text_size;
            PgEngineSetRunIndex(rec.Get(), true, paragraphs[i].second, paragraphs[i].first, end);
        }
        PgEngineMergeRuns(rec.Get(), false, true);
        PgEngineNormaliseBlocks(rec.Get());
    }
    ~Script() {
        PgEngineDisposeRecord(mRecord);
        QKEngineShutdown(&mGlobals);
        PgEngineDisposeGlobals(&mGlobals);
        PgEngineShutdownMemory(&mMemory);
    }

    // Every block measured and laid out afresh.
    void LayOutFromScratch() {
        PgEngineRecordLock rec(mRecord);
        PgEngineDiscardRecordSlots(rec.Get());
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
        PgEngineLayoutFrom(rec.Get(), rec->text_size);
    }
    int64_t Pages() { return PgEnginePageCount(mRecord, nullptr); }
    // The middle of a page: the start of the line that holds the point halfway down it.
    int64_t MiddleOf(int64_t page) {
        const co_ordinate point{page * (648 + 144) + 324, 100};
        return PgEnginePointToOffset(mRecord, &point, nullptr);
    }
    // One keystroke: a character typed, or taken away again, and its block laid out.
    void Type(int64_t offset, bool remove) {
        PgEngineRecordLock rec(mRecord);
        if (remove) {
            int64_t end = offset + 1;
            PgEngineDeleteInBlock(rec.Get(), offset, &end, 1, nullptr);
            int64_t index = 0;
            text_block* block = PgEngineFindBlock(rec.Get(), offset, &index, false, false);
            PgEngineLayOutBlock(rec.Get(), block, nullptr, 0);
            PgEngineUnlockMemory(rec->text_blocks);
            return;
        }
        const uint16_t typed = 'x';
        line_change change{};
        PgEngineInsertInBlock(rec.Get(), &typed, 1, offset, &change, 0);
    }

    // The page that starts at the offset drawn onto a painter; answers where the next starts.
    int64_t DrawPage(QKEngineDevice* device, int64_t offset) {
        pg_port port;
        {
            PgEngineRecordLock rec(mRecord);
            port = rec->port;
        }
        port.context = device;
        const rectangle page{0, 0, 648, 432};
        return PgEngineDrawPage(mRecord, &port, offset, &page, 1);
    }

private:
    mem_globals mMemory;
    engine_globals mGlobals;
    mem_reference mRecord;
};

void BM_LayOutAScriptFromScratch(benchmark::State& state) {
    Script script(state.range(0));
    for (auto _ : state)
        script.LayOutFromScratch();
    state.counters["pages"] = double(script.Pages());
    state.SetLabel("per full layout");
}

void BM_LayOutAgainAfterAKeystroke(benchmark::State& state) {
    Script script(state.range(0));
    script.LayOutFromScratch();
    const int64_t page = std::min<int64_t>(kTypedPage, script.Pages() / 2);
    const int64_t offset = script.MiddleOf(page);
    bool remove = false;
    for (auto _ : state) {
        script.Type(offset, remove);
        remove = !remove;
    }
    state.counters["pages"] = double(script.Pages());
    state.counters["page typed on"] = double(page);
    state.SetLabel("per keystroke");
}

void DrawAPageOf(benchmark::State& state, Script& script) {
    script.LayOutFromScratch();
    const int64_t offset = script.MiddleOf(kTypedPage);
    QImage image(432, 648, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QKEngineDevice device(&painter);
    for (auto _ : state)
        benchmark::DoNotOptimize(script.DrawPage(&device, offset));
    state.SetLabel("per page drawn");
}

void BM_DrawAPage(benchmark::State& state) {
    Script script(120);
    DrawAPageOf(state, script);
}

void BM_DrawAPageOfDottedTabs(benchmark::State& state) {
    const tab_record dotted{1, '.', 360, 0};
    Script script(120, kSceneList, &dotted);
    DrawAPageOf(state, script);
}

// 0: every run in the script font; 1: every run in one named font; 2: runs taking turns among
// named fonts.
void BM_FontEntryOfEachRun(benchmark::State& state) {
    static const std::u16string kNames[] = {u"Courier Prime", u"Courier Prime Sans",
                                            u"Liberation Mono", u"Noto Sans Devanagari"};
    std::vector<pg_font_request> requests;
    for (int run = 0; run < 64; ++run) {
        pg_font_request font;
        if (state.range(0) > 0) {
            const std::u16string& name = kNames[state.range(0) == 1 ? 0 : run % 4];
            font.name = reinterpret_cast<const uint16_t*>(name.data());
            font.name_length = int64_t(name.size());
        }
        font.size = state.range(0) == 2 ? 10 + run % 3 : 12;
        font.bold = state.range(0) == 2 && run % 5 == 0;
        requests.push_back(font);
    }
    for (auto _ : state)
        for (const pg_font_request& font : requests)
            benchmark::DoNotOptimize(&QKEngineFontEntryFor(font));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(requests.size()));
}

// Runs drawn one after another by one device into an image, as a line draws its runs: 0, all of
// one length in the script font; 1, of lengths from 1 to 60 units taking turns among sizes.
void BM_DrawRunsInTurn(benchmark::State& state) {
    const bool varied = state.range(0) == 1;
    const std::u16string text(60, u'M');
    std::vector<float> positions(61);
    for (size_t unit = 0; unit < positions.size(); ++unit)
        positions[unit] = float(7 * unit);
    QImage image(432, 648, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QKEngineDevice device(&painter);
    constexpr int kRuns = 64;
    for (auto _ : state)
        for (int run = 0; run < kRuns; ++run) {
            pg_font_request font;
            font.size = varied ? 10 + run % 3 : 12;
            const int64_t units = varied ? 1 + (run * 37) % 60 : 40;
            device.DrawRun(font, color_value{0, 0, 0, 0xFFFF},
                           reinterpret_cast<const uint16_t*>(text.data()), units, positions.data(),
                           {0, double(10 + run * 10 % 640)});
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRuns);
}

BENCHMARK(BM_LayOutAScriptFromScratch)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutAgainAfterAKeystroke)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawAPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawAPageOfDottedTabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontEntryOfEachRun)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_DrawRunsInTurn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
