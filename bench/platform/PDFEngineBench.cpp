// Our PDF writer's engine: a page of 55 lines of 40 glyphs of 12-point script font drawn as glyph
// runs with their text, and a whole document of 120 such pages drawn and finished. Beside them,
// the numbers of a page's content as a page writes them: the ones and zeros and whole points of
// its text matrices among coordinates in hundredths and colours in fractions.
#include "platform/printing/pdf/QKPDFDocument.h"
#include "platform/printing/pdf/QKPDFObjects.h"
#include "support/platform/PDFBench.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKFontFace.h"
#include "text/qt/QKGlyphRuns.h"

#include <QGlyphRun>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int kLinesPerPage = 55;
constexpr int kGlyphsPerLine = 40;
constexpr int kPages = 120;

// A line of text with its run at the face's advances, some lines with a wider space between
// words, as justified or tabbed text has.
struct Line {
    QString mText;
    std::vector<int> mOffsets;
    QGlyphRun mRun;
};

std::vector<Line> MakeLines() {
    QSFontSpec spec;
    spec.SetName("Courier Quillstone");
    spec.SetSize(12);
    const QKFontFace& face = QKFontFace::ForSpec(spec);
    const QString source = QStringLiteral(
        "Morning light falls across the table where MARGARET (60s) sorts a stack of letters she "
        "has never opened. The rain has stopped; somewhere a dog barks twice and goes quiet.");
    std::vector<Line> lines;
    for (int i = 0; i < 11; ++i) {
        Line line;
        line.mText = source.mid(i * 7, kGlyphsPerLine);
        const QList<quint32> glyphs = face.GetGlyphs(line.mText);
        const std::vector<double> advances = face.GetAdvances(glyphs, 12);
        QList<QPointF> positions;
        double x = 0;
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            positions.append(QPointF(x, 0));
            line.mOffsets.push_back(int(g));
            x += advances[size_t(g)] + (i % 3 == 0 && line.mText[g] == u' ' ? 1.5 : 0);
        }
        line.mRun.setRawFont(face.GetRawFont(12));
        line.mRun.setGlyphIndexes(glyphs);
        line.mRun.setPositions(positions);
        lines.push_back(std::move(line));
    }
    return lines;
}

void DrawPage(QPainter& painter, const std::vector<Line>& lines, int page) {
    for (int l = 0; l < kLinesPerPage; ++l) {
        const Line& line = lines[size_t(page + l) % lines.size()];
        painter.save();
        painter.setPen(l % 9 == 0 ? Qt::darkRed : Qt::black);
        QKDrawGlyphRun(painter, QPointF(72, 60 + 12 * l), line.mRun, line.mText, line.mOffsets);
        painter.restore();
    }
}

void DrawAPage(benchmark::State& state) {
    const std::vector<Line> lines = MakeLines();
    QKPDFDocument document(QSizeF(612, 792));
    QPainter painter(&document);
    int page = 0;
    for (auto _ : state) {
        DrawPage(painter, lines, page++);
        document.NewPage();
    }
    painter.end();
}

void FinishADocument(benchmark::State& state) {
    const std::vector<Line> lines = MakeLines();
    size_t bytes = 0;
    for (auto _ : state) {
        QKPDFDocument document(QSizeF(612, 792));
        {
            QPainter painter(&document);
            for (int page = 0; page < kPages; ++page) {
                if (page > 0)
                    document.NewPage();
                DrawPage(painter, lines, page);
            }
        }
        bytes = document.Finish("Bench", 0).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_bytes"] = double(bytes);
}

// A page's numbers: per line a text matrix of four whole numbers, a left edge in whole points and
// a baseline in hundredths, then a spacing, a shift against the direction of writing and, on
// some lines, a colour.
void WriteTheNumbersOfAPage(benchmark::State& state) {
    std::vector<std::pair<double, int>> numbers;
    for (int l = 0; l < kLinesPerPage; ++l) {
        for (const double entry : {1.0, 0.0, 0.0, -1.0})
            numbers.emplace_back(entry, 4);
        numbers.emplace_back(72 + 36 * (l % 4), 4);
        numbers.emplace_back(720.25 - 12.1 * l, 4);
        numbers.emplace_back(l % 3 == 0 ? 0 : 0.0125 * l, 3);
        numbers.emplace_back(-1000.0 * l / 7, 3);
        if (l % 9 == 0)
            for (const double channel : {0.5451, 0.0, 0.0})
                numbers.emplace_back(channel, 4);
    }
    std::string content;
    for (auto _ : state) {
        content.clear();
        for (const auto& [value, decimals] : numbers) {
            QKAppendPDFNumber(content, value, decimals);
            content += ' ';
        }
        benchmark::DoNotOptimize(content.data());
    }
    state.counters["numbers"] = double(numbers.size());
}

BENCHMARK(DrawAPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteTheNumbersOfAPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(FinishADocument)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return RunPDFBenchmarks(argc, argv);
}
