// The base-85 text of an image's bytes in a document's "Images" section: what a text decodes to
// must encode as a text that decodes to the same bytes.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "xml/base/QSXMLBase85.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "Base85";

} // namespace

int QSFuzzBase85(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const std::optional<std::string> bytes = QSXMLBase85::Decode(input);
        if (!bytes)
            return;
        QSFuzzRequire(bytes->size() % 4 == 0, kTarget, "the bytes are no whole groups");
        const std::string text = QSXMLBase85::Encode(*bytes);
        QSFuzzRequire(text.find_first_of("&<>") == std::string::npos, kTarget,
                      "the text needs XML escapes: " + text);
        QSFuzzRequire(QSXMLBase85::Decode(text) == bytes, kTarget,
                      "the bytes encode as a text that decodes to others: " + text);
    });
}

std::vector<QSFuzzSeed> QSFuzzBase85Seeds() {
    return {
        {"zero-group", "~"},
        {"all-bits-set", "s8W-!"},
        {"five-and-the-escaped-digits", "!!!!v!!!!w!!!!x"},
        {"broken-over-indented-lines", "+@A^s\n      0mGB-\n      ATKpeA8Zwq\n"},
        {"short-last-group", "+@A^s0m"},
        {"group-above-32-bits", "s8W-\""},
    };
}
