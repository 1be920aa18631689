// The PDF reader module opened on demand: a module that is missing, is no shared library, or
// exports no reader refuses every open with its reason, reads nothing, and leaves the import a
// clear refusal; pointed at the built module again, the layer reads PDFs as before.
#include "formats/pdf/QSPdfReaderModule.h"

#include "core/base/QSException.h"
#include "formats/pdf/QSPDFImporterHelper.h"
#include "formats/pdf/QSPdf.h"

#include "support/core/QSTestFolders.h"
#include "support/formats/BuiltPdfReader.h"
#include "support/formats/TinyPdfWriter.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace qs::test {
namespace {

// The C library's own file: a shared library that is no PDF reader.
std::string SomeOtherLibrary() {
    Dl_info info{};
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&dlopen), &info), 0);
    return info.dli_fname != nullptr ? info.dli_fname : "";
}

std::string ImportRefusal(const std::string& pdf) {
    std::string header;
    std::string footer;
    std::vector<QSTitlePageItem> items;
    try {
        QSPDFImporterHelper::ImportFromMemory(pdf.data(), pdf.size(), header, footer, items);
    } catch (const QSException& refused) {
        return refused.GetMessage();
    }
    return "<imported>";
}

TEST(QSPdfReaderModuleTest, ABadModuleRefusesEveryOpenWithItsReason) {
    const QSTemporaryFolder folder;
    std::string text;
    for (int line = 0; line < 100; ++line)
        text += "not a shared library\n";
    folder.WriteFile("qs_pdf_reader.so", text);
    folder.WriteFile("script.pdf", TinyPdf({{{"She", 108, 700}}}));
    const std::string pdf = TinyPdf({{{"She", 108, 700}}});
    const std::string missing = (folder.Path() / "lib" / "qs_pdf_reader.so").string();
    const std::string other = SomeOtherLibrary();
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {missing, missing + ": cannot open shared object file"},
        {folder.Spec("qs_pdf_reader.so").GetPath(), "qs_pdf_reader.so: invalid ELF header"},
        {other, other + " is not a PDF reader"},
        {"qs_pdf_reader.so", "the program's own folder, where it lies, is unknown"},
        {"", "the program's own folder, where it lies, is unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const MissingPdfReader reader(c.path);
        int somewhere = 0;
        QSPdfDocument* document = reinterpret_cast<QSPdfDocument*>(&somewhere);
        EXPECT_EQ(QSPdfOpenMemory(&document, pdf.data(), pdf.size()), kQSPdfNoReader);
        EXPECT_EQ(document, nullptr);
        EXPECT_NE(QSPdfReaderModule::Error().find(c.reason), std::string::npos)
            << QSPdfReaderModule::Error();
        EXPECT_EQ(QSPdfOpenFile(&document, folder.Spec("script.pdf").GetPath().c_str()),
                  kQSPdfNoReader);
        EXPECT_EQ(ImportRefusal(pdf),
                  "The PDF reader could not be loaded: " + QSPdfReaderModule::Error());

        // Every other call gives what it gives for no document.
        int length = -1;
        EXPECT_EQ(QSPdfGetPageText(nullptr, 1, 1, &length), nullptr);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(QSPdfGetPageCount(nullptr), -1);
        EXPECT_STREQ(QSPdfGetVersion(), "");
        QSPdfSetSimpleLayout(1);
        QSPdfFree(nullptr);
        EXPECT_EQ(QSPdfWritePageText(nullptr, 1, 1, (folder.Path() / "text.txt").c_str()), 0);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "text.txt"));
    }
    EXPECT_EQ(ImportRefusal("%PDF-1.4 nothing more"), "PDF could not be opened.");
    EXPECT_EQ(QSPdfReaderModule::Error(), "");
    EXPECT_EQ(ImportRefusal(pdf), "<imported>");
}

} // namespace
} // namespace qs::test
