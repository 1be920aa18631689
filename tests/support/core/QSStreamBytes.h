// Hex views of stream bytes for tests: what was written, and data to read from.
#pragma once

#include "core/bytestreams/QSMemObject.h"

#include <cctype>
#include <cstdio>
#include <string>

// "00 00 00 01" for the bytes 0, 0, 0, 1.
inline std::string QSHex(const char* bytes, int length) {
    std::string hex;
    char digits[4];
    for (int i = 0; i < length; ++i) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(bytes[i]));
        if (!hex.empty())
            hex += ' ';
        hex += digits;
    }
    return hex;
}

inline std::string QSHex(const QSMemObject& memory) {
    return QSHex(memory.GetData(), memory.GetLength());
}

inline std::string QSHex(const std::string& bytes) {
    return QSHex(bytes.data(), static_cast<int>(bytes.size()));
}

// The bytes of a hex text; spaces are ignored.
inline std::string QSBytesFromHex(const std::string& hex) {
    std::string bytes;
    std::string pair;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        pair += c;
        if (pair.size() == 2) {
            bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
            pair.clear();
        }
    }
    return bytes;
}

// A memory object holding the bytes, positioned at 0.
inline void QSFillMemory(QSMemObject& memory, const std::string& bytes) {
    memory.SetLength(0);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    memory.SetPosition(0);
}
