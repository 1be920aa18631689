/*
 * Gives a text pane its as-you-type checker and its spelling menus. CheckText, CheckScript and
 * StartCardCheck each install a checker in mChecker, and the calls that queue, learn or ignore
 * pass through to it, doing nothing when there is none. For a menu, the problem at the caret is
 * looked up first and its kind decides the entries; a bare word gets the same entries straight
 * from the engine, without a checker. Entries go through AddItem, which drops repeated titles, so
 * the order in which they are added matters.
 */
#include "spelling/QSSpellCheckedTextPane.h"

#include "core/spelling/QSSpellCheckEngine.h"
#include "core/spelling/QSSpellResult.h"
#include "core/strings/QSStringResource.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSContextMenuItemList.h"
#include "spelling/QSIgnoreUncapInParentheticals.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "spelling/QSSPAutoSpellChecker.h"
#include "spelling/QSSPTextSpellMgr.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/spelling/QSSpellCheckDocData.h"
#include "text/textinterface/QSTextInterface.h"

namespace {

// The titles' strings.
constexpr int kCapitalizeTitle = 3;
constexpr int kNoProblemTitle = 6;
constexpr int kLearnTitle = 61557;
// A string's number; kNoProblemId has the same value, but as a command id.
constexpr int kIgnoreTitle = 61558;
constexpr int kIgnoreAllTitle = 61559;
constexpr int kDeleteRepeatedTitle = 61560;
// The disabled entry's id, which no command takes.
constexpr int32_t kNoProblemId = 61558;

const char* const kSpellingKind = kQSContextMenuItemKinds[2];
const char* const kCommandKind = kQSContextMenuItemKinds[5];

// An item whose title the menu shows already is dropped: a guess that repeats another, or a
// guess spelt as a command, would be a second entry doing something else under the same text.
bool AddItem(QSContextMenuItems& items, QSContextMenuItem item) {
    // The result says whether the entry went in. AddGuessItems depends on it for its count and its
    // ids.
    return AddUniqueContextMenuItem(items, std::make_shared<QSContextMenuItem>(std::move(item)));
}

QSContextMenuItem MakeItem(std::string title, int32_t id, bool enabled, std::string kind) {
    QSContextMenuItem item;
    item.mTitle = std::move(title);
    item.mCommandId = id;
    item.mEnabled = enabled;
    item.mKind = std::move(kind);
    return item;
}

void AddSeparator(QSContextMenuItems& items) {
    AddContextMenuSeparator(items);
}

void AddCommand(QSContextMenuItems& items, int title, int32_t id) {
    AddItem(items, MakeItem(QSStringResource(title).GetString(), id, true, kCommandKind));
}

// The commands go in before the guesses, so where a guess is spelt like a command's title, the
// command keeps its place and the guess is dropped.
void AddMisspellingItems(QSContextMenuItems& items, const std::vector<std::string>& guesses) {
    AddCommand(items, kIgnoreTitle, QSSpellCheckedTextPane::kIgnoreWordCommand);
    AddCommand(items, kLearnTitle, QSSpellCheckedTextPane::kLearnCommand);
    AddCommand(items, kIgnoreAllTitle, QSSpellCheckedTextPane::kIgnoreAllCommand);
    AddSeparator(items);
    QSSpellCheckedTextPane::AddGuessItems(items, guesses,
                                          QSSpellCheckedTextPane::kFirstGuessCommand,
                                          QSSpellCheckedTextPane::kMaxGuessItems, kSpellingKind);
}

void AddCapitalizeItems(QSContextMenuItems& items) {
    AddCommand(items, kIgnoreTitle, QSSpellCheckedTextPane::kIgnoreWordCommand);
    AddCommand(items, kCapitalizeTitle, QSSpellCheckedTextPane::kCapitalizeWordCommand);
}

// A disabled entry, so a menu without a problem still says so.
void AddNoProblemItem(QSContextMenuItems& items) {
    AddItem(items, MakeItem(QSStringResource(kNoProblemTitle).GetString(),
                            kNoProblemId, false, ""));
}

} // namespace

QSSpellCheckedTextPane::QSSpellCheckedTextPane() : mProblemRange(0, 0) {}

QSSpellCheckedTextPane::~QSSpellCheckedTextPane() {
    // The checker can be shared and outlive this pane, so it is detached from the text and not
    // merely let go.
    ReleaseAutoSpellChecker();
}

// The spelling window's Restart asks the pane for this policy as well, so a change here affects
// its walk and CheckText, but not CheckScript, which makes its own.
std::shared_ptr<QSIgnoreUncapPolicy> QSSpellCheckedTextPane::CreateIgnoreUncapPolicy() {
    return std::make_shared<QSIgnoreUncapPolicy>();
}

void QSSpellCheckedTextPane::CheckText(const std::shared_ptr<QSRozavText>& text) {
    auto manager = std::make_shared<QSRozavTextSpellMgr>(text, CreateIgnoreUncapPolicy());
    SetAutoSpellChecker(std::make_shared<QSAutoSpellChecker>(text.get(), manager));
}

std::shared_ptr<QSSpellCheck>
QSSpellCheckedTextPane::CheckScript(const std::shared_ptr<QSSPText>& script) {
    auto manager = std::make_shared<QSSPTextSpellMgr>(
        script, std::make_shared<QSIgnoreUncapInParentheticals>(script));
    // Words stored as ignored with the document are loaded before a checker exists, so they are
    // not marked first and cleared later. Without document data this step is skipped.
    if (const QSSpellCheckDocData* data = manager->GetDocData())
        manager->LoadIgnoredWords(data->mIgnoredWords);
    // The script's own words, its lists' names and the CONT'D mark it draws, are known before
    // its first word is checked.
    if (script)
        QSSPAutoSpellChecker::IgnoreListWords(*script, manager->GetDocumentTag());
    SetAutoSpellChecker(std::make_shared<QSSPAutoSpellChecker>(script.get(), manager));
    // The same manager that the new checker uses, so what the caller changes through it affects
    // the marks too.
    return manager;
}

void QSSpellCheckedTextPane::StartCardCheck(QSAutoSpellCheckerProvider& provider,
                                            const std::shared_ptr<QSRozavText>& text) {
    std::shared_ptr<QSAutoSpellChecker> checker = provider.GetAutoSpellChecker(text);
    // With no checker from the provider, the pane keeps the one it had. Otherwise the text must
    // not be null, as its length is read below.
    if (!checker)
        return;
    SetAutoSpellChecker(std::move(checker));
    SetAutoSpellEnabled(true);
    // The whole text is queued, since a shared checker may have been working on another card's
    // text before.
    QueueRange({0, text->GetTextLength()});
}

void QSSpellCheckedTextPane::EndCardCheck(QSRozavText* text) {
    if (!mChecker)
        return;
    // The editors of a board share one checker: another editor may have taken it already.
    if (!text || mChecker->GetText() != text) {
        // Only this pane's reference is dropped. Releasing it through ReleaseAutoSpellChecker
        // would also detach the text of the editor that now uses the checker.
        SetAutoSpellChecker(nullptr);
        return;
    }
    // Switched off first, so periodic turns stop; the direct call below still works, because
    // SpellCheckRange doesn't test whether the checker is enabled.
    SetAutoSpellEnabled(false);
    // A last pass over the whole text, the word the writer left marked too.
    mChecker->SpellCheckRange({0, text->GetTextLength()}, nullptr, kQSSpellContextTyping);
    ReleaseAutoSpellChecker();
}

// The former checker is not detached from its text; ReleaseAutoSpellChecker does that.
void QSSpellCheckedTextPane::SetAutoSpellChecker(std::shared_ptr<QSAutoSpellChecker> checker) {
    mChecker = std::move(checker);
}

void QSSpellCheckedTextPane::ReleaseAutoSpellChecker() {
    if (mChecker)
        mChecker->SetText(nullptr);
    mChecker.reset();
}

void QSSpellCheckedTextPane::SetAutoSpellEnabled(bool enabled) {
    if (mChecker)
        mChecker->SetEnabled(enabled);
}

bool QSSpellCheckedTextPane::IsAutoSpellEnabled() const {
    return mChecker && mChecker->IsEnabled();
}

void QSSpellCheckedTextPane::QueueRange(const QSGenericRange<int>& range) {
    if (mChecker)
        mChecker->AddRange(range, false);
}

// mChecker must be set; the caller tests it. The whole line is checked, so that a doubled word is
// seen next to its twin, and the findings are then narrowed to the word at the caret.
QSSpellResult QSSpellCheckedTextPane::FindProblemAtCaret(QSTextInterface& text) {
    QSSpellCheckEngine::SetCheckContext(kQSSpellContextTyping);
    using qs::textinterface::range::SELECTION;
    const QSGenericRange<int> line = text.ResolveRange(QSLineRangeSpec(SELECTION));
    const QSGenericRange<int> word = text.ResolveRange(QSWordRangeSpec(SELECTION, false));
    const std::shared_ptr<QSRozavTextSpellMgr>& manager = mChecker->GetManager();
    // The cast also fails for a checker detached from its text, which then reports no problem.
    if (manager && dynamic_cast<QSRozavText*>(mChecker->GetText()) != nullptr) {
        std::vector<QSSpellResult> findings =
            manager->CheckRange(QSRangeSpec(line), kQSSpellContextTyping);
        QSSpellCheck::JoinSplitResults(findings);
        // Only a finding's start has to lie in the word, both ends included. For a word at 12 to
        // 17, a finding at 12 to 17 is returned and one at 5 to 9 is passed over; the first match
        // wins.
        for (const QSSpellResult& finding : findings)
            if (word.start <= finding.mRange.start && finding.mRange.start <= word.end)
                return finding;
    }
    QSSpellResult none;
    none.mKind = kQSSpellCorrect;
    // With no problem the range is the line, so mProblemRange then holds more than a word.
    none.mRange = line;
    return none;
}

QSContextMenuItems QSSpellCheckedTextPane::GetSpellingContextMenuItems(QSTextInterface& text) {
    QSContextMenuItems items;
    if (!mChecker)
        return items;
    const QSSpellResult problem = FindProblemAtCaret(text);
    // Overwritten each time, so it belongs to the menu built last.
    mProblemRange = problem.mRange;
    AddSeparator(items);
    switch (problem.mKind) {
    case kQSSpellMisspelling: {
        // The tag selects the document's own words for the guesses; 0 stands in when there is no
        // manager.
        const int64_t tag = mChecker->GetManager() ? mChecker->GetManager()->GetDocumentTag() : 0;
        AddMisspellingItems(items, QSSpellCheckEngine::GetGuesses(
                                       text.GetText(QSRangeSpec(mProblemRange), 0), tag));
        break;
    }
    case kQSSpellDoubledWord:
        AddCommand(items, kIgnoreTitle, kIgnoreWordCommand);
        AddCommand(items, kDeleteRepeatedTitle, kDeleteRepeatedWordCommand);
        break;
    case kQSSpellCapitalization:
        AddCapitalizeItems(items);
        break;
    // Kinds without entries of their own end here too, not just correct text.
    default:
        AddNoProblemItem(items);
        break;
    }
    return items;
}

// A single word can't be a doubled one, so only two kinds get commands. The tag is 0, as no
// document is involved, and mProblemRange is left as it was.
QSContextMenuItems QSSpellCheckedTextPane::GetWordContextMenuItems(const std::string& word) {
    QSContextMenuItems items;
    const int32_t kind = QSSpellCheckEngine::CheckWord(word, kQSSpellContextWalk, 0);
    AddSeparator(items);
    if (kind == kQSSpellMisspelling)
        AddMisspellingItems(items, QSSpellCheckEngine::GetGuesses(word, 0));
    else if (kind == kQSSpellCapitalization)
        AddCapitalizeItems(items);
    else
        AddNoProblemItem(items);
    return items;
}

void QSSpellCheckedTextPane::AddGuessItems(QSContextMenuItems& items,
                                           const std::vector<std::string>& guesses,
                                           int32_t firstId, int maximum, const std::string& kind) {
    int added = 0;
    for (const std::string& guess : guesses) {
        // A maximum below 1 means no limit.
        if (maximum >= 1 && added >= maximum)
            break;
        // The count moves only when an entry goes in, so ids have no gaps: guesses "form", "from",
        // "form", "farm" with a first id of 100 give 100, 101, nothing and 102. An id therefore
        // gives a guess's place among the shown entries, which can differ from its place in the
        // list.
        if (AddItem(items, MakeItem(guess, firstId + added, true, kind)))
            ++added;
    }
}

void QSSpellCheckedTextPane::LearnWordInRange(const QSGenericRange<int>& range) {
    if (mChecker)
        mChecker->LearnWordInRange(range);
}

void QSSpellCheckedTextPane::IgnoreAllInRange(const QSGenericRange<int>& range) {
    if (mChecker)
        mChecker->IgnoreAllInRange(range);
}

void QSSpellCheckedTextPane::IgnoreRange(const QSGenericRange<int>& range) {
    if (mChecker)
        mChecker->IgnoreRange(range);
}

// Takes the word's text and needs no place in the pane, unlike the range calls above.
void QSSpellCheckedTextPane::IgnoreWord(const std::string& word) {
    if (mChecker)
        mChecker->IgnoreWord(word);
}
