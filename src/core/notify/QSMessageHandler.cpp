/*
 * Keeps a handler attached to at most one dispatcher, unregistering it from the old one before a
 * switch and again on destruction.
 */
#include "core/notify/QSMessageHandler.h"

#include "core/notify/QSMessageDispatcher.h"

QSMessageHandler::~QSMessageHandler() {
    if (mDispatcher)
        mDispatcher->RemoveHandler(this);
}

void QSMessageHandler::SetDispatcher(QSMessageDispatcher* dispatcher) {
    if (dispatcher == mDispatcher)
        return;
    if (mDispatcher)
        mDispatcher->RemoveHandler(this);
    mDispatcher = dispatcher;
    if (mDispatcher)
        mDispatcher->AddHandler(this);
}
