// Reads an imported text line by line: at most 1024 bytes at a time, each line ending at a
// return, a line feed, a return and line feed, or a form feed. A line of well-formed UTF-8 is
// taken as it is; any other is converted from the charset its block looks like. It counts the
// line ends beyond the first after each line, so that an empty line between two others reads as
// one more break, whichever line ends the text uses.
#pragma once

#include <string>

class QSIStream;

class QSTextImportLineReader {
public:
    // The bytes read at once.
    static constexpr int kBlockSize = 1024;

    // Reads the stream from its start. Text known to be UTF-8 is not converted.
    QSTextImportLineReader(QSIStream& stream, bool knownUTF8) : mStream(stream), mUTF8(knownUTF8) {}

    // Back to the start, with no breaks counted.
    void Rewind();
    bool AtEnd() const;
    // The byte after the last line read.
    int GetPosition() const { return mPosition; }

    // The next line, valid UTF-8 without its line end; empty at the end of the text. The breaks
    // beyond the first that followed the line before are the line's break count. A line longer
    // than a block comes in pieces, each ending at a whole character.
    std::string ReadLine(int& breakCount);

private:
    // Past the line ends from the first in the block on, counting those beyond the first; the
    // position after them.
    int SkipLineEnds(const std::string& block, size_t first);

    QSIStream& mStream;
    bool mUTF8;
    int mPosition = 0;
    int mBreaks = 0;
};
