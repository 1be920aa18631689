// The keystrokes of a short scene typed into an empty script, shared by the tests that type it
// straight into the script text and those that type it through a pane's key handlers.
#pragma once

#include <vector>

namespace qs::test {

enum class SceneStep { kType, kReturn, kTab, kShiftTab };

struct SceneStroke {
    SceneStep step;
    const char* characters;
};

inline const std::vector<SceneStroke> kTypedScene = {
    {SceneStep::kType, "int"},
    {SceneStep::kType, "."},
    {SceneStep::kType, " kitchen - night"},
    {SceneStep::kReturn, ""},
    {SceneStep::kType, "rain hammers the glass. mary listens."},
    {SceneStep::kReturn, ""},
    {SceneStep::kTab, ""},
    {SceneStep::kType, "mary"},
    {SceneStep::kReturn, ""},
    {SceneStep::kTab, ""},
    {SceneStep::kType, "(quietly)"},
    {SceneStep::kReturn, ""},
    {SceneStep::kType, "did you hear that?"},
    {SceneStep::kReturn, ""},
    {SceneStep::kTab, ""},
    {SceneStep::kType, "john"},
    {SceneStep::kReturn, ""},
    {SceneStep::kType, "it's the storm."},
    {SceneStep::kReturn, ""},
    {SceneStep::kType, "cut to"},
    {SceneStep::kType, ":"},
};

} // namespace qs::test
