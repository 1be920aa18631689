// The experimental settings: features with an alternative behaviour behind a named key. Every
// caller names the key and its built-in value from the constants below, and always gets the
// built-in value back; the first request for a key in a run removes whatever a stored
// preference held under it, so values left by earlier versions or set by hand do not survive.
#pragma once

#include <string>
#include <unordered_set>

namespace QSExperimentalKeys {
inline constexpr const char* kBeatSelection = "experimental.beat.selection";
inline constexpr const char* kOutlineEditorPresentation = "experimental.outlineeditor.presentation";
inline constexpr const char* kScriptLinkPresentation = "experimental.script.link.presentation";
inline constexpr const char* kScriptScopePresentation = "experimental.script.scope.presentation";
inline constexpr const char* kRozovEdoDisplayMode = "experimental.rozovedo.displayMode";
inline constexpr const char* kZuzirErirMode = "experimental.zuzirErir.mode";
inline constexpr const char* kNavigatorOutlineBodyIndent =
    "experimental.navigator.outlineBody.indent";
inline constexpr const char* kCollabRuruRiredUndo = "experimental.collab.ruruRired.undo";
inline constexpr const char* kDDEditMode = "experimental.ddEdit.mode";
// No built-in value goes with this key: nothing asks for it through QSGetExperimentalSetting.
inline constexpr const char* kSprintTimerUnits = "experimental.sprintTimer.units";
} // namespace QSExperimentalKeys

// The values callers compare the answers with.
namespace QSExperimentalValues {
inline constexpr const char* kFilled = "filled";
inline constexpr const char* kHollow = "hollow";
inline constexpr const char* kFilledOutline = "filledOutline";
inline constexpr const char* kHollowOutline = "hollowOutline";
inline constexpr const char* kBlue = "blue";
inline constexpr const char* kOnHover = "onHover";
inline constexpr const char* kOnClick = "onClick";
inline constexpr const char* kOnSelect = "onSelect";
inline constexpr const char* kOnCursor = "onCursor";
inline constexpr const char* kBar = "bar";
inline constexpr const char* kBadge = "badge";
inline constexpr const char* kGoal = "goal";
inline constexpr const char* kActual = "actual";
inline constexpr const char* kGoalComplete = "goalComplete";
inline constexpr const char* kSync = "sync";
inline constexpr const char* kLink = "link";
inline constexpr const char* kDisabled = "disabled";
inline constexpr const char* kEnabled = "enabled";
inline constexpr const char* kNoCollab = "noCollab";
inline constexpr const char* kParent = "parent";
inline constexpr const char* kMaxLevel = "maxLevel";
inline constexpr const char* kSeconds = "seconds";
inline constexpr const char* kMinutes = "minutes";
} // namespace QSExperimentalValues

// The built-in value of each key that callers ask for.
namespace QSExperimentalBuiltIns {
inline constexpr const char* kBeatSelection = QSExperimentalValues::kBlue;
inline constexpr const char* kOutlineEditorPresentation = QSExperimentalValues::kOnClick;
inline constexpr const char* kScriptLinkPresentation = QSExperimentalValues::kBadge;
inline constexpr const char* kScriptScopePresentation = QSExperimentalValues::kOnSelect;
inline constexpr const char* kRozovEdoDisplayMode = QSExperimentalValues::kGoal;
inline constexpr const char* kZuzirErirMode = QSExperimentalValues::kDisabled;
inline constexpr const char* kNavigatorOutlineBodyIndent = QSExperimentalValues::kMaxLevel;
inline constexpr const char* kCollabRuruRiredUndo = QSExperimentalValues::kDisabled;
inline constexpr const char* kDDEditMode = QSExperimentalValues::kNoCollab;
} // namespace QSExperimentalBuiltIns

// The keys requested so far in this run; one object for the process, made on first use in its
// QSAbstractSingleton holder. Main thread only.
class QSExperimentalSettings {
public:
    virtual ~QSExperimentalSettings() = default;

    // Answers builtIn. The first request for the key removes the stored value of the key, when
    // a preferences store is installed; later requests touch no preference. Tests install
    // settings that answer the other values, to reach the behaviour behind them.
    virtual std::string Get(const std::string& key, const std::string& builtIn);

private:
    std::unordered_set<std::string> mRequestedKeys;
};

// QSExperimentalSettings::Get of the process's settings.
std::string QSGetExperimentalSetting(const std::string& key, const std::string& builtIn);
