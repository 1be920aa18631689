// Saving a script as a template, answered through the recording dialogs: to a chosen file or
// among the writer's own templates, and every way the writer or the disk can stop it.
#include "app/shell/QKSPDocument.h"
#include "app/shell/QKSaveAsTemplate.h"
#include "core/base/QSException.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSDocument.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/app/shell/FilePanelAnswers.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Makes no XML document of any document: every write fails before anything is written.
class UnwritableDocuments : public QSXMLDocumentFactory {
public:
    std::unique_ptr<QSXMLDocument> CreateForDocument(QSDocument*) override { return nullptr; }
};

// Reads in binary mode, so that the comparisons are of the exact bytes. A file that cannot be
// opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sends the application's folders into the test's own folder, so that "My Templates" can be
// filled, emptied and counted freely. The dialogs are answered through mDialogs before the command
// runs, and what they asked is read from mLog afterwards.
class SaveAsTemplateTest : public DocumentWindowFixture {
protected:
    fs::path Templates() const { return mFolder.Path() / "support" / "Quillstone" / "Templates"; }
    // Looks for the words anywhere in an alert, so a case can name just the telling part of a long
    // message.
    bool AlertedWith(const std::string& words) const {
        for (const std::string& alert : AlertsOf(mLog))
            if (alert.find(words) != std::string::npos)
                return true;
        return false;
    }

    // The fixture's folder belongs to the base class and so exists before this member is built
    // from its path.
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> mFolders{mFolder.Path()};
};

} // namespace

// Runs one table of cases through the same steps; the expectations follow from the fields of the
// case, so a new case needs only a new row.
TEST_F(SaveAsTemplateTest, TheWritersAnswersDecideWhatIsWrittenAndAnOldTemplateIsNeverLost) {
    const std::string old = "the old template";
    // press answers the first question and name the name dialog, where nullopt means cancelled and
    // an empty string is a name that was entered. existing puts an old template in place,
    // replaceAnswer is 0 to replace it and 1 to refuse, and alert is null when no message is
    // checked. The name with a NUL is built with its length of 5, or it would end after "Mi".
    const struct Case {
        const char* what;
        const char* press;
        std::optional<std::string> name;
        bool existing;
        int replaceAnswer;
        bool failing;
        bool written;
        const char* alert;
    } cases[] = {
        {"Cancel", "Cancel", "Mine", false, 0, false, false, nullptr},
        {"the name dialog cancelled", "Add to My Templates...", std::nullopt, false, 0, false,
         false, nullptr},
        {"a name with a slash", "Add to My Templates...", "../Mine", false, 0, false, false,
         "cannot be the name"},
        {"a name with a NUL", "Add to My Templates...", std::string("Mi\0ne", 5), false, 0, false,
         false, "cannot be the name"},
        {"an empty name", "Add to My Templates...", "", false, 0, false, false,
         "cannot be the name"},
        {"a new name", "Add to My Templates...", "Mine", false, 0, false, true, nullptr},
        {"replacing refused", "Add to My Templates...", "Mine", true, 1, false, false, nullptr},
        {"replacing", "Add to My Templates...", "Mine", true, 0, false, true, nullptr},
        {"a failed write", "Add to My Templates...", "Mine", true, 0, true, false,
         "could not be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without templates. Otherwise the Mine.qsxt written by "a new name"
        // would still be there for the cases after it.
        fs::remove_all(mFolder.Path() / "support");
        if (c.existing) {
            fs::create_directories(Templates());
            // The stream is a temporary and closes at the end of this statement, so the old
            // template is complete on disk before the command looks for it.
            std::ofstream(Templates() / "Mine.qsxt") << old;
        }
        // Cleared for each case, so that the front of the log is this case's first question.
        mLog.clear();
        mDialogs->mPress = c.press;
        mDialogs->mStringAnswer = c.name;
        mDialogs->mAlertAnswer = c.replaceAnswer;
        // Filled only for the failing case. It lives to the end of the loop's body, so the next
        // case has the usual factory again.
        std::optional<ScopedFake<QSXMLDocumentFactory, UnwritableDocuments>> unwritable;
        if (c.failing)
            unwritable.emplace();
        const auto script = std::make_unique<QKSPDocument>();

        // Run gives false for a cancelled command and for a failed one alike; the alert checked
        // below tells them apart.
        EXPECT_EQ(QKSaveAsTemplate(*script).Run(), c.written);

        EXPECT_EQ(mLog.front(),
                  "ask Save As Template: Create a custom Quillstone template? [You can add this "
                  "document to the Template Chooser, or save it to your computer.] [Save...|Add "
                  "to My Templates...|Cancel]");
        const fs::path target = Templates() / "Mine.qsxt";
        if (c.written) {
            EXPECT_NE(ReadBytes(target).find("Template=\"Yes\""), std::string::npos);
        } else if (c.existing) {
            // This covers the refused replacement and also the failed write, where the writer had
            // agreed to replace: the old bytes must survive both.
            EXPECT_EQ(ReadBytes(target), old);
        } else {
            EXPECT_FALSE(fs::exists(target));
        }
        if (c.existing) {
            EXPECT_TRUE(AlertedWith("alert Replace \"Mine\"? [A file with same name already "
                                    "exists in My Templates.\nReplacing it will overwrite its "
                                    "current contents.]"));
        }
        if (c.alert != nullptr) {
            EXPECT_TRUE(AlertedWith(c.alert));
        }
        // Nothing but the template is left in the folder, and the script is no template.
        if (fs::exists(Templates())) {
            // One file is expected if a template was there or was written, so a leftover temporary
            // file would be noticed. The folder may be missing altogether, as when the first
            // question is cancelled.
            EXPECT_EQ(QSEntryCount(Templates()), c.existing || c.written ? 1 : 0);
        }
        EXPECT_FALSE(script->GetDocument()->IsTemplate());
    }
}

// Types into the script first, so that the template can be told from the file on disk: "Wake" must
// be in the template while the script stays modified.
TEST_F(SaveAsTemplateTest, SaveWritesATemplateWhereTheWriterChoosesAndTheScriptKeepsItsFile) {
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", mFolder.Path() / "sample.qsx");
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", mFolder.Path() / "open.qsx");
    QKSPDocument* document = Open<QKSPDocument>(mFolder.Path() / "sample.qsx");
    ASSERT_NE(document, nullptr);
    ASSERT_NE(Open<QKSPDocument>(mFolder.Path() / "open.qsx"), nullptr);
    const std::string openBytes = ReadBytes(mFolder.Path() / "open.qsx");
    Type(*document, "Wake");
    mDialogs->mPress = "Save...";
    // The name of the script open in the other window: the template panel writes a template
    // beside it, never over it.
    FilePanelAnswers panels;
    // The answer does not end in the template's extension, so that is added: "open.qsx" becomes
    // "open.qsx.qsxt", another file than the open script.
    panels.Answer(mFolder.Path(), {"open.qsx"});
    mLog.clear();

    // Through the File menu's item, which tells the template by its tag.
    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSSaveToTemplateCommand)));

    EXPECT_EQ(panels.Panels(),
              std::vector<std::string>{"panel 'Save As Template' *.qsxt (*.qsxt)"});
    EXPECT_EQ(ReadBytes(mFolder.Path() / "open.qsx"), openBytes);
    const std::string written = ReadBytes(mFolder.Path() / "open.qsx.qsxt");
    EXPECT_NE(written.find("Template=\"Yes\""), std::string::npos);
    EXPECT_NE(written.find("Wake"), std::string::npos);
    // Writing a template is no save of the script: its path stays and its changes still count as
    // unsaved.
    EXPECT_EQ(document->GetFileSpec().GetPath(), (mFolder.Path() / "sample.qsx").string());
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->GetDocument()->IsTemplate());
}
