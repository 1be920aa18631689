/*
 * Works on the script text for one completion session: it finds the part of the paragraph at the
 * caret, offers the list for that part, inserts accepted text and paints the rest of a match that
 * is not yet in the text. Paragraph start, caret and parts are worked out anew from the current
 * selection, so they follow each edit. Text positions are absolute, while the element objects from
 * CreateElement take offsets from the paragraph's start. A heading also depends on mListIndex,
 * which must name the right part before its text or separator is asked for. The manager owns the
 * flow of a match, and the session calls back into it to end a match or popup, open a list or get
 * the remainder to draw.
 */
#include "completion/QSRavuzArazSession.h"

#include "completion/QSRavuzArazMgrImp.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "script/text/QSTextElement.h"
#include "script/text/QSTransition.h"
#include "script/typing/QSTextKeyEvent.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSDrawPrepMgr.h"
#include "text/graphics/QSPen.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

namespace {

// The undo steps of completion: an inserted completion or guess, and a separator between the
// parts of a heading.
constexpr int32_t kInsertUndoAction = 1;
constexpr int32_t kSeparatorUndoAction = 16;

std::string Utf8(const QSStringUtils::UTF16String& text) {
    return QSStringUtils::FromUTF16(text.data(), static_cast<int>(text.size()));
}

} // namespace

// A reference holds characters or plain items; one that holds neither gives no matches, so callers
// need no special case for a missing list.
std::vector<QSRavuzArazListItem> QSRavuzArazListRef::GetMatches(const std::string& typed,
                                                                bool allCaps) const {
    if (mCharacters)
        return QSRavuzArazMgr::GetMatches(*mCharacters, typed, allCaps);
    if (mItems)
        return QSRavuzArazMgr::GetMatches(*mItems, typed, allCaps);
    return {};
}

// The first hit in list order wins, unlike the window's rows, which are sorted. Case is ignored in
// the comparison but the entry comes back in its stored spelling: "int" can return "INT.". An
// empty string means no entry fits.
std::string QSRavuzArazListRef::GetFirstMatch(const std::string& typed) const {
    const QSStringUtils::UTF16String typed16 = QSStringUtils::ToUTF16(typed);
    if (mCharacters) {
        for (const QSCharacter& entry : *mCharacters) {
            if (QSRavuzArazMgr::StartsWithNoCase(QSStringUtils::ToUTF16(entry.GetName()),
                                                 typed16))
                return entry.GetName();
        }
    }
    if (mItems) {
        for (const QSRavuzArazListItem& entry : *mItems) {
            if (QSRavuzArazMgr::StartsWithNoCase(entry.GetText16(), typed16))
                return entry.GetName();
        }
    }
    return {};
}

void QSRavuzArazSession::Reset() {
    mState = 0;
    mText = nullptr;
    mCycleCount = 0;
    mFirstTypedChar = 0;
    // A fresh session counts as handled, so PostKey leaves it alone until PreKey clears the flag
    // for a key.
    mHandled = true;
    mLastCaretOffset = -1;
}

void QSRavuzArazSession::SetText(QSSPText* text) {
    if (text == mText)
        return;
    // Reset clears mText too, so the new text must be assigned after it. Setting the same text
    // again keeps the state, and a match in progress survives.
    Reset();
    mText = text;
}

QSRavuzArazLists* QSRavuzArazSession::GetLists() const {
    return mText ? &mText->GetTextData().GetRavuzArazLists() : nullptr;
}

// Dereferences mText, so callers must check it first. The element is built anew for each call and
// reads the text as it is now.
std::unique_ptr<QSTextElement> QSRavuzArazSession::CreateElement() {
    return std::make_unique<QSTextElement>(*mText);
}

std::string QSRavuzArazSession::GetPartText() {
    return mText ? Utf8(CreateElement()->GetText()) : std::string();
}

int QSRavuzArazSession::GetCaret() const {
    return mText ? mText->GetSelection().start : 0;
}

// Gives an absolute position, or 0 without a text. The other methods subtract it to get offsets: a
// paragraph at 120 with the caret at 126 gives offset 6.
int QSRavuzArazSession::GetParagraphStart() const {
    if (!mText)
        return 0;
    const int caret = GetCaret();
    return mText
        ->ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                            QSRangeSpec(caret, caret)))
        .start;
}

const QSElement* QSRavuzArazSession::GetElement() {
    return mText ? mText->Elements().FindElementInRange(QSRangeSpec(GetCaret())) : nullptr;
}

// A return of 0 means that there is no text or no element at the caret.
int32_t QSRavuzArazSession::GetElementType() {
    const QSElement* element = GetElement();
    return element ? element->GetType() : 0;
}

// Moves mListIndex on from the part at the caret. A heading reads that index to choose its part
// text and separator, so this must run before either is asked for the next part.
void QSRavuzArazSession::UpdateListIndexForNextPart() {
    if (!mText)
        return;
    mListIndex = CreateElement()->GetNextPart(GetCaret() - GetParagraphStart());
}

int QSRavuzArazSession::GetPartEndOffset(bool keepSpaces) {
    if (!mText)
        return 0;
    const int start = GetParagraphStart();
    // The element answers relative to the paragraph, so the start is added back: a part ending at
    // offset 5 in a paragraph at 120 gives 125.
    return start + CreateElement()->GetPartEnd(GetCaret() - start, keepSpaces);
}

bool QSRavuzArazSession::IsCaretAtPartEnd() {
    return mText && CreateElement()->IsAtPartEnd(GetCaret() - GetParagraphStart());
}

void QSRavuzArazSession::InsertText(const std::string& text) {
    if (!mText)
        return;
    const QSUndoRecordingScope recording(*mText, kInsertUndoAction);
    // Replaces whatever is selected, so a caller that only wants to add text must collapse the
    // selection first, as InsertAtPartEnd does.
    mText->InsertText(text, qs::textinterface::range::SELECTION, false, false);
    mText->PostNotification(QSNotificationNames::kTextChanged);
}

// Takes its own copy of the text because the part's separator may be added to it. That happens
// only during a match, so text inserted in another state goes in as given.
void QSRavuzArazSession::InsertAtPartEnd(std::string text) {
    if (!mText)
        return;
    if (mState == QSRavuzArazMgr::kMatching)
        AppendPartSeparator(text);
    // Opened before the selection moves, so the scope covers both the move and the insertion.
    const QSUndoRecordingScope recording(*mText, kInsertUndoAction);
    const int start = GetParagraphStart();
    const int end = start + CreateElement()->GetPartEnd(GetCaret() - start, KeepsTrailingSpaces());
    // The caret may stand inside the part, so it is moved to the part's end first. In a paragraph
    // at 120 whose part ends at offset 2, the text goes in at 122 and replaces nothing.
    mText->Selection().SetSelection(QSRangeSpec(end), false);
    InsertText(text);
    // A completion queued before is drawn against the text as it now stands.
    if (QSDrawPrepMgr* drawing = mText->GetDrawPrepMgr())
        drawing->RunDeferredDraws();
}

void QSRavuzArazSession::InsertSceneHeadingSeparator() {
    if (!mText || GetElementType() != QSElement::kSceneHeading)
        return;
    const QSSceneHeading heading(*mText);
    const QSStringUtils::UTF16String intro =
        QSStringUtils::ToUTF16(mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator);
    const QSStringUtils::UTF16String time =
        QSStringUtils::ToUTF16(mText->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator);
    const QSUndoRecordingScope recording(*mText, kSeparatorUndoAction);
    // Read before the insertion, which replaces the selection and would leave nothing to test
    // afterwards.
    const QSGenericRange<int> selection = mText->GetSelection();
    const QSStringUtils::UTF16String rest =
        heading.GetSeparatorRemainder(GetCaret() - GetParagraphStart(), intro, time);
    mText->InsertText16(std::u16string(rest.begin(), rest.end()),
                        qs::textinterface::range::SELECTION, false, false);
    // An empty remainder still changes the text when something was selected: with 10 to 14
    // selected, those four characters are removed and listeners must hear of it. With a bare caret
    // and nothing to add, no notification is sent.
    if (!selection.IsEmpty() || !rest.empty())
        mText->PostNotification(QSNotificationNames::kTextChanged);
}

void QSRavuzArazSession::DrawMatchOnScreen() {
    QSDrawPrepMgr* drawing = mText ? mText->GetDrawPrepMgr() : nullptr;
    if (!drawing)
        return;
    // The drawing is queued and uses the match text and caret as they are when it runs, not as
    // they are now. The callback holds this session by pointer, so the session must outlive the
    // queued draw.
    drawing->DeferDraw([this](QSDrawPrepMgr&) { DrawMatch(); });
}

QSGenericRect<int> QSRavuzArazSession::GetMatchArea() {
    if (!mText)
        return {};
    // In a heading the remainder is drawn behind the part's trailing spaces, so the area starts
    // there; elsewhere it starts at the caret.
    const int start = GetElementType() == QSElement::kSceneHeading ? GetPartEndOffset(true)
                                                                   : GetCaret();
    const QSGenericRect<int> character = mText->GetCharRect(true, true, QSPositionSpec(start));
    const QSGenericRect<int> page = mText->Pages().GetPageAreaBounds();
    // Keeps the width from going negative when the character lies beyond the page: at x 400 with a
    // page edge at 350, the width is 0.
    const int right = std::max(character.x, page.x + page.width);
    return QSGenericRect<int>(character.x, character.y, right - character.x, character.height);
}

void QSRavuzArazSession::DrawMatch() {
    if (!mText)
        return;
    // The remainder is only painted and never becomes part of the text; accepting the match is
    // what inserts it.
    const std::string rest = mMgr.GetMatchRemainder(mMatchText);
    if (rest.empty())
        return;
    const int at = GetPartEndOffset(GetElementType() == QSElement::kSceneHeading);
    QSFontDesc font = mText->GetFontSpec(QSRangeSpec(GetCaret(), GetCaret()));
    font.SetTextColor(mMgr.mColor);
    const QSDrawPrepGuard scope(mText->GetDrawPrepMgr(), !mText->IsDrawingSuspended());
    QSGraphics graphics = mText->MakeGraphics();
    // The text's graphics scale what they draw to the view's zoom: the place is given unscaled.
    const QSGenericRect<int> character = mText->GetCharRect(true, false, QSPositionSpec(at));
    const QSGenericDimension<int> size = graphics.GetTextExtent(rest, font);
    // The box is aligned with the bottom of the character, not its top: a character at y 200 with
    // height 16 and a remainder 12 high give a box at y 204.
    const QSGenericRect<int> box(character.x, character.y + character.height - size.height,
                                 size.width, size.height);
    const QSColor background = mText->GetBackgroundColor();
    // The background is filled first, so an earlier, longer remainder or other text does not show
    // through.
    graphics.DrawRect(box, QSPen(background, QSPen::kSolid), QSBrush(background, 0));
    // From the box's top corner: a box as short as a line of text is grown upwards when text is
    // drawn in it, which would lift the rest off the typed letters' baseline.
    graphics.DrawTextAt(rest, {box.x, box.y}, font, false);
}

// A popup closes without choosing anything, but a match is accepted. An idle session is left as it
// is.
void QSRavuzArazSession::Finish() {
    if (mState == QSRavuzArazMgr::kElementChooser || mState == QSRavuzArazMgr::kAlternates)
        mMgr.EndPopup();
    else if (mState == QSRavuzArazMgr::kMatching)
        mMgr.EndMatch(true);
}

// --- Transitions.

QSRavuzArazListRef QSTransitionRavuzArazSession::GetList(int32_t) {
    // Transitions have a single list, so the part index is ignored; without a text the reference
    // is empty.
    const QSRavuzArazLists* lists = GetLists();
    return lists ? QSRavuzArazListRef(lists->mTransitions) : QSRavuzArazListRef();
}

std::unique_ptr<QSTextElement> QSTransitionRavuzArazSession::CreateElement() {
    return std::make_unique<QSTransition>(*mText);
}

bool QSTransitionRavuzArazSession::IsCaretAtParagraphEnd() {
    // The length counts UTF-16 units, as text positions do: a paragraph at 120 with 7 units ends
    // at 127, and only that caret position counts.
    return mText && GetCaret() == GetParagraphStart() + static_cast<int>(
                                                            CreateElement()->GetText().size());
}

// --- Scene headings.

int32_t QSSceneHeadingRavuzArazSession::GetCurrentPart() {
    if (!mText)
        return kNoList;
    const QSSceneHeading heading(*mText);
    // An empty heading has no part at the caret to ask about, so the default part is used.
    if (heading.IsEmpty())
        return GetDefaultPart();
    return heading.GetPartAt(GetCaret() - GetParagraphStart());
}

// Picks the first list with entries, in the order of a heading. With no intros but some locations,
// completion starts at the location. Times of day are the last resort and are returned even if
// that list is empty as well.
int32_t QSSceneHeadingRavuzArazSession::GetDefaultPart() {
    const QSRavuzArazLists* lists = GetLists();
    if (lists && !lists->mSceneIntros.empty())
        return kSceneIntros;
    if (lists && !lists->mLocations.empty())
        return kLocations;
    return kTimesOfDay;
}

QSRavuzArazListRef QSSceneHeadingRavuzArazSession::GetList(int32_t listIndex) {
    const QSRavuzArazLists* lists = GetLists();
    if (!lists)
        return {};
    if (listIndex == kTimesOfDay)
        return QSRavuzArazListRef(lists->mTimesOfDay);
    if (listIndex == kSceneIntros)
        return QSRavuzArazListRef(lists->mSceneIntros);
    // Any other index ends up at the locations, while GetPartText falls back to the time of day,
    // so a new part needs its own case in both.
    return QSRavuzArazListRef(lists->mLocations);
}

std::unique_ptr<QSTextElement> QSSceneHeadingRavuzArazSession::CreateElement() {
    return std::make_unique<QSSceneHeading>(*mText);
}

std::string QSSceneHeadingRavuzArazSession::GetPartText() {
    if (!mText)
        return {};
    const QSSceneHeading heading(*mText);
    // Uses mListIndex, not the caret's part, so the index must be up to date. Only the location is
    // trimmed; the other parts come back as the heading gives them.
    if (mListIndex == kLocations)
        return QSTextElement::TrimText(Utf8(heading.GetLocation()), true);
    if (mListIndex == kSceneIntros)
        return Utf8(heading.GetIntro());
    return Utf8(heading.GetTimeOfDay());
}

bool QSSceneHeadingRavuzArazSession::HandleTab(const QSTextKeyEvent& event) {
    // Returning false leaves the Tab to the text when completion is off or the paragraph is empty.
    if (!mMgr.IsEnabledFor(event) || mMgr.GetParagraphText().empty())
        return false;
    // Text left from an earlier match must not count as typed for the part whose list opens now.
    mMatchText.clear();
    return mMgr.OpenPartList(event);
}

void QSSceneHeadingRavuzArazSession::AppendPartSeparator(std::string& text) {
    // Only an accepted intro brings its separator along, ready for the location. The other parts
    // get none here.
    if (mListIndex == kSceneIntros && mText)
        text += mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator;
}

bool QSSceneHeadingRavuzArazSession::IsCaretAtParagraphEnd() {
    // Measures the whole heading, not the part at the caret, so the end of an intro followed by a
    // location does not count.
    return mText && GetCaret() == GetParagraphStart() + static_cast<int>(
                                                            CreateElement()->GetText().size());
}
