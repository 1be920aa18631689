// The road of an imported file: its bytes are read under a size limit, a failed import is
// refused naming the file and the reason, and a kept document has no file but the source's name.
// A text or RTF file opens as a script or as text, as the writer answers.
#include "app/shell/QKDocumentImport.h"

#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKQuillstoneDocumentFactory.h"
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/import/QSImportObject.h"
#include "formats/saveas/QSExportSaveAsFormat.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads one byte a step; stops itself after a given number of steps, or raises "Corrupted file".
class ByteImporter : public QSImportObject {
public:
    // A negative stopAfter never counts down to zero, so the cases that want no early stop pass
    // -1. With 2, the second step reaches zero and the importer stops after two bytes.
    ByteImporter(QSIStream* input, int stopAfter, bool raise)
        : QSImportObject(nullptr, input, "scene.txt"), mStopAfter(stopAfter), mRaise(raise) {}
    // Counted in bytes, the same unit DoTakeAction reports as progress, so for "FADE IN:" the last
    // step reports 8 of 8.
    int GetActionCount() override { return GetInput().Size(); }

protected:
    bool DoTakeAction(int& progress) override {
        // Raised before a byte is read, so the failure comes from the very first step and not from
        // the end of the input.
        if (mRaise)
            throw QSException("Corrupted file", 0);
        char byte;
        // An empty input has no byte to give: the read is skipped and the return below ends the
        // import at once.
        if (GetInput().Tell() < GetInput().Size())
            GetInput().ReadBytes(&byte, 1);
        progress = GetInput().Tell();
        // The stop is told by the flag alone. After two of eight bytes the return value still says
        // there is more to read, so a caller that looked only at that value could not tell a
        // stopped import from a running one.
        if (--mStopAfter == 0)
            SetStopped(true);
        return GetInput().Tell() < GetInput().Size();
    }

private:
    int mStopAfter;
    bool mRaise;
};

// A progress window whose Cancel button is pressed as soon as it is drawn.
class CancelledDisplay : public RecordingProgressDialog {
public:
    // The false goes to the base class unchanged; the pressing of Cancel is done by the two
    // overrides below and not by the recording dialog.
    explicit CancelledDisplay(std::vector<std::string>& log)
        : RecordingProgressDialog(log, false) {}
    // Only kept here; the press itself waits for Refresh, as a writer can press the button only
    // once the window is drawn.
    void SetCancelAction(std::function<void()> action) override { mCancel = std::move(action); }
    // Cancel runs inside the drawing call itself, so no click has to be posted or delivered.
    // Calling an empty std::function would throw, hence the check for a Refresh that comes before
    // SetCancelAction. Every later Refresh presses again.
    void Refresh() override {
        if (mCancel)
            mCancel();
    }

private:
    std::function<void()> mCancel;
};

// Differs from the recording factory in its progress windows alone, so that an import run under it
// is cancelled from its own window and not by the importer.
class CancellingDialogs : public RecordingDialogFactory {
public:
    using RecordingDialogFactory::RecordingDialogFactory;
    // The window gets this factory's own log, not the one handed to the constructor, so what the
    // progress window records does not mix with the test's log. The caller owns the returned
    // dialog.
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow*, QSProgressBarKind) override {
        return std::make_unique<CancelledDisplay>(mDisplayLog);
    }

private:
    std::vector<std::string> mDisplayLog;
};

// Turns the outcome of an action into one string, so a test can compare acceptance and each
// refusal in the same way. Only QSException counts as a refusal; an exception of another type
// passes through and fails the test. Results of the action reach the test through its captures.
std::string RefusalOf(const auto& action) {
    try {
        action();
    } catch (const QSException& refusal) {
        return refusal.GetMessage();
    }
    return "(accepted)";
}

} // namespace

// The limit is inclusive. The text is 17 bytes with its newline, so a limit of 17 reads it whole
// and a limit of 16 refuses it.
TEST(QKDocumentImportTest, TheFilesBytesAreReadUnderItsLimit) {
    const QSTemporaryFolder folder;
    folder.WriteFile("scene.txt", "INT. HOUSE - DAY\n");
    const std::unique_ptr<QSMemObject> bytes =
        QKDocumentImport::ReadFile(folder.Spec("scene.txt"), 17);
    // Built from pointer and length, so the comparison covers exactly the bytes read and does not
    // count on a closing null.
    EXPECT_EQ(std::string(bytes->GetData(), bytes->GetLength()), "INT. HOUSE - DAY\n");
    // Whoever reads on from the returned object must begin at the first byte, so its position has
    // to be at the start and not at the end of what was filled in.
    EXPECT_EQ(bytes->GetPosition(), 0);

    const std::string path = folder.Spec("scene.txt").GetPath();
    // rfind with position 0 can match only at the very start, so the result is 0 exactly when the
    // message begins with this text. The wording of the limit that follows is left open here.
    EXPECT_EQ(RefusalOf([&] { (void)QKDocumentImport::ReadFile(folder.Spec("scene.txt"), 16); })
                  .rfind("cannot open '" + path + "': it is larger than ", 0),
              0u);
    // A missing file is asked for under the real limit, so that its absence is the only reason
    // there can be for refusing it.
    const std::string missing = folder.Spec("gone.txt").GetPath();
    EXPECT_EQ(RefusalOf([&] {
                  (void)QKDocumentImport::ReadFile(folder.Spec("gone.txt"),
                                                   QKDocumentImport::kLargestImportedFile);
              }),
              "cannot open '" + missing + "': it does not exist");
}

TEST(QKDocumentImportTest, AnImportThatFailsIsRefusedWithTheFileAndTheReason) {
    const QSFileSpec file("/scripts/scene.txt");
    // A stop without a cancel and a raised exception both end as refusals that name the file; only
    // their reasons differ. The exception's own message becomes the reason, while an early stop
    // has none and gets a general sentence.
    const struct Case {
        const char* name;
        int stopAfter;
        bool raise;
        std::string refusal;
    } cases[] = {
        {"read to the end", -1, false, "(accepted)"},
        {"stopped early", 2, false,
         "cannot open '/scripts/scene.txt': the file could not be read to its end"},
        {"raised", -1, true, "cannot open '/scripts/scene.txt': Corrupted file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSMemObject bytes(0, 256);
        bytes.Write("FADE IN:", 8);
        QSIStream input(&bytes);
        ByteImporter importer(&input, c.stopAfter, c.raise);
        // Run assigns kept only when it returns. In the two refused cases it throws first, so kept
        // stays false, and the last check expects true for the accepted case alone.
        bool kept = false;
        EXPECT_EQ(RefusalOf([&] { kept = QKDocumentImport::Run(importer, file); }), c.refusal);
        EXPECT_EQ(kept, c.refusal == "(accepted)");
    }
}

TEST(QKDocumentImportTest, AnImportTheWriterCancelsKeepsNothingAndIsNoFailure) {
    std::vector<std::string> log;
    // Must be in place before Run, so that the progress window the import asks for is the one that
    // cancels itself.
    const ScopedFake<QSDialogFactory, CancellingDialogs> dialogs(log);
    QSMemObject bytes(0, 256);
    bytes.Write("FADE IN:", 8);
    QSIStream input(&bytes);
    // With -1 and false the importer neither stops nor raises by itself, so an early end can come
    // only from the window.
    ByteImporter importer(&input, -1, false);
    // Starts as true, the opposite of what is expected: if Run threw and assigned nothing, the
    // check for false below would fail too.
    bool kept = true;
    EXPECT_EQ(RefusalOf([&] { kept = QKDocumentImport::Run(importer, QSFileSpec("/a.txt")); }),
              "(accepted)");
    EXPECT_FALSE(kept);
    EXPECT_TRUE(importer.WasCancelled());
    EXPECT_LT(input.Tell(), input.Size()) << "the import stopped where the writer cancelled it";
}

TEST(QKDocumentImportTest, AnImportedDocumentHasNoFileButTheSourcesName) {
    QKSPDocument document;
    // Set first, so that the final check shows MarkImported clearing the mark and not merely a new
    // document that was never modified.
    document.SetModified(true);
    QKDocumentImport::MarkImported(document, QSFileSpec("/scripts/The Long Night.txt"));
    EXPECT_FALSE(document.HasFile());
    // Both the folder and the extension are dropped: "/scripts/The Long Night.txt" gives "The Long
    // Night".
    EXPECT_EQ(document.GetUntitledName(), "The Long Night");
    EXPECT_FALSE(document.IsModified());
}

namespace {

// The controller, the windowed application object over it and the recording dialogs, with a
// text file of a short scene.
class TextFileOpenTest : public ::testing::Test {
protected:
    TextFileOpenTest() {
        mFolder.WriteFile("Night Shift.txt", kScene);
    }
    // Runs while all the members still exist. The documents go first, then the queued calls posted
    // to any object of this thread are delivered, while the controller, the application and the
    // dialogs they may reach are still there. Left in the queue, they could run in a later test.
    ~TextFileOpenTest() override {
        mController->DiscardDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    QSFileSpec File() const { return mFolder.Spec("Night Shift.txt"); }
    // Paragraphs come back separated by carriage returns, whatever line ends the file had, which
    // is why the expected texts here are written with \r.
    static std::string TextOf(const QKRozavDocument& document) {
        return document.GetRozavDocument()->GetRozavText()->GetText(
            qs::textinterface::range::DOCUMENT, 0);
    }

    static constexpr const char* kScene = "INT. DINER - NIGHT\n\nThe lights hum.\n";
    // The question's texts come from the shipped tables.
    const ScopedStringTables mTables;
    QSTemporaryFolder mFolder;
    // The order of these members matters. The dialogs write into mLog and the application refers
    // to the controller, so each is declared after what it uses and is destroyed before it.
    std::vector<std::string> mLog;
    ScopedFake<QKDocumentController, QKDocumentController> mController;
    ScopedFake<QSApp, QKQuillstoneApp> mApp{*mController};
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
};

} // namespace

TEST_F(TextFileOpenTest, ATextFileOpensAsTheWriterAnswers) {
    // Cancel expects neither kind: the factory then returns null, and dynamic_cast of a null
    // pointer gives null for both types.
    const struct Case {
        const char* press;
        bool script;
        bool text;
    } cases[] = {{"Script", true, false}, {"Text", false, true}, {"Cancel", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Cleared for each answer, so that the front entry is this opening's question and not that
        // of the case before.
        mLog.clear();
        mDialogs->mPress = c.press;
        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(File());
        ASSERT_FALSE(mLog.empty());
        EXPECT_EQ(mLog.front(),
                  "ask : Do you want to open “Night Shift.txt” as a script or as text? [As a "
                  "script, its lines become scene headings, action, cues and dialogue. As text, "
                  "it opens as it is.] [Script|Text|Cancel]");
        EXPECT_EQ(dynamic_cast<QKSPDocument*>(document.get()) != nullptr, c.script);
        EXPECT_EQ(dynamic_cast<QKRTDocument*>(document.get()) != nullptr, c.text);
        if (!document)
            continue;
        // The two readings differ at the end: as text the file's last newline leaves a closing
        // return, as a script it leaves none. The blank line between the paragraphs makes no
        // paragraph in either.
        EXPECT_EQ(TextOf(*document), c.script ? "INT. DINER - NIGHT\rThe lights hum."
                                              : "INT. DINER - NIGHT\rThe lights hum.\r");
        EXPECT_FALSE(document->HasFile());
        EXPECT_FALSE(document->IsModified());
        // Filling the document with the file's text must not count as a step of the writer's, or
        // Undo would empty it.
        EXPECT_FALSE(document->GetUndoMgr()->CanUndo());
    }
}

TEST_F(TextFileOpenTest, AnImportedScriptIsSavedAsANewScriptAndTheTextFileStays) {
    mDialogs->mPress = "Script";
    // Opened through the controller this time, not the factory, so that SaveDocument can follow.
    // The pointer is not the test's to delete; the fixture's destructor has the controller discard
    // its documents.
    QKRozavDocument* document = mController->OpenDocumentWithContentsOfURL(File(), true, nullptr);
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->HasFile());
    EXPECT_EQ(document->GetTitle(), "Night Shift");
    // Drops the question asked on opening, so the exact comparison below sees what saving alone
    // recorded.
    mLog.clear();
    // The choice has no extension; the script is then found in "Night Shift.qsx", beside the text
    // file and not over it.
    mDialogs->mSaveChoice = (mFolder.Path() / "Night Shift").string();
    ASSERT_TRUE(mController->SaveDocument(*document));
    EXPECT_EQ(mLog, (std::vector<std::string>{"save panel 'Night Shift' .qsx owned"}));
    EXPECT_EQ(mFolder.ReadFile("Night Shift.txt"), kScene);
    EXPECT_NE(mFolder.ReadFile("Night Shift.qsx").find("The lights hum."), std::string::npos);
}

TEST_F(TextFileOpenTest, AnImportedScriptsHeadingsSplitIntoIntroLocationAndTime) {
    // Without the template's separators every heading was one location with no intro.
    mFolder.WriteFile("Two Scenes.txt",
                      "INT. DINER - NIGHT\n\nThe lights hum.\n\nEXT. PARKING LOT - LATER\n\n"
                      "Rain.\n");
    mDialogs->mPress = "Script";
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(mFolder.Spec("Two Scenes.txt"));
    auto* script = dynamic_cast<QKSPDocument*>(document.get());
    ASSERT_NE(script, nullptr);
    QSSPText& text = *script->GetSPDocument().GetSPText();
    const QSRavuzArazLists& lists = text.GetTextData().GetRavuzArazLists();
    EXPECT_EQ(lists.mSceneIntroSeparator, ". ");
    EXPECT_EQ(lists.mTimeOfDaySeparator, " - ");
    const auto has = [](const std::vector<QSRavuzArazListItem>& list, const char* name) {
        return std::any_of(list.begin(), list.end(), [name](const QSRavuzArazListItem& item) {
            return item.GetName() == name;
        });
    };
    EXPECT_TRUE(has(lists.mSceneIntros, "INT"));
    EXPECT_TRUE(has(lists.mTimesOfDay, "NIGHT"));
    // "CUT TO:" appears nowhere in the file, so finding it shows that the list is not merely
    // collected from the text read.
    EXPECT_TRUE(has(lists.mTransitions, "CUT TO:"));

    // For "INT. DINER - NIGHT" the separator ". " ends the intro INT, and " - " parts DINER from
    // NIGHT. "PARKING LOT" shows that a space inside a location splits nothing.
    const struct Heading {
        const char* text;
        const char* intro;
        const char* location;
        const char* time;
    } headings[] = {{"INT. DINER - NIGHT", "INT", "DINER", "NIGHT"},
                    {"EXT. PARKING LOT - LATER", "EXT", "PARKING LOT", "LATER"}};
    const std::string all = TextOf(*document);
    for (const Heading& heading : headings) {
        SCOPED_TRACE(heading.text);
        const size_t at = all.find(heading.text);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(static_cast<int>(at))),
                  QSElement::kSceneHeading);
        // Parsed as the location report parses the script's headings.
        const auto wide = QSStringUtils::ToUTF16(heading.text);
        const QSSceneHeading parsed(&text, QSSceneHeading::Text(wide.begin(), wide.end()));
        const auto utf8 = [](const QSSceneHeading::Text& part) {
            return QSStringUtils::FromUTF16(part.data(), static_cast<int>(part.size()));
        };
        EXPECT_EQ(utf8(parsed.GetIntro()), heading.intro);
        EXPECT_EQ(utf8(parsed.GetLocation()), heading.location);
        EXPECT_EQ(utf8(parsed.GetTimeOfDay()), heading.time);
    }
}

TEST_F(TextFileOpenTest, ATextFileTooLargeToImportIsAlertedAndOpensNothing) {
    // Grows the short file to one byte over the limit without writing that much text; the added
    // part reads as zeros.
    std::filesystem::resize_file(File().GetPath(), QKDocumentImport::kLargestImportedFile + 1);
    mDialogs->mPress = "Script";
    // Unlike the factory, which throws, OpenURLs is expected to turn the refusal into a single
    // alert holding the same message, and to leave no document behind.
    mController->OpenURLs({File()});
    EXPECT_TRUE(mController->GetDocuments().empty());
    const std::vector<std::string> alerts = AlertsOf(mLog);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].starts_with("alert The document “Night Shift.txt” could not be opened. "
                                      "[cannot open '" +
                                      File().GetPath() + "': it is larger than 64 MB]"))
        << alerts[0];
}

namespace {

// A word processor's script: a heading, action, two speeches (one with a parenthetical, one cue
// with an extension), a right-aligned transition and a second scene, indented as on paper with
// space before its elements rather than empty paragraphs.
const char* const kWordProcessorScripts[] = {"late-shift-wordpad.rtf", "late-shift-office.rtf"};

struct Paragraph {
    std::string text;
    int32_t type = 0;

    bool operator==(const Paragraph&) const = default;
};

// The loop runs while start is at most the size, so a closing return yields a last, empty
// paragraph and an empty text yields one. "A\rB" gives A from 0 to 1 and B from 2 to 3, then start
// is 4 and the loop ends. When no return is left, find gives npos and min brings it back to the
// size.
std::vector<Paragraph> ParagraphsOf(QSSPText& text) {
    std::vector<Paragraph> paragraphs;
    const std::string all = text.GetText(qs::textinterface::range::DOCUMENT, 0);
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = std::min(all.find('\r', start), all.size());
        paragraphs.push_back({all.substr(start, end - start),
                              text.Elements().GetElementTypeInRange(QSRangeSpec(int(start)))});
        start = end + 1;
    }
    return paragraphs;
}

} // namespace

TEST_F(TextFileOpenTest, AWordProcessorsRTFOpensAsAScriptOfItsElements) {
    // Both files must give exactly this list. Empty paragraphs would show up as entries of their
    // own, so their absence is checked as well.
    const std::vector<Paragraph> expected = {
        {"INT. KITCHEN - NIGHT", QSElement::kSceneHeading},
        {"Rain against the window. MARÍA, 40s, stirs a pot that has long gone cold.",
         QSElement::kAction},
        {"MARÍA", QSElement::kCharacter},
        {"(quietly)", QSElement::kParenthetical},
        {"It’s late. He isn’t coming.", QSElement::kDialogue},
        {"TOM (O.S.)", QSElement::kCharacter},
        {"I heard that.", QSElement::kDialogue},
        {"CUT TO:", QSElement::kTransition},
        {"EXT. PARKING LOT - CONTINUOUS", QSElement::kSceneHeading},
        {"Tom stands in the rain, a phone lit in his hand.", QSElement::kAction},
    };
    mDialogs->mPress = "Script";
    for (const char* name : kWordProcessorScripts) {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(std::filesystem::path(QS_TEST_DATA_DIR) / name,
                                   mFolder.Path() / name);
        mLog.clear();
        const std::unique_ptr<QKRozavDocument> document =
            QKQuillstoneDocumentFactory::OpenDocument(mFolder.Spec(name));
        ASSERT_FALSE(mLog.empty());
        EXPECT_TRUE(mLog.front().starts_with("ask : Do you want to open “" + std::string(name) +
                                             "” as a script or as text?"))
            << mLog.front();
        auto* script = dynamic_cast<QKSPDocument*>(document.get());
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(ParagraphsOf(*script->GetSPDocument().GetSPText()), expected);
        EXPECT_FALSE(document->HasFile());
        EXPECT_EQ(document->GetUntitledName(), std::filesystem::path(name).stem().string());
        EXPECT_FALSE(document->IsModified());
        EXPECT_FALSE(document->GetUndoMgr()->CanUndo());
    }
}

// The same file as in the script test, but here the layout has to survive: as text, the indent
// stays a property of the paragraph and does not become an element.
TEST_F(TextFileOpenTest, AnRTFOpenedAsTextKeepsItsParagraphsAndIndents) {
    const char* const name = kWordProcessorScripts[0];
    std::filesystem::copy_file(std::filesystem::path(QS_TEST_DATA_DIR) / name,
                               mFolder.Path() / name);
    mDialogs->mPress = "Text";
    const std::unique_ptr<QKRozavDocument> document =
        QKQuillstoneDocumentFactory::OpenDocument(mFolder.Spec(name));
    ASSERT_NE(dynamic_cast<QKRTDocument*>(document.get()), nullptr);
    QSRozavText& text = *document->GetRozavDocument()->GetRozavText();
    const std::string all = TextOf(*document);
    EXPECT_TRUE(all.starts_with("INT. KITCHEN - NIGHT\rRain against the window. MARÍA, 40s"))
        << all;
    const size_t speech = all.find("It’s late.");
    ASSERT_NE(speech, std::string::npos);
    // One inch in, as the word processor set it.
    EXPECT_EQ(text.GetParagraphSpec(QSRangeSpec(int(speech))).GetLeftIndent(), 72);
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->GetUndoMgr()->CanUndo());
}

TEST_F(TextFileOpenTest, AFileNamedRTFThatIsNoRTFIsRefusedBeforeAnythingIsAsked) {
    mFolder.WriteFile("notes.rtf", "Words saved under the wrong name.\n");
    mDialogs->mPress = "Script";
    const std::string path = mFolder.Spec("notes.rtf").GetPath();
    // The message has two layers: the reason an RTF file is refused, with the reader's own message
    // in brackets. The empty log below shows that the writer was not asked how to open a file that
    // cannot be read.
    EXPECT_EQ(RefusalOf([&] {
                  (void)QKQuillstoneDocumentFactory::OpenDocument(mFolder.Spec("notes.rtf"));
              }),
              "cannot open '" + path + "': it could not be read as RTF (Corrupted file)");
    EXPECT_TRUE(mLog.empty());
}

TEST_F(TextFileOpenTest, AScriptExportedAsRTFOpensAgainAsTheSameScript) {
    // Examples without dual dialogues or pictures, which RTF holds only as plain paragraphs.
    mDialogs->mPress = "Script";
    // Declared as std::string, since the names in the list are plain literals and could not be
    // joined to an extension with +.
    for (const std::string name : {"sample", "boards", "notes"}) {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(std::filesystem::path(QS_SOURCE_DIR) / "examples" /
                                       (name + ".qsx"),
                                   mFolder.Path() / (name + ".qsx"));
        const std::unique_ptr<QKRozavDocument> original =
            QKQuillstoneDocumentFactory::OpenDocument(mFolder.Spec(name + ".qsx"));
        auto* script = dynamic_cast<QKSPDocument*>(original.get());
        ASSERT_NE(script, nullptr);
        QSRichTextFormat().Save(script->GetSPDocument(), mFolder.Spec(name + ".rtf"), false);
        const std::unique_ptr<QKRozavDocument> reopened =
            QKQuillstoneDocumentFactory::OpenDocument(mFolder.Spec(name + ".rtf"));
        auto* imported = dynamic_cast<QKSPDocument*>(reopened.get());
        ASSERT_NE(imported, nullptr);
        // Both sides go through the same function, so a paragraph lost, added, split or given
        // another element on the way through RTF makes the lists differ.
        EXPECT_EQ(ParagraphsOf(*imported->GetSPDocument().GetSPText()),
                  ParagraphsOf(*script->GetSPDocument().GetSPText()));
    }
}
