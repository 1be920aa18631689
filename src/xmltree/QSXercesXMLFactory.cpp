#include "xmltree/QSXercesXMLFactory.h"

#include "core/base/QSException.h"
#include "xmltree/QSReadingXML.h"
#include "xmltree/QSXMLCharacters.h"
#include "xmltree/QSXercesXML.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <mutex>

std::unique_ptr<QSXML> QSXercesXMLFactory::Create() {
    return std::make_unique<QSXercesXML>();
}

std::unique_ptr<QSXML> QSXercesXMLFactory::CreateForReading() {
    return std::make_unique<QSReadingXML>();
}

std::string QSXercesXMLFactory::Sanitize(const std::string& text) {
    return QSXMLCharacters::Clean(text);
}

void QSXercesXMLFactory::InitializeLibrary() {
    // A plain static: the library is set up once per process. Worker threads make trees of their
    // own, so the first use may come from any of them.
    static std::once_flag initialized;
    std::call_once(initialized, [] {
        try {
            xercesc::XMLPlatformUtils::Initialize("en_US");
        } catch (const xercesc::XMLException& e) {
            throw QSException(
                "The XML library could not start: " + QSXMLCharacters::ToUTF8(e.getMessage()), 0);
        }
    });
}
