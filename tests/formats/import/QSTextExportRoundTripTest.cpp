// The program's own text with layout of every example opens again as the script it came from:
// the paragraphs the export writes come back with their elements and their words.
#include "core/bytestreams/QSMemObject.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "core/textstreams/QSOTextStream.h"
#include "formats/export/QSLayoutTextExportObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/formats/TextImportFixture.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using qs::test::ImportedParagraph;

std::vector<std::filesystem::path> Examples() {
    std::vector<std::filesystem::path> examples;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QS_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".qsx")
            examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    return examples;
}

// What a text export writes of the paragraphs: their words without scene numbers, and none of
// the pictures and omitted scenes that the text holds as objects.
std::vector<ImportedParagraph> Written(const std::vector<ImportedParagraph>& paragraphs) {
    const std::string placeholder = "[]";
    std::vector<ImportedParagraph> written;
    for (ImportedParagraph paragraph : paragraphs) {
        paragraph.sceneNumber.clear();
        for (size_t at; (at = paragraph.text.find(placeholder)) != std::string::npos;)
            paragraph.text.erase(at, placeholder.size());
        if (!paragraph.text.empty())
            written.push_back(paragraph);
    }
    return written;
}

class QSTextExportRoundTripTest : public qs::test::TextImportTest {
protected:
    ScopedFake<QSDocumentFormat, QSXMLDocumentFormat> mFormat;
    // Revision sets read the writer's name.
    FakePreferences mPreferences;
};

} // namespace

TEST_F(QSTextExportRoundTripTest, EveryExampleExportedAsTextWithLayoutOpensAsTheScriptItWas) {
    const std::vector<std::filesystem::path> examples = Examples();
    ASSERT_FALSE(examples.empty());
    for (const std::filesystem::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        qs::test::ScriptDocument document;
        document.Get().ReadXMLFile(QSFile(QSFileSpec(example)));
        QSSPText* source = document.Get().GetSPText();
        QSMemObject memory(0, 256);
        auto exporter = std::make_unique<QSLayoutTextExportObject>(
            source, std::make_unique<QSOTextStream>(&memory), &memory, "Export", false);
        // While the export lives its dual dialogues are the paragraphs it writes.
        const std::vector<ImportedParagraph> exported = Written(qs::test::ParagraphsOf(*source));
        const char* bytes = nullptr;
        const int count = exporter->ExportToData(&bytes);
        const std::string written(bytes, static_cast<size_t>(count));
        exporter.reset();
        ASSERT_TRUE(Import(written));
        EXPECT_EQ(Written(Paragraphs()), exported) << written;
    }
}
