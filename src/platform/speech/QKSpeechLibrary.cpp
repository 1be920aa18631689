/*
 * Loads the speech and audio libraries at run time and shares one table of their function
 * pointers. Get runs Open once, Open fills the table through Find, and only a complete table is
 * handed out, so callers test one pointer instead of each function.
 */
#include "platform/speech/QKSpeechLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {
// The names of the libraries as the runtime packages install them.
constexpr const char* kEspeakLibrary = "libespeak-ng.so.1";
constexpr const char* kAudioLibrary = "libpcaudio.so.0";

// The type comes from the field passed in, so the cast follows the library header's declaration;
// dlsym matches the name alone.
template <typename Function> bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<QKSpeechLibrary> Open() {
    // RTLD_NOW binds functions here, so an unresolved one fails the open, not a later call.
    void* espeak = dlopen(kEspeakLibrary, RTLD_NOW | RTLD_LOCAL);
    // Skipped when the first open failed, so the null test below covers both libraries.
    void* audio = espeak != nullptr ? dlopen(kAudioLibrary, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (audio == nullptr)
        return std::nullopt;
    QKSpeechLibrary found{};
    // Stops at the first missing name; later fields stay null from the initialisation above.
    const bool complete = Find(espeak, "espeak_Initialize", found.Initialize) &&
                          Find(espeak, "espeak_SetSynthCallback", found.SetSynthCallback) &&
                          Find(espeak, "espeak_ListVoices", found.ListVoices) &&
                          Find(espeak, "espeak_Cancel", found.Cancel) &&
                          Find(espeak, "espeak_SetVoiceByName", found.SetVoiceByName) &&
                          Find(espeak, "espeak_GetParameter", found.GetParameter) &&
                          Find(espeak, "espeak_SetParameter", found.SetParameter) &&
                          Find(espeak, "espeak_Synth", found.Synth) &&
                          Find(espeak, "espeak_IsPlaying", found.IsPlaying) &&
                          Find(audio, "create_audio_device_object", found.CreateAudioDevice) &&
                          Find(audio, "audio_object_open", found.OpenAudio) &&
                          Find(audio, "audio_object_close", found.CloseAudio) &&
                          Find(audio, "audio_object_destroy", found.DestroyAudio);
    if (!complete)
        return std::nullopt;
    return found;
}
} // namespace

const QKSpeechLibrary* QKSpeechLibrary::Get() {
    // Threads racing to the first call wait for a single Open.
    static const std::optional<QKSpeechLibrary> library = Open();
    return library ? &*library : nullptr;
}
