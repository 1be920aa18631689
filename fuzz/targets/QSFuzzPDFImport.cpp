// PDF files read back as scripts: any bytes give the laid-out text with its header, footer and
// title-page lines, or a refusal saying why; never a crash, a hang or a huge allocation.

#include "QSFuzzTargets.h"

#include "QSFuzzRoundTrip.h"
#include "support/formats/BuiltPdfReader.h"
#include "support/formats/TinyPdfWriter.h"

#include "formats/pdf/QSPDFImporterHelper.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kTarget = "PDFImport";
} // namespace

int QSFuzzPDFImport(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool reader = qs::test::UseBuiltPdfReader();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        std::string header;
        std::string footer;
        std::vector<QSTitlePageItem> items;
        QSPDFImporterHelper::ImportFromMemory(input.data(), input.size(), header, footer, items);
        for (const QSTitlePageItem& item : items)
            QSFuzzRequire(item.mLine >= 0, kTarget, "a title-page line above the page");
    });
}

namespace {

// Four pages under one footer, the first with two speeches side by side, and a file embedded.
std::string SideBySidePages() {
    using namespace qs::test;
    PdfPage first = {{"Rain.", 108, 700},     {"MARA", 187, 676},  {"TOBIAS", 403, 676},
                     {"Keep", 144, 664},      {"it", 174, 664},    {"burning,", 186, 664},
                     {"(quietly)", 382, 664}, {"whatever", 144, 652}, {"No.", 360, 652},
                     {"happens.", 144, 640},  {"Thunder.", 108, 616}};
    const PdfPage footer = {{"Blue", 72, 40}, {"draft", 110, 40}};
    std::vector<PdfPage> pages(4, footer);
    pages[0].insert(pages[0].end(), first.begin(), first.end());
    for (size_t page = 1; page < pages.size(); ++page)
        pages[page].push_back({"Waves.", 108, 700});
    return TinyPdf(pages, 612, 792, {{"notes.txt", "Act one."}});
}

} // namespace

std::vector<QSFuzzSeed> QSFuzzPDFImportSeeds() {
    using namespace qs::test;
    const PdfPage body = {{"INT.", 108, 720}, {"HOUSE", 144, 720}, {"She", 108, 690},
                          {"JOHN", 252, 660}, {"Hello.", 180, 646}, {"(MORE)", 252, 80}};
    PdfPage second = body;
    second.insert(second.begin(), {{"DRAFT", 72, 750}, {"2.", 120, 750}, {"*", 580, 690}});
    return {
        {"one-page", TinyPdf({body})},
        {"title-and-header", TinyPdf({{{"THE", 280, 500}, {"WALK", 320, 500}, {"ii.", 300, 60}},
                                      body, second, body})},
        {"turned-word", TinyPdf({{{"UP", 300, 300, 12, true}}, body})},
        {"not-a-pdf", "%PDF-1.4 nothing more"},
        {"speeches-side-by-side-under-a-footer", SideBySidePages()},
    };
}
