/*
 * Walks the paragraphs of the pane that the display source answers and checks each against the
 * format rules. Next moves the selection one paragraph at a time, and CheckParagraph records what
 * it finds in mParagraph, mParagraphCopy and mViolation for the later calls to read. The selection
 * is the walk's only position, so moving it changes where the next walk starts. A violation is
 * known by its message text, which also keys the ignored ranges, so the messages must differ from
 * one another. Fix and IgnoreCurrent act on the result of an earlier Next and do nothing once the
 * source answers another pane.
 */
#include "formatassistant/QSProofreader.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "editing/commands/QSClearCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "find/QSDocFindReplace.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSTextDisplay.h"

#include <climits>

namespace {

// The string-table entries of the messages.
constexpr int kNoViolation = 190;
constexpr int kFinished = 191;
constexpr int kEmptyElement = 192;
constexpr int kLeadingSpace = 193;
constexpr int kCharacterWithoutDialogue = 194;
constexpr int kSameCharacterTwice = 195;
constexpr int kDialogueWithoutCharacter = 196;
// Entries 197 to 200 word the corrections that GetCorrection proposes; those above word the
// outcome of a check.
constexpr int kDeleteEmptyParagraph = 197;
constexpr int kRemoveLeadingSpace = 198;
constexpr int kDeleteCharacter = 199;
constexpr int kCorrectByHand = 200;

// Where ShowRange puts the selection.
constexpr int kShowCentred = 2;

// Built from ends that no paragraph of a text has, so comparing a real paragraph with it is never
// true.
const QSGenericRange<int> kNoParagraph(INT_MAX, 0);

std::string Message(int entry) {
    return QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", entry));
}

bool IsBlank(char c) {
    return c == '\t' || c == '\r' || c == ' ';
}

// A cue's name: the text before its first "(", without the tabs, returns and spaces around it.
std::string CharacterName(const std::string& cue) {
    // The parenthetical goes first, so that the space before it is trimmed too: "\tANNA (O.S.)\r"
    // becomes "\tANNA " and then "ANNA". A cue of blanks alone gives an empty name.
    std::string name = QSStringUtils::RemoveParenthetical(cue);
    size_t first = 0;
    while (first < name.size() && IsBlank(name[first]))
        ++first;
    size_t last = name.size();
    while (last > first && IsBlank(name[last - 1]))
        --last;
    return name.substr(first, last - first);
}

} // namespace

std::string QSProofreader::NoViolationMessage() {
    return Message(kNoViolation);
}

std::string QSProofreader::FinishedMessage() {
    return Message(kFinished);
}

std::string QSProofreader::EmptyElementMessage() {
    return Message(kEmptyElement);
}

std::string QSProofreader::LeadingSpaceMessage() {
    return Message(kLeadingSpace);
}

std::string QSProofreader::CharacterWithoutDialogueMessage() {
    return Message(kCharacterWithoutDialogue);
}

std::string QSProofreader::SameCharacterTwiceMessage() {
    return Message(kSameCharacterTwice);
}

std::string QSProofreader::DialogueWithoutCharacterMessage() {
    return Message(kDialogueWithoutCharacter);
}

std::string QSProofreader::CorrectByHandMessage() {
    return Message(kCorrectByHand);
}

QSProofreader::QSProofreader(bool batch)
    : QSProofreader(batch, &QSDocFindReplace::ActiveTextDisplay) {}

QSProofreader::QSProofreader(bool batch, DisplaySource display)
    : mDisplaySource(std::move(display)), mParagraph(kNoParagraph), mBatch(batch),
      mFinishRange(kNoParagraph) {
    RefreshPane();
    // Only a text whose end the proofreader can see is suspended, so that it is resumed.
    if (mBatch && GetText() != nullptr) {
        mSuspendedText = GetText()->weak_from_this();
        if (!mSuspendedText.expired())
            SuspendDisplay();
    }
}

QSProofreader::~QSProofreader() {
    ResetCurrent();
    // Resumes the text that was suspended, which need not be the current pane's text any more. A
    // text that has ended meanwhile fails to lock and is left out.
    if (const std::shared_ptr<QSRozavText> text = mSuspendedText.lock())
        text->ResumeDrawing(true);
}

QSTextDisplay* QSProofreader::RefreshPane() {
    mPane = mDisplaySource ? mDisplaySource() : nullptr;
    return mPane;
}

QSRozavText* QSProofreader::GetText() const {
    return mPane != nullptr ? mPane->GetRozavText() : nullptr;
}

// Asks the source again and compares its answer with the pane of the last RefreshPane, since the
// recorded violation and paragraph belong to that pane. Having no pane counts as changed.
bool QSProofreader::PaneChanged() const {
    return mPane == nullptr || (mDisplaySource ? mDisplaySource() : nullptr) != mPane;
}

void QSProofreader::SuspendDisplay() {
    if (QSRozavText* text = GetText())
        text->SuspendDrawing();
}

void QSProofreader::ResumeDisplay(const QSGenericRect<int>& frame) {
    QSRozavText* text = GetText();
    if (text == nullptr)
        return;
    text->ResumeDrawing(true);
    if (frame.width > 0 && frame.height > 0)
        mPane->ShowRange(kShowCentred, QSSelectionRangeSpec());
}

QSProofreader::Range QSProofreader::SelectCurrentParagraph() {
    QSRozavText* text = GetText();
    const Range paragraph = text->GetParagraphRange(mPane->GetSelectionRange().start);
    mPane->SetSelection(QSRangeSpec(paragraph), false);
    return paragraph;
}

QSProofreader::Range QSProofreader::Neighbour(const Range& paragraph, int direction) const {
    QSRozavText* text = GetText();
    const int length = text->GetTextLength();
    // Takes the paragraph at the next offset, wrapping at the ends. With paragraphs 0–10 and 10–25
    // in a text of length 25, forward from the second asks for offset 0, backward from it for
    // offset 9, and backward from the first for offset 25.
    if (direction == kForward)
        return text->GetParagraphRange(paragraph.end >= length ? 0 : paragraph.end);
    return text->GetParagraphRange(paragraph.start <= 0 ? length : paragraph.start - 1);
}

void QSProofreader::StepParagraph(int direction) {
    QSRozavText* text = GetText();
    const Range current = text->GetParagraphRange(mPane->GetSelectionRange().start);
    mPane->SetSelection(QSRangeSpec(Neighbour(current, direction)), false);
}

int32_t QSProofreader::ElementTypeAt(int offset) const {
    auto* script = dynamic_cast<QSSPText*>(GetText());
    // A text that is not a QSSPText answers 0 for every offset.
    return script != nullptr ? script->GetElementTypeAt(offset) : 0;
}

std::string QSProofreader::ParagraphText(const Range& paragraph) const {
    return GetText()->GetText(QSRangeSpec(paragraph), 0);
}

void QSProofreader::ResetCurrent() {
    mParagraphCopy.reset();
    mViolation.clear();
    mParagraph = kNoParagraph;
    mElementType = -1;
}

bool QSProofreader::IsIgnored(const std::string& message) const {
    const auto found = mIgnored.find(message);
    if (found == mIgnored.end())
        return false;
    for (const Range& range : found->second.GetRanges())
        if (range.start <= mParagraph.start && mParagraph.end <= range.end)
            return true;
    return false;
}

bool QSProofreader::HasEmptyElement() const {
    // No copy means an empty last paragraph, which is not reported. A copy holding only blanks,
    // such as a lone return, is.
    if (!mParagraphCopy)
        return false;
    for (const char c : *mParagraphCopy)
        if (!IsBlank(c))
            return false;
    return true;
}

bool QSProofreader::HasInitialSpace() const {
    // A leading tab does not count, which matches FixLeadingSpaces: it removes spaces alone.
    return mParagraphCopy && !mParagraphCopy->empty() && mParagraphCopy->front() == ' ';
}

bool QSProofreader::CharacterHasDialogue() const {
    Range next = Neighbour(mParagraph, kForward);
    // One parenthetical may stand between the cue and its dialogue; a second one in a row would
    // make this false.
    if (ElementTypeAt(next.start) == QSElement::kParenthetical)
        next = Neighbour(next, kForward);
    return ElementTypeAt(next.start) == QSElement::kDialogue;
}

bool QSProofreader::SpeaksTwiceInARow() const {
    const Range speech = Neighbour(mParagraph, kBackward);
    if (ElementTypeAt(speech.start) != QSElement::kDialogue)
        return false;
    Range previous = Neighbour(speech, kBackward);
    if (ElementTypeAt(previous.start) == QSElement::kParenthetical)
        previous = Neighbour(previous, kBackward);
    // The walk wraps, so in a text of just a cue and its dialogue, going back twice from the cue
    // arrives at the same cue. Without the last test it would match its own name.
    if (ElementTypeAt(previous.start) != QSElement::kCharacter || previous == mParagraph)
        return false;
    const std::string name = CharacterName(mParagraphCopy ? *mParagraphCopy : std::string());
    // Names are compared without case or parenthetical, so "Anna (V.O.)" after a speech by "ANNA"
    // is the same character.
    return QSStringUtils::CompareNoCase(CharacterName(ParagraphText(previous)), name) == 0;
}

bool QSProofreader::DialogueHasCharacter() const {
    const int32_t previous = ElementTypeAt(Neighbour(mParagraph, kBackward).start);
    // A parenthetical is accepted without looking further back for its cue.
    return previous == QSElement::kCharacter || previous == QSElement::kParenthetical;
}

void QSProofreader::CheckParagraph() {
    mViolation.clear();
    if (GetText() != nullptr) {
        mParagraph = SelectCurrentParagraph();
        const bool emptyLast =
            mParagraph.IsEmpty() && mParagraph.end >= GetText()->GetTextLength();
        // With no copy made, the text checks pass for an empty last paragraph; this relies on
        // ResetCurrent having dropped the previous paragraph's copy.
        if (!emptyLast)
            mParagraphCopy = std::make_unique<std::string>(ParagraphText(mParagraph));
        mElementType = ElementTypeAt(mPane->GetSelectionRange().start);
        // Keeps the first failure only, so the order of the calls below sets the priority: a
        // paragraph of nothing but spaces is reported as empty, not as having a leading space. The
        // checks run before the call as its arguments, even for a rule that is off.
        const auto broken = [this](bool on, const std::string& message, bool fails) {
            if (!mViolation.empty() || !on || IsIgnored(message) || !fails)
                return;
            mViolation = message;
        };
        broken(mRules.noEmptyElement, EmptyElementMessage(), HasEmptyElement());
        broken(mRules.noInitialSpace, LeadingSpaceMessage(), HasInitialSpace());
        if (mElementType == QSElement::kDialogue)
            broken(mRules.charPrecedeDlg, DialogueWithoutCharacterMessage(),
                   !DialogueHasCharacter());
        if (mElementType == QSElement::kCharacter) {
            broken(mRules.charHaveDlg, CharacterWithoutDialogueMessage(),
                   !CharacterHasDialogue());
            broken(mRules.noConsecDlg, SameCharacterTwiceMessage(), SpeaksTwiceInARow());
        }
    }
    if (mViolation.empty())
        mViolation = NoViolationMessage();
}

std::string QSProofreader::Next(int direction, const QSGenericRect<int>& frame) {
    std::string result = NoViolationMessage();
    // The pane is looked up once per call and stays the same for the whole walk, so the suspend
    // and resume below reach the same pane.
    if (RefreshPane() == nullptr || GetText() == nullptr) {
        mFinished = false;
        return result;
    }
    SuspendDisplay();
    Range first = kNoParagraph;
    bool complete = false;
    // A text has fewer paragraphs than units: a walk that has not come round by then never will.
    const int steps = GetText()->GetTextLength() + 1;
    for (int step = 0; result == NoViolationMessage() && !complete; ++step) {
        // Must come before the check, which does not replace the old copy when it reaches an empty
        // last paragraph.
        ResetCurrent();
        StepParagraph(direction);
        CheckParagraph();
        // The round ends when the first paragraph visited comes up again. With clean paragraphs A,
        // B and C and the selection in A, the walk visits B, C, A and B, and the second B
        // completes it.
        if (mParagraph == first || step > steps)
            complete = true;
        else if (first == kNoParagraph)
            first = mParagraph;
        result = mViolation;
    }
    ResumeDisplay(frame);
    mFinished = complete;
    if (complete) {
        result = FinishedMessage();
        mFinishRange = GetText()->GetParagraphRange(mPane->GetSelectionRange().start);
    }
    return result;
}

// The rules can be changed through GetRules after a check, so a violation already recorded stops
// counting as soon as its rule is switched off.
bool QSProofreader::IsCurrentRuleDisabled() const {
    if (mViolation == EmptyElementMessage())
        return !mRules.noEmptyElement;
    if (mViolation == LeadingSpaceMessage())
        return !mRules.noInitialSpace;
    if (mViolation == CharacterWithoutDialogueMessage())
        return !mRules.charHaveDlg;
    if (mViolation == SameCharacterTwiceMessage())
        return !mRules.noConsecDlg;
    if (mViolation == DialogueWithoutCharacterMessage())
        return !mRules.charPrecedeDlg;
    return false;
}

bool QSProofreader::HasViolation() const {
    return !mViolation.empty() && mViolation != NoViolationMessage() &&
           mViolation != FinishedMessage() && !IsCurrentRuleDisabled();
}

std::string QSProofreader::GetCorrection() {
    if (PaneChanged())
        return std::string();
    if (mViolation == EmptyElementMessage())
        return Message(kDeleteEmptyParagraph);
    if (mViolation == LeadingSpaceMessage())
        return Message(kRemoveLeadingSpace);
    if (mViolation == CharacterWithoutDialogueMessage())
        return Message(kDeleteCharacter);
    if (mViolation == SameCharacterTwiceMessage() ||
        mViolation == DialogueWithoutCharacterMessage())
        return CorrectByHandMessage();
    return std::string();
}

void QSProofreader::Fix() {
    if (PaneChanged() || !HasViolation())
        return;
    // The caller must not ask for a fix of the two violations corrected by hand, since they end in
    // the assertion. GetCorrection tells them apart by answering CorrectByHandMessage.
    if (mViolation == EmptyElementMessage() || mViolation == CharacterWithoutDialogueMessage())
        DeleteParagraph();
    else if (mViolation == LeadingSpaceMessage())
        FixLeadingSpaces();
    else
        QS_ASSERT(false); // corrected by hand
}

void QSProofreader::DeleteParagraph() {
    QSRozavText* text = GetText();
    // The paragraph comes from the selection, which Next leaves on the one it reported.
    const Range paragraph = text->GetParagraphRange(mPane->GetSelectionRange().start);
    {
        const QSUndoRecordingScope step(*text, QSClearCommand::kClearAction);
        text->DeleteText(QSRangeSpec(paragraph), -1);
    }
    mPane->SetSelection(QSRangeSpec(paragraph.start, paragraph.start), true);
    // Forgets the violation, so a second Fix without another Next does nothing.
    ResetCurrent();
}

void QSProofreader::FixLeadingSpaces() {
    QSRozavText* text = GetText();
    const Range paragraph = text->GetParagraphRange(mPane->GetSelectionRange().start);
    const std::u16string units = text->GetText16(QSRangeSpec(paragraph), 0);
    int spaces = 0;
    while (spaces < static_cast<int>(units.size()) && units[spaces] == u' ')
        ++spaces;
    if (spaces == 0)
        return;
    {
        const QSUndoRecordingScope step(*text, QSClearCommand::kClearAction);
        text->DeleteText(QSRangeSpec(paragraph.start, paragraph.start + spaces), -1);
    }
    // The caret ends the fixed paragraph, before its return, so that the walk goes on after it.
    const Range fixed = text->GetParagraphRange(paragraph.start);
    // If "Hello\r" now fills 120–126, the caret goes to 125. At 126 it would lie in the next
    // paragraph, and a forward walk would step over that one.
    const bool endsWithReturn =
        fixed.end > fixed.start && text->GetCharacterAt(fixed.end - 1) == u'\r';
    const int caret = endsWithReturn ? fixed.end - 1 : fixed.end;
    mPane->SetSelection(QSRangeSpec(caret, caret), true);
    ResetCurrent();
}

void QSProofreader::IgnoreCurrent() {
    if (PaneChanged() || !HasViolation())
        return;
    // The violation stays recorded, so HasViolation remains true until the next check or reset.
    mIgnored[mViolation].Add(mParagraph);
}
