/*
 * Tries a dictated phrase against one kind of command after another and returns the first that
 * accepts it, ending with the null command so that the caller can run the result without a check.
 * The key commands are matched here against fixed lists of words; the other kinds decide in their
 * own Create, where a null result passes the phrase on to the next.
 */
#include "views/qt/dictation/QKSpeechToTextCommandFactory.h"

#include "views/qt/dictation/QKSpeechToTextCharacterDialogueCommand.h"
#include "views/qt/dictation/QKSpeechToTextKeyCommands.h"
#include "views/qt/dictation/QKSpeechToTextMatchInternals.h"
#include "views/qt/dictation/QKSpeechToTextNewElementCommand.h"
#include "views/qt/dictation/QKSpeechToTextSceneCommand.h"
#include "views/qt/dictation/QKSpeechToTextTransitionCommand.h"

#include <string_view>

namespace {

constexpr std::string_view kEnterPhrases[] = {"return", "enter", "return key", "enter key"};
constexpr std::string_view kTabPhrases[] = {"tab", "tab key"};
// Dictation names no other language.
constexpr const char* kLanguage = "en";

// The array is taken by reference so that N is deduced and a list can grow without a count to
// update. The whole phrase is compared: "Enter Key" matches, "enter the room" does not.
template <size_t N> bool IsOneOf(const std::string& phrase, const std::string_view (&phrases)[N]) {
    for (std::string_view candidate : phrases) {
        if (QKSpeechToTextMatch::EqualsNoCase(phrase, candidate))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<QKSpeechToTextCommand>
QKSpeechToTextCommandFactory::CreateCommand(const std::string& phrase, QSScript* script,
                                            QKScriptRozavTextView* view) const {
    if (script == nullptr)
        return std::make_unique<QKSpeechToTextNullCommand>();
    if (IsOneOf(phrase, kEnterPhrases))
        return std::make_unique<QKSpeechToTextEnterCommand>(phrase, script, view);
    if (IsOneOf(phrase, kTabPhrases))
        return std::make_unique<QKSpeechToTextTabCommand>(phrase, script, view);
    if (auto scene = QKSpeechToTextSceneCommand::Create(phrase, script, view))
        return scene;
    if (auto speech =
            QKSpeechToTextCharacterDialogueCommand::Create(phrase, script, view, kLanguage))
        return speech;
    if (auto element = QKSpeechToTextNewElementCommand::Create(phrase, script, view))
        return element;
    if (auto transition = QKSpeechToTextTransitionCommand::Create(phrase, script, view))
        return transition;
    return std::make_unique<QKSpeechToTextNullCommand>();
}
