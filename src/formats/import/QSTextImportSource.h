// The bytes an importer of plain text reads: the input itself, or, when the input starts with a
// byte-order mark (UTF-8, UTF-16 of either order), its text decoded to UTF-8 once, without the
// mark, so that no block of it is taken for another charset on its own.
#pragma once

#include <memory>

class QSIStream;
class QSMemObject;

class QSTextImportSource {
public:
    // Looks at the input's first bytes; the input is back at its start afterwards.
    explicit QSTextImportSource(QSIStream& input);
    ~QSTextImportSource();
    QSTextImportSource(const QSTextImportSource&) = delete;
    QSTextImportSource& operator=(const QSTextImportSource&) = delete;

    // The stream to read the text from.
    QSIStream& GetStream() const;
    // Decoded from a byte-order mark: UTF-8, with nothing left to detect.
    bool IsUTF8() const { return mDecodedStream != nullptr; }
    // The position in the input that corresponds to a position in the stream.
    int InputPosition(int position) const;
    // Once the text has been read to its end: the input is read to its end too.
    void Finish();

private:
    QSIStream& mInput;
    std::unique_ptr<QSMemObject> mDecoded;
    std::unique_ptr<QSIStream> mDecodedStream;
};
