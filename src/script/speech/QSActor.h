// A named voice of a script: the cast gives characters and the narrator an actor by name.
#pragma once

#include "core/streams/QSNameObject.h"
#include "text/textinterface/QSVoiceSpec.h"

#include <cstdint>
#include <string>
#include <vector>

class QSActor : public QSNameObject {
public:
    explicit QSActor(const std::string& name = std::string()) : QSNameObject(name) {}
    QSActor(const std::string& name, const QSVoiceSpec& voice)
        : QSNameObject(name), mVoiceSpec(voice) {}

    // The name, then the framed voice setting.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    QSVoiceSpec GetVoiceSpec() const { return mVoiceSpec; }
    void SetVoiceSpec(const QSVoiceSpec& voice) { mVoiceSpec = voice; }

    // The ten actors of a new script, each with the installed voice nearest its preferred one;
    // none when the process cannot speak.
    static std::vector<QSActor> MakeDefaultActors();
    // The voice of exactly that name, else the voice of the wanted gender (the synthesizer's
    // codes: 1 male, 2 female) whose age is nearest, else the first voice; empty without voices.
    static std::string FindVoice(const std::string& name, int32_t gender, int32_t age);

private:
    QSVoiceSpec mVoiceSpec;
};
