// A dictated scene heading: "interior" or "exterior", a location, then one of the script's
// times of day ("interior kitchen day") becomes a Scene Heading paragraph "INT. KITCHEN - DAY".
#pragma once

#include "views/qt/dictation/QKSpeechToTextCommand.h"

#include <memory>
#include <string>

class QKSpeechToTextSceneCommand : public QKSpeechToTextCommand {
public:
    // The three parts in upper case.
    QKSpeechToTextSceneCommand(std::string phrase, QSScript* script, QKScriptRozavTextView* view,
                               std::string sceneIntro, std::string location,
                               std::string timeOfDay);

    // Null unless the phrase opens with "interior" or "exterior" (ASCII case folded), ends
    // with an entry of the script's times of day, and has a location between them. Of the
    // entries it ends with the longest wins, of equally long ones the later in the list.
    [[nodiscard]] static std::unique_ptr<QKSpeechToTextCommand>
    Create(const std::string& phrase, QSScript* script, QKScriptRozavTextView* view);

    // The heading in a Scene Heading paragraph of its own, each part after its separator,
    // then one space.
    bool Execute() override;


private:
    std::string mSceneIntro;
    std::string mLocation;
    std::string mTimeOfDay;
};
