// The printer configuration the application preferences keep: the printer settings live in the
// print system itself, so nothing of it is stored and its stream form is empty.
#pragma once

#include "core/streams/QSStreamObject.h"

class QSPrinterConfig : public QSStreamObject {
public:
    void Read(QSIStream&) override {}
    void Write(QSOStream&) const override {}
};
