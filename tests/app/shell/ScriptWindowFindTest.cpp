// Finding and spelling in a script's window as the writer does, with the keys and the context
// menu: F3 finds the next match also while the last match is selected, which is how every find
// leaves the script, Ignore All on one misspelt word clears the marks of all its copies, and a
// word ignored before saving stays ignored on opening.
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "find/qt/QKFindDialog.h"
#include "spelling/QKHunspellChecker.h"
#include "spelling/QSAutoSpellChecker.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/RecordingContextMenus.h"
#include "support/spelling/PaneChecker.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKScriptContextMenu.h"

#include <QTest>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using qs::test::CheckerOf;

namespace {

class ScriptWindowFindTest : public DocumentWindowFixture {
protected:
    ScriptWindowFindTest() {
        fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "menu-walk.qsx", Script());
    }
    fs::path Script() const { return mFolder.Path() / "radio.qsx"; }
    static QSGenericRange<int> SelectionOf(const QKRozavDocument& document) {
        return document.GetRozavDocument()->GetRozavText()->GetSelection();
    }
    static QKRozavTextView* ViewOf(QKRozavDocument& document) {
        return qobject_cast<QKRozavTextView*>(WindowOf(document).focusWidget());
    }

    static constexpr const char* kWord = "recieve";
    static constexpr int kLength = 7;
};

TEST_F(ScriptWindowFindTest, F3FindsTheNextMatchWhileTheLastOneIsSelected) {
    ScopedFake<QSFindDialog, QKFindDialog> find;
    QKSPDocument* document = Open<QKSPDocument>(Script());
    ASSERT_NE(document, nullptr);
    QKRozavTextView* view = ViewOf(*document);
    ASSERT_NE(view, nullptr);
    const std::string text = TextOf(*document);
    const int first = static_cast<int>(text.find(kWord));
    const int second = static_cast<int>(text.find(kWord, first + 1));
    find->SetFindText(kWord);

    // With the caret before both, and then with the first match selected as a find leaves it.
    for (const QSGenericRange<int> from :
         {QSGenericRange<int>(0, 0), QSGenericRange<int>(first, first + kLength)}) {
        SCOPED_TRACE(from.start);
        document->GetRozavDocument()->GetRozavText()->Selection().SetSelection(QSRangeSpec(from),
                                                                               true);
        QTest::keyClick(view, Qt::Key_F3);
        const int expected = from.IsEmpty() ? first : second;
        EXPECT_EQ(SelectionOf(*document), QSGenericRange<int>(expected, expected + kLength));
    }
}

TEST_F(ScriptWindowFindTest, IgnoreAllOnOneMisspeltWordClearsTheMarksOfEveryCopy) {
    ScopedFake<QSSpellCheckEngineImp, QKHunspellChecker> engine(QKSpellingPaths::ForProgram());
    QKSPDocument* document = Open<QKSPDocument>(Script());
    ASSERT_NE(document, nullptr);
    QKRozavTextView* view = ViewOf(*document);
    ASSERT_NE(view, nullptr);
    QKRozavTextPP* pane = view->displayPane();
    ASSERT_NE(pane, nullptr);
    const std::shared_ptr<QSAutoSpellChecker> checker = CheckerOf(*pane);
    ASSERT_NE(checker, nullptr);
    QSRozavText& script = *document->GetRozavDocument()->GetRozavText();
    const std::string text = TextOf(*document);
    const int first = static_cast<int>(text.find(kWord));
    const int second = static_cast<int>(text.find(kWord, first + 1));
    const auto marked = [&script](int at) {
        const QSFontDesc font = script.GetFontSpec(QSRangeSpec(at, at + kLength));
        return font.IsAdornmentStyleValid() &&
               font.GetAdornmentStyle() == QSStyleEntries::kMisspelledAdornment;
    };
    checker->SetVisibleOnly(false);
    checker->Process(1000000);
    ASSERT_TRUE(marked(first));
    ASSERT_TRUE(marked(second));

    // The right click selects the clicked word, and the menu's fixes are for it.
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    menus->mChoice = QSTextPaneSpelling::kIgnoreAllCommand;
    script.Selection().SetSelection(QSRangeSpec(first, first + kLength), true);
    QKScriptContextMenu menu({0, 0}, {0, 0}, view);
    menu.RunMenu(menu.BuildItems());
    checker->Process(1000000);
    EXPECT_FALSE(marked(first));
    EXPECT_FALSE(marked(second));
    EXPECT_EQ(TextOf(*document), text);
}

// Words ignored before the script was saved stay ignored when it opens again.
TEST_F(ScriptWindowFindTest, AWordIgnoredBeforeSavingIsNotMarkedOnOpening) {
    ScopedFake<QSSpellCheckEngineImp, QKHunspellChecker> engine(QKSpellingPaths::ForProgram());
    const fs::path saved = mFolder.Path() / "ignored.qsx";
    fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "ignored-word-saved.qsx", saved);
    QKSPDocument* document = Open<QKSPDocument>(saved);
    ASSERT_NE(document, nullptr);
    QKRozavTextView* view = ViewOf(*document);
    ASSERT_NE(view, nullptr);
    const std::shared_ptr<QSAutoSpellChecker> checker = CheckerOf(*view->displayPane());
    ASSERT_NE(checker, nullptr);
    QSRozavText& script = *document->GetRozavDocument()->GetRozavText();
    const std::string text = TextOf(*document);
    checker->SetVisibleOnly(false);
    checker->Process(1000000);

    // The fixture without its ignore list marks both (see the Ignore All test above).
    const int first = static_cast<int>(text.find(kWord));
    const int second = static_cast<int>(text.find(kWord, first + 1));
    for (const int at : {first, second}) {
        SCOPED_TRACE(at);
        ASSERT_GE(at, 0);
        const QSFontDesc font = script.GetFontSpec(QSRangeSpec(at, at + kLength));
        EXPECT_FALSE(font.IsAdornmentStyleValid() &&
                     font.GetAdornmentStyle() == QSStyleEntries::kMisspelledAdornment);
    }
}

} // namespace
