// The string hot paths on a 100 KB script-like text, each beside the same work done with ICU
// directly, so that the ratio of a pair shows what the wrapper costs.
#include "core/strings/QSString.h"
#include "core/strings/QSStringUtils.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace {

// Times conversion, upper-casing, comparison and searching through the string wrappers and through
// ICU. The inputs come from two function-local statics, the names and the script text made from
// them, each built on its first call and shared by the benchmarks as constant data. Work that
// belongs to the measured call, such as ICU's conversion from UTF-8 in the comparisons, stays
// inside the timed loop, while other preparation is done ahead of it.
const std::vector<std::string>& CharacterNames() {
    static const std::vector<std::string> names = {"MARY", "JEAN-LUC",     "RENÉE", "DR. O'BRIEN",
                                                   "ZOË",  "THE STRANGER", "Mary",  "renée"};
    return names;
}

// Scene headings, action and dialogue with some accented letters, dashes and curly quotes,
// repeated with varying names to 100 KB; the text ends with a line found nowhere else.
const std::string& ScriptText() {
    static const std::string text = [] {
        const std::vector<std::string>& names = CharacterNames();
        std::string script;
        // The size counts UTF-8 bytes, so the text ends with the first whole scene that reaches
        // 102,400 and runs a little past it.
        for (size_t scene = 0; script.size() < 100 * 1024; ++scene) {
            const std::string& name = names[scene % names.size()];
            script += "INT. CAFÉ DE FLORE – NIGHT\n\n";
            script += "Rain streaks the windows. " + name +
                      " sits alone, stirring a cold coffee, watching the door.\n\n";
            script += name + "\n(quietly)\n";
            script += "\u201CYou said you\u2019d come back. You didn\u2019t.\u201D\n\n";
            script += "The door opens. A gust of wind; the candles gutter.\n\n";
        }
        // Being last, this line makes a search for THE END cross the whole text, past partial
        // matches such as THE STRANGER.
        script += "FADE OUT. THE END\n";
        return script;
    }();
    return text;
}

// Swaps the case of ASCII letters by their distance of 32, so Mary becomes mARY. The bytes of
// accented letters lie outside both ranges and stay as they are, which keeps the UTF-8 valid. The
// result differs from the text only in case, so a comparison that ignores case cannot stop early
// at a difference.
std::string ToggledCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return text;
}

void SetBytes(benchmark::State& state, size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesPerIteration));
}

void BM_ToUTF16(benchmark::State& state) {
    // Fetched ahead of the loop, so that building the text on first use is not timed.
    const std::string& text = ScriptText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringUtils::ToUTF16(text));
    SetBytes(state, text.size());
}

void BM_ToUTF16_ICU(benchmark::State& state) {
    const std::string& text = ScriptText();
    for (auto _ : state)
        benchmark::DoNotOptimize(icu::UnicodeString::fromUTF8(text));
    SetBytes(state, text.size());
}

void BM_FromUTF16(benchmark::State& state) {
    const QSStringUtils::UTF16String units = QSStringUtils::ToUTF16(ScriptText());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QSStringUtils::FromUTF16(units.data(), static_cast<int>(units.size())));
    // The rate counts the UTF-8 bytes produced, not the UTF-16 units read, to match the ICU
    // benchmark's figure.
    SetBytes(state, ScriptText().size());
}

// A font name, ASCII as nearly all are: a save converts one for every run it writes.
void BM_FromU16StringFontName(benchmark::State& state) {
    const std::u16string name = u"Courier Quillstone";
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringUtils::FromU16String(name));
    SetBytes(state, name.size());
}

void BM_FromUTF16_ICU(benchmark::State& state) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(ScriptText());
    for (auto _ : state) {
        // toUTF8String appends to its argument, so each pass needs a new string.
        std::string utf8;
        unicode.toUTF8String(utf8);
        benchmark::DoNotOptimize(utf8);
    }
    SetBytes(state, ScriptText().size());
}

void BM_ToUpper(benchmark::State& state) {
    for (auto _ : state) {
        // ToUpper changes its argument in place. Without a fresh copy, every pass after the first
        // would get text already in capitals, so the copy is made inside the timing.
        std::string text = ScriptText();
        QSStringUtils::ToUpper(text);
        benchmark::DoNotOptimize(text);
    }
    SetBytes(state, ScriptText().size());
}

void BM_ToUpper_ICU(benchmark::State& state) {
    for (auto _ : state) {
        std::string text;
        icu::UnicodeString::fromUTF8(ScriptText()).toUpper().toUTF8String(text);
        benchmark::DoNotOptimize(text);
    }
    SetBytes(state, ScriptText().size());
}

void BM_CompareNoCase(benchmark::State& state) {
    const std::string& a = ScriptText();
    // Made once, before the loop, so that only the comparison is timed.
    const std::string b = ToggledCase(a);
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringUtils::CompareNoCase(a, b));
    SetBytes(state, a.size() * 2);
}

void BM_CompareNoCase_ICU(benchmark::State& state) {
    const std::string& a = ScriptText();
    const std::string b = ToggledCase(a);
    for (auto _ : state)
        benchmark::DoNotOptimize(icu::UnicodeString::fromUTF8(a).caseCompare(
            icu::UnicodeString::fromUTF8(b), U_FOLD_CASE_DEFAULT));
    SetBytes(state, a.size() * 2);
}

// Names are what the folding comparison is mostly used on, so the per-call cost shows here.
void BM_EqualsNoCaseNames(benchmark::State& state) {
    const std::vector<std::string>& names = CharacterNames();
    // Eight names give 64 ordered pairs. Twelve are equal when case is ignored: each name with
    // itself, and MARY with Mary and RENÉE with renée in both orders. The other 52 differ, so both
    // outcomes are timed.
    for (auto _ : state) {
        for (const std::string& a : names)
            for (const std::string& b : names)
                benchmark::DoNotOptimize(QSString(a).EqualsNoCase(QSString(b)));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size() * names.size()));
}

void BM_EqualsNoCaseNames_ICU(benchmark::State& state) {
    const std::vector<std::string>& names = CharacterNames();
    for (auto _ : state) {
        for (const std::string& a : names)
            for (const std::string& b : names)
                benchmark::DoNotOptimize(
                    icu::UnicodeString::fromUTF8(a).caseCompare(icu::UnicodeString::fromUTF8(b),
                                                                U_FOLD_CASE_DEFAULT) == 0);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size() * names.size()));
}

void BM_Find(benchmark::State& state) {
    const QSString text(ScriptText());
    const QSString needle("THE END");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Find(needle, 0));
    SetBytes(state, ScriptText().size());
}

void BM_Find_ICU(benchmark::State& state) {
    // Text and needle are converted ahead of the loop, so only indexOf's search over UTF-16 units
    // is timed.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(ScriptText());
    const icu::UnicodeString needle = icu::UnicodeString::fromUTF8("THE END");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(needle));
    SetBytes(state, ScriptText().size());
}

void BM_FindCollated(benchmark::State& state) {
    const std::string& text = ScriptText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringUtils::FindCollated(text, "the end"));
    SetBytes(state, text.size());
}

void BM_FindCollated_ICU(benchmark::State& state) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(ScriptText());
    const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8("the end");
    for (auto _ : state) {
        // Set anew on each pass, since ICU functions return at once when handed a status that
        // already holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        // The search object is built inside the loop, so its set-up counts in the time. The null
        // argument means no break iterator, so matches are not held to word or character
        // boundaries.
        icu::StringSearch search(pattern, text, icu::Locale::getUS(), nullptr, status);
        benchmark::DoNotOptimize(search.first(status));
    }
    SetBytes(state, ScriptText().size());
}

} // namespace

// Benchmarks are reported in the order they are registered, which puts each ICU benchmark right
// after its partner. The font-name conversion has none.
BENCHMARK(BM_ToUTF16);
BENCHMARK(BM_ToUTF16_ICU);
BENCHMARK(BM_FromUTF16);
BENCHMARK(BM_FromUTF16_ICU);
BENCHMARK(BM_FromU16StringFontName);
BENCHMARK(BM_ToUpper);
BENCHMARK(BM_ToUpper_ICU);
BENCHMARK(BM_CompareNoCase);
BENCHMARK(BM_CompareNoCase_ICU);
BENCHMARK(BM_EqualsNoCaseNames);
BENCHMARK(BM_EqualsNoCaseNames_ICU);
BENCHMARK(BM_Find);
BENCHMARK(BM_Find_ICU);
BENCHMARK(BM_FindCollated);
BENCHMARK(BM_FindCollated_ICU);
