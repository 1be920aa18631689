/*
 * Works through the input in steps of at most ten blocks. Each block is read from the source's
 * stream, cut at a character boundary, converted, cleaned and appended to the target. The first
 * step creates the source, and later steps go on from its stream position. The trailing-return
 * flag also lives between blocks, so blocks must be taken in order.
 */
#include "formats/import/QSTextCleaner.h"

#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportBytes.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/import/QSTextImportSource.h"
#include "text/ranges/QSRangeSpec.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <algorithm>
#include <utility>

QSTextCleaner::QSTextCleaner(QSRozavText* target, QSIStream* input, std::string sourceName)
    : QSImportObject(target, input, std::move(sourceName)) {}

QSTextCleaner::~QSTextCleaner() = default;

int QSTextCleaner::GetActionCount() {
    return GetInput().Size();
}

std::u16string QSTextCleaner::Clean(const std::u16string& block, bool& afterReturn) {
    std::u16string cleaned;
    cleaned.reserve(block.size());
    for (size_t i = 0; i < block.size();) {
        const size_t start = i;
        UChar32 c;
        U16_NEXT(block.data(), i, block.size(), c);
        if (c == u'\n') {
            if (!afterReturn)
                cleaned += u'\r';
            afterReturn = true;
            continue;
        }
        // A return counts as white space, so it is appended below like other characters and only
        // sets the flag here. In CR LF the line feed then adds nothing.
        afterReturn = c == u'\r';
        // A character beyond the first plane is printed whole, not unit by unit.
        if (u_isWhitespace(c) || u_isprint(c))
            cleaned.append(block, start, i - start);
    }
    return cleaned;
}

bool QSTextCleaner::DoTakeAction(int& progress) {
    if (!mSource)
        mSource = std::make_unique<QSTextImportSource>(GetInput());
    QSIStream& stream = mSource->GetStream();
    for (int block = 0; block < kBlocksPerStep && stream.Tell() < stream.Size(); ++block) {
        TakeBlock();
        // Progress counts in positions of the input, the unit of GetActionCount, so the stream's
        // own position is translated.
        progress = mSource->InputPosition(stream.Tell());
    }
    if (stream.Tell() < stream.Size())
        return true;
    mSource->Finish();
    progress = GetInput().Size();
    return false;
}

void QSTextCleaner::TakeBlock() {
    QSIStream& stream = mSource->GetStream();
    const int position = stream.Tell();
    const int count = std::min(kBlockSize, stream.Size() - position);
    std::string bytes(static_cast<size_t>(count), '\0');
    stream.ReadBytes(bytes.data(), count);
    // A character the block's end cuts starts the next block.
    if (position + count < stream.Size()) {
        // If 1024 bytes end in the first byte of a two-byte character, 1023 are kept and the
        // stream goes back to that byte.
        bytes.resize(QSTextImportBytes::WholeCharacters(bytes));
        stream.Seek(position + static_cast<int>(bytes.size()));
    }
    if (!mSource->IsUTF8() && !QSTextImportBytes::IsUTF8(bytes))
        QSStringUtils::ConvertToUTF8(bytes);
    // A line feed after the block's last return is no paragraph of its own.
    const std::u16string cleaned = Clean(QSStringUtils::ToU16String(bytes), mAfterReturn);
    if (cleaned.empty())
        return;
    QSRozavText* target = GetTarget();
    if (target != nullptr)
        target->InsertText(QSStringUtils::FromU16String(cleaned),
                           QSRangeSpec(target->GetTextLength()), false, false);
}
