// XML texts that the XML tests and the XML tree's fuzz target both build or compare: nothing
// here needs the test framework.
#pragma once

#include <string>
#include <string_view>

// Elements nested the given number of levels deep.
inline std::string NestedElements(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// That many empty elements side by side.
inline std::string EmptyElements(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<e/>";
    return text;
}

// The text with the line breaks and indentation of pretty-printing taken out.
inline std::string WithoutLayout(std::string_view text) {
    std::string result;
    bool atLineStart = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            atLineStart = true;
            continue;
        }
        if (atLineStart && c == ' ')
            continue;
        atLineStart = false;
        result += c;
    }
    return result;
}
