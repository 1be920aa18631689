/*
 * Writes a text as binary records, one paragraph per step, with the header written in the first
 * step together with the first paragraph. The step position runs one ahead of the text: 0 means
 * that the header is still due, and any other value is a text offset plus one. The code table
 * serves both directions, so the importer reads element codes with the same pairs that are written
 * here.
 */
#include "formats/fcf/QSFileConverterExportObject.h"

#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/elements/QSElement.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kTextOptions = QSTextInterface::kApplyCase | QSTextInterface::kRemovePlaceholders;

struct CodedElement {
    int32_t type;
    int32_t code;
};

// Both lookups take the first match, so a type or a code listed twice would no longer convert back
// to itself. A type outside the table is written as 0 and is read back as general.
constexpr std::array<CodedElement, 8> kCodes = {{
    {QSElement::kSceneHeading, 1},
    {QSElement::kAction, 2},
    {QSElement::kCharacter, 3},
    {QSElement::kParenthetical, 4},
    {QSElement::kDialogue, 5},
    {QSElement::kTransition, 6},
    {QSElement::kCastList, 7},
    {QSElement::kAct, 8},
}};

} // namespace

QSFileConverterExportObject::QSFileConverterExportObject(QSMultiPageText* text,
                                                         std::unique_ptr<QSOStream> stream,
                                                         QSMemObject* memory, std::string name)
    : QSExportObject(text, std::move(stream), memory, std::move(name), kFileKind) {}

int32_t QSFileConverterExportObject::CodeOfElement(int32_t type) {
    for (const CodedElement& coded : kCodes)
        if (coded.type == type)
            return coded.code;
    return 0;
}

int32_t QSFileConverterExportObject::ElementOfCode(int32_t code) {
    for (const CodedElement& coded : kCodes)
        if (coded.code == code)
            return coded.type;
    return QSElement::kGeneral;
}

int QSFileConverterExportObject::GetActionCount() {
    return QSExportObject::GetActionCount() + 1;
}

void QSFileConverterExportObject::WriteHeader() {
    QSOStream& out = GetStream();
    out.WriteInt32(kSignature);
    out.WriteInt32(kVersion);
    for (int i = 0; i < 3; ++i)
        out.WriteInt32(0);
}

bool QSFileConverterExportObject::DoIncrementalAction(int& position) {
    if (position == 0) {
        WriteHeader();
        position = 1;
    }
    QSMultiPageText& text = *GetText();
    const int start = position - 1;
    const int end = text.ResolveRange(QSParagraphRangeSpec(QSRangeSpec(start))).end;
    std::string paragraph = text.GetText(QSRangeSpec(start, end), kTextOptions);
    // Straightening comes before the size is taken, since a curly quote is three bytes in UTF-8
    // and a straight one is a single byte.
    QSStringUtils::StraightenQuotes(paragraph);
    QSOStream& out = GetStream();
    out.WriteInt32(kTextTag);
    // The length counts the four bytes of the element code too: "INT. BAR\r" is 9 bytes and gives
    // 13.
    out.WriteInt32(static_cast<int32_t>(paragraph.size()) + 4);
    out.WriteInt32(CodeOfElement(text.GetElementTypeAt(start)));
    out.WriteBytes(paragraph.data(), static_cast<int>(paragraph.size()));
    // A paragraph that does not end further on would stop the export short of the text's end.
    const int next = std::max(end, start + 1);
    // Back to the shifted count: a first paragraph ending at 12 gives position 13, from which the
    // next step starts at 12.
    position = next + 1;
    return next < text.GetTextLength();
}
