// A dictated element name: "Action", "Dialog", "seen heading" and the other names a writer
// says for an element make the paragraph at the caret, or a new one, of that element.
#pragma once

#include "views/qt/dictation/QKSpeechToTextCommand.h"

#include <memory>
#include <string>

class QKSpeechToTextNewElementCommand : public QKSpeechToTextCommand {
public:
    // The name the command gives when the phrase sat inside a paragraph's text: it only
    // removes the phrase.
    static constexpr const char* kInvalidElement = "Invalid";

    QKSpeechToTextNewElementCommand(std::string phrase, QSScript* script,
                                    QKScriptRozavTextView* view, std::string elementName);

    // The phrase is an element's name exactly as the script's element list spells it, or one
    // of the spoken names of the built-in elements in any ASCII case; else null.
    [[nodiscard]] static std::unique_ptr<QKSpeechToTextCommand>
    Create(const std::string& phrase, QSScript* script, QKScriptRozavTextView* view);

    // The phrase goes; the paragraph at the caret takes the element, after a paragraph break
    // unless it is empty (or a parenthetical holding only its opening). An element the script
    // lacks leaves the paragraph's own.
    bool Execute() override;


private:
    std::string mElementName;
};
