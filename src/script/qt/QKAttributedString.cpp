/*
 * Keeps text with element names in a QTextDocument, where a name is a custom character property,
 * and carries both through RTF. RTFData writes the document and inserts one group per named run,
 * holding the name and its start and end offsets. StringWithRTF reads the text first, then
 * searches the RTF for those groups and applies the names. Offsets count the document's
 * characters, with one for each paragraph separator, so writer and reader must agree on the text's
 * length.
 */
#include "script/qt/QKAttributedString.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/qt/QKRTFReader.h"
#include "script/qt/QKRTFWriter.h"

#include <QTextBlock>
#include <QTextCursor>

#include <charconv>
#include <optional>

namespace {

// Must match the opening that RTFEncodedStrForAttribute writes, or StringWithRTF finds no group.
std::string GroupOpening() {
    return std::string("{\\*\\") + QKAttributedString::kElementNameKey + ":";
}

// A decimal number of the group; none for anything else.
std::optional<int> ParseOffset(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}


// The name of a group with its "\'hh" and "\uN?" escapes read back; other text stays as it is.
QString DecodeGroupName(std::string_view text) {
    QString name;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // Both digits are looked up only when a full four-character escape fits; -1 otherwise
        // rules that form out.
        const int high = at + 3 < text.size() ? QSStringUtils::HexDigitValue(text[at + 2]) : -1;
        const int low = at + 3 < text.size() ? QSStringUtils::HexDigitValue(text[at + 3]) : -1;
        if (c == '\\' && high >= 0 && low >= 0 && text[at + 1] == '\'') {
            const auto byte = static_cast<unsigned char>(high * 16 + low);
            name += QChar(QKRTFReader::DecodeByte(byte, 1252));
            at += 4;
            continue;
        }
        if (c == '\\' && at + 2 < text.size() && text[at + 1] == 'u') {
            size_t end = at + 2;
            if (end < text.size() && text[end] == '-')
                ++end;
            while (end < text.size() && end - at < 9 && text[end] >= '0' && text[end] <= '9')
                ++end;
            if (const std::optional<int> value = ParseOffset(text.substr(at + 2, end - at - 2))) {
                // The number is a signed 16-bit value, so -3 stands for 65533, or U+FFFD.
                name += QChar(static_cast<char16_t>(*value < 0 ? *value + 0x10000 : *value));
                // The one fallback character that follows.
                at = end < text.size() ? end + 1 : end;
                continue;
            }
        }
        name += QChar(static_cast<unsigned char>(c));
        ++at;
    }
    return name;
}

// Yields one more piece than there are commas, empty ones included. Commas within a name are
// escaped by the writer, so "JOHN,0,4" splits into a name and two offsets.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        pieces.push_back(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
        if (comma == std::string_view::npos)
            return pieces;
        from = comma + 1;
    }
}

} // namespace

QKAttributedString::QKAttributedString() : mDocument(std::make_unique<QTextDocument>()) {
    // Qt's undo stack would keep a copy of every insertion for nothing.
    mDocument->setUndoRedoEnabled(false);
}

QKAttributedString::QKAttributedString(QKAttributedString&&) noexcept = default;
QKAttributedString& QKAttributedString::operator=(QKAttributedString&&) noexcept = default;
QKAttributedString::~QKAttributedString() = default;

// Qt counts the final paragraph separator too, so an empty document has a count of 1 and a length
// of 0.
int QKAttributedString::GetLength() const { return mDocument->characterCount() - 1; }

QString QKAttributedString::GetString() const {
    QString text = mDocument->toRawText();
    // One character replaces one, so offsets into the string still match the document's.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    return text;
}

// Returns runs in text order that cover the whole text without gaps; stretches without a name come
// back with an empty one.
std::vector<QKAttributedString::ElementNameRun> QKAttributedString::GetElementNameRuns() const {
    std::vector<ElementNameRun> runs;
    const auto append = [&runs](const QString& name, int start, int end) {
        if (start == end)
            return;
        const std::string utf8 = name.toStdString();
        // Qt starts a new fragment at any change of format, so neighbours with the same name are
        // joined here into a single run.
        if (!runs.empty() && runs.back().mName == utf8 && runs.back().mEnd == start)
            runs.back().mEnd = end;
        else
            runs.push_back({utf8, start, end});
    };
    for (QTextBlock block = mDocument->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            append(fragment.charFormat().property(kElementNameProperty).toString(),
                   fragment.position(), fragment.position() + fragment.length());
        }
        // The separator's format is the one the next block opens with.
        const QTextBlock next = block.next();
        if (next.isValid())
            append(next.charFormat().property(kElementNameProperty).toString(),
                   next.position() - 1, next.position());
    }
    return runs;
}

void QKAttributedString::SetElementName(const QString& name, int start, int end) {
    QTextCursor cursor(mDocument.get());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setProperty(kElementNameProperty, name);
    // Merging changes the name property alone and keeps the fonts and other formatting of the
    // range.
    cursor.mergeCharFormat(format);
}

// Escapes the characters that would end the group or split its fields, so the reader can search
// for a plain "}" and cut at commas. The key is written as it is.
std::string QKAttributedString::RTFEncodedStrForAttribute(const std::string& key,
                                                          const std::string& value, int start,
                                                          int end) {
    std::string group = "{\\*\\" + key + ":";
    for (const QChar character : QString::fromStdString(value)) {
        const char16_t unit = character.unicode();
        switch (unit) {
        case u',':
        case u'{':
        case u'}':
        case u'\\': {
            static constexpr char kHex[] = "0123456789abcdef";
            group += "\\'";
            // These four characters are all below 0x80, so two hex digits suffice: a comma, 0x2C,
            // becomes "\'2c".
            group += kHex[unit >> 4];
            group += kHex[unit & 0xF];
            break;
        }
        default:
            if (unit >= 0x20 && unit < 0x7F) {
                group += static_cast<char>(unit);
            } else {
                group += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
            }
            break;
        }
    }
    group += "," + std::to_string(start) + "," + std::to_string(end) + "}\n";
    return group;
}

std::string QKAttributedString::RTFData(const QKRTFPage* page) const {
    std::string rtf = QKRTFWriter(*mDocument, page).Write();
    // The writer's first paragraph follows a line feed; a "\pard" in an escaped name or text
    // never does.
    const size_t lineFeed = rtf.find("\n\\pard");
    if (lineFeed == std::string::npos)
        return rtf;
    const size_t pard = lineFeed + 1;
    std::string groups;
    for (const ElementNameRun& run : GetElementNameRuns())
        if (!run.mName.empty())
            groups += RTFEncodedStrForAttribute(kElementNameKey, run.mName, run.mStart, run.mEnd);
    // The groups go in after the line feed and each ends with its own, so "\pard" still starts a
    // line. Without a "\pard" to stand before, the RTF is returned without names.
    rtf.insert(pard, groups);
    return rtf;
}

QKAttributedString QKAttributedString::StringWithRTF(const std::string& rtf) {
    QKAttributedString result;
    // The text must be read before the groups, as their offsets are checked against its length.
    QKRTFReader(rtf).Read(result.GetDocument());
    const int length = result.GetLength();
    const std::string opening = GroupOpening();
    size_t from = 0;
    while (true) {
        const size_t found = rtf.find(opening, from);
        if (found == std::string::npos)
            break;
        const size_t valueStart = found + opening.size();
        const size_t close = rtf.find('}', valueStart);
        if (close == std::string::npos)
            break;
        // Advanced before the checks below, so that a skipped group is not found again.
        from = close + 1;
        // The pieces are views into `rtf` itself; cutting the group out as a temporary string
        // would leave them dangling.
        const std::vector<std::string_view> pieces =
            SplitAtCommas(std::string_view(rtf).substr(valueStart, close - valueStart));
        if (pieces.size() < 3)
            continue;
        const QString name = DecodeGroupName(pieces[0]);
        const std::optional<int> start = ParseOffset(pieces[1]);
        const std::optional<int> end = ParseOffset(pieces[2]);
        // A group with an empty name, an unreadable number or a range outside the text is ignored,
        // and the others still apply.
        if (!name.isEmpty() && start && end && *start >= 0 && *start <= *end && *end <= length)
            result.SetElementName(name, *start, *end);
    }
    return result;
}
