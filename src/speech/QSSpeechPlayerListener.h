// What a caller of the player may hear of its reading.
#pragma once

#include <cstdint>
#include <string>

class QSActor;
class QSCharacter;

class QSSpeechPlayerListener {
public:
    virtual ~QSSpeechPlayerListener() = default;

    // Before each paragraph is spoken: its element type, who speaks it and the text spoken.
    virtual void WillSpeak(int32_t elementType, const QSCharacter& character,
                           const QSActor& actor, const std::string& text) = 0;
    // A read pass ran to the end of the script without anything to speak.
    virtual void SpokeNothing() = 0;
};
