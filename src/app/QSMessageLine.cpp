/*
 * Builds the whole line in memory and writes it in one insertion, then flushes it, so it does not
 * wait in the stream's buffer.
 */
#include "app/QSMessageLine.h"

void QSWriteMessageLine(std::ostream& out, const std::string& text) {
    std::string line = "quillstone: ";
    line.reserve(line.size() + text.size() + 1);
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n' || c == '\r' || c == '\t')
            line += ' ';
        else if (byte < 0x20 || byte == 0x7F)
            line += '?';
        else
            line += c;
    }
    line += '\n';
    out << line << std::flush;
}
