/*
 * Assembles the PDF file in one string and notes where each object begins, for the cross-reference
 * table at the end. A number is first reserved, then claimed by the one write it may have, and
 * gets its offset when its bytes join the file. Streams to be compressed are handed to a packer
 * and wait in a queue for the result; whatever is written after them queues behind, so objects
 * keep the order of their writes. The finish waits for the queue to empty, then appends the table
 * and trailer. The functions at the end format values in PDF syntax for the code that writes the
 * bodies.
 */
#include "platform/printing/pdf/QKPDFObjects.h"

#include "core/base/QSException.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// On a script of 120 pages level 4 packs the streams to 5 % more than level 6 does in 63 % of
// its time; level 1 to 28 % more.
constexpr int kCompressionLevel = 4;

// The two highest values of the type mark states in the table of offsets, as no file in memory
// could be that long.
constexpr size_t kUnwritten = std::string::npos;
// Written, and waiting in the queue for its place in the file.
constexpr size_t kQueued = kUnwritten - 1;

void AppendObject(std::string& object, int number, std::string_view body) {
    object += std::to_string(number);
    object += " 0 obj\n";
    object += body;
    object += "\nendobj\n";
}

// The data comes already packed when the flag is set, since the length must count the bytes as
// stored. The line end before the closing keyword is not part of that length.
void AppendStream(std::string& object, int number, std::string_view entries,
                  std::string_view data, bool compressed) {
    object += std::to_string(number);
    object += " 0 obj\n<< /Length ";
    object += std::to_string(data.size());
    if (compressed)
        object += " /Filter /FlateDecode";
    if (!entries.empty()) {
        object += ' ';
        object += entries;
    }
    object += " >>\nstream\n";
    object += data;
    object += "\nendstream\nendobj\n";
}

// The number sign is refused because it starts an escape in a name. Spaces, control characters and
// bytes from 0x7f up are escaped too.
bool IsRegularNameCharacter(unsigned char c) {
    if (c <= ' ' || c >= 0x7f)
        return false;
    switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/':
    case '%': case '#':
        return false;
    default:
        return true;
    }
}

void AppendHexByte(std::string& out, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(value >> 4) & 0xf];
    out += kDigits[value & 0xf];
}

} // namespace

QKPDFObjects::QKPDFObjects() : mPacker(kCompressionLevel) {
    // The comment of binary bytes tells readers that the file is not text.
    mFile = "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n";
}

// Numbers are one more than the index in the table, since object 0 is the head of the free list.
int QKPDFObjects::Reserve() {
    mOffsets.push_back(kUnwritten);
    return static_cast<int>(mOffsets.size());
}

std::string QKPDFObjects::Reference(int number) {
    return std::to_string(number) + " 0 R";
}

// Checks before it changes anything, so a refused write leaves both the table and the queue as
// they were.
void QKPDFObjects::Claim(int number) {
    if (number < 1 || size_t(number) > mOffsets.size() ||
        mOffsets[size_t(number) - 1] != kUnwritten)
        throw QSException("A PDF object was written twice or never reserved", number);
    mOffsets[size_t(number) - 1] = kQueued;
}

// To be called right before the object's first byte is appended, as the offset is simply the
// file's present length.
void QKPDFObjects::BeginAppending(int number) {
    mOffsets[size_t(number) - 1] = mFile.size();
}

// Moves objects from the front of the queue into the file. Without waiting it stops at the first
// stream still being packed, even when later ones are ready, because passing it would change the
// order.
void QKPDFObjects::TakeQueued(bool wait) {
    while (!mQueue.empty()) {
        Queued& head = mQueue.front();
        // An entry with a future is a stream whose text holds only its dictionary entries; one
        // without holds the complete object, ready to append.
        if (head.mPacked.valid()) {
            if (!wait &&
                head.mPacked.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return;
            // A stream that failed to pack leaves the queue with its failure.
            Queued stream = std::move(head);
            mQueue.pop_front();
            const std::string packed = stream.mPacked.get();
            BeginAppending(stream.mNumber);
            AppendStream(mFile, stream.mNumber, stream.mText, packed, true);
            continue;
        }
        BeginAppending(head.mNumber);
        mFile += head.mText;
        mQueue.pop_front();
    }
}

void QKPDFObjects::Write(int number, std::string_view body) {
    Claim(number);
    // Moves along what has been packed meanwhile, which keeps the queue short and may let this
    // object go straight into the file.
    TakeQueued(false);
    if (mQueue.empty()) {
        BeginAppending(number);
        AppendObject(mFile, number, body);
        return;
    }
    Queued object{number, {}, {}};
    AppendObject(object.mText, number, body);
    mQueue.push_back(std::move(object));
}

void QKPDFObjects::WriteStream(int number, std::string_view entries, std::string_view data,
                               bool compress) {
    Claim(number);
    TakeQueued(false);
    if (compress) {
        // The data is copied for the packer, so the caller's view need not outlast this call.
        mQueue.push_back({number, std::string(entries), mPacker.Pack(std::string(data))});
        return;
    }
    if (mQueue.empty()) {
        BeginAppending(number);
        AppendStream(mFile, number, entries, data, false);
        return;
    }
    Queued object{number, {}, {}};
    AppendStream(object.mText, number, entries, data, false);
    mQueue.push_back(std::move(object));
}

// Moves the file out of the object, so it can be called only once and nothing can be written
// afterwards.
std::string QKPDFObjects::Finish(int catalog, int info) {
    TakeQueued(true);
    for (size_t i = 0; i < mOffsets.size(); ++i) {
        // The queue is empty by now, so each claimed number has a real offset. One left unwritten
        // would otherwise put a meaningless offset into the table.
        if (mOffsets[i] == kUnwritten)
            throw QSException("A PDF object was reserved and never written", int(i + 1));
    }
    // Taken before the table is appended, as the end of the file must point to where it starts.
    const size_t table = mFile.size();
    mFile += "xref\n0 ";
    mFile += std::to_string(mOffsets.size() + 1);
    mFile += "\n0000000000 65535 f \n";
    char entry[24];
    for (const size_t offset : mOffsets) {
        // The format demands entries of exactly 20 bytes, which is why a space stands before the
        // line end. An offset of 17 is written as 0000000017.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        mFile += entry;
    }
    mFile += "trailer\n<< /Size ";
    mFile += std::to_string(mOffsets.size() + 1);
    mFile += " /Root ";
    mFile += Reference(catalog);
    mFile += " /Info ";
    mFile += Reference(info);
    mFile += " >>\nstartxref\n";
    mFile += std::to_string(table);
    mFile += "\n%%EOF\n";
    return std::move(mFile);
}

// PDF numbers have neither exponents nor infinities, so the value is written in plain decimals,
// and as 0 when it is not finite. Whole and moderate values take the two quick ways; the rest go
// through the general conversion.
void QKAppendPDFNumber(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    // Whole numbers of up to nine digits (the ones and zeros of a text matrix, most integer
    // coordinates) are written as they are: scaled by any of the decimals below they stay exact,
    // so the rounding would give back the same digits.
    if (decimals >= 0 && decimals <= 6 && std::abs(value) < 1e9 && value == std::trunc(value)) {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, (long long)value);
        out.append(digits, written.ptr);
        return;
    }
    // Most numbers (coordinates, sizes, colours) are small: they are rounded as a whole count of
    // the last decimal, far faster than a general conversion.
    static constexpr double kScales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    // The bound keeps the scaled value within 64 bits: 1e12 with six decimals is 1e18.
    if (decimals >= 0 && decimals <= 6 && std::abs(value) < 1e12) {
        const long long scaled = std::llround(value * kScales[decimals]);
        // Catches values that round away, such as -0.0001 with three decimals, which would
        // otherwise get a sign before the zero.
        if (scaled == 0) {
            out += '0';
            return;
        }
        unsigned long long magnitude = scaled < 0 ? 0ull - (unsigned long long)scaled
                                                  : (unsigned long long)scaled;
        // The digits are filled in from the end backwards. With three decimals 12.34 is 12340; one
        // zero is dropped, leaving 1234 with two decimals, and the point goes in after the 4 and
        // the 3.
        char digits[32];
        char* end = digits + sizeof digits;
        char* at = end;
        int fraction = decimals;
        // Trailing zeros of the fraction are not written.
        while (fraction > 0 && magnitude % 10 == 0) {
            magnitude /= 10;
            --fraction;
        }
        for (int i = 0; i < fraction; ++i) {
            *--at = char('0' + magnitude % 10);
            magnitude /= 10;
        }
        if (fraction > 0)
            *--at = '.';
        // Runs at least once, so 0.05 keeps the zero before its point.
        do {
            *--at = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (scaled < 0)
            *--at = '-';
        out.append(at, size_t(end - at));
        return;
    }
    // The largest double has 309 digits before the point, so there is room for a fair number of
    // decimals. If the number still does not fit, the conversion reports an error and 0 is
    // written.
    char digits[400];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        out += '0';
        return;
    }
    const char* last = end;
    const char* point = std::find(digits, end, '.');
    if (point != end) {
        // Turns 2.500 into 2.5, and 3.000 into 3 without its point.
        while (last > point + 1 && last[-1] == '0')
            --last;
        if (last == point + 1)
            last = point;
    }
    std::string_view number(digits, size_t(last - digits));
    if (number == "-0")
        number = "0";
    out += number;
}

// Colours given in other models are converted first. The alpha is not written, so transparency has
// to be expressed elsewhere.
void QKAppendPDFColor(std::string& out, const QColor& color) {
    const QColor rgb = color.toRgb();
    QKAppendPDFNumber(out, rgb.redF(), 4);
    out += ' ';
    QKAppendPDFNumber(out, rgb.greenF(), 4);
    out += ' ';
    QKAppendPDFNumber(out, rgb.blueF(), 4);
}

// Takes the name without its slash: "Noto Sans" becomes /Noto#20Sans.
void QKAppendPDFName(std::string& out, std::string_view name) {
    out += '/';
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsRegularNameCharacter(byte)) {
            out += c;
        } else {
            out += '#';
            AppendHexByte(out, byte);
        }
    }
}

// Printable ASCII becomes a literal string, and an empty text an empty one. Anything else is
// written in hexadecimal as big-endian UTF-16 after a byte order mark, so a single é gives
// FEFF00E9 between angle brackets. Surrogate pairs pass through as their two units.
void QKAppendPDFTextString(std::string& out, QStringView text) {
    const bool printable = std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= ' ' && c.unicode() < 0x7f; });
    if (printable) {
        std::string bytes;
        bytes.reserve(size_t(text.size()));
        for (const QChar c : text)
            bytes += char(c.unicode());
        QKAppendPDFByteString(out, bytes);
        return;
    }
    out += "<FEFF";
    for (const QChar c : text) {
        AppendHexByte(out, c.unicode() >> 8);
        AppendHexByte(out, c.unicode() & 0xff);
    }
    out += '>';
}

void QKAppendPDFByteString(std::string& out, std::string_view bytes) {
    out += '(';
    for (const char c : bytes) {
        // Parentheses and backslashes are escaped so that they neither end the string nor start an
        // escape: a(b is written as (a\(b).
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        if (c == '\r') {
            // A reader takes a bare carriage return inside a string for an end of line.
            out += "\\r";
            continue;
        }
        out += c;
    }
    out += ')';
}
