// The script view's answer to a dictated phrase: the spoken command the phrase names, made by the
// dictation command factory and run at once.
#include "views/qt/script/QKScriptRozavTextView.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/text/QSSPText.h"
#include "views/qt/dictation/QKSpeechToTextCommand.h"
#include "views/qt/dictation/QKSpeechToTextCommandFactory.h"

#include <memory>

bool QKScriptRozavTextView::processSpokenText(const std::string& phrase, const QString& sentence) {
    const auto text = std::dynamic_pointer_cast<QSSPText>(rozavText());
    if (sentence.size() == 1 || !text)
        return false;
    const std::unique_ptr<QKSpeechToTextCommand> command =
        QSAbstractSingleton<QKSpeechToTextCommandFactory>::The().CreateCommand(
            phrase, text->GetScript(), this);
    return command->Execute();
}
