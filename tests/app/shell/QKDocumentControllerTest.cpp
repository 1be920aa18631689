// The document controller over the program's services as the conversion starts them (the test
// binary's environment), with the recording dialog factory answering: the open road, the
// question before a modified document closes, the quit road and its workspace, and the launch.
#include "app/shell/QKDocumentController.h"

#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/formats/OlderScriptWriter.h"
#include "app/documents/QKSPDocument.h"
#include "app/shell/QKQuillstoneApp.h"
#include "core/files/QSFileKind.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace range = qs::textinterface::range;

namespace {
// The texts of the notifications of one name.
class PostRecorder : public QSObserver {
public:
    explicit PostRecorder(const std::string& name) {
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~PostRecorder() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        mTexts.push_back(notification.GetParam());
    }

    std::vector<std::string> mTexts;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary copy of the sample script, the controller, the windowed application object over
// it, and the recording dialogs; the workspace preference off.
class QKDocumentControllerTest : public ::testing::Test {
protected:
    QKDocumentControllerTest() {
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", Sample());
        QSAppPrefs::The().SetRememberWorkspace(false);
        QSQuillstoneApp::RememberWorkspace();
    }
    ~QKDocumentControllerTest() override {
        mController->DiscardDocuments();
        // The documents closed meanwhile go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    fs::path Sample() const { return mFolder.Path() / "sample.qsx"; }
    QKRozavDocument* Open(const fs::path& file) {
        return mController->OpenDocumentWithContentsOfURL(QSFileSpec(file), true, nullptr);
    }
    // A word typed into the document's text, as the writer would.
    static void Type(QKRozavDocument& document) {
        document.GetRozavDocument()->GetRozavText()->InsertText("Wake up. ", range::SELECTION,
                                                                false, false);
        document.SetModified(true);
    }

    QSTemporaryFolder mFolder;
    std::vector<std::string> mLog;
    ScopedFake<QKDocumentController, QKDocumentController> mController;
    ScopedFake<QSApp, QKQuillstoneApp> mApp{*mController};
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
};
} // namespace

TEST_F(QKDocumentControllerTest, OpeningShowsTheFilesNameUntilReadAndAnnouncesItsURL) {
    const PostRecorder opened(QSNotificationNames::kDocumentOpened);
    QKRozavDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    // Indeterminate, captioned, advanced by the reader's reports, closed once read.
    ASSERT_GE(mLog.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(mLog.begin(), mLog.begin() + 3),
              (std::vector<std::string>{"new display busy for an empty range", "range 0-0", "'sample.qsx'"}));
    EXPECT_EQ(mLog.back(), "closed");
    const std::string text = document->GetRozavDocument()->GetRozavText()->GetText(
        range::DOCUMENT, 0);
    EXPECT_NE(text.find("INT. LIGHTHOUSE KITCHEN - NIGHT"), std::string::npos);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(opened.mTexts, (std::vector<std::string>{"file://" + Sample().string()}));
}

TEST_F(QKDocumentControllerTest, AFileAlreadyOpenUnderAnyNameGivesItsDocumentAgain) {
    fs::create_symlink(Sample(), mFolder.Path() / "link.qsx");
    QKRozavDocument* first = Open(Sample());
    ASSERT_NE(first, nullptr);
    for (const fs::path& name : {Sample(), mFolder.Path() / "." / "sample.qsx",
                                 mFolder.Path() / "link.qsx"}) {
        SCOPED_TRACE(name);
        bool alreadyOpen = false;
        EXPECT_EQ(mController->OpenDocumentWithContentsOfURL(
                      QSFileSpec(name), true,
                      [&](QKRozavDocument*, bool open, const std::string&) { alreadyOpen = open; }),
                  first);
        EXPECT_TRUE(alreadyOpen);
    }
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
}

TEST_F(QKDocumentControllerTest, AFileThatCannotBeOpenedIsAlertedWithItsReason) {
    mFolder.WriteFile("not-xml.qsx", "plain words");
    mFolder.WriteFile("notes.rtf", "{\\rtf1 plain words}");
    mFolder.WriteFile("words.qsdct", "");
    fs::create_directory(mFolder.Path() / "folder.qsx");
    const struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"not-xml.qsx", "it is not XML"},
        {"missing.qsx", "it does not exist"},
        {"folder.qsx", "not a regular file"},
        {"notes.rtf", "this build does not import .rtf files yet"},
        {"words.qsdct", "this program opens .qsx scripts and .qsxt templates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        mController->OpenURLs({QSFileSpec(mFolder.Path() / c.name)});
        const std::vector<std::string> alerts = AlertsOf(mLog);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_TRUE(alerts[0].starts_with("alert The document “" + std::string(c.name) +
                                          "” could not be opened. [cannot open '" +
                                          (mFolder.Path() / c.name).string() + "': "))
            << alerts[0];
        EXPECT_NE(alerts[0].find(c.reason), std::string::npos) << alerts[0];
        // The progress window closed before the alert.
        EXPECT_EQ(mLog[mLog.size() - 2], "closed");
    }
    EXPECT_TRUE(mController->GetDocuments().empty());
}

TEST_F(QKDocumentControllerTest, ClosingAModifiedDocumentAsksAndEachAnswerKeepsTheWork) {
    const std::string original = ReadBytes(Sample());
    const struct Case {
        const char* press;
        bool closes;
        bool fileChanged;
    } cases[] = {
        {"Cancel", false, false},
        {"Don't Save", true, false},
        {"Save", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        QKRozavDocument* document = Open(Sample());
        ASSERT_NE(document, nullptr);
        // An unmodified document closes without a question.
        mLog.clear();
        EXPECT_TRUE(mController->CanCloseDocument(*document));
        EXPECT_TRUE(mLog.empty());

        Type(*document);
        mDialogs->mPress = c.press;
        EXPECT_EQ(mController->CanCloseDocument(*document), c.closes);
        EXPECT_EQ(mLog, (std::vector<std::string>{
                            "ask : Do you want to save the changes you made to “sample”? [Your "
                            "changes will be lost if you don't save them.] [Save|Don't "
                            "Save|Cancel] owned"}));
        EXPECT_EQ(ReadBytes(Sample()) != original, c.fileChanged);
        EXPECT_EQ(document->IsModified(), !c.fileChanged);
        // No temporary file is left beside the script.
        EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), fs::directory_iterator()),
                  1);
        mController->CloseDocument(*document);
        std::ofstream(Sample(), std::ios::binary) << original;
    }
}

TEST_F(QKDocumentControllerTest, ASaveThatFailsAlertsAndTheDocumentStaysOpenAndModified) {
    const fs::path folder = mFolder.Path() / "gone";
    fs::create_directory(folder);
    fs::copy_file(Sample(), folder / "sample.qsx");
    QKRozavDocument* document = Open(folder / "sample.qsx");
    ASSERT_NE(document, nullptr);
    Type(*document);
    fs::remove_all(folder);
    mDialogs->mPress = "Save";
    EXPECT_FALSE(mController->CanCloseDocument(*document));
    const std::vector<std::string> alerts = AlertsOf(mLog);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert The document “sample” could not be saved. ["))
        << alerts[0];
    EXPECT_TRUE(document->IsModified());
    // The quit stops there too; the workspace skips the file that went, and keeps no key an
    // earlier run left in its place.
    QSAppPrefs::The().SetRememberWorkspace(true);
    QSPreference().SetString("WorkspaceFile1", Sample().string());
    EXPECT_FALSE(mController->ReviewChangesBeforeQuitting());
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
    EXPECT_TRUE(QSQuillstoneApp::GetWorkspaceFiles().empty());
    QSAppPrefs::The().SetRememberWorkspace(false);
}

TEST_F(QKDocumentControllerTest, QuittingRemembersTheWorkspaceThenAsksAboutEachModifiedDocument) {
    fs::copy_file(Sample(), mFolder.Path() / "second.qsx");
    QSAppPrefs::The().SetRememberWorkspace(true);
    // A larger workspace of an earlier run.
    for (int number = 1; number <= 3; ++number)
        QSPreference().SetString("WorkspaceFile" + std::to_string(number),
                                 "/earlier/" + std::to_string(number) + ".qsx");
    QKRozavDocument* first = Open(Sample());
    QKRozavDocument* second = Open(mFolder.Path() / "second.qsx");
    ASSERT_NE(second, nullptr);
    Type(*first);
    Type(*second);

    mLog.clear();
    mDialogs->mPress = "Cancel";
    EXPECT_FALSE(mController->ReviewChangesBeforeQuitting());
    // Asked once, about the first document: Cancel stops the quit.
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog.back().find("“sample”"), std::string::npos);
    EXPECT_EQ(mController->GetDocuments().size(), 2u);
    EXPECT_TRUE(first->IsModified());
    const std::vector<QSFileSpec> stored = QSQuillstoneApp::GetWorkspaceFiles();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].GetPath(), Sample());
    EXPECT_EQ(stored[1].GetPath(), mFolder.Path() / "second.qsx");
    EXPECT_FALSE(QSPreference().HasKey("WorkspaceFile3"));

    mLog.clear();
    mDialogs->mPress = "Don't Save";
    EXPECT_TRUE(mController->ReviewChangesBeforeQuitting());
    EXPECT_EQ(mLog.size(), 2u);
    EXPECT_TRUE(mController->GetDocuments().empty());

    // The next launch opens both again; with the preference off, nothing is kept.
    QKQuillstoneApp::Get()->Launch({});
    EXPECT_EQ(mController->GetDocuments().size(), 2u);
    QSAppPrefs::The().SetRememberWorkspace(false);
    QSQuillstoneApp::RememberWorkspace();
    EXPECT_FALSE(QSPreference().HasKey("WorkspaceFile1"));
    EXPECT_TRUE(QSQuillstoneApp::GetWorkspaceFiles().empty());
}

TEST_F(QKDocumentControllerTest, TheLaunchOpensTheFilesAskedForAndSkipsAWorkspaceFileThatFails) {
    QKQuillstoneApp& app = *QKQuillstoneApp::Get();
    EXPECT_EQ(app.GetDefaultFontName(), "Courier Quillstone");
    // The signatures open every stored document and template: they must not change.
    EXPECT_EQ(app.GetDocumentSignature(), 0xC7C7C7C7u);
    EXPECT_EQ(app.GetTemplateSignature(), 0xC7999999u);
    EXPECT_EQ(QKQuillstoneApp::GetDocumentExtensions(),
              (std::vector<std::string>{".qsx", ".qsxt", ".txt", ".pdf", ".fcf", ".qsr", ".qst"}));
    EXPECT_EQ(app.GetFrontDocument(), nullptr);

    app.SetLaunching(true);
    app.Launch({QSFileSpec(Sample()), QSFileSpec(mFolder.Path() / "missing.qsx")});
    EXPECT_FALSE(app.IsLaunching());
    ASSERT_EQ(mController->GetDocuments().size(), 1u);
    EXPECT_EQ(AlertsOf(mLog).size(), 1u);
    EXPECT_EQ(app.GetFrontDocument().get(), mController->GetDocuments()[0]->GetDocument());

    // A workspace file that went is skipped without an alert.
    mController->DiscardDocuments();
    mLog.clear();
    QSAppPrefs::The().SetRememberWorkspace(true);
    // Stored while it was there.
    QSPreference().SetString("WorkspaceFile1", (mFolder.Path() / "gone.qsx").string());
    QSPreference().SetFileSpec("WorkspaceFile2", QSFileSpec(Sample()));
    app.Launch({});
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
    EXPECT_TRUE(AlertsOf(mLog).empty());
    QSAppPrefs::The().SetRememberWorkspace(false);
}

TEST_F(QKDocumentControllerTest, AScriptSavedElsewhereReadsBackAsItWasAndLeavesNoTemporaryFile) {
    auto* script = dynamic_cast<QKSPDocument*>(Open(Sample()));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetUndoMgr(), &script->GetSPDocument().GetScript().GetUndoMgr());
    Type(*script);
    const std::string typed = script->GetNativeData();
    QSFileSpec copy(mFolder.Path() / "copy.qsx");
    script->SaveTo(copy);
    EXPECT_FALSE(script->IsModified());
    EXPECT_EQ(script->GetFileSpec().GetPath(), copy.GetPath());
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), fs::directory_iterator()), 2);

    const PostRecorder deactivated(QSNotificationNames::kDocumentWindowDeactivated);
    script->Close();
    EXPECT_EQ(deactivated.mTexts.size(), 1u);
    EXPECT_TRUE(mController->GetDocuments().empty());

    // Text, elements and paragraph runs: the file written again is the same.
    QKRozavDocument* reopened = Open(copy.GetPath());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetNativeData(), typed);
    EXPECT_EQ(reopened->GetNativeFileKind(), QSFileKind::kXMLScript);

    // A read-only document is saved elsewhere, never over its file.
    const std::string saved = ReadBytes(copy.GetPath());
    reopened->GetRozavDocument()->SetReadOnly(true);
    EXPECT_EQ(reopened->GetNativeFileKind(), QSFileKind::kReadOnlyScript);
    Type(*reopened);
    EXPECT_FALSE(reopened->Save());
    EXPECT_EQ(ReadBytes(copy.GetPath()), saved);
}

TEST_F(QKDocumentControllerTest, AnOlderScriptIsTitledWithItsNameAndSavedElsewhereAsQsx) {
    using namespace qs::test;
    const std::string older = Q4File(Q4Record(1799, Q4List({Q4Items().PString("ANN")}).Bytes()));
    mFolder.WriteFile("Old Draft.qsr", older);
    QKRozavDocument* document = Open(mFolder.Path() / "Old Draft.qsr");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetTitle(), "Old Draft");
    EXPECT_FALSE(document->Save());
    mLog.clear();
    mDialogs->mSaveChoice = (mFolder.Path() / "Old Draft").string();
    EXPECT_TRUE(mController->SaveDocument(*document));
    ASSERT_FALSE(mLog.empty());
    EXPECT_EQ(mLog.front().rfind("save panel 'Old Draft' .qsx", 0), 0u) << mLog.front();
    EXPECT_EQ(ReadBytes(mFolder.Path() / "Old Draft.qsr"), older);
    EXPECT_TRUE(fs::exists(mFolder.Path() / "Old Draft.qsx"));
}

TEST_F(QKDocumentControllerTest, ClosingAWindowAsksAboutItsDocumentAndTheLastOneQuits) {
    fs::copy_file(Sample(), mFolder.Path() / "second.qsx");
    QKRozavDocument* first = Open(Sample());
    QKRozavDocument* second = Open(mFolder.Path() / "second.qsx");
    ASSERT_NE(second, nullptr);
    Type(*first);
    mDialogs->mPress = "Cancel";
    EXPECT_FALSE(mController->ShouldCloseDocument(*first));
    EXPECT_EQ(mController->GetDocuments().size(), 2u);
    mDialogs->mPress = "Don't Save";
    EXPECT_TRUE(mController->ShouldCloseDocument(*first));
    EXPECT_EQ(mController->GetDocuments(), (std::vector<QKRozavDocument*>{second}));

    // The last window's close is the quit road: the workspace keeps it.
    QSAppPrefs::The().SetRememberWorkspace(true);
    Type(*second);
    mLog.clear();
    EXPECT_TRUE(mController->ShouldCloseDocument(*second));
    EXPECT_EQ(mLog.size(), 1u);
    EXPECT_TRUE(mController->GetDocuments().empty());
    const std::vector<QSFileSpec> stored = QSQuillstoneApp::GetWorkspaceFiles();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetPath(), mFolder.Path() / "second.qsx");
    QSAppPrefs::The().SetRememberWorkspace(false);
}

TEST_F(QKDocumentControllerTest, QuittingFromTheEventLoopEndsTheDocumentsWhileTheApplicationStands) {
    const qsizetype before = QApplication::topLevelWidgets().size();
    ASSERT_NE(Open(Sample()), nullptr);
    ASSERT_GT(QApplication::topLevelWidgets().size(), before);
    // As the Quit command does: the loop is left before its next turn.
    bool reviewed = false;
    QTimer::singleShot(0, [&] {
        reviewed = mController->ReviewChangesBeforeQuitting();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_TRUE(reviewed);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}
