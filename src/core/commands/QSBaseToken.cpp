/*
 * A stored completion handler runs when the token is completed or, failing that, when it is
 * destroyed; serialising writes only the name.
 */
#include "core/commands/QSBaseToken.h"

#include "core/base/QSException.h"
#include "core/streams/QSOStream.h"

#include <exception>
#include <iostream>

QSBaseToken::QSBaseToken(std::string name, bool holdsCurrent)
    : mName(std::move(name)), mHoldsCurrent(holdsCurrent) {}

QSBaseToken::~QSBaseToken() {
    // Any derived part is gone by now, so the handler sees a plain base token.
    QSBaseToken::RunCompletionHandler();
}

void QSBaseToken::Write(QSOStream& stream) const {
    stream.WriteString(mName);
}

void QSBaseToken::RunCompletionHandler() {
    if (!mCompletionHandler)
        return;
    // Cleared before the call, so that the handler runs once even if it completes the token.
    CompletionHandler handler = std::move(mCompletionHandler);
    // A moved-from std::function is in an unspecified state; this assignment makes the next
    // emptiness test reliable.
    mCompletionHandler = nullptr;
    try {
        handler(*this);
    } catch (const QSException& e) {
        std::cerr << "Unable to run completion handler: " << e.GetMessage() << '\n';
        std::cerr.flush();
    } catch (const std::exception& e) {
        std::cerr << "Unable to run completion handler: " << e.what() << '\n';
        std::cerr.flush();
    }
}
