/*
 * Takes the DOM library's problem reports and turns each into a kept message or a printed line.
 * The value a handler returns steers the library: true lets the work go on, false stops it.
 */
#include "xmltree/QSXercesXMLErrorHandlers.h"

#include "xmltree/QSXMLCharacters.h"

#include <xercesc/dom/DOMError.hpp>
#include <xercesc/dom/DOMLocator.hpp>

#include <cstdint>
#include <iostream>

using xercesc::DOMError;

namespace QSXercesXMLErrorHandlers {

// The comparison is made in the library's own wider type, so the cast to int runs only on values
// that fit; 3000000000 comes out as 2147483647.
int ClampedPosition(XMLFileLoc position) {
    return position > static_cast<XMLFileLoc>(INT32_MAX) ? INT32_MAX : static_cast<int>(position);
}

bool QSXMLWriteErrorHandler::handleError(const DOMError& error) {
    if (error.getSeverity() != DOMError::DOM_SEVERITY_FATAL_ERROR)
        return true;
    if (!mFailed) {
        mFailed = true;
        mMessage = QSXMLCharacters::ToUTF8(error.getMessage());
    }
    return false;
}

bool QSXMLParseErrorHandler::handleError(const DOMError& error) {
    if (error.getSeverity() == DOMError::DOM_SEVERITY_WARNING)
        return true;
    if (!mHasError) {
        mHasError = true;
        mFirstError.message = QSXMLCharacters::ToUTF8(error.getMessage());
        // An error without a location leaves the line and column as QSXMLParseError initialises
        // them.
        if (const xercesc::DOMLocator* location = error.getLocation()) {
            mFirstError.line = ClampedPosition(location->getLineNumber());
            mFirstError.column = ClampedPosition(location->getColumnNumber());
        }
    }
    return false;
}

bool QSXMLLoggingErrorHandler::handleError(const DOMError& error) {
    mSawProblem = true;
    // Without a location the line is printed as 0.
    const xercesc::DOMLocator* location = error.getLocation();
    std::cout << (error.getSeverity() == DOMError::DOM_SEVERITY_WARNING ? "warning" : "error")
              << ": parsing line " << (location ? location->getLineNumber() : 0) << ": "
              << QSXMLCharacters::ToUTF8(error.getMessage()) << std::endl;
    return true;
}

} // namespace QSXercesXMLErrorHandlers
