// File ▸ Compare Scripts… and File ▸ Combine Files… of a script's window, chosen as the
// writer chooses them: the changes document over the window, the combined copy without a
// file, and the alerts that leave nothing behind.
#include "app/shell/QKFileCombiner.h"
#include "app/shell/QKSPDocument.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/prefs/QSColor.h"
#include "core/ui/QSWindow.h"
#include "document/QSSPDocument.h"
#include "formats/combine/QSCombineScriptsWindow.h"
#include "formats/compare/QSCompareDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "text/formats/QSFontDesc.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Records what it was shown and answers as told, reordering nothing.
class FakeCombineWindow : public QSCombineScriptsWindow {
public:
    // Lists the base file first and then the files in the order given, which the tests compare as
    // one list. The list is cleared on each run, so it always shows the latest one.
    bool Run(std::vector<QSFileSpec>& files, const QSFileSpec& baseFile) override {
        mShown.clear();
        mShown.push_back(fs::path(baseFile.GetPath()).filename().string());
        for (const QSFileSpec& file : files)
            mShown.push_back(fs::path(file.GetPath()).filename().string());
        return mAnswer;
    }
    std::vector<std::string> mShown;
    bool mAnswer = true;
};

class CompareAndCombineTest : public DocumentWindowFixture {
protected:
    // Puts the screenplay template where the fake directory factory, rooted at the test folder,
    // leads the program to look for it. Members are built before this body runs, so the factory is
    // already in place.
    CompareAndCombineTest() {
        const fs::path templates = mFolder.Path() / "bundle" / "Data" / "Templates" / "Script";
        fs::create_directories(templates);
        fs::copy_file(fs::path(QS_SOURCE_DIR) / "resources/Templates/Script/Screenplay.qsxt",
                      templates / "Screenplay.qsxt");
        mDialogs->mCancellableCancelled = false;
    }

    // The window the document controller lets Combine Files order the scripts in.
    FakeCombineWindow& HandCombineWindow() {
        // The controller takes ownership, so the reference is taken before the pointer is moved
        // away. It stays good as long as the controller keeps this window.
        auto window = std::make_unique<FakeCombineWindow>();
        FakeCombineWindow& held = *window;
        mController->SetCombineScriptsWindow(std::move(window));
        return held;
    }

    // Writes a copy of the sample under the given name, with the first occurrence of one piece of
    // its bytes replaced if asked. That piece must occur in the sample: otherwise find gives npos
    // and replace throws std::out_of_range.
    fs::path Sample(const std::string& name, const std::string& from = {},
                    const std::string& to = {}) {
        // Read and written in binary, so that line ends are not converted and the copy differs
        // only where asked.
        std::ifstream in(fs::path(QS_SOURCE_DIR) / "examples/sample.qsx", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (!from.empty())
            bytes.replace(bytes.find(from), from.size(), to);
        const fs::path file = mFolder.Path() / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // The cast is unchecked, so this may be called only with a document known to hold a script.
    static QSSPText& ScriptOf(QKRozavDocument& document) {
        return *static_cast<QKSPDocument&>(document).GetSPDocument().GetSPText();
    }
    // The text drawn in the colour, in text order.
    static std::string TextIn(QSSPText& text, const QSColor& color) {
        // Asks for the colour one character at a time, so a run may start and end anywhere.
        // Separate runs are joined without a gap: two coloured words apart in the text would come
        // out side by side.
        std::string out;
        for (int at = 0; at < text.GetTextLength(); ++at)
            if (text.GetFontSpec(QSRangeSpec(at, at + 1)).GetTextColor() == color)
                out += text.GetText(QSRangeSpec(at, at + 1), 0);
        return out;
    }
    // Picks the alerts out of everything logged so far. A test that wants those of one step clears
    // the log before it.
    std::vector<std::string> Alerts() const {
        std::vector<std::string> alerts;
        for (const std::string& entry : mLog)
            if (entry.starts_with("alert"))
                alerts.push_back(entry);
        return alerts;
    }

    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> mFolders{mFolder.Path()};
};

} // namespace

TEST_F(CompareAndCombineTest, ComparingOpensTheChangesOverTheWindow) {
    QKSPDocument* current = Open<QKSPDocument>(Sample("sample.qsx"));
    ASSERT_NE(current, nullptr);
    // A frame set by hand, so that the changes window can match it only by taking it over.
    current->GetWindow()->SetFrame({40, 50, 900, 700});
    const std::string first = TextOf(*current).substr(0, 40);
    // Cuts out the second word of the script. For a text starting "INT. BARN - NIGHT" the first
    // space is at 4, so word is 5; the next space is at 9, and the 4 characters between give
    // "BARN".
    const size_t word = first.find(' ') + 1;
    const std::string oldWord = first.substr(word, first.find(' ', word) - word);
    // The fake open dialog answers with this file, which differs from the open script by one word.
    mDialogs->mOpenChoice = {Sample("other.qsx", oldWord, "Zebra").string()};
    const size_t before = mController->GetDocuments().size();

    ASSERT_TRUE(Choose(*current, ItemWithAction(*current, "scriptCompare")));
    ASSERT_EQ(mController->GetDocuments().size(), before + 1);
    // New documents go to the end of the controller's list, so the last one is the one just
    // opened.
    QKRozavDocument& changes = *mController->GetDocuments().back();
    EXPECT_EQ(changes.GetTitle(), "sample Changes");
    EXPECT_FALSE(changes.HasFile());
    EXPECT_EQ(changes.GetWindow()->GetFrame(), current->GetWindow()->GetFrame());
    // A word carries the spaces after it.
    EXPECT_EQ(TextIn(ScriptOf(changes), QSCompareDocument::DeletedColor()), oldWord + " ");
    EXPECT_EQ(TextIn(ScriptOf(changes), QSCompareDocument::InsertedColor()), "Zebra ");
    EXPECT_TRUE(Alerts().empty());
    // The source was compared, not changed.
    EXPECT_FALSE(current->IsModified());
}

TEST_F(CompareAndCombineTest, ComparingWithACopyShowsEverythingShared) {
    // The dot inside the name shows that the title drops only the last extension: "Act.2.qsx"
    // gives "Act.2 Changes".
    QKSPDocument* current = Open<QKSPDocument>(Sample("Act.2.qsx"));
    ASSERT_NE(current, nullptr);
    mDialogs->mOpenChoice = {Sample("copy.qsx").string()};
    ASSERT_TRUE(Choose(*current, ItemWithAction(*current, "scriptCompare")));
    QKRozavDocument& changes = *mController->GetDocuments().back();
    EXPECT_EQ(changes.GetTitle(), "Act.2 Changes");
    EXPECT_EQ(TextOf(changes), TextOf(*current));
    EXPECT_EQ(TextIn(ScriptOf(changes), QSCompareDocument::DeletedColor()), "");
    EXPECT_EQ(TextIn(ScriptOf(changes), QSCompareDocument::InsertedColor()), "");
    // Every paragraph keeps the element the current script gives it.
    QSScript& shown = static_cast<QKSPDocument&>(changes).GetSPDocument().GetScript();
    QSScript& source = current->GetSPDocument().GetScript();
    const std::string text = TextOf(*current);
    // Steps from one paragraph start to the next, just past each return: in "A\rBC" it visits 0
    // and 2. The npos case is kept apart because npos + 1 wraps to 0 and would start the walk
    // again.
    for (size_t at = 0; at != std::string::npos && at < text.size();
         at = text.find('\r', at) == std::string::npos ? std::string::npos
                                                       : text.find('\r', at) + 1) {
        // An empty range at the paragraph's start is enough to ask for its element.
        const QSRangeSpec paragraph(static_cast<int>(at), static_cast<int>(at));
        ASSERT_NE(shown.GetElementInRange(paragraph), nullptr) << at;
        EXPECT_EQ(shown.GetElementInRange(paragraph)->GetName(),
                  source.GetElementInRange(paragraph)->GetName())
            << at;
    }
}

TEST_F(CompareAndCombineTest, AFileThatCannotBeComparedAlertsAndOpensNothing) {
    QKSPDocument* current = Open<QKSPDocument>(Sample("sample.qsx"));
    ASSERT_NE(current, nullptr);
    const fs::path text = mFolder.Path() / "notes.qsx";
    fs::copy_file(fs::path(QS_SOURCE_DIR) / "tests/app/data/text-document.qsx", text);
    const fs::path older = mFolder.Path() / "older.qsr";
    std::ofstream(older) << "no older script";
    // Three ways to fail: a readable document that is a rich text and not a script, a path with no
    // file, and a file whose content is no script.
    for (const fs::path& chosen : {text, mFolder.Path() / "missing.qsx", older}) {
        SCOPED_TRACE(chosen.filename().string());
        // Cleared for each file, so that the single alert counted below belongs to this one.
        mLog.clear();
        mDialogs->mOpenChoice = {chosen.string()};
        const size_t before = mController->GetDocuments().size();
        ASSERT_TRUE(Choose(*current, ItemWithAction(*current, "scriptCompare")));
        EXPECT_EQ(mController->GetDocuments().size(), before);
        EXPECT_EQ(Alerts().size(), 1U) << ::testing::PrintToString(mLog);
    }
    mLog.clear();
    // The user picks no file. The command still counts as chosen, but there is nothing to complain
    // about.
    mDialogs->mOpenChoice = {};
    ASSERT_TRUE(Choose(*current, ItemWithAction(*current, "scriptCompare")));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(CompareAndCombineTest, CombineFilesWaitsForItsWindow) {
    QKSPDocument* current = Open<QKSPDocument>(Sample("sample.qsx"));
    ASSERT_NE(current, nullptr);
    QAction* item = ItemWithAction(*current, "combineFiles");
    ASSERT_NE(item, nullptr);
    // No combine window has been handed to the controller in this test, and without one the item
    // stays off. The other combine tests hand one over first.
    EXPECT_FALSE(QKMenuValidation::ValidateItem(*item, &WindowOf(*current)));
}

TEST_F(CompareAndCombineTest, CombiningMakesAnUntitledCopyListingEveryFile) {
    FakeCombineWindow& window = HandCombineWindow();
    QKSPDocument* current = Open<QKSPDocument>(Sample("Pilot.qsx"));
    ASSERT_NE(current, nullptr);
    // Replacing the tag with itself leaves the bytes as they are, so both scripts have the same
    // text and the combined length can be worked out from one of them.
    const fs::path second = Sample("Act.Two.qsx", "<Content>", "<Content>");
    // The open script is chosen along with the second one, yet the window lists it once, as the
    // base file.
    mDialogs->mOpenChoice = {second.string(), (mFolder.Path() / "Pilot.qsx").string()};
    const std::string pilot = TextOf(*current);

    // The first combined copy is still open on the second round, so the new one gets a number
    // after its title.
    for (const char* name : {"Combined Copy", "Combined Copy 2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Choose(*current, ItemWithAction(*current, "combineFiles")));
        EXPECT_EQ(window.mShown, (std::vector<std::string>{"Pilot.qsx", "Act.Two.qsx"}));
        QKRozavDocument& combined = *mController->GetDocuments().back();
        EXPECT_EQ(combined.GetTitle(), name);
        EXPECT_FALSE(combined.HasFile());
        EXPECT_TRUE(combined.IsModified());
        const std::string text = TextOf(combined);
        EXPECT_EQ(text.substr(0, pilot.size()), pilot);
        // The same text twice with one character between: a script of 100 characters gives 201.
        EXPECT_EQ(text.size(), 2 * pilot.size() + 1);
        const std::string title =
            static_cast<QKSPDocument&>(combined).GetSPDocument().GetTitlePageText().GetText(
                qs::textinterface::range::DOCUMENT, 0);
        // The title page has a line for each script: its name without the extension, a tab and a
        // number. For the second script only the name and the tab are checked.
        EXPECT_NE(title.find("Pilot\t1\r"), std::string::npos) << title;
        EXPECT_NE(title.find("Act.Two\t"), std::string::npos) << title;
    }
    EXPECT_TRUE(Alerts().empty()) << ::testing::PrintToString(mLog);
}

TEST_F(CompareAndCombineTest, UnsavedOrUnreadableFilesStopTheCombine) {
    HandCombineWindow();
    QKSPDocument* current = Open<QKSPDocument>(Sample("Pilot.qsx"));
    QKSPDocument* other = Open<QKSPDocument>(Sample("Other.qsx"));
    ASSERT_NE(current, nullptr);
    ASSERT_NE(other, nullptr);
    const fs::path broken = mFolder.Path() / "Broken.qsx";
    std::ofstream(broken) << "<Quillstone";
    // Taken with both scripts open, so any further document means that a combine went through.
    const size_t before = mController->GetDocuments().size();
    // Tries to combine the chosen files with the current script, checks that no document was
    // added, and returns the alerts of this try alone.
    const auto tryCombine = [&](const std::vector<std::string>& chosen) {
        mLog.clear();
        mDialogs->mOpenChoice = chosen;
        EXPECT_TRUE(Choose(*current, ItemWithAction(*current, "combineFiles")));
        EXPECT_EQ(mController->GetDocuments().size(), before);
        return Alerts();
    };

    // The file on disk is readable; it is the unsaved change in its open window that stops the
    // combine.
    other->SetModified(true);
    std::vector<std::string> alerts = tryCombine({(mFolder.Path() / "Other.qsx").string()});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_NE(alerts[0].find("Files must be saved before combining:\nOther.qsx"), std::string::npos)
        << alerts[0];

    // Other.qsx still has its unsaved change, but it is not among the chosen files and so is not
    // mentioned.
    alerts = tryCombine({broken.string()});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_NE(alerts[0].find("Broken.qsx"), std::string::npos) << alerts[0];

    // Both the current script and the chosen file are at fault now. The single alert is about the
    // current script, so that check comes first.
    current->SetModified(true);
    alerts = tryCombine({broken.string()});
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_NE(alerts[0].find("Current file must be saved before combining"), std::string::npos);
    current->SetModified(false);
    other->SetModified(false);
}

TEST_F(CompareAndCombineTest, AnUntitledScriptOrAMissingTemplateCombinesNothing) {
    FakeCombineWindow& window = HandCombineWindow();
    // An untitled script has no file to combine from, which gives the same alert as a script with
    // unsaved changes.
    QKRozavDocument* untitled = mController->AddUntitledDocument(std::make_unique<QKSPDocument>());
    mDialogs->mOpenChoice = {Sample("Other.qsx").string()};
    const size_t before = mController->GetDocuments().size();
    ASSERT_TRUE(Choose(*untitled, ItemWithAction(*untitled, "combineFiles")));
    EXPECT_EQ(mController->GetDocuments().size(), before);
    ASSERT_EQ(Alerts().size(), 1U);
    EXPECT_NE(Alerts()[0].find("Current file must be saved before combining"), std::string::npos);

    QKSPDocument* current = Open<QKSPDocument>(Sample("Pilot.qsx"));
    ASSERT_NE(current, nullptr);
    // Removed only after the script is open, so that just the combine misses the template.
    fs::remove_all(mFolder.Path() / "bundle" / "Data" / "Templates" / "Script");
    mLog.clear();
    ASSERT_TRUE(Choose(*current, ItemWithAction(*current, "combineFiles")));
    EXPECT_EQ(window.mShown, (std::vector<std::string>{"Pilot.qsx", "Other.qsx"}));
    // The one more document is Pilot.qsx, opened after the count was taken; the combine itself
    // added none.
    EXPECT_EQ(mController->GetDocuments().size(), before + 1);
    EXPECT_TRUE(Alerts().empty());
}
