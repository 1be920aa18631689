// The handler every engine text starts with. The plain text knows no kind of object of its
// own, so it measures each object at the size the object was given and draws nothing for it;
// the texts that hold dual dialogues, headers or images put their own handlers in its place.
#pragma once

#include "enginetext/text/QSEmbeddedRefMsgHandler.h"

class QSEmbeddedQSTextMsgHandler : public QSEmbeddedRefMsgHandler {
protected:
    void Measure(QSRozavText&, const QSRozavEmbeddedRef&, const QSEmbedMessage&) override {}
    void Draw(QSRozavText&, const QSRozavEmbeddedRef&, const QSGenericRect<int>&,
              const QSEmbedMessage&) override {}
};
