// Reads a plain text into a rich-text document, as when a text file is opened as text: each
// block of the text is converted to UTF-8, every line end becomes a paragraph break, characters
// that cannot be printed are dropped, and the block is appended to the document's text.
#pragma once

#include "formats/import/QSImportObject.h"

#include <memory>
#include <string>

class QSTextImportSource;

class QSTextCleaner : public QSImportObject {
public:
    // The blocks one step reads, and their size.
    static constexpr int kBlocksPerStep = 10;
    static constexpr int kBlockSize = 1024;

    QSTextCleaner(QSRozavText* target, QSIStream* input, std::string sourceName);
    ~QSTextCleaner() override;

    // The size of the text.
    int GetActionCount() override;

    // One pass over a block: CR LF and LF become CR, white space stays, and characters that
    // cannot be printed go. A line feed right after a return, also one that ended the block
    // before (afterReturn, which the pass then sets for the next block), is dropped.
    static std::u16string Clean(const std::u16string& block, bool& afterReturn);

protected:
    bool DoTakeAction(int& progress) override;

private:
    // Reads, cleans and appends one block.
    void TakeBlock();

    std::unique_ptr<QSTextImportSource> mSource;
    // The last character cleaned was a return.
    bool mAfterReturn = false;
};
