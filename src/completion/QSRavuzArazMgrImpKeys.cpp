// How the completion manager looks at each key before and after it reaches the script text.
#include "completion/QSRavuzArazMgrImp.h"

#include "completion/QSRavuzArazSession.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/events/QSKeyMap.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTextKeyEvent.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <cctype>

namespace {

const std::string& kChooserCategory = QSUsageEvents::kCategoryElementChooserPopup;

bool IsKey(const QSTextKeyEvent& event, int32_t code) {
    return event.GetKey().GetKeyCode() == code;
}

bool IsSpace(const QSTextKeyEvent& event) {
    return event.GetKey().GetCharacters() == " ";
}

// A Command key or a function key: it ends what completion shows and is never taken.
bool EndsCompletion(const QSTextKeyEvent& event) {
    return event.IsCommandDown() || event.GetKey().IsFunctionKey();
}

// Only ASCII letters are folded: 's' matches 'S', but 'é' and 'É' count as different. The range
// test also keeps the value within what std::toupper accepts, since it is undefined for arguments
// outside unsigned char and EOF.
bool SameLetterNoCase(char16_t a, char16_t b) {
    if (a > 0x7F || b > 0x7F)
        return a == b;
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

} // namespace

// The result and mHandled say different things. True keeps the key from the text, while mHandled
// makes PostKey leave the session alone. Left Arrow during a match returns false but is handled,
// so the caret moves and no new match begins. A repeated first letter returns true but is not
// handled, so nothing is typed and PostKey still runs UpdateMatch to move the selected row.
bool QSRavuzArazMgrImp::PreKey(const QSTextKeyEvent& event) {
    QSSPText& text = event.GetText();
    // A text that cannot change completes nothing and takes no key.
    if (text.IsReadOnly())
        return false;
    if (EndsCompletion(event)) {
        // Finish runs before the key goes on, so a Command key pressed during a match acts on a
        // text in which the match has already been ended as accepted.
        if (mCurrentSession)
            mCurrentSession->Finish();
        return false;
    }
    const QSElement* element = event.GetElement();
    if (!element)
        return false;
    // The caret may have moved to a paragraph of another kind since the last key, so the session
    // is chosen before anything reads its state. The flag is cleared on the session just chosen,
    // because PostKey looks at the current one.
    SelectSession(&text, element->GetType());
    QSRavuzArazSession& session = *mCurrentSession;
    session.mHandled = false;
    if (mWindow && mWindow->HandleKeyEvent(event)) {
        session.mHandled = true;
        session.DrawMatchOnScreen();
        return true;
    }
    // While the window is up, Up and Down Arrow step through its rows, as the pane's navigation
    // keys would hand them to it.
    if (session.mState != kIdle && IsWindowVisible() &&
        (IsKey(event, QSKeyMap::kUpArrow) || IsKey(event, QSKeyMap::kDownArrow))) {
        mWindow->HandleNavigationKey(event.GetKey());
        session.mHandled = true;
        session.DrawMatchOnScreen();
        return true;
    }
    bool consumed = false;
    // The order decides who gets the key: first the session's own handling, then the space rule,
    // then the state. A space therefore never reaches the handlers below, even when SpaceRule
    // declines it.
    if (session.HandleKey(event))
        consumed = true;
    else if (IsSpace(event))
        consumed = SpaceRule(event);
    else {
        switch (session.mState) {
        case kMatching:
            consumed = MatchingKey(event);
            break;
        case kElementChooser:
            consumed = ChooserKey(event);
            break;
        case kAlternates:
            consumed = AlternatesKey(event);
            break;
        default:
            consumed = IdleKey(event);
            break;
        }
    }
    // The state is asked for again because the handlers above can start or end a match. PostKey
    // compares this prediction with the real caret: from 12, a typed letter gives 13, Delete gives
    // 11 and a consumed key stays at 12. Any other position ends the match there.
    if (GetState() == kMatching) {
        const bool deletes = IsKey(event, QSKeyMap::kDelete);
        mExpectedCaret = text.GetSelection().start + (consumed ? 0 : (deletes ? -1 : 1));
    }
    return consumed;
}

// In an empty paragraph, a space opens the list instead of being typed. It applies only when
// completion is enabled and the session has a list for the current part; otherwise the space goes
// to the text. Setting mHandled stops PostKey from updating the match that has just begun.
bool QSRavuzArazMgrImp::SpaceRule(const QSTextKeyEvent& event) {
    if (!GetParagraphText().empty())
        return false;
    QSSPText& text = event.GetText();
    SelectSession(&text, event.GetElement()->GetType());
    if (!IsEnabledFor(event) || !mCurrentSession->GetCurrentList())
        return false;
    BeginMatch(false);
    mCurrentSession->mHandled = true;
    return true;
}

void QSRavuzArazMgrImp::LearnCurrentParagraph(const QSTextKeyEvent& event) {
    if (!IsEnabledFor(event))
        return;
    QSSPText& text = event.GetText();
    const int32_t type = event.GetElement()->GetType();
    if (type != QSElement::kCharacter) {
        LearnParagraph(GetParagraphText(), &text, type);
        return;
    }
    // A character paragraph is learnt by its cue as QSCharacterElement reads it at the caret, not
    // by the raw paragraph text the other types use.
    LearnParagraph(QSCharacterElement::ReadCueAt(text, text.GetSelection().start), &text, type);
}

bool QSRavuzArazMgrImp::MatchingKey(const QSTextKeyEvent& event) {
    QSRavuzArazSession& session = *mCurrentSession;
    const int32_t code = event.GetKey().GetKeyCode();
    switch (code) {
    case QSKeyMap::kUpArrow:
    case QSKeyMap::kDownArrow:
    case QSKeyMap::kRightArrow:
        // These three keys accept the match and are consumed, so the caret does not also move by
        // the arrow.
        EndMatch(true);
        session.mHandled = true;
        return true;
    case QSKeyMap::kLeftArrow:
        EndMatch(false);
        session.mHandled = true;
        return false;
    case QSKeyMap::kEnter: {
        QSSPText& text = event.GetText();
        // The match is accepted before learning, so the completed paragraph is learnt and not just
        // the typed letters. The session is then chosen again for the event's element. Returning
        // false lets Enter still reach the text.
        EndMatch(true);
        SelectSession(&text, event.GetElement()->GetType());
        LearnCurrentParagraph(event);
        return false;
    }
    case QSKeyMap::kDelete:
        // With text left in the paragraph, Delete only passes through, and PostKey narrows or ends
        // the match afterwards. In an empty paragraph there is nothing left to match, so the match
        // is erased, the window hidden and the session made idle here.
        if (GetParagraphText().empty()) {
            EraseMatch();
            if (IsWindowVisible())
                mWindow->Hide();
            session.SetState(kIdle);
            session.mHandled = true;
        }
        return false;
    case QSKeyMap::kTab: {
        QSSPText& text = event.GetText();
        // Both values are read before AcceptMatch, which inserts text and moves the caret; a
        // heading's part is worked out from the caret, so asking later could name the next part.
        const std::string completion = GetCompletion();
        const int32_t part = session.GetCurrentPart();
        AcceptMatch();
        LearnCurrentParagraph(event);
        // The text is already inserted by AcceptMatch, so the match is ended without accepting.
        EndMatch(false);
        SelectSession(&text, event.GetElement()->GetType());
        const int32_t type = event.GetElement()->GetType();
        // Tab is consumed only if there was something to insert and the paragraph may have more to
        // fill in: after a character name, a scene intro or a location. After a time of day or in
        // any other element it goes on to the text.
        return !completion.empty() &&
               (type == QSElement::kCharacter ||
                (type == QSElement::kSceneHeading && (part == QSRavuzArazSession::kSceneIntros ||
                                                      part == QSRavuzArazSession::kLocations)));
    }
    case QSKeyMap::kEsc: {
        EraseMatch();
        if (IsWindowVisible())
            mWindow->Hide();
        const bool wasActive = session.mState != kIdle;
        if (wasActive) {
            session.SetState(kIdle);
            session.mHandled = true;
        }
        return wasActive;
    }
    default:
        break;
    }
    const char16_t typed = event.GetKey().GetCharacter();
    // Pressing the single typed letter again steps through the candidates instead of adding to the
    // text. With "S" typed, a second S raises mCycleCount to 1 and is consumed; PostKey then finds
    // the caret where it was expected, and UpdateMatch selects row 1.
    if (QSStringUtils::GetLength(session.mMatchText) == 1 && session.mFirstTypedChar != 0 &&
        SameLetterNoCase(typed, session.mFirstTypedChar)) {
        ++session.mCycleCount;
        return true;
    }
    return false;
}

bool QSRavuzArazMgrImp::ChooserKey(const QSTextKeyEvent& event) {
    if (IsKey(event, QSKeyMap::kEnter)) {
        TrackAnalyticsEvent(QSUsageEvents::kEventChoseReturn, kChooserCategory, "");
        ApplyElementChoice();
        return true;
    }
    // Any key other than Enter closes the chooser. Delete does nothing more, while other keys also
    // act on the text; mHandled keeps PostKey from starting a match with them.
    TrackAnalyticsEvent(QSUsageEvents::kEventDismiss, kChooserCategory, "");
    EndPopup();
    mCurrentSession->mHandled = true;
    return IsKey(event, QSKeyMap::kDelete);
}

bool QSRavuzArazMgrImp::AlternatesKey(const QSTextKeyEvent& event) {
    if (IsKey(event, QSKeyMap::kEnter)) {
        ChooseAlternate();
        return true;
    }
    // As in the chooser, Delete only closes the list, and other keys close it and then reach the
    // text.
    EndPopup();
    mCurrentSession->mHandled = true;
    return IsKey(event, QSKeyMap::kDelete);
}

bool QSRavuzArazMgrImp::IdleKey(const QSTextKeyEvent& event) {
    // Callers other than PreKey can reach this through the public interface, so it checks the
    // session and element itself.
    if (!mCurrentSession || !event.GetElement())
        return false;
    QSRavuzArazSession& session = *mCurrentSession;
    QSSPText& text = event.GetText();
    switch (event.GetKey().GetKeyCode()) {
    case QSKeyMap::kRightArrow:
        return IsEnabledFor(event) && session.AcceptGuess();
    case QSKeyMap::kEnter:
        return !event.IsShiftDown() && EnterRule(event);
    case QSKeyMap::kDelete:
        // Marking the key handled keeps PostKey from opening a match in the paragraph, though the
        // deletion itself goes on.
        if (text.Typing().IsParentheticalEmpty())
            session.mHandled = true;
        return false;
    case QSKeyMap::kFwdDelete: {
        const int caret = text.GetSelection().start;
        const QSGenericRange<int> paragraph = text.ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(caret, caret)));
        // Here the caret is behind the paragraph's last character, so a forward delete reaches
        // past its end. With a paragraph text of 40 to 52, that is the case at 52 only; PostKey
        // then starts no match.
        if (caret == paragraph.end)
            session.mHandled = true;
        return false;
    }
    case QSKeyMap::kTab:
        // Learning comes first, while the paragraph is as the user typed it, because the session's
        // Tab handling may open a list.
        LearnCurrentParagraph(event);
        return session.HandleTab(event);
    default:
        return false;
    }
}

bool QSRavuzArazMgrImp::EnterRule(const QSTextKeyEvent& event) {
    QSRavuzArazSession& session = *mCurrentSession;
    QSSPText& text = event.GetText();
    // The session may take Enter for itself, and then neither is the chooser opened nor the
    // paragraph learnt.
    if (session.HandleReturn())
        return true;
    bool consumed = false;
    if (text.Typing().IsParentheticalEmpty()) {
        TrackAnalyticsEvent(QSUsageEvents::kEventDoubleEnter, kChooserCategory, "");
        // The state changes even when no window is used, so the next key goes to ChooserKey either
        // way.
        session.SetState(kElementChooser);
        const QSElementList* elements = text.GetElementList();
        if (ShouldUseWindow() && mWindow && elements) {
            mWindow->SetItems(BuildElementChooserItems(*elements));
            // The paragraph's own element starts out selected, so another Enter right away changes
            // nothing.
            mWindow->SelectByName(event.GetElement()->GetLocalizedName());
            mWindow->Show(
                QSStringResourceMgr::GetString(QSQuillstoneStrings::kRavuzArazElementChooserTitle),
                true);
        }
        consumed = true;
    }
    LearnCurrentParagraph(event);
    return consumed;
}

void QSRavuzArazMgrImp::PostKey(const QSTextKeyEvent& event) {
    QSSPText& text = event.GetText();
    if (EndsCompletion(event) || !mCurrentSession || text.IsReadOnly())
        return;
    QSRavuzArazSession* session = mCurrentSession;
    if (!session->mHandled && event.GetElement()) {
        const int32_t type = event.GetElement()->GetType();
        SelectSession(&text, type);
        session = mCurrentSession;
        if (session->mState == kMatching) {
            // A caret elsewhere than PreKey predicted means the text changed in another way than
            // by this one key, so the match no longer fits and is dropped.
            if (text.GetSelection().start == mExpectedCaret)
                UpdateMatch(event);
            else
                EndMatch(false);
        } else if (IsEnabledFor(event)) {
            const int32_t code = event.GetKey().GetKeyCode();
            // Only keys that change the paragraph's text may begin a match; moving the caret does
            // not.
            if (code == QSKeyMap::kPlainCharacter || code == QSKeyMap::kDelete ||
                code == QSKeyMap::kFwdDelete) {
                SelectSession(&text, type);
                if (mCurrentSession->GetCurrentList())
                    BeginMatch(false);
            } else if (code == QSKeyMap::kTab && !GetParagraphText().empty() &&
                       mTabToCharacterExtension) {
                mCurrentSession->mMatchText.clear();
                OpenPartList(event);
            }
        }
        session = mCurrentSession;
        // The letter is kept only when the match is one character long, since that is the only
        // length at which MatchingKey treats a repeat as a step through the list.
        if (session->mState == kMatching && QSStringUtils::GetLength(session->mMatchText) == 1)
            session->mFirstTypedChar = event.GetKey().GetCharacter();
    }
    mCurrentSession->mLastCaretOffset = text.GetSelection().start;
}

void QSRavuzArazMgrImp::UpdateMatch(const QSTextKeyEvent& event) {
    QSRavuzArazSession& session = *mCurrentSession;
    const std::string typed = GetMatchText();
    const std::string first = GetFirstMatch(typed);
    // Typed text that no entry starts with ends the match. An empty paragraph is let through, so a
    // list opened by a space stays open with nothing typed.
    if (first.empty() && !GetParagraphText().empty()) {
        EndMatch(false);
        return;
    }
    const QSRavuzArazListRef list = session.GetCurrentList();
    if (!list) {
        EndMatchWithoutList();
        return;
    }
    FillWindow(list, typed);
    const int count = mWindow ? static_cast<int>(mWindow->GetItems().size()) : 0;
    if (IsWindowVisible() &&
        SameLetterNoCase(event.GetKey().GetCharacter(), session.mFirstTypedChar)) {
        // The count wraps at the number of rows: with three candidates, repeated presses select
        // rows 1, 2, 0 and so on.
        if (session.mCycleCount >= count)
            session.mCycleCount = 0;
        mWindow->SelectRow(session.mCycleCount);
    }
    if (count == 0) {
        EndMatch(false);
        return;
    }
    // DrawMatch runs later and works out the remainder from mMatchText, so the new text must be
    // stored before the draw is queued.
    session.mMatchText = typed;
    session.DrawMatchOnScreen();
}
