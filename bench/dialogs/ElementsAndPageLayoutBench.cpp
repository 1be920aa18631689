// The element settings and page layout models over a synthetic script of about 120 pages: the
// element settings window's model filled as the window opens, its OK that replaces the script's
// elements and pushes their styles into the text, and the page layout's OK with a new top
// margin, which lays the pages out again.
#include "support/script/SyntheticScript.h"
#include "support/xml/HeadlessDocuments.h"

#include "dialogs/elements/QSElementsDialog.h"
#include "dialogs/pagelayout/QSDocumentMarginsPage.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kParagraphs = 3000;

struct Script {
    Script() {
        QSSPText& text = *document->GetSPText();
        text.SuspendDrawing();
        for (int n = 0; n < kParagraphs; ++n) {
            const qs::bench::Paragraph& paragraph =
                qs::bench::kCycle[size_t(n) % qs::bench::kCycle.size()];
            text.QSRozavText::InsertText16(paragraph.text, QSRangeSpec(text.GetTextLength()),
                                           false, false);
        }
        text.ResumeDrawing(false);
    }
    // The services go in before the document is made.
    bool installed = (QSInstallHeadlessDocuments(), true);
    std::shared_ptr<QSSPDocument> document = std::make_shared<QSSPDocument>(nullptr);
};

// The margins as a window would answer them, the top one given.
class Margins : public QSDocumentMarginsPage {
public:
    using QSDocumentMarginsPage::QSDocumentMarginsPage;
    int32_t GetTopMargin() override { return mTop; }
    int32_t GetBottomMargin() override { return 72; }
    int32_t GetHeaderMargin() override { return 36; }
    int32_t GetFooterMargin() override { return 36; }
    std::string GetPaperName() override { return "US Letter"; }
    int32_t mTop = 72;
};

void BM_ElementsWindowOpens(benchmark::State& state) {
    Script script;
    for (auto _ : state) {
        QSElementsDialog dialog(script.document->GetScript().GetElementList());
        dialog.Initialize();
        benchmark::DoNotOptimize(dialog.GetElements().GetCount());
    }
}
BENCHMARK(BM_ElementsWindowOpens)->Unit(benchmark::kMillisecond);

void BM_ElementsOkWithAChangedIndent(benchmark::State& state) {
    Script script;
    int32_t indent = 108;
    for (auto _ : state) {
        QSElementsDialog dialog(script.document->GetScript().GetElementList());
        dialog.GetElements().ElementAt(2).GetParagraphSpec().SetLeftIndent(indent);
        indent = indent == 108 ? 117 : 108;
        dialog.Apply(*script.document);
    }
}
BENCHMARK(BM_ElementsOkWithAChangedIndent)->Unit(benchmark::kMillisecond);

void BM_PageLayoutOkWithANewTopMargin(benchmark::State& state) {
    Script script;
    Margins margins(*script.document->GetSPText());
    for (auto _ : state) {
        margins.mTop = margins.mTop == 72 ? 108 : 72;
        margins.Save();
    }
}
BENCHMARK(BM_PageLayoutOkWithANewTopMargin)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
