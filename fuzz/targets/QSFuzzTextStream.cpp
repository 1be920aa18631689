// Plain text read as lines, words and numbers, the way string tables and other text files are
// read. The lines read are written again as CR LF lines, which must read back as the same lines.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSITextStream.h"
#include "core/textstreams/QSOTextStream.h"

#include <vector>

namespace {

constexpr const char* kTarget = "TextStream";

std::string WriteLines(const std::vector<std::string>& lines) {
    QSMemObject memory(0, 256);
    QSOTextStream output(&memory);
    for (const std::string& line : lines)
        output.WriteLine(line, true);
    return QSFuzzBytesOf(memory);
}

std::string RewriteLines(QSITextStream& input) {
    std::vector<std::string> lines;
    while (input.Tell() < input.Size()) {
        const int start = input.Tell();
        int extraLineFeeds = 0;
        lines.push_back(input.ReadLine(extraLineFeeds));
        QSFuzzRequire(input.Tell() > start, kTarget, "a line read took no bytes");
        QSFuzzRequire(extraLineFeeds >= 0, kTarget, "a line read counts fewer than no line feeds");
    }
    return WriteLines(lines);
}

// Numbers and words as a reader of a text file takes them: a reader that finds no number skips
// a byte, as a parser would on unexpected text.
std::string ReadTokens(QSITextStream& input, bool words) {
    std::string tokens;
    while (input.Tell() < input.Size()) {
        const int start = input.Tell();
        if (words) {
            QSString word;
            input.ReadQSString(word);
            tokens += word.CStr();
        } else {
            int32_t number = 0;
            input.ReadInt32(number);
            tokens += std::to_string(number);
        }
        tokens += ' ';
        if (input.Tell() == start) {
            int8_t skipped = 0;
            input.ReadInt8(skipped);
            QSFuzzRequire(input.Tell() == start + 1, kTarget, "a byte read took no byte");
        }
    }
    return tokens;
}

} // namespace

int QSFuzzTextStream(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        for (const bool words : {false, true}) {
            QSFuzzReadEveryWay<QSITextStream>(kTarget, input, [words](QSITextStream& stream) {
                return ReadTokens(stream, words);
            });
        }
        return QSFuzzReadEveryWay<QSITextStream>(kTarget, input, RewriteLines);
    });
}

std::vector<QSFuzzSeed> QSFuzzTextStreamSeeds() {
    QSMemObject numbers(0, 256);
    {
        QSOTextStream output(&numbers);
        output.WriteInt32(-12).WriteInt8(' ').WriteInt32(2147483647).WriteInt8('\t');
        output.WriteInt16(300);
        output.WriteLine(" words follow", true);
        output.WriteString("FADE IN:");
    }
    return {
        {"lines", WriteLines({"##Core", "// a comment", "Undo \\\"%s\\\"", "Caf\xC3\xA9"})},
        {"mixed-line-ends", WriteLines({"first"}) + "\n\n" + WriteLines({"", "third"})},
        {"numbers-and-words", QSFuzzBytesOf(numbers)},
    };
}
