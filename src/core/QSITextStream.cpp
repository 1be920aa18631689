/*
 * Reads ahead in chunks of up to 100 bytes until a line end turns up, then goes back and consumes
 * the line ends byte by byte.
 */
#include "core/QSITextStream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kChunk = 100;

} // namespace

std::string QSReadTextLine(QSStreamIMP& bytes, int* extraLineFeeds) {
    std::string line;
    const int start = bytes.Tell();
    char chunk[kChunk];
    for (;;) {
        const int count = std::min(bytes.Size() - bytes.Tell(), kChunk);
        if (count <= 0)
            break;
        const int read = bytes.Read(chunk, count);
        if (read <= 0)
            break;
        const char* begin = chunk;
        const char* end = chunk + read;
        const char* lineEnd =
            std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(begin, lineEnd);
        if (lineEnd != end)
            break;
    }
    // The last chunk may reach beyond the line. For "ab\r\n\ncd" read from 0, the position returns
    // to 2, the loop below consumes three bytes and steps back from "c" to 5; two LFs make one
    // extra.
    bytes.Seek(start + static_cast<int>(line.size()));

    int lineFeeds = 0;
    while (bytes.Tell() < bytes.Size()) {
        char c = 0;
        if (bytes.Read(&c, 1) != 1)
            break;
        if (c == '\n') {
            ++lineFeeds;
        } else if (c != '\r') {
            bytes.Seek(bytes.Tell() - 1);
            break;
        }
    }
    if (extraLineFeeds)
        *extraLineFeeds = lineFeeds > 0 ? lineFeeds - 1 : 0;
    return line;
}
