// Who is in a scene and in the script: the speakers read from the scenes' cues and dual
// dialogues, the silent characters the writer stored for each scene, and the edits of those,
// each with its undo step and notifications. Made on the stack for one call; owns nothing.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/runs/QSCastList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QSRozavText;
class QSScene;
class QSScript;

class QSCastListUtils {
public:
    static constexpr const char* kNewCharacterName = "NEW CHARACTER";
    static constexpr const char* kAlreadyInScene = " is already in the scene";
    static constexpr const char* kBlankName = "Non-speaking characters cannot have blank names";

    // The script, which may be null, must outlive the object.
    explicit QSCastListUtils(QSScript* script) : mScript(script) {}

    // --- Building lists.
    // The scene's speakers (an omitted scene's from its hidden text), dual-dialogue names
    // first, then its stored silent members; unsorted.
    QSCastList BuildSceneCastList(const QSScene& scene) const;
    // Every scene's list merged in script order; without scenes, each cue once, silent.
    QSCastList GetScriptCastList() const;
    // The first paragraph of each column of the range's dual dialogues, left then right, read as
    // a cue and cut before its parenthetical; empty ones too.
    std::vector<std::string>
    GetNamesFromDualDialogueInRange(QSRozavText* text, const QSGenericRange<int>& range) const;
    // The range's cues, read as the writer sees them, cut before their parenthetical, in text
    // order; empty ones left out.
    std::vector<std::string> GetNamesFromCharactersInRange(QSRozavText* text,
                                                           const QSGenericRange<int>& range) const;
    // Each member as MergeMember adds it.
    static void MergeCastList(QSCastList& target, const QSCastList& source);
    // Appends a copy of a member whose exact name the target lacks; one it has becomes speaking
    // when the member speaks. Arc beats are not merged.
    static void MergeMember(QSCastList& target, const QSCastMember& member);
    static void SortByName(QSCastList& list) { list.Sort(QSCastList::kSortByName); }
    // In the script's stored order, recording "Cast List Options".
    void SortByUserOrder(QSCastList& list) const;

    // --- Questions about a scene's current cast list.
    static bool IsSpeakingInScene(const std::string& name, const QSScene& scene);
    static bool IsNonSpeakingInScene(const std::string& name, const QSScene& scene);
    static bool IsInScene(const std::string& name, const QSScene& scene);
    // The name upper-cased, then compared exactly.
    static bool IsCharacterInScene(const std::string& name, const QSScene& scene);

    // --- The scene's stored silent members; each answers whether it changed something.
    bool AddCharacterToScene(const std::string& name, QSScene& scene);
    bool RemoveCharacterFromScene(const std::string& name, QSScene& scene, bool recordUndo);
    bool RemoveCharacterFromAllScenes(const std::string& name);
    bool ReplaceCharacterInScene(const std::string& oldName, const std::string& newName,
                                 QSScene& scene, bool recordUndo);
    // True for a name the scene may take. Otherwise an alert says why, later, and the completion
    // runs once it is dismissed.
    bool ValidateCharacterInScene(const std::string& name, const QSScene& scene,
                                  std::function<void()> completion) const;
    // "NEW CHARACTER", or with the next number the scene's names leave free.
    static std::string GetNewCharacterName(const QSScene& scene);
    // The base, or the base, a blank and one more than the highest number after the base that
    // a transformed name carries (1 for a name that is the base with no number).
    static std::string
    MakeUniqueName(const std::vector<std::string>& names, const std::string& base,
                   const std::function<std::string(const std::string&)>& transform);

    // --- The script's cast-list element. When the setting is off, or names another element
    // than "Cast List", the "Cast List" paragraphs become "General"; when it is on in another
    // element, that element's paragraphs become "Cast List".
    void ApplyCastListElement(bool enabled, const std::string& elementName);

private:
    void AddSpeakersInRange(QSCastList& list, const QSScene& scene,
                            const QSGenericRange<int>& range, QSRozavText* text) const;
    // Opens nothing: hands the scenes to the open step under the code.
    void HandScenes(std::int32_t code, const std::vector<QSScene>& scenes) const;
    void PostSceneChanged(const QSScene& scene) const;

    QSScript* mScript;
};
