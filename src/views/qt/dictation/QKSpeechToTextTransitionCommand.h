// A dictated transition: the words of one of the script's transitions ("cut to" for "CUT TO:")
// become a Transition paragraph with the entry's full text.
#pragma once

#include "views/qt/dictation/QKSpeechToTextCommand.h"

#include <memory>
#include <string>
#include <string_view>

class QKSpeechToTextTransitionCommand : public QKSpeechToTextCommand {
public:
    QKSpeechToTextTransitionCommand(std::string phrase, QSScript* script,
                                    QKScriptRozavTextView* view, std::string transition);

    // The first of the script's transitions whose core is the phrase, ASCII case folded; else
    // null. The entries are the writer's own text, compared as plain text.
    [[nodiscard]] static std::unique_ptr<QKSpeechToTextCommand>
    Create(const std::string& phrase, QSScript* script, QKScriptRozavTextView* view);

    // An entry without the characters at its ends that are neither ASCII letters, digits nor
    // "_": "CUT TO:" gives "CUT TO".
    static std::string_view Core(std::string_view entry);

    // The transition in a paragraph of its own. Dictated inside a paragraph's text, the rest of
    // that text follows in a paragraph of its former element; else the paragraph after it
    // takes the element that follows a Transition.
    bool Execute() override;


private:
    std::string mTransition;
};
