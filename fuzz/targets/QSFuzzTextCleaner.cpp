// Plain texts opened as text: the cleaner reads any bytes to its end, and what it makes is text
// that a second cleaning leaves as it is.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/import/QSTextCleaner.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "TextCleaner";

std::string Cleaned(const std::string& input) {
    const auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, input);
    QSIStream stream(&memory);
    QSTextCleaner cleaner(text.get(), &stream, std::string());
    cleaner.Import(false);
    QSFuzzRequire(cleaner.ConsumedInput(), kTarget, "the cleaner stopped before the end");
    return text->GetText(qs::textinterface::range::DOCUMENT, 0);
}

} // namespace

int QSFuzzTextCleaner(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const std::string text = Cleaned(input);
        // Its own UTF-8, with returns alone, is clean already.
        QSFuzzRequire(Cleaned(text) == text, kTarget, "a second cleaning changed the text");
    });
}

std::vector<QSFuzzSeed> QSFuzzTextCleanerSeeds() {
    const std::string lead(1023, 'a');
    return {
        {"crlf", "One\r\nTwo\r\n\r\nThree\r\n"},
        {"lf", "One\nTwo\n\nThree\n"},
        {"controls", "A\a\aB\tC\fD\x01"},
        {"utf8-with-mark", "\xEF\xBB\xBFZo\xC3\xAB"},
        {"return-across-blocks", lead + "\r\nb"},
        {"character-across-blocks", lead + "\xC3\xA9" + "b"},
        {"utf16-with-mark", std::string("\xFE\xFF\0A\0\n\0B", 8)},
        {"empty", ""},
    };
}
