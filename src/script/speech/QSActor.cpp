#include "script/speech/QSActor.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "text/textinterface/QSTextToSpeechEngine.h"

#include <cstdlib>

namespace {

constexpr const char* kTable = "Additional Strings";

// The other desktop platform's voices, carried for documents shared with it.
constexpr const char* kSam =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSSam";
constexpr const char* kMike =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMike";
constexpr const char* kMary =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\MSMary";

struct DefaultActor {
    int nameIndex;
    int voiceIndex;
    int32_t gender;
    int32_t age;
    const char* winVoice;
    int32_t rate;
    int32_t pitch;
};

constexpr DefaultActor kDefaultActors[] = {
    {1, 12, 1, 36, kMike, 2, 3}, {2, 13, 1, 36, kSam, 2, 2},  {3, 11, 2, 36, kMary, 2, 2},
    {4, 17, 2, 36, kMary, 2, 2}, {5, 15, 1, 6, kMike, 2, 3},  {6, 18, 1, 6, kMary, 2, 1},
    {7, 18, 2, 6, kMary, 2, 2},  {8, 18, 2, 6, kMary, 2, 3},  {9, 14, 1, 66, kSam, 2, 2},
    {10, 16, 2, 66, kMary, 1, 2},
};

QSTextToSpeechEngine* Engine() {
    if (!QSTextToSpeechEngine::IsAvailable())
        return nullptr;
    return QSAbstractSingleton<QSTextToSpeechEngine>::Instance();
}

} // namespace

void QSActor::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    stream.ReadObject(mVoiceSpec);
}

void QSActor::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    stream.WriteObject(mVoiceSpec);
}

std::vector<QSActor> QSActor::MakeDefaultActors() {
    std::vector<QSActor> actors;
    if (Engine() == nullptr)
        return actors;
    for (const DefaultActor& actor : kDefaultActors) {
        const std::string name =
            QSStringResourceMgr::GetString(QSStringResourceID(kTable, actor.nameIndex));
        const std::string preferred =
            QSStringResourceMgr::GetString(QSStringResourceID(kTable, actor.voiceIndex));
        const QSVoiceSpec voice(FindVoice(preferred, actor.gender, actor.age), actor.winVoice,
                                actor.rate, actor.pitch, QSVoiceSpec::kMale, QSVoiceSpec::kAdult);
        actors.emplace_back(name, voice);
    }
    return actors;
}

std::string QSActor::FindVoice(const std::string& name, int32_t gender, int32_t age) {
    const QSTextToSpeechEngine* engine = Engine();
    if (engine == nullptr)
        return std::string();
    const std::vector<std::string> voices =
        engine->GetVoices(QSVoiceSpec::kAllGenders, QSVoiceSpec::kAllAges);
    if (voices.empty())
        return std::string();
    for (const std::string& voice : voices) {
        if (engine->GetVoiceName(voice) == name)
            return voice;
    }
    const std::string* chosen = &voices.front();
    QSVoiceDescription best;
    engine->DescribeVoice(*chosen, best);
    for (const std::string& voice : voices) {
        QSVoiceDescription description;
        if (!engine->DescribeVoice(voice, description) || description.mGender != gender)
            continue;
        if (best.mGender != gender ||
            std::abs(description.mAge - age) < std::abs(best.mAge - age)) {
            chosen = &voice;
            best = description;
        }
    }
    return *chosen;
}
