/*
 * Turns an input that starts with a byte-order mark into a UTF-8 memory stream, and hands out any
 * other input as it is. The constructor decides once, from the first three bytes; after that the
 * other methods go by whether mDecodedStream exists. The input is left at its start in both cases,
 * so whoever reads the decoded stream calls Finish to bring the input to its end.
 */
#include "formats/import/QSTextImportSource.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The UTF-16 of the bytes as UTF-8; a lone surrogate or a last odd byte becomes a replacement
// character.
std::string DecodeUTF16(const std::string& bytes, bool littleEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(
            static_cast<char16_t>(littleEndian ? second << 8 | first : first << 8 | second));
    }
    for (size_t i = 0; i < units.size(); ++i) {
        // A valid pair is stepped over whole; otherwise its trail unit would next be taken for a
        // lone one and replaced.
        if (U16_IS_LEAD(units[i]) && i + 1 < units.size() && U16_IS_TRAIL(units[i + 1]))
            ++i;
        else if (U16_IS_SURROGATE(units[i]))
            units[i] = 0xFFFD;
    }
    if (bytes.size() % 2 != 0)
        units.push_back(0xFFFD);
    return QSStringUtils::FromU16String(units);
}

} // namespace

QSTextImportSource::QSTextImportSource(QSIStream& input) : mInput(input) {
    const int size = input.Size();
    unsigned char mark[3] = {};
    const int marked = std::min(3, size);
    input.Seek(0);
    input.ReadBytes(mark, marked);
    input.Seek(0);
    const bool utf8 = marked == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF;
    const bool littleEndian = marked >= 2 && mark[0] == 0xFF && mark[1] == 0xFE;
    const bool bigEndian = marked >= 2 && mark[0] == 0xFE && mark[1] == 0xFF;
    if (!utf8 && !littleEndian && !bigEndian)
        return;
    std::string bytes(static_cast<size_t>(size), '\0');
    input.ReadBytes(bytes.data(), size);
    input.Seek(0);
    const std::string text = utf8 ? bytes.substr(3) : DecodeUTF16(bytes.substr(2), littleEndian);
    mDecoded = std::make_unique<QSMemObject>(0, 256);
    mDecoded->Write(text.data(), static_cast<int>(text.size()));
    // The stream reads from mDecoded, which is declared first in the class and so is destroyed
    // after it.
    mDecodedStream = std::make_unique<QSIStream>(mDecoded.get());
    mDecodedStream->Rewind();
}

QSTextImportSource::~QSTextImportSource() = default;

QSIStream& QSTextImportSource::GetStream() const {
    return mDecodedStream ? *mDecodedStream : mInput;
}

int QSTextImportSource::InputPosition(int position) const {
    if (!mDecodedStream || mDecodedStream->Size() == 0)
        return position;
    // Scaled by size, in 64 bits so that the product cannot overflow: with 2002 bytes of UTF-16
    // decoded to 1000, position 500 gives 1001.
    return static_cast<int>(int64_t{position} * mInput.Size() / mDecodedStream->Size());
}

void QSTextImportSource::Finish() {
    mInput.Seek(mInput.Size());
}
