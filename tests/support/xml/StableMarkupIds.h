// A saved script with its writer markups' identifiers made comparable: a script gives its
// tracked changes fresh random identifiers at every save, so two saves of one script differ in
// them alone. Each identifier that a mark names becomes "markup-N", N counting the marks in the
// order they are written, and the "Markup" entries are put in the order of those names.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline std::string WithStableMarkupIds(std::string xml) {
    std::map<std::string, std::string> names;
    std::vector<std::string> ids;
    // The marks in the order they are written, whichever kind each is.
    for (size_t at = xml.find("MarkupID=\""); at != std::string::npos;
         at = xml.find("MarkupID=\"", at + 1)) {
        const size_t start = at + std::string_view("MarkupID=\"").size();
        const size_t end = xml.find('"', start);
        if (end == std::string::npos)
            break;
        std::string id = xml.substr(start, end - start);
        if (names.emplace(id, "markup-" + std::to_string(names.size() + 1)).second)
            ids.push_back(id);
    }
    for (const std::string& id : ids)
        for (size_t at = xml.find(id); at != std::string::npos; at = xml.find(id, at))
            xml.replace(at, id.size(), names[id]);

    // The entries sit between the element's opening and its end, one "<Markup .../>" each.
    const size_t table = xml.find("<WriterMarkup");
    const size_t tableEnd = xml.find("</WriterMarkup>");
    if (table == std::string::npos || tableEnd == std::string::npos)
        return xml;
    std::vector<std::pair<size_t, size_t>> places;
    std::vector<std::string> entries;
    for (size_t at = xml.find("<Markup ", table); at != std::string::npos && at < tableEnd;
         at = xml.find("<Markup ", at + 1)) {
        const size_t close = xml.find("/>", at);
        if (close == std::string::npos)
            break;
        const size_t end = close + 2;
        places.emplace_back(at, end - at);
        entries.push_back(xml.substr(at, end - at));
    }
    std::sort(entries.begin(), entries.end());
    // From the last place back, so that each replacement leaves the earlier offsets valid.
    for (size_t i = places.size(); i-- > 0;)
        xml.replace(places[i].first, places[i].second, entries[i]);
    return xml;
}
