/*
 * Sorts the engine's messages by mMessage. Measuring and drawing go to the shared image functions
 * for embedded data and to the virtual Measure and Draw for other kinds, and answer 0. Mouse
 * messages return what HandleMouseEvent answers, and the rest go to the engine's own function.
 */
#include "enginetext/text/QSEmbeddedRefMsgHandler.h"

#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/text/QSEmbeddedImageLayout.h"

int64_t QSEmbeddedRefMsgHandler::HandleMessage(QSRozavText& text, rozav_rec* rec,
                                               const QSEmbedMessage& received) {
    // Copied because the received message is const. The record must be filled in: QSEmbedCallback
    // leaves it null, and HandleMouseEvent passes it on to the engine.
    QSEmbedMessage message = received;
    message.mRecord = rec;
    const style_info* style = message.mObject->cur_style;
    switch (message.mMessage) {
    case kPgEmbedMeasure: {
        // Without a current style the object is made from a null record. Unlike Draw below,
        // Measure is called for an empty object too.
        const QSRozavEmbeddedRef object(style ? PgEngineEmbedOf(style) : nullptr);
        if (object.GetKind() == QSEmbeddedRef::kEmbeddedData)
            QSMeasureEmbeddedImage(text, object.GetEmbedRecord(), message.mObject);
        else
            Measure(text, object, message);
        return 0;
    }
    case kPgEmbedDraw: {
        const QSRozavEmbeddedRef object(style ? PgEngineEmbedOf(style) : nullptr);
        // A draw message must bring its frame as a rectangle in mFirst, since it is read here
        // whatever the object's kind.
        const QSGenericRect<int> frame =
            FromRozavRect(*static_cast<const rectangle*>(message.mFirst));
        // An object whose data the program cannot read has nothing to draw.
        if (object.GetKind() == QSEmbeddedRef::kEmbeddedData)
            QSDrawEmbeddedImage(text, object.GetEmbedRecord(), frame, rec,
                                static_cast<const point_start*>(message.mSecond));
        else if (!object.IsEmpty())
            Draw(text, object, frame, message);
        return 0;
    }
    case kPgEmbedMouseDown:
    case kPgEmbedMouseMoved:
    case kPgEmbedMouseUp:
    case kPgEmbedDoubleClick:
        return HandleMouseEvent(text, QSRozavEmbeddedRef(style ? PgEngineEmbedOf(style) : nullptr),
                                message);
    default:
        return PgEngineDrawEmbedPlaceholder(rec, message.mObject, message.mType, message.mMessage,
                                            message.mValue, message.mFirst, message.mSecond);
    }
}

int64_t QSEmbeddedRefMsgHandler::HandleMouseEvent(QSRozavText&, const QSRozavEmbeddedRef&,
                                                  const QSEmbedMessage& message) {
    return PgEngineDrawEmbedPlaceholder(message.mRecord, message.mObject, message.mType,
                                        message.mMessage, message.mValue, message.mFirst,
                                        message.mSecond);
}
