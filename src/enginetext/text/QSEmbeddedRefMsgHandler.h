// The base of the handlers through which a text answers the engine's messages about the
// objects embedded in it: measuring, drawing and the mouse go to the handler, which knows the
// kinds of object its text holds; the life of an object's data keeps the engine's own answers.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "engine/embed/PgEngineEmbed.h"

#include <cstdint>

class QSRozavEmbeddedRef;
class QSRozavText;

// One message of the engine's embedded-object callback, as the callback received it.
struct QSEmbedMessage {
    pg_embed_rec* mObject;
    int64_t mType;
    int64_t mMessage;
    int64_t mValue;
    void* mFirst;
    void* mSecond;
    // The record whose callback received it.
    rozav_rec* mRecord = nullptr;
};

class QSEmbeddedRefMsgHandler {
public:
    virtual ~QSEmbeddedRefMsgHandler() = default;

    // Answers the message as the engine's callback does.
    int64_t HandleMessage(QSRozavText& text, rozav_rec* rec, const QSEmbedMessage& message);

protected:
    // The engine is measuring the object's character; the message's first argument is the
    // style walk, which stands at the object.
    virtual void Measure(QSRozavText& text, const QSRozavEmbeddedRef& object,
                         const QSEmbedMessage& message) = 0;
    // Draws the object into its frame, in the coordinates of the text's drawing port; the
    // message's second argument is the line record the object stands in.
    virtual void Draw(QSRozavText& text, const QSRozavEmbeddedRef& object,
                      const QSGenericRect<int>& frame, const QSEmbedMessage& message) = 0;
    // A press (a double click too), drag or release on the object while the engine tracks the
    // mouse; the message's first argument is the click. A non-zero answer takes the mouse from
    // the engine's selection until the release. The engine is inside its tracking meanwhile:
    // what a click edits waits for the release (the text's mouse listener runs it). Here the
    // engine's own answer.
    virtual int64_t HandleMouseEvent(QSRozavText& text, const QSRozavEmbeddedRef& object,
                                     const QSEmbedMessage& message);
};
