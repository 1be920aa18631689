/*
 * Tests the spelling menu of a text pane and the commands behind it, on a script fixture with a
 * fake engine. The menu is built for the word at the caret, and the commands that follow act on
 * the problem and guesses it found, so a test calls MenuAt before Run. Edits are checked through
 * the paragraph's text and the undo titles, ignored words through the marks and the engine's
 * ignored words. The pane and the test share one checker, which lets a test run Process by hand
 * and read the marks.
 */
#include "spelling/QSSpellCheckedTextPane.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "core/strings/QSStringResource.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "script/continueds/QSMoreContinued.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/NumberedTexts.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/editing/FakeEditingPane.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// A pane that is its own spelling part, as the commands reach it.
class SpellingPane : public FakeEditingPane, public QSSpellCheckedTextPane {
public:
    using FakeEditingPane::FakeEditingPane;
    QSTextPaneSpelling* GetSpelling() override { return this; }
};

// Counts modified notices for as long as it lives. The notification centre is shared by the whole
// program, so the destructor has to take the observer out, or a later notice would reach a
// destroyed object.
class DocModifiedCounter : public QSObserver {
public:
    DocModifiedCounter() {
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kDocModified, nullptr);
    }
    ~DocModifiedCounter() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

class QSSpellCheckedTextPaneTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Whatever the fixture did to build the script must not count as an undo step, since tests
        // check that nothing is left to undo.
        mScript->GetUndoMgr().ClearUndo();
        mPane = std::make_unique<SpellingPane>(mText);
        auto manager = std::make_shared<QSRozavTextSpellMgr>(mScript->GetSPText(), nullptr);
        mChecker = std::make_shared<QSAutoSpellChecker>(mText, manager);
        mChecker->SetVisibleOnly(false);
        mPane->SetAutoSpellChecker(mChecker);
    }

    // Offsets count from the start of the sentence, not of the text. Findings for the same
    // sentence add up over several calls.
    void Finding(const std::string& sentence, int32_t kind, int start, int end) {
        QSSpellResult finding;
        finding.mKind = kind;
        finding.mRange = {start, end};
        mEngine->mFindings[sentence].push_back(finding);
    }
    // Does more than return the items: it moves the caret and leaves the pane holding the problem
    // range and the guesses that Run will use. Calling it again at another place replaces them.
    QSContextMenuItems MenuAt(int caret) {
        mText->SetSelectionRange(QSRangeSpec(caret, caret), false);
        return mPane->GetSpellingContextMenuItems(*mText);
    }
    // False means the command did nothing, as for a guess number the menu did not give out.
    bool Run(int32_t id) { return QSTextPaneCommandFactory().MakeCommand(id, *mPane).Execute(); }
    std::string UndoTitle() { return mScript->GetUndoMgr().GetUndoTitle(); }
    // The text of the paragraph that starts at the fixture's start of paragraph n.
    std::string Paragraph(int n) {
        // mStarts holds the places from set-up. An edit that changes a length shifts the
        // paragraphs after it, so read the edited paragraph itself or one before it.
        const QSParagraphRangeSpec paragraph(QSParagraphRangeSpec::kParagraphText,
                                             QSRangeSpec(mStarts[n]));
        return mText->GetText(paragraph, 0);
    }
    // -1 is the mark of a misspelling and 0 is clear.
    int32_t AdornmentAt(int start, int end) {
        return mText->GetFontSpec(QSRangeSpec(start, end)).GetAdornmentStyle();
    }

    // Declared before the pane and the checker, so the fake is still there when they are
    // destroyed.
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    const ScopedStringTables mTables;
    // The menu's titles are numbered texts, each its own, as the program's tables give them.
    const ScopedFake<QSStringResourceFactory, NumberedTexts> mTitles;
    std::unique_ptr<SpellingPane> mPane;
    std::shared_ptr<QSAutoSpellChecker> mChecker;
};

struct Item {
    std::string title;
    int32_t id;
    bool enabled;
    std::string kind;
};

std::vector<Item> Items(const QSContextMenuItems& items) {
    std::vector<Item> out;
    for (const auto& item : items)
        out.push_back({item->mTitle, item->mCommandId, item->mEnabled, item->mKind});
    return out;
}

// Goes through the same string resources as the menu, so expected titles follow the numbered texts
// and no wording is written into the tests.
std::string Title(int id) {
    return QSStringResource(id).GetString();
}

void ExpectItems(const QSContextMenuItems& items, const std::vector<Item>& expected) {
    const std::vector<Item> got = Items(items);
    // A failed ASSERT leaves only this helper, and the calling test goes on. It is needed here
    // because the loop reads both vectors by the same index.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t n = 0; n < got.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(got[n].title, expected[n].title);
        EXPECT_EQ(got[n].id, expected[n].id);
        EXPECT_EQ(got[n].enabled, expected[n].enabled);
        EXPECT_EQ(got[n].kind, expected[n].kind);
    }
}

} // namespace

TEST_F(QSSpellCheckedTextPaneTest, EachKindOfProblemOffersItsFixes) {
    Finding("Bob cooks.", kQSSpellMisspelling, 4, 9);
    Finding("Eggs again.", kQSSpellDoubledWord, 5, 10);
    Finding("Silence.", kQSSpellCapitalization, 0, 7);
    const Item separator{"-", 0, true, "seperator"};

    // Away from a problem the menu still has its separator and one item, which is disabled.
    ExpectItems(MenuAt(mStarts[0] + 2), {separator, {Title(6), 61558, false, ""}});
    ExpectItems(MenuAt(mStarts[4] + 6), {separator,
                                         {Title(61558), 10000, true, "command"},
                                         {Title(61560), 10002, true, "command"}});
    // The finding at 5..10 of its sentence is now given in places of the whole text, moved by the
    // paragraph's start.
    EXPECT_EQ(mPane->GetProblemRange(), QSGenericRange<int>(mStarts[4] + 5, mStarts[4] + 10));
    ExpectItems(MenuAt(mStarts[9] + 3), {separator,
                                         {Title(61558), 10000, true, "command"},
                                         {Title(3), 10004, true, "command"}});

    // Fourteen guesses: nine items, 1250 to 1258, after a separator of their own.
    std::vector<std::string> guesses = {"cook"};
    for (int n = 0; n < 13; ++n)
        guesses.push_back("guess" + std::to_string(n));
    mEngine->mGuesses["cooks"] = guesses;
    const std::vector<Item> misspelt = Items(MenuAt(mStarts[1] + 6));
    // Fourteen items: a separator, three commands, the second separator and nine guesses. That
    // there are also fourteen guesses is chance.
    ASSERT_EQ(misspelt.size(), 14u);
    EXPECT_EQ(misspelt[1].id, 10000);
    EXPECT_EQ(misspelt[2].id, 10001);
    EXPECT_EQ(misspelt[3].id, 10003);
    EXPECT_EQ(misspelt[4].title, "-");
    EXPECT_EQ(misspelt[4].kind, "seperator");
    EXPECT_EQ(misspelt[5].title, "cook");
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(misspelt[5 + n].id, 1250 + n);
        EXPECT_EQ(misspelt[5 + n].kind, "spelling");
    }
    EXPECT_EQ(misspelt[6].title, "guess0");
    // The ninth and last guess shown: "cook" takes the first place, so guess0 to guess7 fill the
    // other eight.
    EXPECT_EQ(misspelt[13].title, "guess7");
}

TEST_F(QSSpellCheckedTextPaneTest, AGuessWhoseTitleTheMenuHoldsTakesNoPlaceAndNoNumber) {
    Finding("Bob cooks.", kQSSpellMisspelling, 4, 9);
    // A repeated guess, and one spelt as the Ignore command, are dropped; the next guess takes
    // the number the dropped ones would have had.
    mEngine->mGuesses["cooks"] = {"cook", "cook", Title(61558), "crooks"};
    const std::vector<Item> misspelt = Items(MenuAt(mStarts[1] + 6));
    // Five items stand before the guesses, and two of the four guesses are kept.
    ASSERT_EQ(misspelt.size(), 7u);
    EXPECT_EQ(misspelt[5].title, "cook");
    EXPECT_EQ(misspelt[5].id, 1250);
    EXPECT_EQ(misspelt[6].title, "crooks");
    EXPECT_EQ(misspelt[6].id, 1251);
}

TEST_F(QSSpellCheckedTextPaneTest, WithoutACheckerThereAreNoSpellingItems) {
    mPane->ReleaseAutoSpellChecker();
    // Not even the separator or the disabled item is offered, unlike a place with a checker and no
    // problem.
    EXPECT_TRUE(MenuAt(mStarts[1] + 6).empty());
    EXPECT_FALSE(mPane->IsAutoSpellEnabled());
    EXPECT_FALSE(Run(10000));
}

TEST_F(QSSpellCheckedTextPaneTest, AGuessReplacesTheWordAsOneUndoStep) {
    Finding("Bob cooks.", kQSSpellMisspelling, 4, 9);
    mEngine->mGuesses["cooks"] = {"crooks", "books"};
    MenuAt(mStarts[1] + 6);
    // The two guesses hold 1250 and 1251, so 1252 stands for none: the command fails and the text
    // stays as it was.
    EXPECT_FALSE(Run(1252));
    EXPECT_EQ(Paragraph(1), "Bob cooks.");
    EXPECT_TRUE(Run(1251));
    EXPECT_EQ(Paragraph(1), "Bob books.");
    EXPECT_EQ(UndoTitle(), "Undo Replace");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Paragraph(1), "Bob cooks.");
}

TEST_F(QSSpellCheckedTextPaneTest, CapitaliseUpperCasesTheFirstLetterAndLeavesTheCaretAfterIt) {
    Finding("silence.", kQSSpellCapitalization, 0, 7);
    // The finding above is stored under "silence.", so the paragraph has to read exactly that
    // before the menu is asked for.
    mText->InsertText("s", QSRangeSpec(mStarts[9], mStarts[9] + 1), true, false);
    // Drops the step of the preparing edit. Without this, the last check could not show that
    // capitalising made just one step.
    mScript->GetUndoMgr().ClearUndo();
    MenuAt(mStarts[9] + 3);
    EXPECT_TRUE(Run(10004));
    EXPECT_EQ(Paragraph(9), "Silence.");
    const QSGenericRange<int> caret = mText->ResolveRange(qs::textinterface::range::SELECTION);
    // The caret was at 3 and ends at 7, the end of the problem word, not behind the one letter
    // replaced.
    EXPECT_EQ(caret, QSGenericRange<int>(mStarts[9] + 7, mStarts[9] + 7));
    EXPECT_GT(mPane->mScrolls, 0);
    EXPECT_EQ(UndoTitle(), "Undo Capitalization");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Paragraph(9), "silence.");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSSpellCheckedTextPaneTest, DeleteRemovesTheDoubledWordWithItsSpaceInOneStep) {
    // Gives "Eggs again again.", with the second "again" at 11..16 and the space before it at 10.
    mText->InsertText(" again", QSRangeSpec(mStarts[4] + 10, mStarts[4] + 10), true, false);
    mScript->GetUndoMgr().ClearUndo();
    Finding("Eggs again again.", kQSSpellDoubledWord, 11, 16);
    MenuAt(mStarts[4] + 12);
    EXPECT_EQ(mPane->GetProblemRange(), QSGenericRange<int>(mStarts[4] + 11, mStarts[4] + 16));
    EXPECT_TRUE(Run(10002));
    // The command takes 10..16, one unit more than the problem range; removing 11..16 alone would
    // leave a space before the full stop.
    EXPECT_EQ(Paragraph(4), "Eggs again.");
    EXPECT_EQ(UndoTitle(), "Undo Delete Word");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Paragraph(4), "Eggs again again.");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSSpellCheckedTextPaneTest, IgnoreLeavesOtherOccurrencesMarkedAndIgnoreAllClearsThem) {
    mEngine->mMisspelt = {"eggs", "Eggs"};
    Finding("Eggs again.", kQSSpellMisspelling, 0, 4);
    Finding("Always eggs.", kQSSpellMisspelling, 7, 11);
    // Both words must be marked before anything is ignored, or the clear marks checked later would
    // prove nothing.
    mChecker->Process(100000);
    const int first = mStarts[4];
    const int second = mStarts[6] + 7;
    ASSERT_EQ(AdornmentAt(first, first + 4), -1);
    ASSERT_EQ(AdornmentAt(second, second + 4), -1);
    // Made after the first pass, so it counts only notices from the commands below.
    DocModifiedCounter modified;

    MenuAt(first + 1);
    EXPECT_TRUE(Run(10000));
    mChecker->Process(100000);
    EXPECT_EQ(AdornmentAt(first, first + 4), 0);
    // Ignore works on the range of this one occurrence; the other keeps its mark after a new pass.
    EXPECT_EQ(AdornmentAt(second, second + 4), -1);
    EXPECT_EQ(modified.mCount, 1);

    // The fake answers its findings whatever is ignored; the manager's ignored words drop them.
    MenuAt(second + 1);
    EXPECT_TRUE(Run(10003));
    EXPECT_TRUE(mEngine->IsWordIgnored("eggs", mChecker->GetManager()->GetDocumentTag()));
    EXPECT_EQ(modified.mCount, 2);
    // Both commands report the document as modified, yet neither leaves an undo step.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

// Ignore All on a capitalised word: the word as typed for texts of no particular document, and
// all its case forms for this one.
TEST_F(QSSpellCheckedTextPaneTest, IgnoreAllIgnoresTheWordAsTypedAndInEveryCaseForm) {
    mEngine->mMisspelt = {"Eggs"};
    Finding("Eggs again.", kQSSpellMisspelling, 0, 4);
    mChecker->Process(100000);
    const int first = mStarts[4];
    ASSERT_EQ(AdornmentAt(first, first + 4), -1);

    MenuAt(first + 1);
    EXPECT_TRUE(Run(QSSpellCheckedTextPane::kIgnoreAllCommand));
    mChecker->Process(100000);

    const int64_t tag = mChecker->GetManager()->GetDocumentTag();
    // With a tag of 0 the two groups of expectations below would ask about the same words and
    // contradict each other over "eggs".
    ASSERT_NE(tag, 0);
    EXPECT_TRUE(mEngine->IsWordIgnored("Eggs", 0));
    // Under tag 0 only the form typed is ignored; the other case forms belong to the document's
    // tag.
    EXPECT_FALSE(mEngine->IsWordIgnored("eggs", 0));
    for (const char* form : {"Eggs", "EGGS", "eggs"}) {
        SCOPED_TRACE(form);
        EXPECT_TRUE(mEngine->IsWordIgnored(form, tag));
    }
    // The document keeps the word as typed, with its capital.
    EXPECT_EQ(mChecker->GetManager()->GetDocData()->mIgnoredWords.count("Eggs"), 1u);
    EXPECT_EQ(AdornmentAt(first, first + 4), 0);
}

// The words a script holds of its own, the names of its completion lists and the CONT'D mark it
// draws after continuing cues, are known to the engine as soon as the script is checked: a cue
// marked "(CONT'D)" is no misspelling from the first pass.
TEST_F(QSSpellCheckedTextPaneTest, CheckingAScriptTeachesTheEngineTheScriptsOwnWords) {
    mScript->SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    mText->GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("ZORBLAX")};
    // Forgets what the engine was told during set-up, so the words found below must come from
    // CheckScript.
    mEngine->mIgnored.clear();
    const std::shared_ptr<QSSpellCheck> manager = mPane->CheckScript(mScript->GetSPText());
    ASSERT_NE(manager, nullptr);
    // Each word is asked for in two case forms, though the list holds the name only in capitals.
    for (const char* word : {"ZORBLAX", "Zorblax", "CONT'D", "cont'd"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(mEngine->IsWordIgnored(word, manager->GetDocumentTag()));
    }
}
