/*
 * Goes from the record to its owner and on to that text's handler; a null at any step ends in
 * PgEngineDrawEmbedPlaceholder with the arguments unchanged.
 */
#include "enginetext/text/QSEmbedCallback.h"

#include "enginetext/text/QSEmbeddedRefMsgHandler.h"
#include "enginetext/text/QSRozavText.h"

int64_t QSEmbedCallback(rozav_rec* rec, pg_embed_rec* object, int64_t type, int64_t message,
                        int64_t value, void* first, void* second) {
    // An owner that is no QSRozavText gives null here too.
    QSRozavText* text =
        rec ? dynamic_cast<QSRozavText*>(QSRozavWrapper::GetOwner(rec->self)) : nullptr;
    QSEmbeddedRefMsgHandler* handler = text ? text->Embedded().GetEmbeddedMsgHandler() : nullptr;
    if (!handler)
        return PgEngineDrawEmbedPlaceholder(rec, object, type, message, value, first, second);
    return handler->HandleMessage(*text, rec,
                                  QSEmbedMessage{object, type, message, value, first, second});
}
