// The handlers through which the XML library reports problems while it parses and writes.
#pragma once

#include "xmltree/QSXML.h"

#include <xercesc/dom/DOMErrorHandler.hpp>

namespace QSXercesXMLErrorHandlers {

// A line or column as the library counts it, cut to what an int holds.
int ClampedPosition(XMLFileLoc position);

// Keeps the first problem of a serialisation that stops it. Serialising goes on after lesser
// problems.
class QSXMLWriteErrorHandler : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& error) override;

    bool HasFailed() const { return mFailed; }
    const std::string& GetMessage() const { return mMessage; }

private:
    bool mFailed = false;
    std::string mMessage;
};

// Keeps the first error of a parse, which stops there; warnings do not count.
class QSXMLParseErrorHandler : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& error) override;

    bool HasError() const { return mHasError; }
    const QSXMLParseError& GetFirstError() const { return mFirstError; }

private:
    bool mHasError = false;
    QSXMLParseError mFirstError;
};

// Writes every problem to standard output as "warning: parsing line N: message" or "error:
// parsing line N: message" and remembers that there was one.
class QSXMLLoggingErrorHandler : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& error) override;

    bool SawProblem() const { return mSawProblem; }

private:
    bool mSawProblem = false;
};

} // namespace QSXercesXMLErrorHandlers
