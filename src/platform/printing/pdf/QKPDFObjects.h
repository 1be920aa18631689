// The objects of a PDF file being written, and the syntax they are written in. Objects are
// numbered from 1 in the order they are reserved and may be written in any order; the file is
// whole once the last is written and the catalog and information dictionary are named.
#pragma once

#include <QColor>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct libdeflate_compressor;

class QKPDFObjects {
public:
    QKPDFObjects();

    // A number for an object written later: what refers to an object can be written before it.
    int Reserve();
    // The object's body: a dictionary, an array, a number... Each reserved object is written once.
    void Write(int number, std::string_view body);
    // A stream object: `entries` are the dictionary's entries other than /Length and /Filter; the
    // data is compressed with Flate when `compress`.
    void WriteStream(int number, std::string_view entries, std::string_view data,
                     bool compress = true);
    // The file: its objects, cross-reference table and trailer. Raises a QSException when an
    // object reserved was never written.
    std::string Finish(int catalog, int info);

    // "n 0 R"
    static std::string Reference(int number);

private:
    struct FreeCompressor {
        void operator()(libdeflate_compressor* compressor) const;
    };

    void Begin(int number);
    // The data packed in the zlib format, in a buffer that the next call overwrites.
    std::string_view Deflate(std::string_view data);

    std::unique_ptr<libdeflate_compressor, FreeCompressor> mCompressor;
    std::vector<char> mPacked;
    std::string mFile;
    // The offset of each object in the file, by number less one; npos while unwritten.
    std::vector<size_t> mOffsets;
};

// A number as PDF writes it: no exponent, at most `decimals` digits after the point, no trailing
// zeros, "0" for values that round to zero and for values that are not finite.
void QKAppendPDFNumber(std::string& out, double value, int decimals = 3);
// A colour's red, green and blue components, from 0 to 1, separated by spaces.
void QKAppendPDFColor(std::string& out, const QColor& color);
// A name object ("/Name"), characters outside the regular ones written as #xx.
void QKAppendPDFName(std::string& out, std::string_view name);
// A text string: a literal string of PDFDocEncoding when every character is printable ASCII,
// else UTF-16BE with its byte-order mark, as a hexadecimal string.
void QKAppendPDFTextString(std::string& out, QStringView text);
// A literal string of bytes, "(", ")" and "\" escaped.
void QKAppendPDFByteString(std::string& out, std::string_view bytes);
