/*
 * Builds a list of macros from a constant table. Each row becomes one QSMacroObject, in table
 * order, through the constructor that takes five strings. Every call fills a new vector, so a
 * caller can change its list without touching the table.
 */
#include "script/typing/QSDefaultMacros.h"

#include <iterator>

namespace {

struct DefaultMacro {
    const char* name;
    const char* text;
    const char* element;
    const char* transition;
    // Three digits for Shift, Ctrl and Alt, then the key, as QSMacroObject splits it: "0111" reads
    // as Ctrl+Alt+1 and "1111" as Ctrl+Shift+Alt+1.
    const char* shortcut;
};

// The two rows with nothing but a shortcut become macros too, with empty texts, so the list has
// twenty entries.
constexpr DefaultMacro kDefaults[] = {
    {"INT", "INT. ", "Scene Heading", "", "0111"},
    {"EXT", "EXT. ", "Scene Heading", "", "0112"},
    {"I/E", "I/E ", "Scene Heading", "", "0113"},
    {"DAY", " - DAY", "Scene Heading", "Action", "0114"},
    {"NIGHT", " - NIGHT", "Scene Heading", "Action", "0115"},
    {"SUNRISE", " - SUNRISE", "Scene Heading", "Action", "0116"},
    {"MAGIC", " - MAGIC", "Scene Heading", "Action", "0117"},
    {"CONT", "continuing", "Parenthetical", "Dialogue", "0118"},
    {"INTER", "interrupting", "Parenthetical", "Dialogue", "0119"},
    {"", "", "", "", "0110"},
    {"CUTTO", "CUT TO:", "Transition", "Scene Heading", "1111"},
    {"FADEIN", "FADE IN:", "Action", "Scene Heading", "1112"},
    {"FADEOUT", "FADE OUT.", "Transition", "Scene Heading", "1113"},
    {"FADETO", "FADE TO:", "Transition", "Scene Heading", "1114"},
    {"DISSLV", "DISSOLVE TO:", "Transition", "Scene Heading", "1115"},
    {"BACKTO", "BACK TO:", "Transition", "Scene Heading", "1116"},
    {"MATCHCUT", "MATCH CUT TO:", "Transition", "Scene Heading", "1117"},
    {"JUMPCUT", "JUMP CUT TO:", "Transition", "Scene Heading", "1118"},
    {"FBLACK", "FADE TO BLACK.", "Transition", "", "1119"},
    {"", "", "", "", "1110"},
};

} // namespace

std::vector<QSMacroObject> QSDefaultMacros::Make() {
    std::vector<QSMacroObject> macros;
    macros.reserve(std::size(kDefaults));
    for (const DefaultMacro& macro : kDefaults)
        macros.emplace_back(macro.name, macro.text, macro.element, macro.transition,
                            macro.shortcut);
    return macros;
}
