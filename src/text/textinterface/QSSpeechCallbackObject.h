// What an utterance tells when it has been spoken to its end.
#pragma once

class QSSpeechCallbackObject {
public:
    virtual ~QSSpeechCallbackObject() = default;

    // The utterance ended by itself (not stopped, not replaced); always on the main thread.
    // Answers whether the receiver went on speaking.
    virtual bool SpeechDone() = 0;
};
