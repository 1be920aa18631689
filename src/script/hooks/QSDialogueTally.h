// How often each character of one script text speaks, and in which scenes the character speaks
// or is present: the cast report's numbers and the order in which completion offers names.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QSRavuzArazListItem;
class QSSPText;

class QSDialogueTally {
public:
    struct Entry {
        std::string mName;
        int mDialogueCount = 0;
        // The heading offsets of the scenes where the character has a cue.
        std::set<int> mSpeakingScenes;
        // Those, and the scenes that list the character as a silent cast member.
        std::set<int> mAppearanceScenes;
    };
    using Entries = std::vector<Entry>;

    // Paragraphs counted per step.
    static constexpr int kParagraphsPerStep = 100;
    // The scene of cues before the first heading.
    static constexpr int kNoScene = -1;

    // Counts the whole text, then orders the entries as the completion preferences say.
    explicit QSDialogueTally(std::weak_ptr<QSSPText> text);
    // Takes the text without counting it, for a caller that walks it with GatherStep itself.
    struct Uncounted {};
    QSDialogueTally(std::weak_ptr<QSSPText> text, Uncounted);

    // Counts up to a step of paragraphs from the offset, which it moves on; from 0 it starts
    // over. Nothing when the text is gone.
    const Entries& GatherStep(int& offset);
    void GatherAll();
    // One cue (dialogue) or presence of the name in the current scene; nothing for an empty one.
    void Count(const std::string& name, bool dialogue);
    // The entry of the name in any case, added upper-cased; the end for an empty name.
    Entries::iterator FindOrAdd(const std::string& name);
    // Counts a cue, then sorts by dialogue count.
    void AddDialogue(const std::string& name);

    void SortByName();
    // By name first, so that equal counts stay in name order; the most dialogues first.
    void SortByDialogueCount();
    void SortBySpeakingScenes(bool ascending);
    void SortByAppearances(bool ascending);

    // The entries become the characters of the text's completion list: characters that never
    // spoke are counted as present, speakers missing from the list go. Then sorts by count.
    void SyncWithCharacterList();
    // Gives the suggestions the names of the speakers among them, most dialogues first, then
    // the others by name.
    void OrderSuggestions(std::vector<QSRavuzArazListItem>& items);

    // The text and its pointer while the reference holds it; empty when it is gone.
    std::pair<std::shared_ptr<QSSPText>, QSSPText*> GetText() const;
    const Entries& GetEntries() const { return mEntries; }
    Entries& GetMutableEntries() { return mEntries; }

private:
    // The cue at the offset of the text, or a dual dialogue's two.
    void CountCue(const std::string& cue);

    std::weak_ptr<QSSPText> mText;
    Entries mEntries;
    int mCurrentScene = kNoScene;
};
