// A script opened into its window, as the writer uses it: typing into the focused pane, Edit ▸
// Undo, Save As, and File ▸ Quit with unsaved changes, through the window's own menu items and
// the recording dialogs (the main loop's end is the launched program's test).
#include "DocumentWindowFixture.h"
#include "app/documents/QKSPDocument.h"
#include "core/commands/QSCommand.h"

#include <QComboBox>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScriptWindowTest : public DocumentWindowFixture {
protected:
    ScriptWindowTest() { fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample()); }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    QKSPDocument* Open(const fs::path& file) {
        return DocumentWindowFixture::Open<QKSPDocument>(file);
    }
};

} // namespace

TEST_F(ScriptWindowTest, TypingIsUndoneFromTheEditMenuAndSaveAsWritesTheOriginalElsewhere) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString().find("sample"), 0u);
    // The progress window went before the window showed.
    ASSERT_FALSE(mLog.empty());
    EXPECT_EQ(mLog.back(), "closed");
    const std::string original = TextOf(*document);
    const std::string originalData = document->GetNativeData();
    EXPECT_FALSE(QSApp::Instance()->ValidateCommandWithID(kQSUndoCommand));

    Type(*document, "Wake");
    EXPECT_NE(TextOf(*document).find("Wake"), std::string::npos);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(QSApp::Instance()->ValidateCommandWithID(kQSUndoCommand));

    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(TextOf(*document), original);

    const fs::path copy = mFolder.Path() / "copy.qsx";
    mDialogs->mSaveChoice = (mFolder.Path() / "copy").string();
    mLog.clear();
    EXPECT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocumentAs")));
    EXPECT_EQ(mLog, (std::vector<std::string>{"save panel 'sample' .qsx owned"}));
    EXPECT_EQ(document->GetFileSpec().GetPath(), copy);
    EXPECT_FALSE(document->IsModified());
    // Only the script and its copy: no temporary file is left.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(mFolder.Path()))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{"copy.qsx", "sample.qsx"}));

    // Text, elements and paragraph runs come back as they were.
    Close(*document);
    QKSPDocument* reopened = Open(copy);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(TextOf(*reopened), original);
    EXPECT_EQ(reopened->GetNativeData(), originalData);
}

TEST_F(ScriptWindowTest, UndoAndSaveReachTheDocumentWhereverTheFocusIsInItsWindow) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    Type(*document, "Wake");
    const std::string typed = TextOf(*document);
    auto* zoom = window.findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    const struct Case {
        const char* where;
        std::function<void()> focus;
    } cases[] = {{"the zoom pop-up", [zoom] { zoom->setFocus(); }},
                 {"nothing", [&window] {
                      if (QWidget* focus = window.focusWidget())
                          focus->clearFocus();
                  }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.focus();
        QAction* undo = window.itemWithTag(kQSUndoCommand);
        ASSERT_NE(undo, nullptr);
        EXPECT_TRUE(QKMenuValidation::ValidateItem(*undo, &window));
        EXPECT_TRUE(QKMenuValidation::ValidateItem(*window.itemWithTag(kQSSaveCommand), &window));
    }
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSUndoCommand)));
    EXPECT_NE(TextOf(*document), typed);
    EXPECT_TRUE(Choose(*document, window.itemWithTag(kQSRedoCommand)));
    EXPECT_EQ(TextOf(*document), typed);
}

TEST_F(ScriptWindowTest, ClosingTheModifiedWindowAsksAndCancelKeepsItOpen) {
    QKSPDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    Type(*document, "Wake");
    mDialogs->mPress = "Cancel";
    mLog.clear();
    EXPECT_FALSE(WindowOf(*document).close());
    EXPECT_EQ(QuestionsOf(mLog).size(), 1u);
    EXPECT_TRUE(WindowOf(*document).isVisible());
    EXPECT_EQ(mController.GetDocuments().size(), 1u);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ScriptWindowTest, QuittingAfterTypingAsksOnceNamingTheFile) {
    const std::string original = ReadBytes(Sample());
    const struct Case {
        const char* press;
        bool quits;
    } cases[] = {{"Cancel", false}, {"Don't Save", true}, {"Save", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        QKSPDocument* document = Open(Sample());
        ASSERT_NE(document, nullptr);
        Type(*document, "Wake");
        mDialogs->mPress = c.press;
        mLog.clear();
        EXPECT_TRUE(Choose(*document, ItemWithAction(*document, "terminate")));
        EXPECT_EQ(mController.GetDocuments().empty(), c.quits);
        const std::vector<std::string> questions = QuestionsOf(mLog);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_NE(questions[0].find("“sample”"), std::string::npos) << questions[0];
        const std::string bytes = ReadBytes(Sample());
        if (std::string(c.press) == "Cancel") {
            EXPECT_EQ(mController.GetDocuments().size(), 1u);
            EXPECT_TRUE(document->IsModified());
            EXPECT_EQ(bytes, original);
            mController.DiscardDocuments();
        } else if (std::string(c.press) == "Don't Save") {
            EXPECT_TRUE(mController.GetDocuments().empty());
            EXPECT_EQ(bytes, original);
        } else {
            EXPECT_TRUE(mController.GetDocuments().empty());
            EXPECT_NE(bytes.find("Wake"), std::string::npos);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        std::ofstream(Sample(), std::ios::binary | std::ios::trunc) << original;
    }
}
