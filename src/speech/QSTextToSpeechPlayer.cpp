/*
 * Reads a script aloud, one paragraph at a time. Speak fixes the display, the range and the
 * skipped elements; SpeakNext then finds the next paragraph to read, picks its voice and hands it
 * to the engine. When the engine reports back through SpeechDone, SpeakNext runs again, so the
 * reading goes on as a chain of reports. mCurrent marks the paragraph in hand, from which skipping
 * forwards and backwards starts, while mNext already points at the one to follow. Editing the
 * voices or losing the text pane stops the reading.
 */
#include "speech/QSTextToSpeechPlayer.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/speech/QSActor.h"
#include "script/speech/QSVoicePrefs.h"
#include "script/text/QSSPText.h"
#include "speech/QSSpeechPlayerListener.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"
#include "text/textinterface/QSTextToSpeechEngine.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>

namespace {

// This name is posted by the player; the two below are the ones it observes.
constexpr const char* kFinishedSpeaking = "Finished Speaking";
constexpr const char* kEditingVoices = "Editing Voices";
constexpr const char* kTextPaneDestroyed = "Text Pane Destroyed";
// Asks whether to read on from the top of the script.
constexpr unsigned kEndOfScriptQuestion = 182;
constexpr int kYesNoAlert = 2;
constexpr int kYesAnswer = 2;
// Where ShowRange puts the range it scrolls to.
constexpr int kShowPlacement = 2;

QSTextDisplay* ActiveTextDisplay() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays ? displays->GetActiveTextDisplay() : nullptr;
}

// Widens the empty range at the offset to its paragraph. The two modes matter to callers: the text
// mode gives what is spoken, the whole paragraph gives the offset where the next one starts.
QSGenericRange<int> ParagraphOf(QSSPText& text, int offset, QSParagraphRangeSpec::Mode mode) {
    return text.ResolveRange(QSParagraphRangeSpec(mode, QSRangeSpec(offset, offset)));
}

std::string TextOf(QSRozavText& text, const QSGenericRange<int>& range) {
    return text.GetText(QSRangeSpec(range.start, range.end), QSTextInterface::kRemovePlaceholders);
}

// The name of the nearest Character paragraph before the offset, however far back, without
// surrounding blanks or what follows its first "("; empty when there is none.
std::string SpeakerBefore(QSSPText& text, int offset) {
    QSGenericRange<int> paragraph = ParagraphOf(text, offset, QSParagraphRangeSpec::kParagraphText);
    while (paragraph.start > 0) {
        // One before the start lies in the previous paragraph, so each round moves back by one and
        // the walk ends at offset 0.
        paragraph = ParagraphOf(text, paragraph.start - 1, QSParagraphRangeSpec::kParagraphText);
        if (text.GetElementTypeAt(paragraph.start) != QSElement::kCharacter)
            continue;
        std::string name = TextOf(text, paragraph);
        // A cue "MARY (V.O.)" is cut to "MARY " here and trimmed to "MARY" below. Without a
        // bracket find gives npos, and substr keeps the whole name.
        name = name.substr(0, name.find('('));
        const char* blanks = "\t\r ";
        const size_t first = name.find_first_not_of(blanks);
        if (first == std::string::npos)
            return std::string();
        return name.substr(first, name.find_last_not_of(blanks) - first + 1);
    }
    return std::string();
}

std::shared_ptr<QSEmbeddedDualDialogue> DualDialogueAt(QSSPText& text, int offset) {
    try {
        return text.DualDialogues().GetCache().Get(text, text.Embedded().GetEmbedRecordAt(offset));
    } catch (const QSException&) {
        // A failed lookup counts as no dual dialogue, and the caller reads the paragraph's own
        // text.
        return nullptr;
    }
}

std::string ColumnText(QSRozavText* column) {
    if (column == nullptr)
        return std::string();
    return TextOf(*column, QSGenericRange<int>(0, column->GetTextLength()));
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    // Exactly four characters are compared, so the prefix has to be four long to match.
    return text.size() >= 4 && QSStringUtils::EqualsNoCase(text.substr(0, 4), prefix);
}

} // namespace

QSTextToSpeechPlayer::QSTextToSpeechPlayer()
    : mDisplay(ActiveTextDisplay()), mEngine(&QSTextToSpeechEngine::Instance()) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, kEditingVoices, nullptr);
    center.AddObserver(this, kTextPaneDestroyed, nullptr);
}

QSTextToSpeechPlayer::~QSTextToSpeechPlayer() {
    // The engine is one shared instance, so a player that is already stopped leaves it alone.
    if (mState != kStopped)
        mEngine->Stop();
    mState = kStopped;
    QSNotificationCenter::The().RemoveObserver(this, std::string());
}

// Null when there is no display, or when the display's text is not a script; callers test for it
// before each use.
QSSPText* QSTextToSpeechPlayer::GetScriptText() const {
    return mDisplay ? dynamic_cast<QSSPText*>(mDisplay->GetRozavText()) : nullptr;
}

// Makes text easier to pronounce: "Wait...what" becomes "Wait ... what", and a scene heading "INT.
// HOUSE" becomes "Interior HOUSE". Only the start of a heading is expanded.
std::string QSTextToSpeechPlayer::PrepareText(const std::string& text, int32_t elementType) {
    std::string prepared = text;
    QSStringUtils::StraightenQuotes(prepared);
    // Three characters become five, so the search resumes five further on. Resuming any earlier
    // could find the dots just written and pad them again without end.
    for (size_t at = prepared.find("..."); at != std::string::npos;
         at = prepared.find("...", at + 5))
        prepared.replace(at, 3, " ... ");
    if (elementType == QSElement::kSceneHeading) {
        if (StartsWithNoCase(prepared, "EXT."))
            prepared.replace(0, 4, "Exterior");
        else if (StartsWithNoCase(prepared, "INT."))
            prepared.replace(0, 4, "Interior");
    }
    return prepared;
}

// Dialogue is spoken even when its name is among the skipped ones. Other names are put in upper
// case before the lookup, so the set matches only entries kept in upper case.
bool QSTextToSpeechPlayer::ShouldSpeakElement(const QSSPText& text,
                                              const std::string& elementName) const {
    if (const QSElementList* elements = text.GetElementList()) {
        const QSElement* dialogue = elements->FindElementByType(QSElement::kDialogue);
        if (dialogue != nullptr && dialogue->GetName() == elementName)
            return true;
    }
    std::string upper = elementName;
    QSStringUtils::ToUpper(upper);
    return mSkippedElements.count(upper) == 0;
}

// Starts a new reading in the display that is active now. The listener is kept as a plain pointer
// and called for later paragraphs too, so it has to outlive the reading.
bool QSTextToSpeechPlayer::Speak(const QSRangeSpec& range, QSSpeechPlayerListener* listener) {
    mDisplay = ActiveTextDisplay();
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return false;
    const QSGenericRange<int> resolved = text->ResolveRange(range);
    mNext = mCurrent = resolved.start;
    mEnd = mCurrentEnd = resolved.end;
    // A caret reads on through the script, while a real selection stops at its end. When the
    // engine is paused the earlier choice is kept.
    if (!mEngine->IsPaused())
        mSelectionOnly = resolved.start != resolved.end;
    mListener = listener;
    mSkippedElements = text->GetTextData().GetVoicePrefs().GetSkippedElements();
    mStayOnParagraph = false;
    mLeftColumnNext = true;
    mState = kPlaying;
    return SpeakNext();
}

// Answers true once a paragraph has been handed to the engine. The inner loop passes over
// paragraphs that are not to be read; the outer one goes on when the engine reported the end of a
// paragraph before its Speak returned, which saves a nested call for each such paragraph.
bool QSTextToSpeechPlayer::SpeakNext() {
    QSSPText* text = GetScriptText();
    if (text == nullptr) {
        mState = kStopped;
        return false;
    }
    bool inRange = false;
    bool spoke = false;
    bool nothingSpoken = true;
    for (;;) {
        inRange = false;
        spoke = false;
        nothingSpoken = true;
        do {
            // At the end of the script the user chooses between reading on from the top and
            // stopping; without a dialog factory the answer is 0, which stops.
            if (mNext >= text->GetTextLength()) {
                QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
                const int answer =
                    dialogs ? dialogs->Alert(QSStringResource(kEndOfScriptQuestion).GetString(),
                                             std::string(), kYesNoAlert, QSDialogTypeQuestion,
                                             nullptr, std::string(),
                                             std::string())
                            : 0;
                if (answer != kYesAnswer) {
                    mState = kStopped;
                    return false;
                }
                mNext = 0;
            }
            const QSGenericRange<int> paragraph =
                ParagraphOf(*text, mNext, QSParagraphRangeSpec::kParagraphText);
            std::string spoken = TextOf(*text, paragraph);
            const QSElement element =
                text->Elements().GetElementInRange(QSRangeSpec(paragraph.start, paragraph.start));
            const int32_t type = element.GetType();
            QSActor actor;
            std::string characterName;
            // A dual dialogue takes two passes over one paragraph. The first reads the left column
            // and sets mStayOnParagraph, so mNext does not move; the second reads the right
            // column, clears the flag and lets mNext go on.
            if (type == QSElement::kGeneral) {
                if (const auto dual = DualDialogueAt(*text, paragraph.start)) {
                    spoken = ColumnText(mLeftColumnNext ? dual->GetLeftText()
                                                        : dual->GetRightText());
                    mStayOnParagraph = mLeftColumnNext;
                    mLeftColumnNext = !mLeftColumnNext;
                }
            }
            mCurrent = mNext;
            mCurrentEnd = mEnd;
            if (!mStayOnParagraph)
                mNext = ParagraphOf(*text, mNext, QSParagraphRangeSpec::kWholeParagraph).end;
            // Only the paragraph's start is tested. With a selection of 100 to 250, a paragraph
            // starting at 200 is read in full even if it ends at 300, and the next one stops the
            // reading. Leaving here with inRange false leads to the stopped state below.
            if (mSelectionOnly && mCurrent >= mCurrentEnd)
                break;
            inRange = true;
            std::string actorName;
            if (type == QSElement::kDialogue) {
                // Dialogue takes the actor of the cast member whose name matches the cue, whatever
                // the case; any other element takes the narrator's.
                characterName = SpeakerBefore(*text, paragraph.start);
                for (const QSCharacter& cast :
                     text->GetTextData().GetRavuzArazLists().mCharacters) {
                    if (QSStringUtils::EqualsNoCase(cast.GetName(), characterName)) {
                        actorName = cast.mActor;
                        break;
                    }
                }
            } else {
                actorName = text->GetTextData().GetVoicePrefs().GetNarrator().mActor;
            }
            const std::vector<QSActor>& actors = text->GetTextData().GetActors();
            const auto found = std::find_if(actors.begin(), actors.end(), [&](const QSActor& a) {
                return a.GetName() == actorName;
            });
            // If no actor has the name, the default-made one stays and its voice is used.
            if (found != actors.end())
                actor = *found;
            // mNext has already moved on, so continue, which goes to the loop's condition, cannot
            // meet the same paragraph again, save for the second column of a dual dialogue.
            if (!ShouldSpeakElement(*text, element.GetName()))
                continue;
            spoken = PrepareText(spoken, type);
            if (mReadAlong && mDisplay != nullptr) {
                const QSRangeSpec selection(paragraph.start, paragraph.end);
                mDisplay->SetSelection(selection, true);
                mDisplay->ShowRange(kShowPlacement, selection);
            }
            if (mListener != nullptr)
                mListener->WillSpeak(type, QSCharacter(characterName), actor, spoken);
            // Raised just around the engine's call, so that SpeechDone can tell a report made
            // inside it from a later one. The other flag has to be cleared before the call, since
            // the call may set it.
            mSpeaking = true;
            mReportedWhileSpeaking = false;
            // shared_from_this needs the player to be owned by a shared_ptr already.
            mEngine->Speak(spoken, actor.GetVoiceSpec(), shared_from_this());
            mSpeaking = false;
            spoke = true;
            nothingSpoken = false;
        } while (nothingSpoken && inRange && mNext < text->GetTextLength());
        // An empty paragraph was reported before the engine returned: read on from here.
        if (!(spoke && mReportedWhileSpeaking && mState != kStopped))
            break;
        mReportedWhileSpeaking = false;
        mState = kPlaying;
    }
    if (inRange && spoke)
        return true;
    // Every paragraph up to the end of the script was passed over, so the listener is told that
    // nothing was spoken.
    if (inRange) {
        if (mListener != nullptr)
            mListener->SpokeNothing();
        return false;
    }
    mState = kStopped;
    return false;
}

// Inside the engine's Speak a report is merely noted, and SpeakNext's loop goes on from there; a
// later one starts the next paragraph directly. After Stop no further paragraph is started.
bool QSTextToSpeechPlayer::SpeechDone() {
    bool result = false;
    if (mSpeaking) {
        mReportedWhileSpeaking = true;
        result = true;
    } else if (mState != kStopped) {
        mState = kPlaying;
        result = SpeakNext();
    }
    // Posted for each report, so observers hear it after every paragraph and not once per reading.
    QSNotificationCenter::The().PostNotification(kFinishedSpeaking, nullptr);
    return result;
}

// The offsets are left as they are, which lets SkipParagraph and PreviousParagraph stop first and
// then work from mCurrent.
void QSTextToSpeechPlayer::Stop() {
    if (mState != kStopped)
        mEngine->Stop();
    mState = kStopped;
}

void QSTextToSpeechPlayer::Pause() {
    // The engine's own state decides here and in Continue, so a repeated call changes nothing.
    if (!mEngine->IsPaused()) {
        mEngine->Pause();
        mState = kPaused;
    }
}

void QSTextToSpeechPlayer::Continue() {
    if (mEngine->IsPaused()) {
        mEngine->Continue();
        mState = kPlaying;
    }
}

bool QSTextToSpeechPlayer::IsPaused() const {
    return mEngine->IsPaused();
}

void QSTextToSpeechPlayer::SelectCaret(int offset) {
    if (mDisplay != nullptr)
        mDisplay->SetSelection(QSRangeSpec(offset, offset), true);
}

bool QSTextToSpeechPlayer::SkipParagraph() {
    Stop();
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return false;
    // Starts from the paragraph in hand, not from mNext. The empty range passed to Speak makes the
    // reading go on from there as from a caret. After the last paragraph this is the text's end,
    // where SpeakNext asks its question.
    mCurrent = mCurrentEnd =
        ParagraphOf(*text, mCurrent, QSParagraphRangeSpec::kWholeParagraph).end;
    text->Selection().SetSelection(QSRangeSpec(mCurrent, mCurrent), false);
    return Speak(QSRangeSpec(mCurrent, mCurrent), mListener);
}

bool QSTextToSpeechPlayer::PreviousParagraph() {
    Stop();
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return false;
    // Backwards over the paragraphs that are not read, one at a time.
    for (;;) {
        const int start =
            ParagraphOf(*text, mCurrent, QSParagraphRangeSpec::kWholeParagraph).start;
        // With paragraphs starting at 0, 40 and 90 and mCurrent at 90, offset 89 lies in the one
        // before and gives 40. A start of 0 has nothing before it and stays 0.
        mCurrent = start < 1
                       ? 0
                       : ParagraphOf(*text, start - 1, QSParagraphRangeSpec::kWholeParagraph).start;
        const QSElement element =
            text->Elements().GetElementInRange(QSRangeSpec(mCurrent, mCurrent));
        SelectCaret(mCurrent);
        // The first paragraph ends the search even if its element is skipped; SpeakNext then moves
        // forward to one that is read.
        if (mCurrent == 0 || ShouldSpeakElement(*text, element.GetName()))
            break;
    }
    mCurrentEnd = mCurrent;
    return Speak(QSRangeSpec(mCurrent, mCurrent), mListener);
}

bool QSTextToSpeechPlayer::SpeakDocument() {
    QSSPText* text = GetScriptText();
    if (text == nullptr)
        return false;
    const QSGenericRange<int> whole = text->ResolveRange(qs::textinterface::range::DOCUMENT);
    mNext = whole.start;
    mEnd = whole.end;
    Stop();
    return Speak(QSRangeSpec(whole.start, whole.end), mListener);
}

// Starts and stops nothing by itself: the next SpeakNext finds mNext at the end of the text and
// asks whether to read on from the top.
void QSTextToSpeechPlayer::MoveToEnd() {
    if (QSSPText* text = GetScriptText())
        mNext = mEnd = text->GetTextLength();
}

void QSTextToSpeechPlayer::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == kEditingVoices) {
        Stop();
    } else if (name == kTextPaneDestroyed && mDisplay != nullptr &&
               notification.GetSubject() == static_cast<QSDisplayPane*>(mDisplay)) {
        // The reading is stopped while the display is still known; then the pointer is dropped, so
        // that no later call reaches the destroyed pane, and the offsets into its text go back to
        // 0.
        Stop();
        mDisplay = nullptr;
        mNext = mEnd = mCurrent = mCurrentEnd = 0;
    }
}
