// File ▸ Save as PDF… of a script's window: the script printed into the PDF file the save panel
// chooses, the script itself left as it was; a cancelled panel writes nothing.
#include "app/documents/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "support/app/shell/DocumentWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SaveAsPDFTest : public DocumentWindowFixture {};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(SaveAsPDFTest, TheScriptIsPrintedWhereTheWriterChoosesAndKeepsItsFile) {
    const fs::path sample = mFolder.Path() / "sample.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", sample);
    QKSPDocument* document = Open<QKSPDocument>(sample);
    ASSERT_NE(document, nullptr);
    QAction* item = WindowOf(*document).itemWithTag(kQSSaveAsPDFCommand);

    mLog.clear();
    EXPECT_TRUE(Choose(*document, item));
    EXPECT_EQ(mLog, (std::vector<std::string>{"save panel 'sample' .pdf owned"}));
    EXPECT_EQ(QSEntryCount(mFolder.Path()), 1);

    mDialogs->mSaveChoice = (mFolder.Path() / "pilot").string();
    EXPECT_TRUE(Choose(*document, item));
    EXPECT_EQ(ReadBytes(mFolder.Path() / "pilot.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(AlertsOf(mLog).empty());
    EXPECT_EQ(document->GetFileSpec().GetPath(), sample.string());
    EXPECT_FALSE(document->IsModified());
}
