/*
 * Finds addresses in a UTF-8 text with ICU regular expressions and decides when a click opens one.
 * QSFindEditLinks converts the text to UTF-16, walks the matches and passes each to AddressOf,
 * which completes or normalises the address. The compiled patterns are shared by all calls.
 */
#include "views/edit/QSEditLinks.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

struct LinkPatterns {
    std::unique_ptr<icu::RegexPattern> link;
    std::unique_ptr<icu::RegexPattern> bareWeb;
    // The scheme words, each lower-cased wherever it stands in an address.
    std::unique_ptr<icu::RegexPattern> schemes[3];
};

// A failed compilation gives null; QSFindEditLinks then finds no links when the link or bare web
// pattern is missing.
std::unique_ptr<icu::RegexPattern> Compile(const char* expression) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError error;
    std::unique_ptr<icu::RegexPattern> pattern(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(expression), UREGEX_CASE_INSENSITIVE, error, status));
    return U_SUCCESS(status) ? std::move(pattern) : nullptr;
}

const LinkPatterns& Patterns() {
    // Compiled at the first call and kept, so later scans pay only for matching.
    static const LinkPatterns patterns = [] {
        LinkPatterns made;
        made.link = Compile(R"(((https?:\/\/|mailto:|www\.)\S+))");
        made.bareWeb = Compile(R"(www\.\S+)");
        made.schemes[0] = Compile("http:");
        made.schemes[1] = Compile("https:");
        made.schemes[2] = Compile("mailto:");
        return made;
    }();
    return patterns;
}

bool MatchesWhole(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    return U_SUCCESS(status) && matcher->matches(status) && U_SUCCESS(status);
}

icu::UnicodeString ReplaceAll(const icu::RegexPattern& pattern, const icu::UnicodeString& text,
                              const char* replacement) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    if (U_FAILURE(status))
        return text;
    icu::UnicodeString replaced =
        matcher->replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
    return U_SUCCESS(status) ? replaced : text;
}

std::string AddressOf(const icu::UnicodeString& matched) {
    const LinkPatterns& patterns = Patterns();
    icu::UnicodeString address = matched;
    if (MatchesWhole(*patterns.bareWeb, address)) {
        address.insert(0, icu::UnicodeString::fromUTF8("http://"));
    } else {
        address = ReplaceAll(*patterns.schemes[0], address, "http:");
        address = ReplaceAll(*patterns.schemes[1], address, "https:");
        address = ReplaceAll(*patterns.schemes[2], address, "mailto:");
    }
    std::string utf8;
    address.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::vector<QSEditLink> QSFindEditLinks(const std::string& utf8Text) {
    std::vector<QSEditLink> links;
    const LinkPatterns& patterns = Patterns();
    if (!patterns.link || !patterns.bareWeb)
        return links;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8Text);
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to the string without copying it, so text must outlive it.
    std::unique_ptr<icu::RegexMatcher> matcher(patterns.link->matcher(text, status));
    if (U_FAILURE(status))
        return links;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status))
            break;
        links.push_back({start, end, AddressOf(text.tempSubStringBetween(start, end))});
    }
    return links;
}

bool QSShouldFollowLink(const QSEditLink& link, const QSGenericRange<int>& selection,
                        bool lastInputWasKey) {
    // For a link from 4 to 13, carets 5 to 12 follow it; 4 and 13, at its edges, do not.
    const bool caret = selection.start == selection.end;
    return caret && !lastInputWasKey && link.start < selection.start && selection.start < link.end;
}
