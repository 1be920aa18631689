// Writes the texts that UTF-8 output holds byte for byte straight to the output, past the
// serialiser's escaping and transcoding, which cost most of the time of a document that holds
// large texts (the base-85 text of images).
#pragma once

#include <xercesc/dom/DOMLSSerializerFilter.hpp>
#include <xercesc/framework/XMLFormatter.hpp>

class QSXercesPlainTextFilter final : public xercesc::DOMLSSerializerFilter {
public:
    // The target must be the one the serialiser writes to, in UTF-8 and with pretty-printing.
    explicit QSXercesPlainTextFilter(xercesc::XMLFormatTarget& target) : mTarget(target) {}

    // A text node that is the first child of an element and holds printable ASCII alone, none
    // of it an escaped character and not all of it spaces, is written here and rejected, so the
    // serialiser passes it over; any other node is accepted. The serialiser's own output for
    // such a node is the same bytes, and the node leaves its pretty-printing state as it was.
    FilterAction acceptNode(const xercesc::DOMNode* node) const override;
    ShowType getWhatToShow() const override { return SHOW_TEXT; }

private:
    xercesc::XMLFormatTarget& mTarget;
};
