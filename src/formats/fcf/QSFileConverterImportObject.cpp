/*
 * Reads either kind of input into the end of a script, one record or line per step. The first step
 * looks for the signature, and mHeaderSeen then settles for the whole run whether ReadRecord or
 * ReadTextLine is used. Both hand their text and element type to AppendParagraph. The step
 * position is the byte offset in the stream, and a false result from any reader ends the import,
 * with the reason kept in mFailure.
 */
#include "formats/fcf/QSFileConverterImportObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// The header after its signature: the version and three reserved numbers.
constexpr int kHeaderRest = 16;
// A record's tag and length.
constexpr int kRecordHead = 8;
constexpr int kElementCodeSize = 4;
// A transition is indented by more spaces than this.
constexpr size_t kTransitionIndent = 9;

// An empty line counts as blank. The cast matters because isspace is undefined for negative
// values, which bytes above 0x7F have where char is signed.
bool IsBlank(const std::string& line) {
    for (const char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Needs four readable bytes. Going through unsigned char keeps a byte such as 0xFF from spreading
// its sign over the bytes already shifted in.
int32_t BigEndian(const char* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int32_t>(value);
}

} // namespace

QSFileConverterImportObject::QSFileConverterImportObject(QSSPText* target, QSIStream* input,
                                                         std::string sourceName)
    : QSImportObject(target, input, std::move(sourceName)), mScript(target) {}

int QSFileConverterImportObject::GetActionCount() {
    return mTotal != 0 ? mTotal : GetInput().Size();
}

int QSFileConverterImportObject::Remaining() const {
    return GetInput().Size() - GetInput().Tell();
}

// Returns false so that a reader can record the reason and stop the import in one return
// statement.
bool QSFileConverterImportObject::Fail(const std::string& reason) {
    mFailure = reason;
    return false;
}

bool QSFileConverterImportObject::ReadHeader() {
    if (Remaining() < 4)
        return true;
    const int start = GetInput().Tell();
    int32_t signature = 0;
    GetInput().ReadInt32(signature);
    if (signature != QSFileConverterExportObject::kSignature) {
        // The four bytes belong to the first line of a plain text file, so they are handed back. A
        // file shorter than a signature is read as lines as well.
        GetInput().Seek(start);
        return true;
    }
    if (Remaining() < kHeaderRest)
        return Fail("The file converter header of \"" + GetSourceName() + "\" is cut short");
    mHeaderSeen = true;
    char rest[kHeaderRest];
    GetInput().ReadBytes(rest, kHeaderRest);
    return true;
}

bool QSFileConverterImportObject::ReadRecord() {
    if (Remaining() < kRecordHead)
        return Fail("A record of \"" + GetSourceName() + "\" is cut short");
    int32_t tag = 0;
    int32_t length = 0;
    GetInput().ReadInt32(tag).ReadInt32(length);
    const bool isText = tag == QSFileConverterExportObject::kTextTag;
    // Checked before the buffer is allocated, so a negative length, or one larger than the rest of
    // the file, never sets its size. A text record must at least hold its element code.
    if (length < (isText ? kElementCodeSize : 0) || length > Remaining())
        return Fail("A record of \"" + GetSourceName() + "\" has the impossible length " +
                    std::to_string(length));
    std::vector<char> bytes(static_cast<size_t>(length));
    GetInput().ReadBytes(bytes.data(), length);
    // Records with another tag are passed over: their bytes are already read, so the stream stands
    // at the next record.
    if (!isText)
        return true;
    std::string text(bytes.data() + kElementCodeSize,
                     static_cast<size_t>(length - kElementCodeSize));
    // The text ends at its first zero byte, if it has one. No return is added here, unlike for
    // lines, because a record's text brings its own.
    text = text.substr(0, text.find('\0'));
    // Bytes that are no UTF-8 come out as U+FFFD.
    text = QSStringUtils::FromU16String(QSStringUtils::ToU16String(text));
    AppendParagraph(std::move(text),
                    QSFileConverterExportObject::ElementOfCode(BigEndian(bytes.data())));
    return true;
}

bool QSFileConverterImportObject::ReadTextLine() {
    std::string line;
    char c = 0;
    while (Remaining() > 0) {
        GetInput().ReadBytes(&c, 1);
        if (c == '\r' || c == '\n')
            break;
        line += c;
    }
    // A return, line feed pair ends one line.
    if (c == '\r' && Remaining() > 0) {
        const int at = GetInput().Tell();
        char next = 0;
        GetInput().ReadBytes(&next, 1);
        // A lone return ends the line by itself, so the byte after it goes back to begin the next
        // line.
        if (next != '\n')
            GetInput().Seek(at);
    }
    QSStringUtils::ConvertToUTF8(line);
    // Blank lines make no paragraph, but their bytes are consumed, so the step still moves
    // forward.
    if (IsBlank(line))
        return true;
    const int32_t type = ClassifyLine(line);
    AppendParagraph(line + "\r", type);
    return true;
}

// The longest run of tabs is tested first, since a line with three tabs also begins with two and
// with one. Without tabs, ten or more leading spaces make a transition and fewer are just dropped.
// After that a lowercase letter decides: "He runs." is action, "INT. BAR - DAY" a scene heading,
// and so is a line with no letters, such as "123".
int32_t QSFileConverterImportObject::ClassifyLine(std::string& line) {
    if (line.compare(0, 3, "\t\t\t") == 0) {
        line.erase(0, 3);
        return QSElement::kCharacter;
    }
    if (line.compare(0, 2, "\t\t") == 0 && line.size() > 2) {
        line.erase(0, 2);
        return QSElement::kParenthetical;
    }
    if (line.compare(0, 1, "\t") == 0 && line.size() > 1) {
        line.erase(0, 1);
        return QSElement::kDialogue;
    }
    const size_t spaces = std::min(line.find_first_not_of(' '), line.size());
    line.erase(0, spaces);
    if (spaces > kTransitionIndent)
        return QSElement::kTransition;
    for (const char c : line)
        if (std::islower(static_cast<unsigned char>(c)))
            return QSElement::kAction;
    return QSElement::kSceneHeading;
}

void QSFileConverterImportObject::AppendParagraph(std::string text, int32_t type) {
    if (QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        lists->LearnParagraph(text, mScript, type);
    // Taken before the insertion, when the text's length is where the new paragraph will start;
    // the element type is applied at that place.
    const int start = mScript->GetTextLength();
    mScript->InsertText(text, QSRangeSpec(start), false, false);
    mScript->Elements().ApplyElementType(type, QSRangeSpec(start));
}

bool QSFileConverterImportObject::DoTakeAction(int& position) {
    if (mScript == nullptr)
        return false;
    if (position == 0) {
        // The size is fixed in the first step and serves as the end mark for all later ones. An
        // empty file skips the reading below and finishes at once, without a failure.
        if (mTotal == 0)
            mTotal = GetInput().Size();
        if (!ReadHeader())
            return false;
    }
    const int before = GetInput().Tell();
    if (before < mTotal) {
        const bool read = mHeaderSeen ? ReadRecord() : ReadTextLine();
        if (!read)
            return false;
    }
    position = GetInput().Tell();
    // A step that read nothing would run for ever.
    if (position == before && position < mTotal)
        return Fail("\"" + GetSourceName() + "\" could not be read on");
    return position != mTotal;
}
