// espeak-ng and pcaudiolib, opened on first use instead of with the program: a run that never
// speaks, such as the command-line conversion, neither loads them nor the sound and codec
// libraries they bring, whose loading and relocation are a good part of the program's start.
#pragma once

#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

// The functions the speech back end calls, found once per process.
struct QKSpeechLibrary {
    decltype(&espeak_Initialize) Initialize;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_ListVoices) ListVoices;
    decltype(&espeak_Cancel) Cancel;
    decltype(&espeak_SetVoiceByName) SetVoiceByName;
    decltype(&espeak_GetParameter) GetParameter;
    decltype(&espeak_SetParameter) SetParameter;
    decltype(&espeak_Synth) Synth;
    decltype(&espeak_IsPlaying) IsPlaying;
    decltype(&create_audio_device_object) CreateAudioDevice;
    decltype(&audio_object_open) OpenAudio;
    decltype(&audio_object_close) CloseAudio;
    decltype(&audio_object_destroy) DestroyAudio;

    // Opens both libraries at the first call; null at this and every later call when either
    // is not installed or lacks one of the functions, which means that speech cannot start.
    // The libraries stay open for the life of the process, as espeak-ng cannot be started twice.
    static const QKSpeechLibrary* Get();
};
