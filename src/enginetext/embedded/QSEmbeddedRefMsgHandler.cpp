/*
 * Turns the engine's raw messages about one embedded object into calls of Measure and Draw. Those
 * two answer 0, and every other message goes to the engine's placeholder drawing, whose answer is
 * passed on.
 */
#include "enginetext/embedded/QSEmbeddedRefMsgHandler.h"

#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"

int64_t QSEmbeddedRefMsgHandler::HandleMessage(QSRozavText& text, rozav_rec* rec,
                                               const QSEmbedMessage& received) {
    // A copy, because the received message is const and Measure and Draw need the record in it.
    QSEmbedMessage message = received;
    message.mRecord = rec;
    const style_info* style = message.mObject->cur_style;
    switch (message.mMessage) {
    case kPgEmbedMeasure:
        Measure(text, QSRozavEmbeddedRef(style ? PgEngineEmbedOf(style) : nullptr), message);
        return 0;
    case kPgEmbedDraw: {
        // Without a style there is no engine record to read, so the reference stays empty.
        const QSRozavEmbeddedRef object(style ? PgEngineEmbedOf(style) : nullptr);
        // An object whose data the program cannot read has nothing to draw.
        if (!object.IsEmpty())
            Draw(text, object, FromRozavRect(*static_cast<const rectangle*>(message.mFirst)),
                 message);
        return 0;
    }
    default:
        return PgEngineDrawEmbedPlaceholder(rec, message.mObject, message.mType, message.mMessage,
                                            message.mValue, message.mFirst, message.mSecond);
    }
}
