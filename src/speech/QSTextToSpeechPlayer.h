// Reads the script of a text display aloud, one paragraph an utterance: dialogue in the voice of
// the actor cast for its speaker, everything else in the narrator's, dual dialogue column by
// column, passing over the elements the script does not read, and selecting what it reads.
#pragma once

#include "core/notify/QSObserver.h"
#include "text/textinterface/QSSpeechCallbackObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class QSRangeSpec;
class QSSPText;
class QSSpeechPlayerListener;
class QSTextDisplay;
class QSTextToSpeechEngine;

// Always held by a std::shared_ptr: every utterance hands the engine one as its callback.
// Main thread only.
class QSTextToSpeechPlayer : public QSSpeechCallbackObject,
                             public QSObserver,
                             public std::enable_shared_from_this<QSTextToSpeechPlayer> {
public:
    enum State : int32_t { kStopped = 0, kPlaying = 1, kPaused = 2 };

    // Reads the script of the active text display through the engine, which must exist.
    QSTextToSpeechPlayer();
    ~QSTextToSpeechPlayer() override;
    QSTextToSpeechPlayer(const QSTextToSpeechPlayer&) = delete;
    QSTextToSpeechPlayer& operator=(const QSTextToSpeechPlayer&) = delete;

    // The end of an utterance: reads on unless stopped, then posts "Finished Speaking".
    bool SpeechDone() override;
    // Reads from the start of the range to the end of the script, or of the range when it is a
    // selection; true when something is being spoken.
    bool Speak(const QSRangeSpec& range, QSSpeechPlayerListener* listener);
    void Stop();
    State GetState() const { return mState; }
    int GetPosition() const { return mCurrent; }
    void Pause();
    void Continue();
    bool IsPaused() const;
    // Reads on from the paragraph after the one being read.
    bool SkipParagraph();
    // Reads again from the paragraph before, passing over paragraphs that are not read.
    bool PreviousParagraph();
    bool SpeakDocument();
    // The next pass meets the end of the script.
    void MoveToEnd();
    bool GetReadAlong() const { return mReadAlong; }
    void SetReadAlong(bool readAlong) { mReadAlong = readAlong; }

    // "Editing Voices" stops the reading; the destruction of the display forgets it.
    void Notify(const QSNotification& notification) override;

    // What the engine is given for a paragraph: straight quotes, "..." spaced out, and a scene
    // heading's leading "EXT." or "INT." read as a word.
    static std::string PrepareText(const std::string& text, int32_t elementType);

private:
    QSSPText* GetScriptText() const;
    bool ShouldSpeakElement(const QSSPText& text, const std::string& elementName) const;
    // One read pass; runs of empty paragraphs, which the engine reports at once, are read
    // through in a loop here rather than one nested report each.
    bool SpeakNext();
    void SelectCaret(int offset);

    QSTextDisplay* mDisplay = nullptr;
    QSTextToSpeechEngine* mEngine = nullptr;
    int mNext = 0;
    int mEnd = 0;
    int mCurrent = 0;
    int mCurrentEnd = 0;
    QSSpeechPlayerListener* mListener = nullptr;
    State mState = kStopped;
    bool mReadAlong = true;
    bool mSelectionOnly = false;
    bool mStayOnParagraph = false;
    bool mLeftColumnNext = true;
    std::set<std::string> mSkippedElements;
    // Set while a pass hands the engine a paragraph; a report given meanwhile marks the pass to
    // go on instead of starting a nested one.
    bool mSpeaking = false;
    bool mReportedWhileSpeaking = false;
};
