// The document controller over the program's services as the conversion starts them (the test
// binary's environment), with the recording dialog factory answering: the open road, the
// question before a modified document closes, the quit road and its workspace, and the launch.
#include "app/shell/QKDocumentController.h"

#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKRecoveryCopies.h"
#include "app/shell/QKSPDocument.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSFileKind.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "document/QSBackupPrefs.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/formats/OlderScriptWriter.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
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
              (std::vector<std::string>{"new display busy for an empty range", "range 0-0",
                                        "'sample.qsx'"}));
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
    mFolder.WriteFile("notes.rtf", "plain words");
    mFolder.WriteFile("words.qsdct", "");
    fs::create_directory(mFolder.Path() / "folder.qsx");
    const struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"not-xml.qsx", "it is not XML"},
        {"missing.qsx", "it does not exist"},
        {"folder.qsx", "not a regular file"},
        {"notes.rtf", "it could not be read as RTF"},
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
        // "Save" comes second, the default button that Return presses.
        EXPECT_EQ(mLog, (std::vector<std::string>{
                            "ask : Do you want to save the changes you made to “sample”? [Your "
                            "changes will be lost if you don't save them.] [Don't "
                            "Save|Save|Cancel] owned"}));
        EXPECT_EQ(ReadBytes(Sample()) != original, c.fileChanged);
        EXPECT_EQ(document->IsModified(), !c.fileChanged);
        // No temporary file is left beside the script, only the lock of the open document.
        EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), fs::directory_iterator()),
                  2);
        EXPECT_TRUE(fs::exists(mFolder.Path() / ".sample.qsx.lock"));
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
              (std::vector<std::string>{".qsx", ".qsxt", ".txt", ".rtf", ".pdf", ".fcf",
                                        ".qsr", ".qst"}));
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
    // The lock moved with the document's file.
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), fs::directory_iterator()), 3);
    EXPECT_TRUE(fs::exists(mFolder.Path() / ".copy.qsx.lock"));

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

TEST_F(QKDocumentControllerTest, AnOlderScriptCutShortOpensWithWhatItHeldAndIsSaidToBeDamaged) {
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/older-script-cut-short.qsr",
                  mFolder.Path() / "Harbour.qsr");
    QKRozavDocument* document = Open(mFolder.Path() / "Harbour.qsr");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetRozavDocument()->GetRozavText()->GetText(range::DOCUMENT, 0),
              "EXT. HARBOUR WALL - NIGHT\rNell waits by the moored trawler.\rNELL\r"
              "The fog won't lift tonight.");
    const std::vector<std::string> alerts = AlertsOf(mLog);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert The document “Harbour.qsr” was damaged."))
        << alerts[0];

    // A whole file says nothing.
    mLog.clear();
    ASSERT_NE(Open(Sample()), nullptr);
    EXPECT_TRUE(AlertsOf(mLog).empty());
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

TEST_F(QKDocumentControllerTest,
       QuittingFromTheEventLoopEndsTheDocumentsWhileTheApplicationStands) {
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

namespace {
std::vector<std::string> QuestionsOf(const std::vector<std::string>& log) {
    std::vector<std::string> questions;
    std::copy_if(log.begin(), log.end(), std::back_inserter(questions),
                 [](const std::string& entry) { return entry.starts_with("ask "); });
    return questions;
}

// Another program's save: the same file, other bytes, a new modification time.
void ChangeBehindTheProgramsBack(const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::app) << "<!-- theirs -->";
}

// The backup preferences of one test, put back as they were when it ends.
class ScopedBackups {
public:
    ScopedBackups(const fs::path& folder, int32_t count)
        : mActive(GetBackupActive()), mCount(GetBackupMaximumFiles()) {
        SetBackupActive(true);
        SetBackupDirectory(QSDirectory(QSFileSpec(folder)));
        SetBackupMaximumFiles(count);
    }
    ~ScopedBackups() {
        SetBackupActive(mActive);
        SetBackupMaximumFiles(mCount);
        QSPreference().Remove(QSPreferenceKeys::kBackupDirectory);
    }

private:
    bool mActive;
    int32_t mCount;
};
} // namespace

// What another program did to the file since the document read it decides what a save does:
// nothing of theirs is replaced without a question, and a file that is read-only stays as it is.
TEST_F(QKDocumentControllerTest, ASaveOverAFileChangedByAnotherProgramAsksFirst) {
    const std::string original = ReadBytes(Sample());
    const fs::path elsewhere = mFolder.Path() / "elsewhere.qsx";
    const std::string changedQuestion =
        "ask : The file of “sample” has been changed by another program since it was opened or "
        "saved here. [Overwrite replaces that version with this one. Save As keeps both. Reopen "
        "shows the file as it is now; the changes made here are then discarded.] "
        "[Overwrite|Save As…|Reopen] owned";
    const std::string readOnlyQuestion =
        "ask : The file “sample.qsx” is read-only. [It is kept as it is. Save the changes to "
        "another file with Save As.] [Cancel|Save As…|()] owned";
    enum class OnDisk { kChanged, kRemoved, kReadOnly };
    enum class Result { kOurs, kTheirs, kElsewhere };
    const struct Case {
        const char* name;
        OnDisk onDisk;
        const char* press;
        bool saved;
        Result file;
        bool reopened;
    } cases[] = {
        {"changed, overwrite", OnDisk::kChanged, "Overwrite", true, Result::kOurs, false},
        {"changed, save as", OnDisk::kChanged, "Save As…", true, Result::kElsewhere, false},
        {"changed, reopen", OnDisk::kChanged, "Reopen", false, Result::kTheirs, true},
        {"changed, cancel", OnDisk::kChanged, "", false, Result::kTheirs, false},
        // Nobody's work is there to lose: it is written again without a question.
        {"removed", OnDisk::kRemoved, "", true, Result::kOurs, false},
        {"read-only, cancel", OnDisk::kReadOnly, "Cancel", false, Result::kTheirs, false},
        {"read-only, save as", OnDisk::kReadOnly, "Save As…", true, Result::kElsewhere, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(Sample(), std::ios::binary | std::ios::trunc) << original;
        fs::remove(elsewhere);
        QKRozavDocument* document = Open(Sample());
        ASSERT_NE(document, nullptr);
        Type(*document);
        const std::string ours = document->GetNativeData();
        switch (c.onDisk) {
        case OnDisk::kChanged:
            ChangeBehindTheProgramsBack(Sample());
            break;
        case OnDisk::kRemoved:
            fs::remove(Sample());
            break;
        case OnDisk::kReadOnly:
            fs::permissions(Sample(), fs::perms::owner_read | fs::perms::group_read |
                                          fs::perms::others_read);
            break;
        }
        const std::string theirs = fs::exists(Sample()) ? ReadBytes(Sample()) : "";
        mLog.clear();
        mDialogs->mPress = c.press;
        mDialogs->mSaveChoice = elsewhere.string();
        EXPECT_EQ(mController->SaveDocument(*document), c.saved);

        const std::vector<std::string> questions = QuestionsOf(mLog);
        switch (c.onDisk) {
        case OnDisk::kChanged:
            EXPECT_EQ(questions, std::vector<std::string>{changedQuestion});
            break;
        case OnDisk::kRemoved:
            EXPECT_TRUE(questions.empty());
            break;
        case OnDisk::kReadOnly:
            EXPECT_EQ(questions, std::vector<std::string>{readOnlyQuestion});
            break;
        }
        EXPECT_EQ(ReadBytes(Sample()), c.file == Result::kOurs ? ours : theirs);
        EXPECT_EQ(fs::exists(elsewhere), c.file == Result::kElsewhere);
        if (c.file == Result::kElsewhere) {
            EXPECT_EQ(ReadBytes(elsewhere), ours);
        }
        // A reopen puts a new document of the file as it is in the old one's place.
        ASSERT_EQ(mController->GetDocuments().size(), 1u);
        QKRozavDocument* now = mController->GetDocuments().front();
        EXPECT_EQ(now != document, c.reopened);
        EXPECT_EQ(now->IsModified(), !c.saved && !c.reopened);
        fs::permissions(Sample(), fs::perms::owner_read | fs::perms::owner_write);
        mController->DiscardDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

// Two running programs on one script: the second is told when it opens the script, and its
// save asks before it replaces what the first one saved.
TEST_F(QKDocumentControllerTest, AScriptOpenInAnotherRunningProgramIsSaidSoWhenOpened) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    // The program that started this test is alive for as long as it runs.
    mFolder.WriteFile(".sample.qsx.lock", std::to_string(::getppid()) + "\n" + host + "\n");
    QKRozavDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(AlertsOf(mLog), (std::vector<std::string>{
                                  "alert “sample.qsx” is already open in another Quillstone "
                                  "(process " + std::to_string(::getppid()) + "). [A save here "
                                  "asks before it replaces what was saved there.] 0 kind 0 [|]"}));
    EXPECT_EQ(mFolder.ReadFile(".sample.qsx.lock"),
              std::to_string(::getppid()) + "\n" + host + "\n")
        << "the other program's lock stays";

    Type(*document);
    ChangeBehindTheProgramsBack(Sample());
    mLog.clear();
    EXPECT_FALSE(mController->SaveDocument(*document));
    EXPECT_EQ(QuestionsOf(mLog).size(), 1u);
    EXPECT_TRUE(document->IsModified());

    // A lock whose program has ended is no one's: the document takes it, and gives it up as it
    // closes.
    mController->DiscardDocuments();
    mFolder.WriteFile(".sample.qsx.lock", "999999999\n" + std::string(host) + "\n");
    mLog.clear();
    ASSERT_NE(Open(Sample()), nullptr);
    EXPECT_TRUE(AlertsOf(mLog).empty());
    EXPECT_NE(mFolder.ReadFile(".sample.qsx.lock"), "999999999\n" + std::string(host) + "\n");
    mController->DiscardDocuments();
    EXPECT_FALSE(fs::exists(mFolder.Path() / ".sample.qsx.lock"));
}

// Each save keeps the version it replaces, the chosen number of them; a backup that cannot be
// made is said once and never stops the save.
TEST_F(QKDocumentControllerTest, SavesKeepBackupsAndABackupThatFailsIsSaidOnce) {
    const fs::path backups = mFolder.Path() / "Backups";
    const ScopedBackups chosen(backups, 2);
    QKRozavDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    std::vector<std::string> versions{ReadBytes(Sample())};
    for (int save = 0; save < 3; ++save) {
        Type(*document);
        ASSERT_TRUE(mController->SaveDocument(*document));
        versions.push_back(ReadBytes(Sample()));
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(backups)) {
        EXPECT_TRUE(entry.path().filename().string().starts_with("sample 2"))
            << entry.path().filename();
        kept.push_back(ReadBytes(entry.path()));
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected{versions[1], versions[2]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected) << "the oldest copy went first";

    // The folder cannot be made under a file.
    mFolder.WriteFile("blocker", "");
    SetBackupDirectory(QSDirectory(QSFileSpec(mFolder.Path() / "blocker" / "Backups")));
    mLog.clear();
    for (int save = 0; save < 2; ++save) {
        Type(*document);
        EXPECT_TRUE(mController->SaveDocument(*document));
        EXPECT_FALSE(document->IsModified());
    }
    const std::vector<std::string> alerts = AlertsOf(mLog);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert No backup of “sample” could be kept. [")) << alerts[0];
}

// An automatic save that fails alerts as a save does, once however many periods it goes on
// failing, and the document stays modified; once it saves again, the next failure is said again.
TEST_F(QKDocumentControllerTest, AnAutomaticSaveThatFailsAlertsOncePerFailure) {
    const fs::path folder = mFolder.Path() / "gone";
    fs::create_directory(folder);
    fs::copy_file(Sample(), folder / "sample.qsx");
    QKRozavDocument* document = Open(folder / "sample.qsx");
    ASSERT_NE(document, nullptr);
    Type(*document);
    const auto failAndCountAlerts = [&](int periods) {
        fs::remove_all(folder);
        mLog.clear();
        for (int period = 0; period < periods; ++period)
            document->SaveThroughCommand();
        return AlertsOf(mLog);
    };
    const std::vector<std::string> alerts = failAndCountAlerts(3);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert The document “sample” could not be saved "
                                      "automatically. ["))
        << alerts[0];
    EXPECT_TRUE(document->IsModified());

    fs::create_directory(folder);
    document->SaveThroughCommand();
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(fs::exists(folder / "sample.qsx"));
    Type(*document);
    EXPECT_EQ(failAndCountAlerts(2).size(), 1u);
    EXPECT_TRUE(document->IsModified());
}

// A save killed before its rename left a whole, newer copy beside the file: the writer chooses
// between the two as the file opens, and the copy goes either way.
TEST_F(QKDocumentControllerTest, ANewerCopyLeftByAnUnfinishedSaveIsOfferedOnOpening) {
    QKRozavDocument* typed = Open(Sample());
    ASSERT_NE(typed, nullptr);
    Type(*typed);
    const std::string newer = typed->GetNativeData();
    mController->DiscardDocuments();
    const std::string saved = ReadBytes(Sample());
    const fs::path left = mFolder.Path() / ".sample.qsx.tmp-k1lled00";
    const struct Case {
        const char* press;
        const char* leftBytes;
        bool opensCopy;
        bool asks;
    } cases[] = {
        {"Open the Newer Copy", nullptr, true, true},
        {"Open the Saved File", nullptr, false, true},
        // Cut short: no use to anyone, and no question.
        {"Open the Newer Copy", "<?xml version=\"1.0\"?><Quillstone", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        std::ofstream(left, std::ios::binary) << (c.leftBytes != nullptr ? c.leftBytes : newer);
        fs::last_write_time(Sample(), fs::last_write_time(left) - std::chrono::hours(1));
        mLog.clear();
        mDialogs->mPress = c.press;
        QKRozavDocument* document = Open(Sample());
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(QuestionsOf(mLog).size(), c.asks ? 1u : 0u);
        EXPECT_EQ(document->GetNativeData() == newer, c.opensCopy);
        EXPECT_EQ(document->IsModified(), c.opensCopy) << "the copy's work is not saved yet";
        EXPECT_EQ(document->GetFileSpec().GetPath(), Sample().string());
        EXPECT_FALSE(fs::exists(left));
        EXPECT_EQ(ReadBytes(Sample()), saved);
        mController->DiscardDocuments();
    }
}

// The session ends with unsaved work: each modified document goes to a recovery copy, never over
// its file, and the next start offers the copies until the writer opens or deletes them.
TEST_F(QKDocumentControllerTest, TheEndOfASessionKeepsTheUnsavedWorkForTheNextStart) {
    const fs::path recovery = mFolder.Path() / "Recovery";
    fs::copy_file(Sample(), mFolder.Path() / "second.qsx");
    const std::string saved = ReadBytes(Sample());
    QKRozavDocument* modified = Open(Sample());
    ASSERT_NE(Open(mFolder.Path() / "second.qsx"), nullptr);
    ASSERT_NE(modified, nullptr);
    Type(*modified);
    const std::string typed = modified->GetNativeData();
    EXPECT_EQ(QKRecoveryCopies::Write(*mController, QSFileSpec(recovery)), 1);
    EXPECT_EQ(ReadBytes(Sample()), saved);
    mController->DiscardDocuments();

    const auto entries = [&recovery] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(recovery))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> written = entries();
    ASSERT_EQ(written.size(), 2u) << "the copy and the line naming its file";
    mDialogs->mPress = "Not Now";
    mLog.clear();
    QKRecoveryCopies::Offer(*mController, QSFileSpec(recovery));
    EXPECT_EQ(QuestionsOf(mLog),
              (std::vector<std::string>{
                  "ask : Quillstone ended before some of your work was saved. [Recovery copies "
                  "were written of “sample.qsx”. Open Copies opens each with that work not yet "
                  "saved; Delete Copies discards it.] [Delete Copies|Open Copies|Not Now]"}));
    EXPECT_TRUE(mController->GetDocuments().empty());
    EXPECT_EQ(entries(), written);

    // A copy that cannot be read is set aside and said so; the good one opens as its file's
    // document with the work unsaved.
    fs::create_directory(recovery);
    std::ofstream(recovery / "0-cut.qsx", std::ios::binary) << "<?xml version=\"1.0\"?><Qu";
    mDialogs->mPress = "Open Copies";
    mLog.clear();
    QKRecoveryCopies::Offer(*mController, QSFileSpec(recovery));
    ASSERT_EQ(mController->GetDocuments().size(), 1u);
    QKRozavDocument* recovered = mController->GetDocuments().front();
    EXPECT_EQ(recovered->GetFileSpec().GetPath(), Sample().string());
    EXPECT_TRUE(recovered->IsModified());
    EXPECT_EQ(recovered->GetNativeData(), typed);
    const std::vector<std::string> alerts = AlertsOf(mLog);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert The recovery copy of “Untitled” could not be "
                                      "opened. ["))
        << alerts[0];
    EXPECT_EQ(entries(), std::vector<std::string>{"0-cut.qsx.damaged"});
    mController->DiscardDocuments();

    // A later end's copies, deleted.
    ASSERT_NE(Open(Sample()), nullptr);
    Type(*mController->GetDocuments().front());
    EXPECT_EQ(QKRecoveryCopies::Write(*mController, QSFileSpec(recovery)), 1);
    mDialogs->mPress = "Delete Copies";
    QKRecoveryCopies::Offer(*mController, QSFileSpec(recovery));
    EXPECT_EQ(entries(), std::vector<std::string>{"0-cut.qsx.damaged"});
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
}

// Coming back to the program after another program changed the file: told once for each change,
// and a reopen shows the file as it is now.
TEST_F(QKDocumentControllerTest, AFileChangedWhileAwayIsToldOnceForEachChange) {
    QKRozavDocument* document = Open(Sample());
    ASSERT_NE(document, nullptr);
    mLog.clear();
    mController->CheckFilesOnDisk();
    EXPECT_TRUE(mLog.empty()) << "nothing changed";

    ChangeBehindTheProgramsBack(Sample());
    mDialogs->mPress = "Keep This Version";
    for (int activation = 0; activation < 2; ++activation)
        mController->CheckFilesOnDisk();
    EXPECT_EQ(QuestionsOf(mLog),
              (std::vector<std::string>{
                  "ask : The file of “sample” has been changed by another program. [Reopen shows "
                  "the file as it is now. With Keep This Version, saving asks before it replaces "
                  "the other one.] [Reopen|Keep This Version|()] owned"}));
    EXPECT_EQ(mController->GetDocuments().front(), document);

    fs::last_write_time(Sample(), fs::last_write_time(Sample()) + std::chrono::seconds(5));
    mDialogs->mPress = "Reopen";
    mLog.clear();
    mController->CheckFilesOnDisk();
    EXPECT_EQ(QuestionsOf(mLog).size(), 1u);
    ASSERT_EQ(mController->GetDocuments().size(), 1u);
    EXPECT_NE(mController->GetDocuments().front(), document);
    EXPECT_FALSE(mController->GetDocuments().front()->IsModified());
}
