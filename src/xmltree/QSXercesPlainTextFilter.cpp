#include "xmltree/QSXercesPlainTextFilter.h"

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMText.hpp>

#include <algorithm>
#include <cstddef>

using xercesc::DOMNode;

namespace {

// Line feeds, escapes and other characters change the serialiser's output or its state; a
// text of spaces alone it leaves out. The loop does not stop early, so that the compiler checks
// many units at once.
bool IsPlain(const char16_t* text, size_t length) {
    unsigned escaped = 0;
    unsigned spacesOnly = 1;
    for (size_t i = 0; i < length; ++i) {
        const unsigned c = text[i];
        // Below U+0020 the subtraction wraps round, past U+007E it is above 0x5E.
        escaped |= unsigned(c - 0x20u > 0x5Eu) | unsigned(c == u'&') | unsigned(c == u'<') |
                   unsigned(c == u'>');
        spacesOnly &= unsigned(c == u' ');
    }
    return escaped == 0 && spacesOnly == 0;
}

} // namespace

xercesc::DOMNodeFilter::FilterAction
QSXercesPlainTextFilter::acceptNode(const DOMNode* node) const {
    if (node->getNodeType() != DOMNode::TEXT_NODE || node->getPreviousSibling() != nullptr)
        return FILTER_ACCEPT;
    // Asked only now: the library finds a node's parent through a costly cast.
    const DOMNode* parent = node->getParentNode();
    if (parent == nullptr || parent->getNodeType() != DOMNode::ELEMENT_NODE)
        return FILTER_ACCEPT;
    const auto* textNode = static_cast<const xercesc::DOMText*>(node);
    const char16_t* text = textNode->getData();
    const size_t length = text ? textNode->getLength() : 0;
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
