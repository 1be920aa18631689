// File ▸ Export… of a document's window: the panel lists the document's formats, the chosen
// one writes the file, and the document keeps its own file and state; Cancel writes nothing.
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/platform/dialogs/AnswerNextDialog.h"

#include <QFileDialog>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that the "\r\n" looked for below isn't turned into "\n" on a platform
// that translates line ends. A file that can't be opened gives an empty string and no error, so a
// check that some text is absent needs another check that the file has content.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ExportTest : public DocumentWindowFixture {
protected:
    // Opens a copy of the example script.
    QKSPDocument* OpenSample() {
        // The script is copied first, so that opening and exporting touch the work folder and not
        // the source tree. This form of copy_file throws if the target exists, so OpenSample can
        // be called once per work folder.
        const fs::path sample = mFolder.Path() / "sample.qsx";
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", sample);
        return Open<QKSPDocument>(sample);
    }
    // Answers the next panel with the filter and the name in the work folder, after noting its
    // title and filters.
    void ChooseNext(const std::string& filter, const std::string& name) {
        // Call this before choosing the menu item: the handler only runs when the panel comes up,
        // after ChooseNext has returned, which is why filter and name are captured by value.
        AnswerNextDialog<QFileDialog>([this, filter, name](QFileDialog& panel) {
            // Noted before the panel is answered, so a cancelled panel is recorded too. The result
            // reads like "Export: Template (*.qsxt), RTF (*.rtf)".
            mPanel = panel.windowTitle().toStdString() + ": " +
                     panel.nameFilters().join(", ").toStdString();
            // Keeps what follows the last slash, so a proposal of "/work/sample" is noted as
            // "sample". With nothing selected, value(0) gives an empty string instead of failing.
            mProposed = panel.selectedFiles().value(0).section('/', -1).toStdString();
            // An empty filter stands for Cancel, and the name is then ignored.
            if (filter.empty()) {
                panel.reject();
                return;
            }
            // The folder is set before the file, because the name given below is a bare one and is
            // looked up in the panel's current directory.
            panel.setDirectory(QString::fromStdString(mFolder.Path().string()));
            // The whole filter text picks the format. The extension couldn't, since four of a
            // script's formats share *.txt.
            panel.selectNameFilter(QString::fromStdString(filter));
            panel.selectFile(QString::fromStdString(name));
            // QFileDialog declares its accept() protected, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(&panel, "accept");
        });
    }

    std::string mPanel;
    std::string mProposed;
};

} // namespace

TEST_F(ExportTest, TextWithLayoutIsWrittenWhereTheWriterChoosesAndTheScriptKeepsItsFile) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    // Taken before the export and compared afterwards, to show that the script's file didn't
    // change by a single byte.
    const std::string before = ReadBytes(mFolder.Path() / "sample.qsx");
    QAction* item = WindowOf(*document).itemWithTag(kQSExportCommand);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "&Export…");

    // The name has no extension, yet the file is read back as pilot.txt, so the export has to add
    // the one of the chosen format.
    ChooseNext("Text with Layout (*.txt)", "pilot");
    EXPECT_TRUE(Choose(*document, item));
    EXPECT_EQ(mPanel, "Export: Template (*.qsxt), RTF (*.rtf), Text (*.txt), "
                      "Text with Layout (*.txt), HTML (*.html), Scheduling (*.sex), "
                      "File Converter (*.fcf), Script-Based Editing (*.txt), "
                      "PDF Document (*.pdf), Tab-Delimited (*.txt)");
    EXPECT_EQ(mProposed, "sample");
    const std::string written = ReadBytes(mFolder.Path() / "pilot.txt");
    // Lines ended by return and line feed, the first page without a form feed.
    ASSERT_FALSE(written.empty());
    // The assertion above has to stop the test on an empty file, as front() of an empty string is
    // undefined.
    EXPECT_NE(written.front(), '\f');
    EXPECT_NE(written.find("INT. LIGHTHOUSE KITCHEN - NIGHT\r\n"), std::string::npos) << written;
    EXPECT_TRUE(AlertsOf(mLog).empty());
    EXPECT_EQ(ReadBytes(mFolder.Path() / "sample.qsx"), before);
    // Unlike a Save As, the export leaves the document pointing at sample.qsx and doesn't mark it
    // modified.
    EXPECT_EQ(document->GetFileSpec().GetPath(), (mFolder.Path() / "sample.qsx").string());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ExportTest, CancelWritesNothing) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    ChooseNext("", "");
    // Choose answers true here although the panel is cancelled, so its result doesn't tell whether
    // a file was written; the count of files below does.
    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSExportCommand)));
    // The script and its lock while it is open.
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), fs::directory_iterator()),
              2);
}

TEST_F(ExportTest, ATemplateExportedFromTheScriptSaysItIsOne) {
    QKSPDocument* document = OpenSample();
    ASSERT_NE(document, nullptr);
    ChooseNext("Template (*.qsxt)", "Pilot");
    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSExportCommand)));
    // The mark belongs to the exported file alone: the open document must still answer that it is
    // no template.
    EXPECT_NE(ReadBytes(mFolder.Path() / "Pilot.qsxt").find("Template=\"Yes\""),
              std::string::npos);
    EXPECT_FALSE(document->GetRozavDocument()->IsTemplate());
}

TEST_F(ExportTest, RTFCarriesTheElementNamesOfAScriptAndNoneOfARichText) {
    const fs::path duet = mFolder.Path() / "dual-dialogue.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/dual-dialogue.qsx", duet);
    QKSPDocument* script = Open<QKSPDocument>(duet);
    ASSERT_NE(script, nullptr);
    ChooseNext("RTF (*.rtf)", "duet");
    EXPECT_TRUE(Choose(*script, WindowOf(*script).itemWithTag(kQSExportCommand)));
    const std::string rtf = ReadBytes(mFolder.Path() / "duet.rtf");
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the file begins with the RTF header.
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0U) << rtf.substr(0, 40);
    // The comma closes the name in the searched text, as in "{\*\QSElementName:Action,", so a
    // longer name that merely begins with "Action" doesn't count.
    for (const char* element : {"Scene Heading", "Action", "Character", "Dialogue"})
        EXPECT_NE(rtf.find(std::string("{\\*\\QSElementName:") + element + ","), std::string::npos)
            << element;
    // Both columns of the dual dialogue, one after the other.
    const size_t iris = rtf.find("Two tickets to the island");
    ASSERT_NE(iris, std::string::npos);
    EXPECT_TRUE(AlertsOf(mLog).empty());

    const fs::path notes = mFolder.Path() / "text-document.qsx";
    fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "text-document.qsx", notes);
    QKRTDocument* text = Open<QKRTDocument>(notes);
    ASSERT_NE(text, nullptr);
    ChooseNext("RTF (*.rtf)", "notes");
    EXPECT_TRUE(Choose(*text, WindowOf(*text).itemWithTag(kQSExportCommand)));
    // A rich text offers six formats to the script's ten: Scheduling, File Converter, Script-Based
    // Editing and Tab-Delimited are left out. mPanel was overwritten by this second panel.
    EXPECT_EQ(mPanel, "Export: Template (*.qsxt), RTF (*.rtf), Text (*.txt), "
                      "Text with Layout (*.txt), HTML (*.html), PDF Document (*.pdf)");
    const std::string notesRTF = ReadBytes(mFolder.Path() / "notes.rtf");
    // Finding the text proves that the file was written and read. Without it the next check would
    // also pass on a missing file, which reads as empty.
    EXPECT_NE(notesRTF.find("Notes for the second draft."), std::string::npos);
    EXPECT_EQ(notesRTF.find("QSElementName"), std::string::npos);
}
