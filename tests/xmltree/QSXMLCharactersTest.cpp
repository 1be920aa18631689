/*
 * Checks the conversion from UTF-16 to UTF-8, including surrogate pairs, lone surrogates and a
 * null pointer.
 */
#include "xmltree/QSXMLCharacters.h"

#include <gtest/gtest.h>

#include <string>

TEST(QSXMLCharactersTest, UTF16BecomesUTF8WithLoneSurrogatesReplaced) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string utf8;
    };
    // Each lone surrogate becomes U+FFFD, the bytes EF BF BD, and its neighbours are kept. The
    // literals are split before "b" because it is a hex digit and would be read as part of the
    // escape.
    const Case cases[] = {
        {"empty", u"", ""},
        {"ASCII only", u"INT. HOUSE - DAY", "INT. HOUSE - DAY"},
        {"non-ASCII first", u"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"},
        {"non-ASCII last", u"caf\u00E9", "caf\xC3\xA9"},
        {"ASCII between wider characters", u"\u20AC 5 \u2014 \u4E2D",
         "\xE2\x82\xAC 5 \xE2\x80\x94 \xE4\xB8\xAD"},
        {"a surrogate pair", u"a\U0001F600b",
         "a\xF0\x9F\x98\x80"
         "b"},
        {"a lone high surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a lone low surrogate at the end", std::u16string(u"ab") + char16_t(0xDC00),
         "ab\xEF\xBF\xBD"},
        {"a control character and DEL", u"\t\x7F", "\t\x7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSXMLCharacters::ToUTF8(c.text.data(), c.text.size()), c.utf8);
    }
    EXPECT_EQ(QSXMLCharacters::ToUTF8(u"Zo\u00EB"), "Zo\xC3\xAB");
    // A null pointer gives an empty string.
    EXPECT_EQ(QSXMLCharacters::ToUTF8(nullptr), "");
}
