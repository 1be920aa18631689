#include "xmltree/QSStreamFormatTarget.h"

#include "core/streams/QSOStream.h"

#include <algorithm>
#include <climits>

void QSStreamFormatTarget::writeChars(const XMLByte* bytes, XMLSize_t count,
                                      xercesc::XMLFormatter*) {
    while (count > 0) {
        const XMLSize_t chunk = std::min<XMLSize_t>(count, INT_MAX);
        mStream.WriteBytes(bytes, static_cast<int>(chunk));
        bytes += chunk;
        count -= chunk;
    }
}
