// Which spoken command a dictated phrase is. The script view offers the trailing phrases of a
// dictated sentence, shortest first, and runs what it gets; a phrase that is no command gets the
// null command, and the view tries the next.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <string>

class QKScriptRozavTextView;
class QKSpeechToTextCommand;
class QSScript;

// One for the program, made on first use.
class QKSpeechToTextCommandFactory : public QSAbstractSingleton<QKSpeechToTextCommandFactory> {
public:
    virtual ~QKSpeechToTextCommandFactory() = default;

    // Never null. The phrase is UTF-8 and always the whole candidate; tried in this order:
    // "return"/"enter" (with or without "key"), "tab" (with or without "key"), a scene heading,
    // a character's speech, an element's name, the words of one of the script's transitions.
    // Without a script every phrase is the null command.
    [[nodiscard]] std::unique_ptr<QKSpeechToTextCommand>
    CreateCommand(const std::string& phrase, QSScript* script, QKScriptRozavTextView* view) const;
};
