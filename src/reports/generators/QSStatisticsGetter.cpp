/*
 * Loads paragraphs one after another into mParagraph, adds each to running records, and turns
 * those records into the published statistics once the text is used up. DoTakeAction drives this:
 * NextParagraph reads a paragraph and carries the speaker and the speech length over from the one
 * before, then HandleParagraph passes it to the scene, cue, dialogue and profanity counters. These
 * share mSceneIndex and the mSpeakers map, so paragraphs have to arrive in script order. Finish
 * runs after the last paragraph and builds the scenes ahead of the characters, which copy headings
 * and pages from them.
 */
#include "reports/generators/QSStatisticsGetter.h"

#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "reports/generators/QSStatisticsStrings.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/spelling/QSWordScanner.h"

#include <algorithm>
#include <cctype>
#include <string>

// A word's place in this list also finds its length and first letter in the two tables below, so
// all three arrays must keep one size. Matches are made on whole words: "crapped" counts under
// Crapped and not under Crap.
const std::array<const char*, 28> QSStatisticsGetter::kProfanities = {
    "Fuck",     "Shit",   "Damn",   "Ass",     "Cunt",    "Pussy",        "Cock",
    "Dick",     "Dildo",  "Tits",   "Crap",    "Motherfucker", "Bitch", "Mofo",
    "Asshole",  "Bullshit", "Fart", "Cum",     "Fucked",  "Farted",       "Damnit",
    "Crapped",  "Piss",   "Pissed", "Fucking", "Fucker",  "Crapper",      "Cocksucker"};

namespace {

// The listed words' byte lengths, measured once: every word of the script is held against each.
const std::array<std::size_t, 28>& ProfanityLengths() {
    static const std::array<std::size_t, 28> lengths = [] {
        std::array<std::size_t, 28> measured{};
        for (std::size_t i = 0; i < measured.size(); ++i)
            measured[i] = std::char_traits<char>::length(QSStatisticsGetter::kProfanities[i]);
        return measured;
    }();
    return lengths;
}

// The listed words' first letters in lower case.
const std::array<int, 28>& ProfanityFirstLetters() {
    static const std::array<int, 28> letters = [] {
        std::array<int, 28> lowered{};
        // The cast to unsigned char is needed because tolower is undefined for a negative char
        // other than EOF.
        for (std::size_t i = 0; i < lowered.size(); ++i)
            lowered[i] =
                std::tolower(static_cast<unsigned char>(QSStatisticsGetter::kProfanities[i][0]));
        return lowered;
    }();
    return letters;
}

// What a word loses at either end before it counts; a word of nothing else is no word.
bool IsTrimmed(char c) {
    return c == '!' || c == '.' || c == '?' || c == '\r' || c == ',' || c == ';';
}

// Only the ends are trimmed: "!Wow?!" becomes "Wow", "U.S." becomes "U.S", and "..." becomes an
// empty string, which ReadWords drops.
std::string TrimWord(const std::string& word) {
    std::size_t start = 0;
    std::size_t end = word.size();
    while (start < end && IsTrimmed(word[start]))
        ++start;
    while (end > start && IsTrimmed(word[end - 1]))
        --end;
    return word.substr(start, end - start);
}

// A range test, so it holds only while the outline types keep consecutive values from kOutline1 to
// kOutlineBody.
bool IsOutline(int32_t type) {
    return type >= QSElement::kOutline1 && type <= QSElement::kOutlineBody;
}

} // namespace

// A null text is allowed: the action count is then 0 and the first step finishes with zero totals
// and empty lists.
QSStatisticsGetter::QSStatisticsGetter(QSSPText* text) : mText(text) {}

int QSStatisticsGetter::GetActionCount() {
    return mText != nullptr ? mText->GetTextLength() : 0;
}

// A text of 250 paragraphs takes four calls: 100, 100 and 50 paragraphs, each answered with true,
// then one that only runs Finish and answers false.
bool QSStatisticsGetter::DoTakeAction(int& progress) {
    if (mFinished)
        return false;
    if (mText == nullptr || progress >= mText->GetTextLength()) {
        Finish();
        return false;
    }
    for (int handled = 0; handled < kParagraphsPerStep; ++handled) {
        if (!NextParagraph())
            break;
        HandleParagraph();
        // The paragraph's end lies beyond its start position in the walk, so progress grows with
        // each paragraph and reaches exactly the text length after the last one.
        progress = mParagraph.mEnd;
    }
    return true;
}

// Resolves the paragraph that begins where the previous one ended and replaces mParagraph with it.
// Everything the counters need is set here except the page, which PageOfParagraph fills in on
// demand.
bool QSStatisticsGetter::NextParagraph() {
    const int32_t length = mText->GetTextLength();
    int32_t from = 0;
    if (mParagraph.mStart != kNoParagraph) {
        if (mParagraph.mEnd >= length) {
            mParagraph.mStart = kNoParagraph;
            mParagraph.mEnd = 0;
            return false;
        }
        from = mParagraph.mEnd;
    }
    const QSGenericRange<int> range = mText->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(from, from)));

    // Built apart from mParagraph because the speaker and the speech length are still read from
    // the previous paragraph; the move comes last.
    Paragraph next;
    next.mStart = range.start;
    // A paragraph always moves the walk on, even one the text answers oddly for.
    next.mEnd = std::min(std::max(range.end, from + 1), length);
    next.mElement = mText->Elements().FindElementInRange(QSRangeSpec(next.mStart, next.mStart));
    next.mType = next.mElement != nullptr ? next.mElement->GetType() : 0;
    // A new scene starts with no previous speaker, so its first cue is not paired with the last
    // cue of the scene before.
    if (next.mType == QSElement::kSceneHeading)
        mSceneSpeaker.clear();
    // Capitals let the cues "Bob" and "BOB" share one record. Paragraphs that are not cues inherit
    // the name, which is how dialogue finds its speaker.
    if (next.mType == QSElement::kCharacter) {
        next.mCurrentSpeaker = QSCharacterElement::GetNameWithoutExtension(
            QSCharacterElement::ReadCueAt(*mText, from), true);
        QSStringUtils::ToUpper(next.mCurrentSpeaker);
    } else {
        next.mCurrentSpeaker = mParagraph.mCurrentSpeaker;
    }
    next.mInSpeech = next.mType == QSElement::kCharacter || next.mType == QSElement::kDialogue ||
                     next.mType == QSElement::kParenthetical;
    next.mWords = ReadWords(next.mStart, next.mEnd);
    // Dialogue of 60 words, a parenthetical and 50 more words of dialogue add up to 110, one long
    // speech. Any other type, a new cue included, leaves the count at its initial 0.
    if (next.mType == QSElement::kDialogue)
        next.mSpeechWords = mParagraph.mSpeechWords + static_cast<int32_t>(next.mWords.size());
    else if (next.mType == QSElement::kParenthetical)
        next.mSpeechWords = mParagraph.mSpeechWords;
    mParagraph = std::move(next);
    return true;
}

std::vector<std::string> QSStatisticsGetter::ReadWords(int32_t start, int32_t end) const {
    std::vector<std::string> words;
    for (QSScannedWord& word : QSWordScanner(mText).GetWordsStartingIn(start, end)) {
        std::string trimmed = TrimWord(word.mWord);
        if (!trimmed.empty())
            words.push_back(std::move(trimmed));
    }
    return words;
}

// The page is stored in mParagraph, so several records of one paragraph share a single lookup, and
// the next paragraph starts again at kNoPage.
int32_t QSStatisticsGetter::PageOfParagraph() {
    // Most paragraphs are counted without their page: looking it up is what costs.
    if (mParagraph.mPage == kNoPage)
        mParagraph.mPage = mText->Pages().GetPageAt(QSPositionSpec(mParagraph.mStart), true);
    return mParagraph.mPage;
}

void QSStatisticsGetter::HandleParagraph() {
    const int32_t type = mParagraph.mType;
    const int32_t words = static_cast<int32_t>(mParagraph.mWords.size());
    // The heading goes first so that mSceneIndex already names the new scene and the heading's own
    // words are added to it.
    if (type == QSElement::kSceneHeading)
        HandleSceneHeading();

    // Outline paragraphs enter the totals, scene words and element figures only while hidden text
    // is displayed. Words ahead of the first heading count in the total but in no scene.
    const bool counted = !IsOutline(type) || mText->Drawing().ShouldDisplayHiddenText();
    if (counted) {
        ++mParagraphCount;
        mWordCount += words;
        if (mSceneIndex >= 0)
            mSceneRecords[mSceneIndex].mWords += words;
    }

    if (type == QSElement::kCharacter) {
        HandleCue();
    } else if (type == QSElement::kDialogue) {
        SpeakerRecord& speaker = mSpeakers[mParagraph.mCurrentSpeaker];
        speaker.mDialogueWords += words;
        // The test runs for each dialogue paragraph, so a speech already past the limit adds a
        // page for every further paragraph; FinishCharacters merges the repeats.
        if (mParagraph.mSpeechWords > kLongSpeechWords)
            speaker.mLongSpeechPages.push_back(PageOfParagraph());
    }

    if (counted) {
        const std::string name = mParagraph.mElement != nullptr ? mParagraph.mElement->GetName()
                                                                : std::string();
        ++mElementParagraphs[name];
        mElementWords[name] += words;
    }
    // Runs whether or not the paragraph was counted, so hidden outline text still adds to the
    // profanity figures.
    CountProfanities();
}

// Opens the record of the next scene, then enters its cast in mSpeakers before any of its cues are
// read. Without a script, or with an empty cast, only the scene record is made.
void QSStatisticsGetter::HandleSceneHeading() {
    ++mSceneIndex;
    const QSGenericRange<int> text = mText->ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mParagraph.mStart, mParagraph.mStart)));
    mSceneRecords.push_back(
        SceneRecord{mText->GetText(QSRangeSpec(text.start, text.end), 0), 0, PageOfParagraph()});

    QSScript* script = mText->GetScript();
    if (script == nullptr)
        return;
    const QSScene scene = script->GetScene(mSceneIndex);
    const QSCastList cast = QSCastListUtils(script).BuildSceneCastList(scene);
    if (cast.GetCount() == 0)
        return;
    // The scene's kept list says who speaks in it; fetched once, not once per member.
    const QSCastList kept = scene.GetCastList();
    // mLastScene is set for every member, speaking or not, because HandleCue compares it. A member
    // who is missing from the kept list or not speaking there gets one silent appearance in this
    // scene.
    for (auto member = cast.Begin(); member != cast.End(); ++member) {
        SpeakerRecord& speaker = mSpeakers[member->GetName()];
        speaker.mLastScene = mSceneIndex;
        const auto found = std::find(kept.Begin(), kept.End(), member->GetName());
        if (found == kept.End() || !found->IsSpeaking()) {
            ++speaker.mNonSpeakingScenes;
            ++speaker.mSceneCounts[mSceneIndex];
        }
    }
}

// Counts the speech, then credits an exchange to both sides when the speaker changes. The cues
// ANNA, BOB, ANNA in one scene give two exchanges to each of them; ANNA twice in a row gives none.
void QSStatisticsGetter::HandleCue() {
    const std::string& current = mParagraph.mCurrentSpeaker;
    SpeakerRecord& speaker = mSpeakers[current];
    ++speaker.mSpeeches;
    ++mSpeechTotal;
    if (mSceneIndex >= 0)
        ++speaker.mSceneCounts[mSceneIndex];
    // Copied before mSceneSpeaker is overwritten, because the copy is the key of the other
    // speaker's record.
    const std::string previous = mSceneSpeaker;
    mSceneSpeaker = current;
    if (previous.empty() || previous == current)
        return;
    // The pair counts only if both were last cast in the same scene. Without a script both values
    // stay at -1, so they are equal and the exchange still counts.
    SpeakerRecord& other = mSpeakers[previous];
    // The reference to the current speaker stays valid: map nodes do not move.
    if (other.mLastScene == speaker.mLastScene) {
        ++speaker.mPartners[previous];
        ++other.mPartners[current];
    }
}

void QSStatisticsGetter::CountProfanities() {
    const std::array<std::size_t, 28>& lengths = ProfanityLengths();
    const std::array<int, 28>& firsts = ProfanityFirstLetters();
    for (const std::string& word : mParagraph.mWords) {
        // Equal ignoring case needs equal byte lengths; an ASCII first letter can only equal
        // itself in either case. Both checks spare most words the full comparison.
        const bool asciiFirst = static_cast<unsigned char>(word[0]) < 0x80;
        const int first = asciiFirst ? std::tolower(static_cast<unsigned char>(word[0])) : 0;
        for (std::size_t i = 0; i < kProfanities.size(); ++i) {
            const char* listed = kProfanities[i];
            if (word.size() != lengths[i] || (asciiFirst && first != firsts[i]))
                continue;
            if (!QSStringUtils::EqualsNoCase(word, listed))
                continue;
            // The key is the list's spelling, so "DAMN" and "damn" add to one record. The sets
            // keep each speaker and page once, however often the word comes up.
            ProfanityRecord& record = mProfanityRecords[listed];
            ++record.mCount;
            if (mParagraph.mInSpeech)
                record.mSpeakers.insert(mParagraph.mCurrentSpeaker);
            record.mPages.insert(PageOfParagraph());
            // One word can match one entry at most, so the rest of the list is skipped.
            break;
        }
    }
}

void QSStatisticsGetter::Finish() {
    mFinished = true;
    mStatistics.mTotalWords = mWordCount;
    mStatistics.mTotalParagraphs = mParagraphCount;
    if (mText != nullptr) {
        if (const QSElementList* elements = mText->GetElementList()) {
            // Pushing a value for every element, 0 when it has no paragraphs, keeps both vectors
            // parallel to the element list; the report reads them by index. Shares are cut, so
            // three equal thirds show 33 each and sum to 99.
            for (int i = 0; i < elements->GetCount(); ++i) {
                const std::string name = elements->ElementAt(i).GetName();
                const auto paragraphs = mElementParagraphs.find(name);
                const auto words = mElementWords.find(name);
                mStatistics.mElementParagraphCounts.push_back(
                    paragraphs != mElementParagraphs.end() ? paragraphs->second : 0);
                mStatistics.mElementWordPercents.push_back(
                    QSPercentOf(words != mElementWords.end() ? words->second : 0, mWordCount));
            }
        }
    }
    mStatistics.mScenes = FinishScenes();
    for (const auto& [word, record] : mProfanityRecords)
        mStatistics.mProfanities.push_back(
            QSProfanityStatistics{word, record.mCount, record.mSpeakers, record.mPages});
    mStatistics.mCharacters = FinishCharacters(mStatistics.mScenes);
}

// With a null text there are no scene records, so the loop that uses mText is never entered.
std::vector<QSSceneStatistics> QSStatisticsGetter::FinishScenes() const {
    const std::string pageLabel = QSStringResourceMgr::GetString(QSStatisticsStrings::kPageLabel);
    // Each scene's location and its line in the other scenes' lists, made once; the scenes of
    // one location by index.
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::size_t>> byLocation;
    for (std::size_t i = 0; i < mSceneRecords.size(); ++i) {
        const SceneRecord& record = mSceneRecords[i];
        lines.push_back(record.mHeading + " " + pageLabel +
                        mText->FormatPageNumber(record.mPage));
        byLocation[QSSceneHeading::ExtractLocation(
                       record.mHeading,
                       mText->GetTextData().GetRavuzArazLists().mSceneIntroSeparator,
                       mText->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator, true)]
            .push_back(i);
    }

    std::vector<QSSceneStatistics> scenes(mSceneRecords.size());
    for (std::size_t i = 0; i < mSceneRecords.size(); ++i) {
        scenes[i].mHeading = mSceneRecords[i].mHeading;
        scenes[i].mWords = mSceneRecords[i].mWords;
        scenes[i].mPage = mSceneRecords[i].mPage;
    }
    // Walking mSpeakers on the outside puts each scene's names in byte order and lists a name once
    // per scene, whatever its count.
    for (const auto& [name, speaker] : mSpeakers)
        for (const auto& [scene, count] : speaker.mSceneCounts)
            if (count > 0 && scene >= 0 && scene < static_cast<int32_t>(scenes.size()))
                scenes[static_cast<std::size_t>(scene)].mCharacters.push_back(name);
    // Each scene lists the others at its location but not itself: three scenes in one place get
    // two lines each. A location holds at least one index, so the subtraction cannot go below
    // zero.
    for (const auto& [location, indices] : byLocation)
        for (std::size_t i : indices) {
            std::vector<std::string>& same = scenes[i].mSameLocationScenes;
            same.reserve(indices.size() - 1);
            for (std::size_t j : indices)
                if (j != i)
                    same.push_back(lines[j]);
        }
    return scenes;
}

std::vector<QSCharacterStatistics>
QSStatisticsGetter::FinishCharacters(const std::vector<QSSceneStatistics>& scenes) const {
    // Found by the element's name, not its type; if no counted paragraph has an element of that
    // name, the whole is 0 and so is every dialogue share.
    const auto dialogue = mElementWords.find("Dialogue");
    const int32_t dialogueWords = dialogue != mElementWords.end() ? dialogue->second : 0;

    std::vector<QSCharacterStatistics> characters;
    for (const auto& [name, speaker] : mSpeakers) {
        QSCharacterStatistics character;
        character.mName = name;
        character.mNonSpeakingScenes = speaker.mNonSpeakingScenes;
        character.mDialogueWords = speaker.mDialogueWords;
        character.mSpeechCount = speaker.mSpeeches;
        character.mSpeechPercent = QSPercentOf(speaker.mSpeeches, mSpeechTotal);
        character.mDialogueWordPercent = QSPercentOf(speaker.mDialogueWords, dialogueWords);
        // Only neighbouring repeats are merged: pages 4, 4, 5, 4 become 4, 5, 4.
        for (int32_t page : speaker.mLongSpeechPages)
            if (character.mLongSpeechPages.empty() || character.mLongSpeechPages.back() != page)
                character.mLongSpeechPages.push_back(page);
        int32_t most = 0;
        // The strict comparison keeps the first of equal counts, so with ANNA and BOB both at 3
        // the partner is ANNA, the earlier name in byte order.
        for (const auto& [partner, count] : speaker.mPartners) {
            if (count > most) {
                most = count;
                character.mFrequentPartner = partner;
            }
        }
        // The map is ordered by scene index, so the entries follow the script.
        for (const auto& [scene, count] : speaker.mSceneCounts)
            if (count > 0 && scene >= 0 && scene < static_cast<int32_t>(scenes.size()))
                character.mSceneEntries.push_back(
                    QSCharacterSceneEntry{scenes[scene].mHeading, scenes[scene].mPage, count});
        characters.push_back(std::move(character));
    }
    return characters;
}
