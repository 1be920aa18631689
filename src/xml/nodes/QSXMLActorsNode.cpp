/*
 * Saves and loads the script's actors, turning voice identifiers into shown names and back through
 * the speech engine when there is one. Read gathers the actors in a local list and puts it into
 * the text only at the end, so the text never holds a half-read list.
 */
#include "xml/nodes/QSXMLActorsNode.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/speech/QSActor.h"
#include "script/text/QSSPText.h"
#include "text/textinterface/QSTextToSpeechEngine.h"
#include "xml/base/QSXMLEachChild.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kElement = "Actors";
constexpr const char* kActor = "Actor";
constexpr const char* kName = "Name";
constexpr const char* kMacVoice = "MacVoice";
constexpr const char* kWinVoice = "WinVoice";
constexpr const char* kSpeed = "Speed";
constexpr const char* kPitch = "Pitch";

// Where the process cannot speak, voices are stored and read as they are, so that a script
// with actors opens and saves without speech and keeps its voices.
const QSTextToSpeechEngine* Engine() {
    // Asked again on each use, so the answer may be null in one call and an engine in a later one.
    return QSAbstractSingleton<QSTextToSpeechEngine>::Instance();
}

std::string ShownName(const std::string& voice) {
    const QSTextToSpeechEngine* engine = Engine();
    return QSXMLFactory::The().Sanitize(engine ? engine->VoiceNameFromID(voice) : voice);
}

// Mirrors ShownName. Both must treat a missing engine alike, or a voice saved without speech would
// come back changed.
std::string VoiceOfName(const std::string& name) {
    const QSTextToSpeechEngine* engine = Engine();
    return engine ? engine->VoiceIDFromName(name) : name;
}

} // namespace

void QSXMLActorsNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    for (const QSActor& actor : mText.GetTextData().GetActors()) {
        const QSVoiceSpec voice = actor.GetVoiceSpec();
        QSXMLNewNode node(mXML, kActor);
        node.SetAttribute(kName, actor.GetName());
        node.SetAttribute(kMacVoice, ShownName(voice.GetMacVoice()));
        node.SetAttribute(kWinVoice, ShownName(voice.GetWinVoice()));
        node.SetAttribute(kSpeed, voice.GetRateName());
        node.SetAttribute(kPitch, voice.GetPitchName());
    }
}

void QSXMLActorsNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    // A missing element keeps the actors, whereas one that is present but empty goes on and clears
    // them.
    if (!element.IsValid())
        return;
    std::vector<QSActor> actors;
    QSXMLForEachChild(mXML, kActor, [&] {
        const std::string name = mXML.GetAttribute(kName);
        // The first actor of a name wins: "A", "B", "A" gives two actors, and the second "A" is
        // ignored even if its voices differ.
        const bool known = std::any_of(actors.begin(), actors.end(), [&](const QSActor& actor) {
            return actor.GetName() == name;
        });
        // Returns from the lambda only, so this actor is skipped and the loop goes on with the
        // next.
        if (name.empty() || known)
            return;
        // The element has no attributes for the last two values, so each actor read gets these
        // fixed ones.
        const QSVoiceSpec voice(VoiceOfName(mXML.GetAttribute(kMacVoice)),
                                VoiceOfName(mXML.GetAttribute(kWinVoice)),
                                QSVoiceSpec::RateFromName(mXML.GetAttribute(kSpeed)),
                                QSVoiceSpec::PitchFromName(mXML.GetAttribute(kPitch)),
                                QSVoiceSpec::kMale, QSVoiceSpec::kAdult);
        actors.emplace_back(name, voice);
    });
    mText.GetTextData().GetActors() = std::move(actors);
}
