#include "xmltree/QSXercesPlainTextFilter.h"

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/XMLString.hpp>

#include <algorithm>
#include <cstddef>

using xercesc::DOMNode;

namespace {

// Line feeds, escapes and other characters change the serialiser's output or its state; a
// text of spaces alone it leaves out. The loop does not stop early, so that the compiler checks
// many units at once.
bool IsPlain(const char16_t* text, size_t length) {
    bool escaped = false;
    bool spacesOnly = true;
    for (size_t i = 0; i < length; ++i) {
        const char16_t c = text[i];
        escaped |= c < 0x20 || c > 0x7E || c == u'&' || c == u'<' || c == u'>';
        spacesOnly &= c == u' ';
    }
    return !escaped && !spacesOnly;
}

} // namespace

xercesc::DOMNodeFilter::FilterAction
QSXercesPlainTextFilter::acceptNode(const DOMNode* node) const {
    const DOMNode* parent = node->getParentNode();
    if (node->getNodeType() != DOMNode::TEXT_NODE || node->getPreviousSibling() != nullptr ||
        parent == nullptr || parent->getNodeType() != DOMNode::ELEMENT_NODE)
        return FILTER_ACCEPT;
    const char16_t* text = node->getNodeValue();
    const size_t length = text ? xercesc::XMLString::stringLen(text) : 0;
    if (!IsPlain(text, length))
        return FILTER_ACCEPT;
    constexpr size_t kChunk = 16 * 1024;
    XMLByte bytes[kChunk];
    for (size_t at = 0; at < length; at += kChunk) {
        const size_t count = std::min(kChunk, length - at);
        for (size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<XMLByte>(text[at + i]);
        mTarget.writeChars(bytes, count, nullptr);
    }
    return FILTER_REJECT;
}
