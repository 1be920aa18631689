// The fonts of our PDF writer: marking a run of 40 glyphs of a script's text as drawn, as every
// run drawn does, the first use of a face, which reads its tables, and writing a face with 100
// glyphs drawn (a script's letters, digits and signs), its subset program compressed, or its
// program made from the outlines of the glyphs drawn; and writing a face of CFF outlines, whose
// program is embedded whole.
#include "platform/printing/pdf/QKPDFFonts.h"
#include "platform/printing/pdf/QKPDFObjects.h"

#include <QGuiApplication>
#include <QRawFont>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr qsizetype kRunLength = 40;

const std::array<QString, 4>& FaceFiles() {
    static const std::array<QString, 4> sFiles = {
        QStringLiteral("/usr/share/fonts/truetype/freefont/FreeMono.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/freefont/FreeMonoBold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/freefont/FreeMonoOblique.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/freefont/FreeMonoBoldOblique.ttf"),
    };
    return sFiles;
}

const std::vector<QString>& Lines() {
    static const std::vector<QString> sLines = {
        QStringLiteral("INT. KITCHEN - DAY"),
        QStringLiteral("Morning light falls across the table where MARGARET (60s) sorts"),
        QStringLiteral("a stack of letters she has never opened."),
        QStringLiteral("MARGARET (V.O.)"),
        QStringLiteral("You kept every one of them. Every single one, didn't you?"),
        QStringLiteral("(beat)"),
        QStringLiteral("EXT. GARDEN - CONTINUOUS"),
        QStringLiteral("The rain has stopped. Somewhere a dog barks twice and goes quiet."),
        QStringLiteral("CUT TO:"),
        QStringLiteral("Daniel stands at the gate, a suitcase in each hand, not moving; 7:45 AM."),
        QStringLiteral("\"Où est-il?\" she asks — nobody answers. 100% sure & 2 × 3 = 6!"),
    };
    return sLines;
}

// A run of a script's text: up to 40 glyphs of one line, in one face, with its text.
struct Run {
    QRawFont mFont;
    QString mText;
    std::vector<quint32> mGlyphs;
    std::vector<int> mOffsets;
};

// The script's lines in one face.
std::vector<Run> RunsIn(const QRawFont& font) {
    std::vector<Run> runs;
    for (const QString& line : Lines()) {
        for (qsizetype start = 0; start < line.size(); start += kRunLength) {
            Run run{font, line.mid(start, kRunLength), {}, {}};
            const QList<quint32> glyphs = font.glyphIndexesForString(run.mText);
            run.mGlyphs.assign(glyphs.begin(), glyphs.end());
            for (qsizetype i = 0; i < run.mText.size(); ++i)
                run.mOffsets.push_back(int(i));
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const QString& file : FaceFiles()) {
        std::vector<Run> face = RunsIn(QRawFont(file, 12));
        runs.insert(runs.end(), face.begin(), face.end());
    }
    return runs;
}

void BM_UseARunOf40Glyphs(benchmark::State& state) {
    const std::vector<Run> runs = Runs();
    QKPDFObjects objects;
    QKPDFFonts fonts(objects);
    size_t next = 0;
    for (auto _ : state) {
        const Run& run = runs[next];
        benchmark::DoNotOptimize(fonts.Use(run.mFont, run.mGlyphs, run.mText, run.mOffsets));
        next = (next + 1) % runs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UseARunOf40Glyphs);

void BM_UseAFaceFirst(benchmark::State& state) {
    const std::vector<Run> runs = Runs();
    for (auto _ : state) {
        QKPDFObjects objects;
        QKPDFFonts fonts(objects);
        benchmark::DoNotOptimize(
            fonts.Use(runs[0].mFont, runs[0].mGlyphs, runs[0].mText, runs[0].mOffsets));
    }
}
BENCHMARK(BM_UseAFaceFirst)->Unit(benchmark::kMicrosecond);

// Writing the face of the file with the script's glyphs drawn, and more of its own up to 100.
void WriteAFaceWith100Glyphs(benchmark::State& state, const QString& file, size_t largestWholeCFF) {
    const std::vector<Run> runs = RunsIn(QRawFont(file, 12));
    // The script's glyphs, with their text, and more of the face's up to 100.
    std::vector<bool> seen(65536);
    size_t count = 0;
    for (const Run& run : runs) {
        for (const quint32 glyph : run.mGlyphs) {
            count += !seen[glyph];
            seen[glyph] = true;
        }
    }
    std::vector<quint32> more;
    for (quint32 glyph = 1; count + more.size() < 100; ++glyph) {
        if (!seen[glyph])
            more.push_back(glyph);
    }
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QKPDFObjects objects;
        QKPDFFonts fonts(objects, largestWholeCFF);
        for (const Run& run : runs)
            fonts.Use(run.mFont, run.mGlyphs, run.mText, run.mOffsets);
        if (!fonts.Use(runs[0].mFont, more, {}, {})) {
            state.SkipWithError("the face is not installed");
            return;
        }
        state.ResumeTiming();
        fonts.Write();
        state.PauseTiming();
        const int catalog = objects.Reserve();
        objects.Write(catalog, "<< >>");
        bytes = objects.Finish(catalog, catalog).size();
        state.ResumeTiming();
    }
    state.counters["file bytes"] = double(bytes);
}

void BM_WriteAFaceWith100Glyphs(benchmark::State& state) {
    WriteAFaceWith100Glyphs(state, FaceFiles()[0], QKPDFFonts::kLargestWholeCFF);
}
BENCHMARK(BM_WriteAFaceWith100Glyphs)->Unit(benchmark::kMicrosecond);

// A face of CFF outlines taken as one too large to embed whole: its program is made from the
// outlines of the glyphs drawn.
void BM_WriteAFaceMadeFromOutlinesWith100Glyphs(benchmark::State& state) {
    WriteAFaceWith100Glyphs(
        state, QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf"), 0);
}
BENCHMARK(BM_WriteAFaceMadeFromOutlinesWith100Glyphs)->Unit(benchmark::kMicrosecond);

// The face "Courier" is answered with, drawing the script's lines.
void BM_WriteACFFFace(benchmark::State& state) {
    const QRawFont font(
        QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf"), 12);
    std::vector<Run> runs;
    for (const QString& line : Lines()) {
        Run run{font, line, {}, {}};
        const QList<quint32> glyphs = font.glyphIndexesForString(line);
        run.mGlyphs.assign(glyphs.begin(), glyphs.end());
        for (qsizetype i = 0; i < line.size(); ++i)
            run.mOffsets.push_back(int(i));
        runs.push_back(std::move(run));
    }
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QKPDFObjects objects;
        QKPDFFonts fonts(objects);
        for (const Run& run : runs) {
            if (!fonts.Use(run.mFont, run.mGlyphs, run.mText, run.mOffsets)) {
                state.SkipWithError("the CFF face is not installed");
                return;
            }
        }
        state.ResumeTiming();
        fonts.Write();
        state.PauseTiming();
        const int catalog = objects.Reserve();
        objects.Write(catalog, "<< >>");
        bytes = objects.Finish(catalog, catalog).size();
        state.ResumeTiming();
    }
    state.counters["file bytes"] = double(bytes);
}
BENCHMARK(BM_WriteACFFFace)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
