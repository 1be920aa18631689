// Saving a script writes the format of every paragraph and the font of every run, and opening
// it reads them back: a 120-page script is about 2,400 paragraphs, most with one run. This is the
// worst case, where every paragraph differs from its element and every run carries its font.
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xml/paragraphs/QSXMLParagraphAttributes.h"

#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times writing and reading paragraph and font attributes on an element tree held in memory, with
// no file or byte stream involved. One helper builds the tree from formats computed out of the
// paragraph's index: the write benchmark times that helper, while the read benchmark runs it once
// beforehand and then walks the result. Another benchmark fills a tree of the same shape with
// constant strings, for comparison with the write figure. All of them depend on the tree's current
// node, which moves into an element when it is added.
constexpr int kParagraphs = 2400;

// The varying arguments repeat every six paragraphs: i = 5 gives 108 + 2 * 72 = 252 and 12, and i
// = 6 is back to 108 and 0.
QSParagraphDesc ParagraphFormat(int i) {
    const QSParagraphSpec spec(QSStyleSheetID(), 0, 108 + i % 3 * 72, 540, 12 * (i % 2), 0, 0,
                               false, QSParagraphSpec::kAlignLeft);
    return QSParagraphDesc(spec);
}

// The cycles of 4, 5 and 7 share no factor, so a font recurs only after 140 runs; i = 8 gives all
// caps, 3 and 1.
QSFontDesc RunFont(int i) {
    const QSFontSpec font("FreeMono", 12, i % 4 == 0 ? QSFontSpec::kAllCaps : 0, QSColor::Black(),
                          QSColor::White(), i % 5, 0, i % 7, 0, 0, 0, 0);
    return QSFontDesc(font);
}

std::unique_ptr<QSXML> WrittenContent() {
    std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
    xml->CreateDocument("Content");
    for (int i = 0; i < kParagraphs; ++i) {
        xml->AddElement("Paragraph");
        QSXMLParagraphAttributes(*xml).Write(ParagraphFormat(i));
        xml->AddElement("Text");
        QSXMLFontAttributes(*xml).WriteAttributes(RunFont(i));
        xml->AddText("She crosses to the window and looks out at the rain.");
        // Two moves up, out of "Text" and then "Paragraph", bring the current node back to
        // "Content"; with one fewer the next paragraph would nest inside this one.
        xml->MoveToParent();
        xml->MoveToParent();
    }
    return xml;
}

void BM_WriteParagraphAndRunAttributes(benchmark::State& state) {
    // The returned tree is a temporary, so freeing it is timed along with building it.
    for (auto _ : state)
        benchmark::DoNotOptimize(WrittenContent());
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_WriteParagraphAndRunAttributes)->Unit(benchmark::kMillisecond);

// The floor: the same elements and attributes as fixed texts, so the tree's own cost.
void BM_WriteFixedAttributes(benchmark::State& state) {
    static const char* const kParagraph[] = {"Alignment",   "Spacing",      "SpaceBefore",
                                             "Leading",     "LeftIndent",   "RightIndent",
                                             "FirstIndent", "StartsNewPage"};
    static const char* const kRun[] = {"Font",       "Size",           "Style",     "Color",
                                       "Background", "AdornmentStyle", "RevisionID"};
    for (auto _ : state) {
        std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
        xml->CreateDocument("Content");
        for (int i = 0; i < kParagraphs; ++i) {
            xml->AddElement("Paragraph");
            for (const char* name : kParagraph)
                xml->SetAttribute(name, std::string("1.50"));
            xml->AddElement("Text");
            for (const char* name : kRun)
                xml->SetAttribute(name, std::string("#FFFFFFFFFFFF"));
            xml->AddText("She crosses to the window and looks out at the rain.");
            xml->MoveToParent();
            xml->MoveToParent();
        }
        benchmark::DoNotOptimize(xml);
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_WriteFixedAttributes)->Unit(benchmark::kMillisecond);

void BM_ReadParagraphAndRunAttributes(benchmark::State& state) {
    std::unique_ptr<QSXML> xml = WrittenContent();
    for (auto _ : state) {
        // The previous pass left the current node deep in the tree, so each pass starts again from
        // the root.
        xml->SetCurrentNode(xml->GetRootElement());
        xml->MoveToChild("Paragraph");
        do {
            // Fresh descriptions for each paragraph keep values read from the one before out of
            // this one.
            QSParagraphDesc format;
            QSXMLParagraphAttributes(*xml).Read(format);
            xml->MoveToChild("Text");
            QSFontDesc font;
            QSXMLFontAttributes(*xml).ReadAttributes(font);
            // Back to the paragraph, since the loop condition looks for the next "Paragraph" among
            // the current node's siblings.
            xml->MoveToParent();
            benchmark::DoNotOptimize(format);
            benchmark::DoNotOptimize(font);
        } while (xml->MoveToNextSibling("Paragraph"));
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_ReadParagraphAndRunAttributes)->Unit(benchmark::kMillisecond);

} // namespace
