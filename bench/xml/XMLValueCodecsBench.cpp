// Every attribute of a document goes through a value codec when the document is opened and
// again when it is saved: a 120-page script holds some ten thousand booleans, colours, style
// sets, pairs and decimals.
#include "xml/base/QSXMLUtils.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

enum class Kind { kBool, kColor, kStyle, kPair };

struct Attribute {
    Kind mKind;
    std::string mText;
};

// The attributes of a paragraph and its text run, malformed values among them, as readers meet
// them in a file. Decimals are read back as lengths by the measurement code, so only their
// writing is a codec here.
const std::vector<Attribute>& MixedAttributes() {
    static const std::vector<Attribute> attributes = {
        {Kind::kBool, "Yes"},
        {Kind::kBool, "No"},
        {Kind::kColor, "#000000000000"},
        {Kind::kColor, "#FFFFFFFFFFFF"},
        {Kind::kColor, "#RRRRGGGGBBBB"},
        {Kind::kStyle, "Bold+Underline+AllCaps"},
        {Kind::kStyle, ""},
        {Kind::kPair, "1440,720"},
        {Kind::kBool, "yes"},
        {Kind::kColor, "#EBEB62627B7B"},
        {Kind::kStyle, "Italic"},
        {Kind::kPair, "12 , 7"},
        {Kind::kColor, "red"},
    };
    return attributes;
}

void BM_ParseMixedAttributes(benchmark::State& state) {
    const std::vector<Attribute>& attributes = MixedAttributes();
    for (auto _ : state) {
        for (const Attribute& attribute : attributes) {
            switch (attribute.mKind) {
            case Kind::kBool:
                benchmark::DoNotOptimize(QSXMLUtils::BoolFromText(attribute.mText, false));
                break;
            case Kind::kColor:
                benchmark::DoNotOptimize(QSXMLUtils::ColorFromText(attribute.mText));
                break;
            case Kind::kStyle:
                benchmark::DoNotOptimize(QSXMLUtils::StyleFromText(attribute.mText));
                break;
            case Kind::kPair:
                benchmark::DoNotOptimize(QSXMLUtils::PairFromText(attribute.mText));
                break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(attributes.size()));
}
BENCHMARK(BM_ParseMixedAttributes);

void BM_FormatMixedAttributes(benchmark::State& state) {
    const QSColor colors[] = {QSColor::kBlack, QSColor::kWhite, QSColor::kNone, QSColor::kRed};
    const uint64_t styles[] = {0x8005, 0x0, 0x2};
    const std::pair<int, int> pairs[] = {{1440, 720}, {12, 7}};
    const double doubles[] = {1.5, 7.75};
    int64_t values = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            benchmark::DoNotOptimize(QSXMLUtils::BoolToText(i == 0));
            benchmark::DoNotOptimize(QSXMLUtils::PairToText(pairs[i]));
            benchmark::DoNotOptimize(QSXMLUtils::DoubleToText(2, doubles[i]));
        }
        for (const QSColor& color : colors)
            benchmark::DoNotOptimize(QSXMLUtils::ColorToText(color));
        for (uint64_t style : styles)
            benchmark::DoNotOptimize(QSXMLUtils::StyleToText(style));
        values += 13;
    }
    state.SetItemsProcessed(values);
}
BENCHMARK(BM_FormatMixedAttributes);

} // namespace
