// Opening and saving a script goes through one XML tree: a 120-page script is about 2,400
// paragraphs, each an element with attributes and a text run. Paragraph user data shifts its
// offsets on every keystroke in its paragraph.
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kParagraphs = 2400;

const char* const kTypes[] = {"Scene Heading", "Action",        "Character", "Dialogue",  "Action",
                              "Character",     "Parenthetical", "Dialogue",  "Transition"};

std::unique_ptr<QSXML> BuildScript() {
    std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
    xml->CreateDocument("Quillstone");
    xml->SetAttribute("DocumentType", std::string("Script"));
    xml->SetAttribute("Version", 5);
    xml->AddElement("Content");
    for (int i = 0; i < kParagraphs; ++i) {
        xml->AddElement("Paragraph");
        xml->SetAttribute("Type", std::string(kTypes[i % 9]));
        xml->SetAttribute("Number", i + 1);
        xml->SetAttribute("Alignment", std::string("Left"));
        xml->AddElement("Text");
        xml->SetAttribute("Font", std::string("Courier Quillstone"));
        xml->SetAttribute("Size", 12);
        xml->SetAttribute("Style", std::string(i % 4 == 0 ? "AllCaps" : ""));
        xml->AddText("She crosses to the window and looks out at the rain for a long moment, "
                     "then turns back.");
        xml->MoveToParent();
        xml->MoveToParent();
    }
    return xml;
}

void WriteInto(QSXML& xml, QSMemObject& memory) {
    QSOStream stream(&memory);
    xml.Write(stream);
}

void BM_BuildScriptTree(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildScript());
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_BuildScriptTree)->Unit(benchmark::kMillisecond);

void BM_WriteScriptTree(benchmark::State& state) {
    std::unique_ptr<QSXML> xml = BuildScript();
    QSMemObject memory(0, 256);
    for (auto _ : state)
        WriteInto(*xml, memory);
    state.SetBytesProcessed(state.iterations() * memory.GetLength());
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_WriteScriptTree)->Unit(benchmark::kMillisecond);

// The tree a document is read into (argument 1) or the one that writers build (0).
std::unique_ptr<QSXML> TreeToParse(const benchmark::State& state) {
    return state.range(0) == 1 ? QSXMLFactory::Instance()->CreateForReading()
                               : QSXMLFactory::Instance()->Create();
}

void BM_ParseScriptTree(benchmark::State& state) {
    std::unique_ptr<QSXML> source = BuildScript();
    QSMemObject memory(0, 256);
    WriteInto(*source, memory);
    std::unique_ptr<QSXML> xml = TreeToParse(state);
    for (auto _ : state) {
        if (!xml->Parse(memory))
            state.SkipWithError("the script did not parse");
    }
    state.SetBytesProcessed(state.iterations() * memory.GetLength());
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_ParseScriptTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A save copies each kept section and board into the tree it writes: here a section as large as
// a script's content, read from its file with the indentation between its elements, from either
// kind of tree.
void BM_ImportKeptTree(benchmark::State& state) {
    std::unique_ptr<QSXML> source = BuildScript();
    QSMemObject memory(0, 256);
    WriteInto(*source, memory);
    std::unique_ptr<QSXML> read = TreeToParse(state);
    if (!read->Parse(memory) || !read->MoveToChild("Content")) {
        state.SkipWithError("the script did not parse");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<QSXML> kept = QSXMLFactory::Instance()->Create();
        kept->CreateDocument("Kept");
        kept->ImportNode(*read);
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_ImportKeptTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One keystroke in a paragraph whose user data marks ten tagged stretches.
void BM_AdjustParagraphUserData(benchmark::State& state) {
    std::unique_ptr<QSXML> element = QSXMLFactory::Instance()->Create();
    element->CreateDocument("UserParagraphData");
    element->AddElement("TaggerParagraphData");
    for (int i = 0; i < 10; ++i) {
        element->AddElement("TaggerElementInstance");
        element->SetAttribute("Offset", 100 + i * 10);
        element->MoveToParent();
    }
    element->MoveToParent();
    std::shared_ptr<QSXML> item = QSXMLUserDataCollection::MakeItem(*element);
    int change = 1;
    for (auto _ : state) {
        QSXMLUserDataCollection::AdjustItemOffsets(*item, change, 50, 10000);
        change = -change;
    }
}
BENCHMARK(BM_AdjustParagraphUserData);

} // namespace
