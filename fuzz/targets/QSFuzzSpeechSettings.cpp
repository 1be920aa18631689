// A script's speech settings in its data stream: a voice setting, an actor and the voice
// preferences; what each reads writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzRoundTrip.h"

#include "script/speech/QSActor.h"
#include "script/speech/QSVoicePrefs.h"
#include "text/textinterface/QSVoiceSpec.h"

#include <memory>

// Three independent pairs of entry point and seed function: the first gives QSFuzzFramedObject a
// factory for a default object, the second writes sample objects with QSFuzzWriteFramed. They
// share no state, and none prepares QSFuzzEnvironment first.
int QSFuzzVoiceSpec(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject("VoiceSpec", data, size,
                              [] { return std::make_unique<QSVoiceSpec>(); });
}

std::vector<QSFuzzSeed> QSFuzzVoiceSpecSeeds() {
    // The length of 8 keeps the zero byte and the x after it: six characters, the zero, then x.
    // Without it the string would end at the zero, after "gmw/en".
    const QSVoiceSpec voice(std::string("gmw/en\0x", 8), "MSMike", 4, 0, 3, 1);
    return {{"defaults", QSFuzzWriteFramed(QSVoiceSpec())}, {"voice", QSFuzzWriteFramed(voice)}};
}

int QSFuzzActor(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject("Actor", data, size, [] { return std::make_unique<QSActor>(); });
}

std::vector<QSFuzzSeed> QSFuzzActorSeeds() {
    const QSActor actor("Old Woman", QSVoiceSpec("gmw/en-GB-x-gbcwmd", 1, 2, 0, 2));
    return {{"actor", QSFuzzWriteFramed(actor)}};
}

int QSFuzzVoicePrefs(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject("VoicePrefs", data, size,
                              [] { return std::make_unique<QSVoicePrefs>(); });
}

std::vector<QSFuzzSeed> QSFuzzVoicePrefsSeeds() {
    QSVoicePrefs prefs;
    prefs.SetSkippedElements({"ACTION", "SCENE HEADING"});
    prefs.SetNarrator(QSCharacter("Narrator", "Man 1"));
    return {{"defaults", QSFuzzWriteFramed(QSVoicePrefs())}, {"skipped", QSFuzzWriteFramed(prefs)}};
}
