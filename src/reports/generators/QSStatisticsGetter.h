// Walks a script text a hundred paragraphs at a step and gathers the figures of the statistics
// and character reports: words and paragraphs, element shares, scenes, characters' speeches,
// silent appearances, long speeches and partners, and the profane words of a fixed list.
#pragma once

#include "core/events/QSIncrementalActionTaker.h"
#include "reports/generators/QSScriptStatistics.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class QSElement;
class QSSPText;

class QSStatisticsGetter : public QSIncrementalActionTaker {
public:
    static constexpr int kParagraphsPerStep = 100;
    // A speech passes this many words to count as long.
    static constexpr int kLongSpeechWords = 100;
    static const std::array<const char*, 28> kProfanities;

    // The text must outlive the gatherer and stay unchanged while it is stepped.
    explicit QSStatisticsGetter(QSSPText* text);

    // The text's length: each step moves the progress to the end of its last paragraph.
    int GetActionCount() override;

    // Zeros and empty lists until the step that finished.
    const QSScriptStatistics& GetStatistics() const { return mStatistics; }
    bool IsFinished() const { return mFinished; }

protected:
    // Up to a hundred paragraphs and true; once the progress reached the text's end, the results
    // and false. A finished gatherer answers false and changes nothing.
    bool DoTakeAction(int& progress) override;
    void OnStopped() override {}

private:
    struct SpeakerRecord {
        int32_t mSpeeches = 0;
        int32_t mNonSpeakingScenes = 0;
        int32_t mDialogueWords = 0;
        std::map<int32_t, int32_t> mSceneCounts;
        std::map<std::string, int32_t> mPartners;
        std::vector<int32_t> mLongSpeechPages;
        int32_t mLastScene = -1;
    };
    struct SceneRecord {
        std::string mHeading;
        int32_t mWords = 0;
        int32_t mPage = 0;
    };
    struct ProfanityRecord {
        int32_t mCount = 0;
        std::set<std::string> mSpeakers;
        std::set<int32_t> mPages;
    };
    // The paragraph being handled; start kNoParagraph before the first and after the last.
    struct Paragraph {
        int32_t mStart = kNoParagraph;
        int32_t mEnd = 0;
        const QSElement* mElement = nullptr; // not owned
        int32_t mType = 0;
        std::vector<std::string> mWords;
        std::string mCurrentSpeaker;
        bool mInSpeech = false;
        // Looked up by PageOfParagraph when a record first needs it: kNoPage until then.
        int32_t mPage = kNoPage;
        int32_t mSpeechWords = 0;
    };
    static constexpr int32_t kNoPage = -1;
    static constexpr int32_t kNoParagraph = 2147483647;

    // False when the previous paragraph was the text's last.
    bool NextParagraph();
    std::vector<std::string> ReadWords(int32_t start, int32_t end) const;
    // The page the paragraph being handled starts on.
    int32_t PageOfParagraph();
    void HandleParagraph();
    void HandleSceneHeading();
    void HandleCue();
    void CountProfanities();
    void Finish();
    std::vector<QSSceneStatistics> FinishScenes() const;
    std::vector<QSCharacterStatistics>
    FinishCharacters(const std::vector<QSSceneStatistics>& scenes) const;

    QSScriptStatistics mStatistics;
    int32_t mWordCount = 0;
    int32_t mParagraphCount = 0;
    int32_t mSpeechTotal = 0;
    std::vector<SceneRecord> mSceneRecords;
    std::map<std::string, SpeakerRecord> mSpeakers;
    std::map<std::string, int32_t> mElementParagraphs;
    std::map<std::string, int32_t> mElementWords;
    std::map<std::string, ProfanityRecord> mProfanityRecords;
    Paragraph mParagraph;
    // The speaker of the scene's last cue: a cue exchanges speeches only with the one before it
    // in the same scene.
    std::string mSceneSpeaker;
    QSSPText* mText; // not owned
    int32_t mSceneIndex = -1;
    bool mFinished = false;
};
