/*
 * Wraps the laid-out lines of the base class in one HTML page. The first step writes the head
 * before its line, each step lays out at most one line, and the step that finds no more text adds
 * the foot. Head leaves the body and the preformatted block open and Foot closes them, so the two
 * must change together. Script text reaches the page through Encode, which calls EscapeMarkup.
 */
#include "formats/export/QSHTMLTextExportObject.h"

#include "core/strings/QSStringResource.h"
#include "core/textstreams/QSOTextStream.h"
#include "enginetext/pages/QSMultiPageText.h"

#include <utility>

namespace {

constexpr unsigned kFirstHeadComment = 61620;
constexpr unsigned kSecondHeadComment = 61621;
constexpr unsigned kCreditName = 61622;
constexpr unsigned kCreditSuffix = 61623;
constexpr unsigned kContactLine = 61624;
constexpr unsigned kWebAddress = 61625;

std::string Text(unsigned id) {
    return QSStringResource(id).GetString();
}

} // namespace

QSHTMLTextExportObject::QSHTMLTextExportObject(QSMultiPageText* text,
                                               std::unique_ptr<QSOTextStream> stream,
                                               QSMemObject* memory, std::string name,
                                               std::string title)
    : QSLayoutTextExportObjectBase(text, std::move(stream), memory, std::move(name), true),
      mTitle(std::move(title)) {
    // The base constructor's option turns on headers and scene numbers together. Switching the
    // headers off again leaves the numbers, and also keeps out the form feeds that WritePageHeader
    // writes.
    SetIncludePageHeaders(false);
}

// Works in a single pass over the bytes, so the ampersand of a reference it has just added is not
// escaped again. Text that is already escaped would be escaped twice. Bytes of multi-byte UTF-8
// characters never equal these three and pass unchanged.
std::string QSHTMLTextExportObject::EscapeMarkup(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// The result is finished markup, so Head and Foot insert it without escaping it again.
std::string QSHTMLTextExportObject::Credit() const {
    // Without a web address the name stands alone: a link to nowhere is no link.
    const std::string web = Text(kWebAddress);
    const std::string name = EscapeMarkup(Text(kCreditName));
    const std::string credit = web.empty() ? name : "<a href=\"" + web + "\">" + name + "</a>";
    return credit + EscapeMarkup(Text(kCreditSuffix));
}

std::string QSHTMLTextExportObject::Head() const {
    // The script's language is not known: an empty language says so.
    const std::string title = mTitle.empty() ? Text(kFirstHeadComment) : mTitle;
    return "<!DOCTYPE html>\r\n<html lang=\"\">\r\n<head><meta charset=\"utf-8\"><title>" +
           EscapeMarkup(title) + "</title>\r\n<style>.centred { text-align: center }</style>"
           "</head>\r\n<body>\r\n\r\n<!-- " +
           Text(kFirstHeadComment) + "-->\r\n<!--" + Text(kSecondHeadComment) + "-->\r\n<!-- " +
           Text(kContactLine) + "-->\r\n<!-- " + Text(kWebAddress) + "-->\r\n\r\n" +
           "<div id=\"top\" class=\"centred\"> Script created with " + Credit() +
           " </div>\r\n<hr>\r\n<div class=\"centred\">\r\n[\r\n"
           "<a href=\"#bottom\">bottom</a>\r\n]\r\n</div>\r\n<pre>\r\n";
}

std::string QSHTMLTextExportObject::Foot() const {
    return "</pre>\r\n<div class=\"centred\">\r\n[\r\n<a href=\"#top\">top</a>\r\n]\r\n"
           "</div>\r\n<hr>\r\n<div id=\"bottom\" class=\"centred\"> Script created with " +
           Credit() + " </div>\r\n</body>\r\n</html>\r\n";
}

bool QSHTMLTextExportObject::DoIncrementalAction(int& position) {
    // ExportLine moves the position forward at every call, so it is 0 in the first step alone and
    // the head is written once.
    if (position == 0)
        GetTextStream().WriteString(Head());
    // An empty text has no line to lay out.
    const bool more = GetText()->GetTextLength() > 0 && ExportLine(position);
    if (!more)
        GetTextStream().WriteString(Foot());
    return more;
}
