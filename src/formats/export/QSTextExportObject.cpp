#include "formats/export/QSTextExportObject.h"

#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSTextInterface.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTextOptions = QSTextInterface::kApplyCase | QSTextInterface::kRemovePlaceholders;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

QSTextExportObject::QSTextExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                                       QSMemObject* memory, std::string name)
    : QSExportObject(text, std::move(stream), memory, std::move(name), kFileKind) {}

bool QSTextExportObject::DoIncrementalAction(int& position) {
    QSMultiPageText& text = *GetText();
    const int length = text.GetTextLength();
    int end = std::min(position + kChunkLength, length);
    // A chunk never ends between the halves of a surrogate pair, nor between the return and
    // the line feed of one line end: the unit moves to the next chunk.
    if (end < length && end - 1 > position) {
        const std::u16string last = text.GetText16(QSRangeSpec(end - 1, end), kTextOptions);
        if (!last.empty() && (IsHighSurrogate(last.back()) || last.back() == u'\r'))
            --end;
    }
    // Through UTF-16, so that a unit that is no character comes out as U+FFFD.
    std::string chunk =
        QSStringUtils::FromU16String(text.GetText16(QSRangeSpec(position, end), kTextOptions));
    QSStringUtils::StraightenQuotes(chunk);
    GetStream().WriteString(QSStringUtils::ToCRLF(chunk));
    position = end;
    return position < length;
}
