/*
 * Steers completion while a script is typed. SelectSession picks one session by the element type
 * at hand and gives it the text; that session then holds the state, the list index and the typed
 * part, which most methods here read through mCurrentSession. A match begins in BeginMatch,
 * ShowList or OpenPartList, fills the window through FillWindow, and ends in EndMatch, which
 * inserts the rest of the chosen entry if accepted. The same window also serves the element
 * chooser and the list of alternates, which close through EndPopup. Several steps depend on
 * whether the window is still visible, so the order of hiding, reading and changing text matters.
 */
#include "completion/QSRavuzArazMgrImp.h"

#include "completion/QSCharacterRavuzArazSession.h"
#include "completion/QSRavuzArazSession.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/textstreams/QSLogStream.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/hooks/QSDialogueTally.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTextKeyEvent.h"
#include "text/formats/QSFontSpec.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

namespace {

// The undo step of a completion typed for the writer, and of the chooser's element change.
constexpr int32_t kTypedCompletionUndoAction = 7;
constexpr int32_t kElementChoiceUndoAction = 1010;
constexpr const char* kAlternatesTitle = "Current Alts";

} // namespace

QSRavuzArazMgrImp::QSRavuzArazMgrImp() = default;

// The sessions go before the window, transition first.
QSRavuzArazMgrImp::~QSRavuzArazMgrImp() {
    // This pointer does not own its session, so it is cleared before the session it points to is
    // destroyed.
    mCurrentSession = nullptr;
    mTransitionSession.reset();
    mCharacterSession.reset();
    mSceneHeadingSession.reset();
    mDefaultSession.reset();
}

void QSRavuzArazMgrImp::Initialize() {
    // Without a preferences store (a tool that never saves settings) the defaults hold.
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance())
        ReadPreferences();
    QSRavuzArazWindowFactory* factory = QSAbstractSingleton<QSRavuzArazWindowFactory>::Instance();
    // Without a factory the plain QSRavuzArazWindow is used, so mWindow is set either way; methods
    // that may run before this call test it for null.
    mWindow = factory ? factory->CreateWindow(*this) : std::make_unique<QSRavuzArazWindow>(*this);
    mPreferencesLoaded = true;
}

// Sessions are created on first use and kept, so each one still has its own state, list index and
// guess when its element type comes up again.
void QSRavuzArazMgrImp::SelectSession(QSSPText* text, int32_t elementType) {
    QSRavuzArazSession* picked = nullptr;
    switch (elementType) {
    case QSElement::kTransition:
        if (!mTransitionSession)
            mTransitionSession = std::make_unique<QSTransitionRavuzArazSession>(*this);
        picked = mTransitionSession.get();
        break;
    case QSElement::kCharacter:
        if (!mCharacterSession)
            mCharacterSession = std::make_unique<QSCharacterRavuzArazSession>(*this);
        picked = mCharacterSession.get();
        break;
    case QSElement::kSceneHeading:
        if (!mSceneHeadingSession)
            mSceneHeadingSession = std::make_unique<QSSceneHeadingRavuzArazSession>(*this);
        picked = mSceneHeadingSession.get();
        break;
    default:
        if (!mDefaultSession)
            mDefaultSession = std::make_unique<QSDefaultRavuzArazSession>(*this);
        picked = mDefaultSession.get();
        break;
    }
    if (picked != mCurrentSession) {
        // The window still shows the entries of the session being left, so it is hidden before the
        // switch.
        if (IsWindowVisible())
            mWindow->Hide();
        mCurrentSession = picked;
        picked->SetText(text);
    }
    // Covers the case where the session stays the same but the writer has moved to another text.
    if (mCurrentSession->mText != text)
        mCurrentSession->SetText(text);
}

void QSRavuzArazMgrImp::MouseDown(const QSTextMouseEvent& event) {
    SelectSession(event.mText, event.mElementType);
}

void QSRavuzArazMgrImp::ElementApplied(QSSPText* text) {
    if (!text)
        return;
    SelectSession(text,
                  text->Elements().GetElementTypeInRange(QSRangeSpec(text->GetSelection().start)));
    // The guess is made after the session has been picked for the new element, so that it is the
    // new element's session that decides whether there is one.
    mCurrentSession->MakeGuess();
}

void QSRavuzArazMgrImp::RedrawMatch(QSSPText* text) {
    if (!mCurrentSession || !text)
        return;
    // The caret may have moved into another kind of paragraph, so the session is picked again
    // before it draws.
    SelectSession(text,
                  text->Elements().GetElementTypeInRange(QSRangeSpec(text->GetSelection().start)));
    mCurrentSession->DrawMatchOnScreen();
}

bool QSRavuzArazMgrImp::IsEnabledFor(const QSTextKeyEvent& event) const {
    const QSElement* element = event.GetElement();
    // A key event without an element counts as disabled.
    return element && IsEnabledForType(element->GetType());
}

bool QSRavuzArazMgrImp::IsWindowVisible() const {
    return mWindow && mWindow->IsVisible();
}

// The state belongs to the current session, so a switch of session can change the answer without a
// call to SetState.
int32_t QSRavuzArazMgrImp::GetState() const {
    return mCurrentSession ? mCurrentSession->mState : kIdle;
}

void QSRavuzArazMgrImp::SetState(int32_t state) {
    if (mCurrentSession)
        mCurrentSession->SetState(state);
}

int32_t QSRavuzArazMgrImp::GetListIndex() const {
    return mCurrentSession ? mCurrentSession->mListIndex : QSRavuzArazSession::kNoList;
}

void QSRavuzArazMgrImp::SetListIndex(int32_t index) {
    if (mCurrentSession)
        mCurrentSession->SetListIndex(index);
}

int32_t QSRavuzArazMgrImp::GetSessionPart() {
    return mCurrentSession ? mCurrentSession->GetCurrentPart() : QSRavuzArazSession::kNoList;
}

std::string QSRavuzArazMgrImp::GetCharacterSessionText() const {
    return mCharacterSession ? mCharacterSession->mMatchText : std::string();
}

void QSRavuzArazMgrImp::Reset() {
    if (IsWindowVisible())
        mWindow->Hide();
    // Just the current session is reset; the others keep what they hold.
    if (mCurrentSession)
        mCurrentSession->Reset();
}

std::string QSRavuzArazMgrImp::GetParagraphText() {
    QSSPText* text = mCurrentSession ? mCurrentSession->mText : nullptr;
    if (!text)
        return {};
    const int caret = text->GetSelection().start;
    // The range is found from the start of the selection, so with several paragraphs selected the
    // first one is read.
    const QSGenericRange<int> paragraph = text->ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kParagraphText, QSRangeSpec(caret, caret)));
    if (paragraph.IsEmpty())
        return {};
    return text->GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
}

std::string QSRavuzArazMgrImp::GetListTitle(QSSPText* text, const QSElement& element) {
    // The order has to follow the list indexes of the sessions, because mListIndex is used
    // directly as the index. kTimesOfDay is the last index with a title.
    static const QSStringResourceID* const kTitles[] = {
        &QSQuillstoneStrings::kRavuzArazCharactersTitle,
        &QSQuillstoneStrings::kRavuzArazExtensionsTitle,
        &QSQuillstoneStrings::kRavuzArazSceneIntrosTitle,
        &QSQuillstoneStrings::kRavuzArazLocationsTitle,
        &QSQuillstoneStrings::kRavuzArazTimesOfDayTitle};
    // Asking for a title also selects the session of the element, since the list index read below
    // is that session's own.
    SelectSession(text, element.GetType());
    const int32_t type = element.GetType();
    const int32_t index = mCurrentSession->mListIndex;
    if ((type != QSElement::kSceneHeading && type != QSElement::kCharacter) || index < 0 ||
        index > QSRavuzArazSession::kTimesOfDay)
        return {};
    return QSStringResourceMgr::GetString(*kTitles[index]);
}

QSGenericPoint<int> QSRavuzArazMgrImp::GetWindowPosition() {
    QSSPText* text = mCurrentSession ? mCurrentSession->mText : nullptr;
    const QSGenericPoint<int> stored(mWindowRect.x, mWindowRect.y);
    // The stored position is used as it is when automatic placement is off, except for the
    // alternates, which have to sit under their line in either case.
    if (GetState() != kAlternates && !mAutoPositionWindow)
        return stored;
    if (!text)
        return stored;
    if (GetState() == kAlternates)
        return text->GetPaintSurface().ViewToScreen(stored);
    const QSGenericRect<int> caret =
        text->GetCharRect(true, true, QSPositionSpec(text->GetSelection().start));
    // The window goes 5 units below the caret: a caret at y 300 with height 14 puts it at 319
    // before the conversion.
    return text->GetPaintSurface().ViewToScreen(
        QSGenericPoint<int>(caret.x, caret.y + caret.height + 5));
}

void QSRavuzArazMgrImp::SetWindowPosition(const QSGenericPoint<int>& position) {
    mWindowRect.x = position.x;
    mWindowRect.y = position.y;
}

bool QSRavuzArazMgrImp::IsAllCaps() {
    const QSElement* element = mCurrentSession ? mCurrentSession->GetElement() : nullptr;
    return element && (element->GetFontSpec().GetStyle() & QSFontSpec::kAllCaps) != 0;
}

// Needs a current session. It also stores the part's text in mMatchText, which GetCompletion later
// measures to find what is left to insert.
std::string QSRavuzArazMgrImp::GetMatchText() {
    mCurrentSession->mMatchText = mCurrentSession->GetPartText();
    return mCurrentSession->mMatchText;
}

std::string QSRavuzArazMgrImp::GetFirstMatch(const std::string& typed) {
    std::string first = mCurrentSession->GetCurrentList().GetFirstMatch(typed);
    // The entry is put in capitals however the list spells it, so a completion taken while the
    // window is hidden is in capitals too.
    QSStringUtils::ToUpper(first);
    return first;
}

void QSRavuzArazMgrImp::FillWindow(const QSRavuzArazListRef& list, const std::string& typed) {
    if (!mWindow)
        return;
    std::vector<QSRavuzArazListItem> items = list.GetMatches(typed, IsAllCaps());
    // Counting dialogues makes sense for names alone, so the session has to be the character
    // session and its list the characters, not the extensions.
    const bool byDialogues = mCurrentSession == mCharacterSession.get() &&
                             mCurrentSession->mListIndex == QSRavuzArazSession::kCharacters &&
                             mSortCharactersByDialogues;
    // The speakers first, most dialogues first, then the others by name; a text the session
    // holds no count of keeps list order.
    QSDialogueTally* tally =
        byDialogues ? mCharacterSession->GetDialogueTally(mCurrentSession->mText) : nullptr;
    if (items.size() > 1 && tally != nullptr) {
        // The tally orders itself by the preference it read when it was made, which may differ
        // from the window's: the speakers are taken in the order of their counts.
        tally->SortByDialogueCount();
        tally->OrderSuggestions(items);
    }
    else if (items.size() > 1 && !byDialogues && mListSortOrder == 0)
        std::stable_sort(items.begin(), items.end(),
                         [](const QSRavuzArazListItem& a, const QSRavuzArazListItem& b) {
                             return a.GetName() < b.GetName();
                         });
    // The first row is selected after the items are set, since GetCompletion reads the selected
    // row as soon as the window is visible.
    mWindow->SetItems(items);
    mWindow->SelectFirst();
}

void QSRavuzArazMgrImp::LearnParagraph(const std::string& paragraph, QSSPText* text,
                                       int32_t type) {
    QSRavuzArazMgr::LearnParagraph(paragraph, text, type);
    if (type != QSElement::kCharacter || !mCharacterSession)
        return;
    if (QSDialogueTally* tally = mCharacterSession->GetDialogueTally(text))
        tally->AddDialogue(QSCharacterElement::GetNameWithoutExtension(paragraph, true));
}

void QSRavuzArazMgrImp::SetList(QSSPText* text, const std::vector<std::string>& names,
                                int which) {
    QSRavuzArazMgr::SetList(text, names, which);
    // The tally follows only a change to the character list, and only while the character session
    // is the current one.
    if (which != kCharacterList || !mCharacterSession ||
        mCurrentSession != mCharacterSession.get())
        return;
    if (QSDialogueTally* tally = mCharacterSession->GetDialogueTally(text))
        tally->SyncWithCharacterList();
}

// Writes the log line once per manager, however often a list is missing. It returns false so that
// callers can pass its result on as their own.
bool QSRavuzArazMgrImp::EndMatchWithoutList() {
    if (!mToldMissingList) {
        mToldMissingList = true;
        QSLog("Completion: the paragraph's session has no list; the match ends.");
    }
    if (IsWindowVisible())
        mWindow->Hide();
    if (mCurrentSession)
        mCurrentSession->SetState(kIdle);
    return false;
}

bool QSRavuzArazMgrImp::OpenPartList(const QSTextKeyEvent& event) {
    if (!mCurrentSession || !IsEnabledFor(event) || !mCurrentSession->IsCaretAtPartEnd())
        return false;
    // The index moves on to the part after the caret before the list is fetched, so the list
    // offered is the one for what comes next.
    mCurrentSession->UpdateListIndexForNextPart();
    const QSRavuzArazListRef list = mCurrentSession->GetList(mCurrentSession->mListIndex);
    if (!list)
        return EndMatchWithoutList();
    const std::string typed = mCurrentSession->mMatchText;
    FillWindow(list, typed);
    // Returning here leaves the script untouched: the separator is inserted only once there is
    // something to offer after it.
    if (!mWindow || mWindow->GetItems().empty())
        return false;
    mCurrentSession->InsertSceneHeadingSeparator();
    if (ShouldUseWindow())
        mWindow->Show(GetListTitle(mCurrentSession->mText, *mCurrentSession->GetElement()), true);
    mCurrentSession->SetState(kMatching);
    mCurrentSession->mHandled = true;
    mCurrentSession->DrawMatchOnScreen();
    return true;
}

// Unlike BeginMatch, this takes the typed text from the caller and opens for any list with a
// matching entry, even a single one that is already typed out.
bool QSRavuzArazMgrImp::ShowList(const std::string& typed) {
    if (!mCurrentSession)
        return false;
    mCurrentSession->UpdateListIndex();
    const QSRavuzArazListRef list = mCurrentSession->GetList(mCurrentSession->mListIndex);
    if (!list)
        return EndMatchWithoutList();
    FillWindow(list, typed);
    if (!mWindow || mWindow->GetItems().empty())
        return false;
    if (ShouldUseWindow()) {
        const QSElement* element = mCurrentSession->GetElement();
        mWindow->Show(element ? GetListTitle(mCurrentSession->mText, *element) : std::string(),
                      true);
    }
    mCurrentSession->SetState(kMatching);
    mCurrentSession->InsertSceneHeadingSeparator();
    mCurrentSession->mHandled = true;
    mCurrentSession->DrawMatchOnScreen();
    return true;
}

void QSRavuzArazMgrImp::BeginMatch(bool force) {
    if (!mCurrentSession || !mCurrentSession->mText)
        return;
    // The index has to be current before GetMatchText, because a session may choose the part it
    // reads by that index.
    mCurrentSession->UpdateListIndex();
    const std::string paragraph = GetParagraphText();
    const std::string typed = GetMatchText();
    const QSRavuzArazListRef list = mCurrentSession->GetCurrentList();
    if (!list) {
        EndMatchWithoutList();
        return;
    }
    FillWindow(list, typed);
    const std::string first = GetFirstMatch(typed);
    const size_t shown = mWindow ? mWindow->GetItems().size() : 0;
    // Nothing is started when there is no match, or when the only one is already typed: "ANNA"
    // with just ANNA in the window stops here, while ANNA and ANNABEL together go on. An empty
    // paragraph or force skips the test.
    if (!paragraph.empty() && !force && (first.empty() || (first == typed && shown < 2)))
        return;
    mCurrentSession->SetState(kMatching);
    mCurrentSession->mMatchText = typed;
    // With no entries or no use for the window, the match still runs and is only drawn in the
    // page.
    if (ShouldUseWindow() && shown > 0) {
        const QSElement* element = mCurrentSession->GetElement();
        mWindow->Show(element ? GetListTitle(mCurrentSession->mText, *element) : std::string(),
                      true);
        mCurrentSession->SetState(kMatching);
    }
    mCurrentSession->DrawMatchOnScreen();
}

std::string QSRavuzArazMgrImp::GetCompletion() {
    if (!mCurrentSession || mCurrentSession->mState != kMatching)
        return {};
    const size_t typed = mCurrentSession->mMatchText.size();
    // The visible window's selected row wins over the first match, so moving the selection changes
    // the completion.
    const std::string entry = IsWindowVisible() ? mWindow->GetSelectedItem().GetName()
                                                : GetFirstMatch(mCurrentSession->mMatchText);
    // The entry is taken to begin with the typed text: "AN" and "ANNA" leave "NA". An entry no
    // longer than the typed text leaves nothing.
    return entry.size() > typed ? entry.substr(typed) : std::string();
}

std::string QSRavuzArazMgrImp::GetMatchRemainder(const std::string&) {
    if (!mCurrentSession)
        return {};
    // Outside a match the remainder is the session's guess, which is how a suggested speaker gets
    // shown in an empty cue.
    if (mCurrentSession->mState != kMatching)
        return mCurrentSession->GetGuess();
    std::string rest = GetCompletion();
    if (!rest.empty())
        mCurrentSession->AppendPartSeparator(rest);
    return rest;
}

// Needs a current session, which EndMatch checks. When the entry is already typed out, the caret
// just moves to the end of the part.
void QSRavuzArazMgrImp::AcceptMatch() {
    const std::string completion = GetCompletion();
    if (completion.empty()) {
        if (QSSPText* text = mCurrentSession->mText)
            text->Selection().SetSelection(QSRangeSpec(mCurrentSession->GetPartEndOffset(true)),
                                           false);
        return;
    }
    mCurrentSession->InsertAtPartEnd(completion);
}

// The match is accepted while the window is still visible, because GetCompletion would otherwise
// ignore the selected row. The session is reset last, since accepting needs its state and match
// text.
void QSRavuzArazMgrImp::EndMatch(bool accept) {
    if (accept && mCurrentSession)
        AcceptMatch();
    if (IsWindowVisible())
        mWindow->Hide();
    if (mCurrentSession)
        mCurrentSession->Reset();
}

// Sets the state to idle without resetting the session, so its other data, such as a guess,
// survives a popup.
void QSRavuzArazMgrImp::EndPopup() {
    if (IsWindowVisible())
        mWindow->Hide();
    SetState(kIdle);
}

void QSRavuzArazMgrImp::CancelSession() {
    switch (GetState()) {
    case kElementChooser:
    case kAlternates:
        EndPopup();
        break;
    case kMatching:
        // The match is erased before EndMatch, because the area to redraw is asked from the
        // session before it is reset.
        EraseMatch();
        EndMatch(false);
        break;
    default:
        break;
    }
}

void QSRavuzArazMgrImp::EraseMatch() {
    QSSPText* text = mCurrentSession ? mCurrentSession->mText : nullptr;
    if (!text)
        return;
    // The completion is only painted over the page: drawing its area again takes it away.
    text->InvalidateRect(mCurrentSession->GetMatchArea());
}

void QSRavuzArazMgrImp::ChooseListItem(bool byKeyboard) {
    switch (GetState()) {
    case kAlternates:
        if (IsWindowVisible())
            ChooseAlternate();
        break;
    case kElementChooser:
        // The way of choosing affects just the usage event; the choice itself is applied alike for
        // mouse and keyboard.
        if (!byKeyboard)
            TrackAnalyticsEvent(QSUsageEvents::kEventChoseClick,
                                QSUsageEvents::kCategoryElementChooserPopup, "");
        ApplyElementChoice();
        break;
    case kMatching:
        EndMatch(true);
        break;
    default:
        break;
    }
}

bool QSRavuzArazMgrImp::ShowAlternatesPopup(QSSPText* text,
                                            const std::vector<QSRavuzArazListItem>& entries,
                                            int selected, const QSGenericRect<int>& line) {
    if (!mWindow || !text)
        return false;
    // Dialogue has no case of its own in SelectSession, so this picks the default session. It
    // comes before the window is filled, because a switch of session hides the window.
    SelectSession(text, QSElement::kDialogue);
    mWindow->SetKind(QSRavuzArazWindow::kAlternatesList);
    mWindow->SetItems(entries);
    mWindow->SelectRow(selected);
    mCurrentSession->SetState(kAlternates);
    // Under the line and as wide as it while the window is laid out; the other lists keep the
    // placement they had.
    const QSGenericRect<int> stored = mWindowRect;
    // A line at y 200 with height 16 puts the top of the list at 216. GetWindowPosition reads this
    // rectangle, so it has to be in place before Show and is restored only after it.
    mWindowRect = QSGenericRect<int>(line.x, line.y + line.height, line.width, stored.height);
    mWindow->Show(kAlternatesTitle, false);
    mWindowRect = stored;
    return true;
}

void QSRavuzArazMgrImp::ChooseAlternate() {
    TrackAnalyticsEvent(QSUsageEvents::kEventClkAltinTable, "", "");
    QSSPText* text = mCurrentSession ? mCurrentSession->mText : nullptr;
    // The selected row itself: two alternates may read alike but for their letter case.
    const int position = mWindow ? mWindow->GetSelectedRow() : -1;
    // A list the text changed under since it was shown (an undo from the menu) no longer
    // tells what its rows bring in: it picks nothing.
    const bool current = text && mWindow && ListsAlternatesAtSelection(*text);
    // The list goes first, so that the window is hidden and the state idle before the text
    // changes.
    EndPopup();
    if (current && position >= 0 && !text->IsReadOnly())
        text->ChooseAltAtSelection(position);
}

bool QSRavuzArazMgrImp::ListsAlternatesAtSelection(QSSPText& text) const {
    const QSSPParagraphRun* run = text.GetTextData().GetParagraphDataMgr().FindRunAt(
        QSPositionSpec(text.GetSelection().start));
    if (!run)
        return false;
    const std::vector<QSRavuzArazListItem> entries = run->GetAltListEntries(text);
    const std::vector<QSRavuzArazListItem>& shown = mWindow->GetItems();
    // Both ends are passed, so lists of different length are unequal; names have to agree in order
    // and letter case.
    return std::equal(entries.begin(), entries.end(), shown.begin(), shown.end(),
                      [](const QSRavuzArazListItem& a, const QSRavuzArazListItem& b) {
                          return a.GetName() == b.GetName();
                      });
}

void QSRavuzArazMgrImp::ApplyElementChoice() {
    QSSPText* text = mCurrentSession ? mCurrentSession->mText : nullptr;
    std::string chosen;
    if (IsWindowVisible() && text) {
        const std::string entry = mWindow->GetSelectedItem().GetName();
        const QSElement* current = mCurrentSession->GetElement();
        // Choosing the element the paragraph already has leaves the choice empty, so no undo step
        // is recorded for it.
        if (!entry.empty() && (!current || current->GetLocalizedName() != entry))
            chosen = entry;
    }
    // The chooser goes first: the window is hidden and the state idle before the text changes.
    EndPopup();
    if (chosen.empty() || !text || text->IsReadOnly())
        return;
    const QSElementList* elements = text->GetElementList();
    const QSElement* element = elements ? elements->FindElementByLocalizedName(chosen) : nullptr;
    if (!element)
        return;
    // The recording lasts until the method returns and so takes in the element change; it starts
    // after the last early return, so that a failed lookup records nothing.
    const QSUndoRecordingScope recording(*text, kElementChoiceUndoAction);
    const QSGenericRange<int> selection = text->GetSelection();
    text->Elements().ChangeElement(element, QSRangeSpec(selection.start, selection.end), false);
}

// Inserts just the part of the completion that the paragraph does not already end with. For "ANNA
// " and " (", two characters are tried first: "A " differs from " (". One character then agrees,
// the space, so only "(" is inserted. Without any overlap typed falls to 0 and the whole
// completion goes in.
void QSRavuzArazMgrImp::TypeCompletion(const std::string& completion) {
    QSSPText* text = mCurrentSession ? mCurrentSession->mText : nullptr;
    if (!text || text->IsReadOnly())
        return;
    const std::string paragraph = GetParagraphText();
    // The longest end of the paragraph that begins the completion is already typed.
    size_t typed = std::min(paragraph.size(), completion.size());
    while (typed > 0 &&
           paragraph.compare(paragraph.size() - typed, typed, completion, 0, typed) != 0)
        --typed;
    const QSUndoRecordingScope recording(*text, kTypedCompletionUndoAction);
    text->InsertText(completion.substr(typed), qs::textinterface::range::SELECTION, false, false);
    // The notification follows the insertion, so listeners find the text already changed.
    text->PostNotification(QSNotificationNames::kTextChanged);
}
