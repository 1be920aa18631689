// Tab-delimited dialogue: one record of seven fields per dialogue paragraph, continuation
// records naming their speaker, and records joined by return, line feed with none at the end.
#include "formats/export/QSTabDelimitedExportObject.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "support/core/QSTestFolders.h"
#include "support/formats/ExportFixture.h"
#include "support/formats/TextImportFixture.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include <string>

namespace {

using qs::test::ExportedDocument;

// These tests import a small script, export it as tab-delimited dialogue and compare every byte
// with the expected records. The import fills the fixture's text, which the exporter reads
// together with a document that supplies the title and the date. A script therefore has to be
// imported before Export is called.
class QSTabDelimitedExportObjectTest : public qs::test::TextImportTest {
protected:
    // The stream and the exporter share one memory object. The result is copied by its count while
    // both are alive, because the returned pointer is not used beyond this scope.
    std::string Export(QSDocument& document) {
        QSMemObject memory(0, 256);
        QSTabDelimitedExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory),
                                            &memory, "Folder", document);
        const char* bytes = nullptr;
        const int count = exporter.ExportToData(&bytes);
        return std::string(bytes, static_cast<size_t>(count));
    }
    std::string Export() {
        // The name carries its extension, yet the records start with "Lighthouse" alone. No file
        // is set here, so the date field stays empty.
        ExportedDocument document(mText, "Lighthouse.qsx");
        return Export(document);
    }
};

} // namespace

// Splitting the first record at its tabs gives title, empty date, empty, BOB, (quietly), empty,
// speech. A cue without a speech ends after its parenthetical, with no trailing tabs.
TEST_F(QSTabDelimitedExportObjectTest, DialogueMakesRecordsOfSevenFields) {
    const struct Case {
        const char* name;
        std::string script;
        std::string records;
    } cases[] = {
        {"character, parenthetical, dialogue",
         "INT. HALL - DAY\n\nBOB\n(quietly)\nIt needs salt.\n",
         "Lighthouse\t\t\tBOB\t(quietly)\t\tIt needs salt."},
        {"without a parenthetical", "INT. HALL - DAY\n\nBOB\nIt needs salt.\n",
         "Lighthouse\t\t\tBOB\t\t\tIt needs salt."},
        {"a continuation names the speaker without extension",
         "INT. HALL - DAY\n\nBOB (V.O.)\nIt needs salt.\n(beat)\nAnd pepper.\n",
         "Lighthouse\t\t\tBOB (V.O.)\t\t\tIt needs salt.\r\n"
         "Lighthouse\t\t\tBOB\t(beat)\t\tAnd pepper."},
        {"a character without dialogue",
         "INT. HALL - DAY\n\nBOB\n(beat)\n\nEXT. ROAD - NIGHT\n", "Lighthouse\t\t\tBOB\t(beat)"},
        {"no dialogue at all", "INT. HALL - DAY\n\nShe leaves.\n", ""},
        {"a tab inside the dialogue stays in its field",
         "INT. HALL - DAY\n\nBOB\nOne\ttwo.\n", "Lighthouse\t\t\tBOB\t\t\tOne two."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Import(c.script)) << c.name;
        EXPECT_EQ(Export(), c.records) << c.name;
    }
}

TEST_F(QSTabDelimitedExportObjectTest, TheDateIsTheFilesInUTCAndEmptyWithoutAFile) {
    ASSERT_TRUE(Import("INT. HALL - DAY\n\nBOB\nIt needs salt.\n"));
    const QSTemporaryFolder folder;
    // The file has to be written before its times are set, since a later write would replace them.
    // Half an hour before midnight in UTC, a local date east of Greenwich could already read
    // 03-06.
    folder.WriteFile("Lighthouse.qsx", "saved");
    // 2024-03-05 23:30 UTC.
    const timeval times[2] = {{1709681400, 0}, {1709681400, 0}};
    ASSERT_EQ(::utimes(folder.Spec("Lighthouse.qsx").GetPath().c_str(), times), 0);
    ExportedDocument saved(mText, "Lighthouse.qsx");
    saved.SetFile(folder.Spec("Lighthouse.qsx"));
    EXPECT_EQ(Export(saved), "Lighthouse\t03-05-2024\t\tBOB\t\t\tIt needs salt.");
    ExportedDocument unsaved(mText, "Untitled");
    EXPECT_EQ(Export(unsaved), "Untitled\t\t\tBOB\t\t\tIt needs salt.");
}
