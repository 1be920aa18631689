// Whether the process can speak: true from the first text-to-speech engine made onwards, false
// after a platform that could not speak. One record for the process, held by
// QSAbstractSingleton<QSSpeechAvailability> and made on first use; a test installs a fresh one
// to start from no engine made. Main thread only, like the engine.
#pragma once

struct QSSpeechAvailability {
    bool mAvailable = false;
};
