// Hands the bytes the XML serialiser produces to one of the program's output streams. The
// serialiser writes a few bytes at a time, so they are gathered and passed on in large pieces.
#pragma once

#include <xercesc/framework/XMLFormatter.hpp>

#include <string>

class QSOStream;

class QSStreamFormatTarget : public xercesc::XMLFormatTarget {
public:
    explicit QSStreamFormatTarget(QSOStream& stream) : mStream(stream) {}

    // The stream's failures (a full disk) reach the caller of the serialisation, or of flush.
    void writeChars(const XMLByte* bytes, XMLSize_t count,
                    xercesc::XMLFormatter* formatter) override;
    // Passes on what is gathered. Whoever writes through the target flushes it when done:
    // bytes still gathered when it is destroyed are dropped, since a destructor cannot report
    // a failed write.
    void flush() override;

private:
    void WriteThrough(const XMLByte* bytes, XMLSize_t count);

    QSOStream& mStream;
    std::string mPending;
};
