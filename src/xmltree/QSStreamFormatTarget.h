// Hands the bytes the XML serialiser produces straight to one of the program's output streams.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

class QSOStream;

class QSStreamFormatTarget : public xercesc::XMLFormatTarget {
public:
    explicit QSStreamFormatTarget(QSOStream& stream) : mStream(stream) {}

    // The stream's failures (a full disk) reach the caller of the serialisation.
    void writeChars(const XMLByte* bytes, XMLSize_t count,
                    xercesc::XMLFormatter* formatter) override;
    void flush() override {}

private:
    QSOStream& mStream;
};
