// The import of a plain text as a script: the synthetic script of 120 pages laid out as plain
// text (headings and action at the margin, cues and speeches indented, wrapped lines, an empty
// line between paragraphs), read three times and appended to a new script.
#include "support/script/SyntheticScript.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "support/core/ScopedFake.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/strings/QSStringUtils.h"
#include "core/textstreams/QSITextStream.h"
#include "formats/import/QSTextImportObject.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kPages = 120;
constexpr int kParagraphsPerPage = 38;

// The words of the text, wrapped at the width, each line after the indent.
std::string Wrapped(const std::string& text, int indent, size_t width) {
    std::string lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.append(static_cast<size_t>(indent), ' ');
            lines += line;
            lines += '\n';
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
        start = end + 1;
    }
    lines.append(static_cast<size_t>(indent), ' ');
    lines += line;
    lines += '\n';
    return lines;
}

std::string PlainText(int paragraphs) {
    std::string text;
    for (int n = 0; n < paragraphs; ++n) {
        const qs::bench::Paragraph& paragraph =
            qs::bench::kCycle[size_t(n) % qs::bench::kCycle.size()];
        std::string words = QSStringUtils::FromU16String(paragraph.text);
        words.pop_back();
        switch (paragraph.type) {
        case QSElement::kCharacter:
            text += '\n';
            text += Wrapped(words, 22, 38);
            break;
        case QSElement::kDialogue:
            text += Wrapped(words, 10, 35);
            break;
        default:
            text += '\n';
            text += Wrapped(words, 0, 60);
            break;
        }
    }
    return text;
}

void Import(benchmark::State& state, const std::string& text) {
    const ScopedFake<QSRavuzArazMgr, qs::test::NullRavuzArazMgr> lists;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QSScript> script = qs::bench::BuildScript(0);
        QSMemObject memory(0, 256);
        memory.Write(text.data(), static_cast<int>(text.size()));
        QSITextStream input(&memory);
        input.Rewind();
        state.ResumeTiming();
        QSTextImportObject importer(script->GetSPText().get(), &input, "script.txt", false);
        importer.Import(false);
        benchmark::DoNotOptimize(script->GetSPText()->GetTextLength());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_PlainTextImport(benchmark::State& state) {
    Import(state, PlainText(kPages * kParagraphsPerPage));
}
BENCHMARK(BM_PlainTextImport)->Unit(benchmark::kMillisecond);

// A text without a line end, the words of the script one after another: each block of it is a
// line, and most go on the paragraph before them.
void BM_OneLongLineImport(benchmark::State& state) {
    std::string words;
    for (size_t n = 0; words.size() < size_t(state.range(0)); ++n) {
        words += QSStringUtils::FromU16String(qs::bench::kCycle[n % qs::bench::kCycle.size()].text);
        words.back() = ' ';
    }
    Import(state, words);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OneLongLineImport)
    ->RangeMultiplier(4)
    ->Range(1 << 18, 1 << 22)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
