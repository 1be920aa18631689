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
                                               QSMemObject* memory, std::string name)
    : QSLayoutTextExportObjectBase(text, std::move(stream), memory, std::move(name), true) {
    SetIncludePageHeaders(false);
}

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

std::string QSHTMLTextExportObject::Credit() const {
    return "<a href = \"" + Text(kWebAddress) + "\">" + Text(kCreditName) + "</a>" +
           Text(kCreditSuffix);
}

std::string QSHTMLTextExportObject::Head() const {
    const std::string web = Text(kWebAddress);
    return "<html>\r<head><meta charset=\"utf-8\"></head>\r<body>\r\r<!-- " +
           Text(kFirstHeadComment) + "-->\r<!--" + Text(kSecondHeadComment) + "-->\r<!-- " +
           Text(kContactLine) + "-->\r<!-- " + web +
           "-->\r\r<A NAME=\"top\"> </A>\r<center> Script created with " + Credit() +
           " </center> \r<hr>\r<center>\r[\r<A HREF=\"#bottom\">bottom</A>\r]\r</center>\r"
           "<pre>\r";
}

std::string QSHTMLTextExportObject::Foot() const {
    return "</pre>\r<center>\r[\r<A HREF=\"#top\">top</A>\r]\r</center>\r"
           "<A NAME=\"bottom\"> </A>\r<hr>\r<center> Script created with " +
           Credit() + " </center> \r</body>\r</html>\r";
}

bool QSHTMLTextExportObject::DoIncrementalAction(int& position) {
    if (position == 0)
        GetTextStream().WriteString(Head());
    // An empty text has no line to lay out.
    const bool more = GetText()->GetTextLength() > 0 && ExportLine(position);
    if (!more)
        GetTextStream().WriteString(Foot());
    return more;
}
