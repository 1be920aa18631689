// The objects of a PDF file being written, and the syntax they are written in. Objects are
// numbered from 1 in the order they are reserved and may be written in any order; the file is
// whole once the last is written and the catalog and information dictionary are named.
#pragma once

#include "platform/printing/pdf/QKPDFStreamPacker.h"

#include <QColor>
#include <QStringView>

#include <cstddef>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <vector>

class QKPDFObjects {
public:
    QKPDFObjects();

    // A number for an object written later: what refers to an object can be written before it.
    int Reserve();
    // The object's body: a dictionary, an array, a number... Each reserved object is written once.
    void Write(int number, std::string_view body);
    // A stream object: `entries` are the dictionary's entries other than /Length and /Filter; the
    // data is compressed with Flate when `compress`, on the packer's thread: the objects written
    // after it go into the file behind it once it is packed, in the order they were written. A
    // failure to pack is raised by a later call, at the latest by Finish.
    void WriteStream(int number, std::string_view entries, std::string_view data,
                     bool compress = true);
    // The file: its objects, cross-reference table and trailer. Raises a QSException when an
    // object reserved was never written.
    std::string Finish(int catalog, int info);

    // "n 0 R"
    static std::string Reference(int number);

private:
    // An object waiting for a stream written before it, or a stream being packed.
    struct Queued {
        int mNumber;
        // The whole object; a packed stream's entries.
        std::string mText;
        std::future<std::string> mPacked;
    };

    // Marks the object as written, or raises a QSException when it was already or was never
    // reserved.
    void Claim(int number);
    // Notes that the object begins at the file's end.
    void BeginAppending(int number);
    // Moves the objects at the head of the queue into the file: those packed so far, or all
    // of them, waiting for each stream in turn.
    void TakeQueued(bool wait);

    std::string mFile;
    // The offset of each object in the file, by number less one; npos while unwritten.
    std::vector<size_t> mOffsets;
    QKPDFStreamPacker mPacker;
    std::deque<Queued> mQueue;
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
