// A character of the script: the name its cues carry, and the actor who speaks its lines.
#pragma once

#include "core/streams/QSNameObject.h"

#include <string>

class QSCharacter : public QSNameObject {
public:
    explicit QSCharacter(const std::string& name = std::string(),
                         const std::string& actor = std::string())
        : QSNameObject(name), mActor(actor) {}

    // The name, then the actor.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The voice or cast member other parts of the program give the character; empty for none.
    std::string mActor;
};
