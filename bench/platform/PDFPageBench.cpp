// Script pages into a PDF file: 120 pages of 55 lines of 12-point script font drawn through the
// drawing context into the PDF print job, beside the same lines drawn as glyph runs on Qt's own
// PDF writer, which the job used before ours. Reports the time per page and the size of the file.
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "support/platform/PDFBench.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSPrintContext.h"
#include "text/qt/QKFontFace.h"

#include <QBuffer>
#include <QFile>
#include <QGlyphRun>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
// Writes the same 120 pages into a PDF by two routes and reports comparable counters for both. The
// two cases pick their lines from Lines() by the same index and place them with the same left
// edge, top and line height. One draws through QSPrintContext over a QKPrintToPDFContext; the
// other builds glyph runs, lets QPdfWriter write into memory and then copies the buffer to disk.
// Each case keeps one path in the temporary directory for all its turns and reads the file's size
// after the last one.
constexpr int kPages = 120;
constexpr int kLinesPerPage = 55;
// In points, as the page is: the first line of a page starts at 54 and the last at 54 + 54 * 12 =
// 702, so its 12 points end at 714, inside the page height of 792.
constexpr int kLeft = 72;
constexpr int kTop = 54;
constexpr int kLineHeight = 12;

// Built on the first call and shared by both cases. There are 11 entries, so a page of 55 lines
// shows each of them five times.
const std::vector<std::string>& Lines() {
    static const std::vector<std::string> sLines = {
        "INT. KITCHEN - DAY",
        "Morning light falls across the table where MARGARET (60s) sorts",
        "a stack of letters she has never opened.",
        "                         MARGARET",
        "               You kept every one of them.",
        "               (beat)",
        "               Every single one.",
        "EXT. GARDEN - CONTINUOUS",
        "The rain has stopped. Somewhere a dog barks twice and goes quiet.",
        "                                                   CUT TO:",
        "Daniel stands at the gate, a suitcase in each hand, not moving.",
    };
    return sLines;
}

// Only forms the path and creates nothing; temp_directory_path throws when there is no usable
// temporary directory.
std::string OutputPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

QSFontSpec ScriptFont() {
    QSFontSpec font;
    font.SetName("Courier Quillstone");
    font.SetSize(12);
    return font;
}

void DrawThroughTheDrawingContext(benchmark::State& state) {
    const QSFontSpec font = ScriptFont();
    const QSFileSpec file(OutputPath("qs-bench-context.pdf"));
    for (auto _ : state) {
        // The record and the context are made anew in each turn, so setting up the job is part of
        // the measured time.
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, file));
        context.BeginDocument("Bench.qsx");
        for (int page = 0; page < kPages; ++page) {
            context.BeginPage();
            QSGraphics graphics = context.GetGraphics();
            for (int line = 0; line < kLinesPerPage; ++line) {
                const std::string& text = Lines()[(page + line) % Lines().size()];
                graphics.DrawTextAt(text, {kLeft, kTop + line * kLineHeight}, font, false);
            }
            context.EndPage();
        }
        context.EndDocument();
        context.Finish();
    }
    // The flags multiply the pages by the turns, divide by the seconds and invert the result. Ten
    // turns in 6 seconds are 1200 / 6 = 200 pages a second, reported as 5 ms a page.
    state.counters["per_page"] = benchmark::Counter(
        kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file.GetPath()));
}

// The same lines as glyph runs at the face's design advances, on a bare writer.
void DrawOnABarePdfWriter(benchmark::State& state) {
    // The face and its raw font are fetched once, outside the timing; glyph indexes and advances
    // are looked up again for each line inside it.
    const QKFontFace& face = QKFontFace::ForSpec(ScriptFont());
    const QRawFont raw = face.GetRawFont(12);
    const QString path = QString::fromStdString(OutputPath("qs-bench-bare.pdf"));
    for (auto _ : state) {
        // Declared outside the inner block because the writer keeps a pointer to it and must be
        // gone first.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            // At 72 dots per inch one painter unit is one point, so the constants and the advances
            // need no scaling. With zero margins the origin is the corner of the sheet. All this
            // is set before the painter opens the first page.
            writer.setResolution(72);
            writer.setPageSize(QPageSize(QSizeF(612, 792), QPageSize::Point));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            QPainter painter(&writer);
            for (int page = 0; page < kPages; ++page) {
                // Starting the painter already opens page one; calling newPage there too would put
                // a blank sheet in front.
                if (page > 0)
                    writer.newPage();
                for (int line = 0; line < kLinesPerPage; ++line) {
                    const QString text =
                        QString::fromStdString(Lines()[(page + line) % Lines().size()]);
                    const QList<quint32> glyphs = face.GetGlyphs(text);
                    const std::vector<double> advances = face.GetAdvances(glyphs, 12);
                    QList<QPointF> positions;
                    // Each glyph sits at the sum of the advances before it: advances of 7.2 give
                    // 0, 7.2, 14.4 and so on.
                    double x = 0;
                    for (const double advance : advances) {
                        positions.append(QPointF(x, 0));
                        x += advance;
                    }
                    QGlyphRun run;
                    run.setRawFont(raw);
                    run.setGlyphIndexes(glyphs);
                    run.setPositions(positions);
                    // A glyph run is placed by its baseline, so the ascent is added to the top of
                    // the line.
                    painter.drawGlyphRun(
                        QPointF(kLeft, kTop + line * kLineHeight + face.GetAscent(12)), run);
                }
            }
        }
        // Painter and writer have ended with the block above, so the buffer holds the complete
        // PDF. The write stays in the timed loop to count the cost of the file, and WriteOnly
        // replaces what the last turn left.
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(buffer.data());
    }
    state.counters["per_page"] = benchmark::Counter(
        kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_bytes"] = static_cast<double>(QFile(path).size());
}

BENCHMARK(DrawThroughTheDrawingContext)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawOnABarePdfWriter)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return RunPDFBenchmarks(argc, argv);
}
