/*
 * Runs completion inside a character cue, where the part the caret stands in decides whether names
 * or extensions are offered. A guessed speaker waits in mGuess until Tab, Return or AcceptGuess
 * puts it into a still empty paragraph through InsertGuess. A typed parenthesis goes from
 * HandleKey to HandleOpenParenthesis, which moves the caret, completes the text and then asks the
 * manager for the list. The dialogue tally belongs to one text and is handed out for that text
 * alone.
 */
#include "completion/QSCharacterRavuzArazSession.h"

#include "completion/QSRavuzArazMgrImp.h"
#include "core/strings/QSStringUtils.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/hooks/QSDialogueTally.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTextKeyEvent.h"

void QSCharacterRavuzArazSession::Reset() {
    QSRavuzArazSession::Reset();
    mGuess.clear();
}

// A null text leaves the tally as it was, and a text that already has one keeps its counts instead
// of being counted again.
void QSCharacterRavuzArazSession::SetText(QSSPText* text) {
    QSRavuzArazSession::SetText(text);
    if (text == nullptr || GetDialogueTally(text) != nullptr)
        return;
    // The tally holds the text weakly: a text nothing shares gives one that counts nothing.
    const std::shared_ptr<QSRozavText> shared = text->weak_from_this().lock();
    mDialogueTally = std::make_shared<QSDialogueTally>(std::static_pointer_cast<QSSPText>(shared));
}

QSDialogueTally* QSCharacterRavuzArazSession::GetDialogueTally(const QSSPText* text) const {
    if (!mDialogueTally || text == nullptr)
        return nullptr;
    // Texts are compared by address, so another text with the same words gets null.
    return mDialogueTally->GetText().second == text ? mDialogueTally.get() : nullptr;
}

int32_t QSCharacterRavuzArazSession::GetCurrentPart() {
    if (!mText)
        return kNoList;
    const QSCharacterElement cue(*mText);
    if (cue.IsEmpty())
        return GetDefaultPart();
    // The cue counts from its own start: a caret at 120 in a paragraph that starts at 100 asks for
    // offset 20.
    return cue.GetPartAt(GetCaret() - GetParagraphStart());
}

int32_t QSCharacterRavuzArazSession::GetDefaultPart() {
    const QSRavuzArazLists* lists = GetLists();
    return !lists || lists->mCharacters.empty() ? kExtensions : kCharacters;
}

QSRavuzArazListRef QSCharacterRavuzArazSession::GetList(int32_t listIndex) {
    const QSRavuzArazLists* lists = GetLists();
    if (!lists)
        return {};
    if (listIndex == kCharacters)
        return QSRavuzArazListRef(lists->mCharacters);
    // Any index other than kCharacters, kNoList included, ends up at the extensions.
    return QSRavuzArazListRef(lists->mExtensions);
}

std::unique_ptr<QSTextElement> QSCharacterRavuzArazSession::CreateElement() {
    return std::make_unique<QSCharacterElement>(*mText);
}

bool QSCharacterRavuzArazSession::HandleKey(const QSTextKeyEvent& event) {
    return event.GetKey().GetCharacters() == "(" && HandleOpenParenthesis(event);
}

std::string QSCharacterRavuzArazSession::GetPartText() {
    if (!mText)
        return {};
    const QSCharacterElement cue(*mText);
    // The choice follows mListIndex and not the caret, so the index has to be set before this is
    // called.
    return mListIndex == kCharacters ? cue.GetName() : cue.GetExtension();
}

bool QSCharacterRavuzArazSession::HandleTab(const QSTextKeyEvent&) {
    if (InsertGuess())
        return true;
    if (!mText || mText->Typing().IsParentheticalEmpty())
        return false;
    if (GetCurrentPart() == kCharacters && mMgr.mTabToCharacterExtension && IsCaretAtPartEnd()) {
        // TypeCompletion leaves out what the paragraph already ends with, so a cue ending in a
        // space gets just the parenthesis.
        mMgr.TypeCompletion(" (");
        mMgr.BeginMatch(true);
        return true;
    }
    return false;
}

bool QSCharacterRavuzArazSession::HandleReturn() {
    InsertGuess();
    return false;
}

std::string QSCharacterRavuzArazSession::GetGuess() {
    return mText && mText->Typing().IsParentheticalEmpty() ? mGuess : std::string();
}

// With ANNA and then BEN before the new cue, last is BEN and before is ANNA, so ANNA becomes the
// guess. A negative start means that no cue was found, and a passed scene heading ends the search,
// so speakers of an earlier scene are not suggested.
void QSCharacterRavuzArazSession::MakeGuess() {
    if (!mText || !mMgr.mGuessCharacters)
        return;
    const int caret = GetCaret();
    const QSSPTextTyping::CharacterCue last =
        mText->Typing().FindPreviousCharacterCue(caret > 0 ? caret - 1 : caret, true);
    if (last.mStart < 0 || last.mPassedSceneHeading)
        return;
    const QSSPTextTyping::CharacterCue before =
        mText->Typing().FindPreviousCharacterCue(last.mStart - 1, true);
    if (before.mStart < 0 || before.mPassedSceneHeading ||
        !mMgr.IsKnownCharacter(mText, before.mName))
        return;
    SetGuess(before.mName);
    mMatchText = before.mName;
    DrawMatchOnScreen();
}

bool QSCharacterRavuzArazSession::IsCaretAtParagraphEnd() {
    return IsCaretAtPartEnd();
}

bool QSCharacterRavuzArazSession::InsertGuess() {
    if (!mMgr.GetParagraphText().empty() || mGuess.empty())
        return false;
    InsertText(mGuess);
    mHandled = true;
    // Clearing the guess makes a second call return false instead of inserting the name twice.
    mGuess.clear();
    return true;
}

bool QSCharacterRavuzArazSession::HandleOpenParenthesis(const QSTextKeyEvent& event) {
    if (!mText)
        return false;
    // The caret moves first because the test for the part's end below depends on where it stands.
    PlaceCaretForExtension();
    if (!mMgr.IsEnabledFor(event) || !IsCaretAtPartEnd())
        return false;
    InsertSpaceBeforeExtension();
    InsertOpenParenthesis();
    // The part is worked out again after the insertions, and before GetPartText, which reads
    // mListIndex.
    mListIndex = GetCurrentPart();
    mMatchText = GetPartText();
    mMgr.ShowList(mMatchText);
    SpaceBeforeParenthesis();
    return true;
}

void QSCharacterRavuzArazSession::PlaceCaretForExtension() {
    const int start = GetParagraphStart();
    const QSCharacterElement cue(*mText);
    std::string continued =
        mText->BreakSettings().GetMoreContinued().GetBreakText(QSMoreContinued::kDialogueContinued);
    QSStringUtils::StraightenQuotes(continued);
    const QSStringUtils::UTF16String mark = QSStringUtils::ToUTF16(continued);
    const QSStringUtils::UTF16String& text = cue.GetText();
    // An empty mark would be found at offset 0 and put the caret before the name, so it counts as
    // not found.
    const size_t found = mark.empty() ? QSStringUtils::UTF16String::npos : text.find(mark);
    const int at = found != QSStringUtils::UTF16String::npos ? static_cast<int>(found)
                                                             : static_cast<int>(text.size());
    // Both offsets count UTF-16 units: a cue that starts at 200 with the mark found at 5 puts the
    // caret at 205.
    mText->Selection().SetSelection(QSRangeSpec(start + at), false);
}

bool QSCharacterRavuzArazSession::HasExtension() {
    return !QSCharacterElement(*mText).GetExtension().empty();
}

void QSCharacterRavuzArazSession::InsertSpaceBeforeExtension() {
    const int caret = GetCaret();
    if (caret == 0 || HasExtension())
        return;
    const std::string before = mText->GetText(QSRangeSpec(caret - 1, caret), 0);
    if (before != "\t" && before != " ")
        InsertText(" ");
}

void QSCharacterRavuzArazSession::InsertOpenParenthesis() {
    if (!HasExtension())
        InsertText("(");
}

// Acts when the caret stands right before a parenthesis. With the caret at 5, the space goes to 5,
// the parenthesis moves to 6 and the caret is set back to 5, ahead of the space.
void QSCharacterRavuzArazSession::SpaceBeforeParenthesis() {
    const int caret = GetCaret();
    if (caret == 0 || caret >= mText->GetTextLength() ||
        mText->GetText(QSRangeSpec(caret, caret + 1), 0) != "(")
        return;
    InsertText(" ");
    mText->Selection().SetSelection(QSRangeSpec(caret), false);
}
