/*
 * Parses RTF in one pass and rebuilds it in a QTextDocument. The main loop keeps a stack of states
 * for the open groups and sends control words and bytes to handlers that act by the top state's
 * destination. Text gathers in a pending run until its character format changes or the paragraph
 * ends. Font and colour words look up their numbers as they are read, so both tables have to come
 * before the text that refers to them.
 */
#include "script/qt/QKRTFReader.h"

#include "core/base/QSException.h"
#include "core/strings/QSStringUtils.h"
#include "script/qt/QKAttributedString.h"
#include "text/qt/QKFontResolver.h"

#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_map>
#include <unordered_set>

namespace {

// Indents and spacing come in twentieths of a point, so "\li720" gives a margin of 36 points.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kSingleLine = 240.0;
// RTF limits control words to 32 letters and their numbers to 10 digits.
constexpr size_t kMaxWordLength = 32;
// Ten digits reach at most 9,999,999,999, which a long long holds, so the number cannot overflow
// before it is clamped to int.
constexpr size_t kMaxDigits = 10;
constexpr int kMaxFallbackLength = 16;
// Half points; larger sizes are no text anyone means.
constexpr int kMaxHalfPoints = 4000;

[[noreturn]] void Refuse() { throw QSException("Corrupted file", 0); }

// Destinations whose text is not the document's; the fonts and colours are read apart.
bool IsSkippedDestination(const std::string& word) {
    static const std::unordered_set<std::string> kSkipped = {
        "info",      "stylesheet", "pict",     "object",   "header",     "headerl",
        "headerr",   "headerf",    "footer",   "footerl",  "footerr",    "footerf",
        "footnote",  "listtext",   "pntext",   "pntxta",   "pntxtb",     "xe",
        "tc",        "annotation", "atnid",    "atnauthor", "fldinst",   "nonshppict",
        "themedata", "datastore",  "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "generator", "filetbl",    "latentstyles", "colorschememapping", "xmlnstbl",
        "shpinst",   "shppict"};
    return kSkipped.count(word) != 0;
}

// Words that stand for one character.
char16_t SymbolOfWord(const std::string& word) {
    static const std::unordered_map<std::string, char16_t> kSymbols = {
        {"tab", u'\t'},        {"line", 0x2028},      {"emdash", 0x2014},   {"endash", 0x2013},
        {"lquote", 0x2018},    {"rquote", 0x2019},    {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"bullet", 0x2022},    {"emspace", 0x2003},  {"enspace", 0x2002},
        {"qmspace", 0x2005}};
    const auto found = kSymbols.find(word);
    return found == kSymbols.end() ? 0 : found->second;
}

// Builds the converter's name for a code page, so 1252 becomes "windows-1252".
std::string CodePageName(int codePage) {
    switch (codePage) {
    case 10000:
        return "macintosh";
    case 437:
    case 850:
        return "ibm-" + std::to_string(codePage);
    default:
        return "windows-" + std::to_string(codePage);
    }
}

} // namespace

// Converts the byte on its own by way of UTF-8 and takes the result if it is exactly one UTF-16
// unit; an empty or longer result ends as U+FFFD. The retry with 1252 cannot recurse again, since
// it is made just for other code pages.
char16_t QKRTFReader::DecodeByte(unsigned char byte, int codePage) {
    if (byte < 0x80)
        return byte;
    try {
        const std::string utf8 = QSStringUtils::ConvertEncoding(
            std::string(1, static_cast<char>(byte)), CodePageName(codePage).c_str(), "UTF-8");
        const QString decoded = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (decoded.size() == 1)
            return decoded.at(0).unicode();
    } catch (const QSException&) {
        // A code page ICU does not know reads as the Western one.
        if (codePage != 1252)
            return DecodeByte(byte, 1252);
    }
    return 0xFFFD;
}

void QKRTFReader::Read(QTextDocument& document) {
    size_t start = 0;
    while (start < mRTF.size() && std::isspace(static_cast<unsigned char>(mRTF[start])))
        ++start;
    if (mRTF.compare(start, 5, "{\\rtf") != 0)
        Refuse();
    mPosition = start;
    mCursor = QTextCursor(&document);
    mStates.assign(1, State());
    mStates.front().mDestination = Destination::kSkip; // nothing precedes the first group

    while (mPosition < mRTF.size() && !mStates.empty()) {
        const char c = mRTF[mPosition];
        switch (c) {
        case '{':
            ++mPosition;
            // The bottom state counts towards the depth, so at most 511 groups are open at once.
            if (mStates.size() >= kMaxGroupDepth)
                Refuse();
            // A nested group starts as a copy of its parent, and dropping the copy at "}" restores
            // the parent's formatting. The outermost group gets a fresh state, as a copy of the
            // bottom one would skip the whole document.
            mStates.push_back(mStates.size() == 1 ? State() : Current());
            mFallbackToSkip = 0;
            break;
        case '}':
            ++mPosition;
            // Covers an entry closed without ";", as in "{\f0 Arial}". After a ";" the name is
            // empty, so the same entry is not stored twice.
            if (Current().mDestination == Destination::kFontTable && !mFontName.isEmpty())
                EndFontEntry();
            mFallbackToSkip = 0;
            // The document's own group ends the document; anything after it is left alone.
            if (mStates.size() <= 2) {
                // The paragraph format is taken from the top state, so the stack is cleared last;
                // the empty stack then ends the loop.
                Flush();
                ApplyParagraphFormat();
                mStates.clear();
                break;
            }
            mStates.pop_back();
            break;
        case '\\':
            ReadControl();
            break;
        case '\r':
        case '\n':
            ++mPosition;
            break;
        default:
            ++mPosition;
            AppendByte(static_cast<unsigned char>(c));
            break;
        }
    }
    // Data that ends inside its groups keeps what it held.
    if (!mStates.empty()) {
        Flush();
        ApplyParagraphFormat();
        mStates.clear();
    }
}

// Expects mPosition on a backslash. A non-letter makes a one-character symbol; letters make a word
// with an optional signed number and one delimiting space. "\li-720 x" yields "li" with -720 and
// leaves "x" as text.
void QKRTFReader::ReadControl() {
    ++mPosition; // the backslash
    if (mPosition >= mRTF.size())
        return;
    const char c = mRTF[mPosition];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
        ++mPosition;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            AppendByte(static_cast<unsigned char>(c));
            break;
        case '~':
            AppendUnit(0x00A0);
            break;
        case '_':
            AppendUnit(0x2011);
            break;
        case '*':
            // A destination word after the mark, such as "falt" in a font entry, can still replace
            // it, because HandleWord tests those words before it drops the ones in skipped groups.
            Current().mDestination = Destination::kSkip;
            break;
        case '\'': {
            if (mPosition + 2 > mRTF.size()) {
                mPosition = mRTF.size(); // an escape cut off by the end of the data
                return;
            }
            const std::string digits = mRTF.substr(mPosition, 2);
            if (!std::isxdigit(static_cast<unsigned char>(digits[0])) ||
                !std::isxdigit(static_cast<unsigned char>(digits[1])))
                return;
            mPosition += 2;
            const auto byte = static_cast<unsigned char>(std::stoi(digits, nullptr, 16));
            if (mFallbackToSkip > 0) {
                --mFallbackToSkip;
                return;
            }
            if (Current().mDestination == Destination::kSkip)
                return;
            if (mDecoded[byte] == 0)
                mDecoded[byte] = DecodeByte(byte, mCodePage);
            // Delivered as a unit, not a byte, so "\'3b" in a font name adds a ";" instead of
            // ending the entry.
            AppendUnit(static_cast<char16_t>(mDecoded[byte]));
            break;
        }
        case '\r':
        case '\n':
            // A backslash before a line break acts as "\par". With "\r\n" the "\r" ends the
            // paragraph and Read passes over the "\n", so one break results.
            if (Current().mDestination == Destination::kText)
                EndParagraph();
            break;
        default:
            // "\-" and the other control symbols mark nothing this reader keeps.
            break;
        }
        return;
    }

    std::string word;
    while (mPosition < mRTF.size() && std::isalpha(static_cast<unsigned char>(mRTF[mPosition])) &&
           word.size() < kMaxWordLength)
        word += mRTF[mPosition++];
    bool negative = false;
    if (mPosition < mRTF.size() && mRTF[mPosition] == '-') {
        negative = true;
        ++mPosition;
    }
    // Every digit belongs to the number; beyond ten of them it is only clamped.
    long long number = 0;
    size_t digits = 0;
    while (mPosition < mRTF.size() && std::isdigit(static_cast<unsigned char>(mRTF[mPosition]))) {
        if (digits < kMaxDigits)
            number = number * 10 + (mRTF[mPosition] - '0');
        ++mPosition;
        ++digits;
    }
    // One space belongs to the word as its end; a second one is text.
    if (mPosition < mRTF.size() && mRTF[mPosition] == ' ')
        ++mPosition;
    number = std::clamp(negative ? -number : number, static_cast<long long>(INT_MIN),
                        static_cast<long long>(INT_MAX));
    HandleWord(word, digits > 0, static_cast<int>(number));
}

// The order of the tests matters. Binary data and destination words come first because they count
// even in a skipped group; then skipped groups drop the rest; words for characters follow, as they
// serve text and font names alike.
void QKRTFReader::HandleWord(const std::string& word, bool hasValue, int value) {
    State& state = Current();
    if (word == "bin") {
        // Binary data of the given length follows; it is skipped whole, within the data.
        const size_t length = hasValue && value > 0 ? static_cast<size_t>(value) : 0;
        // The delimiting space is already consumed, so the data begins at mPosition. Its bytes may
        // include braces, which would upset the group stack if parsed. mPosition does not exceed
        // the size, so the subtraction cannot wrap.
        mPosition += std::min(length, mRTF.size() - mPosition);
        return;
    }
    if (word == "fonttbl") {
        state.mDestination = Destination::kFontTable;
        return;
    }
    if (word == "colortbl") {
        state.mDestination = Destination::kColorTable;
        return;
    }
    // "{\*\falt …}" inside a font entry, whose "\*" marked it skipped.
    if (word == "falt" && mStates.size() >= 2 &&
        mStates[mStates.size() - 2].mDestination == Destination::kFontTable) {
        state.mDestination = Destination::kFontAlternative;
        return;
    }
    if (IsSkippedDestination(word)) {
        state.mDestination = Destination::kSkip;
        return;
    }
    if (state.mDestination == Destination::kSkip)
        return;
    if (word == "u" && hasValue) {
        // A signed 16-bit number; anything beyond names no character.
        if (value >= INT16_MIN && value <= UINT16_MAX)
            AppendUnit(static_cast<char16_t>(value < 0 ? value + 0x10000 : value));
        // Set even when the number named no character, so the fallback of such a word is dropped
        // as well.
        mFallbackToSkip = state.mFallbackLength;
        return;
    }
    if (word == "uc") {
        state.mFallbackLength = std::clamp(value, 0, kMaxFallbackLength);
        return;
    }
    // Font names take these characters as the text does.
    if (const char16_t symbol = SymbolOfWord(word)) {
        AppendUnit(symbol);
        return;
    }
    switch (state.mDestination) {
    case Destination::kSkip:
        return;
    case Destination::kFontTable:
        if (word == "f" && hasValue)
            mFontNumber = value;
        return;
    case Destination::kFontAlternative:
        return;
    case Destination::kColorTable:
        if (word == "red" || word == "green" || word == "blue") {
            const size_t index = word == "red" ? 0 : word == "green" ? 1 : 2;
            mComponents[index] = std::clamp(value, 0, 255);
        }
        return;
    case Destination::kText:
        break;
    }

    if (word == "ansicpg" && hasValue && value != mCodePage) {
        mCodePage = value;
        // The cache is keyed by byte alone, so results of the old code page have to go.
        mDecoded.fill(0);
        return;
    }
    if (word == "mac" || word == "pc" || word == "pca") {
        mCodePage = word == "mac" ? 10000 : word == "pc" ? 437 : 850;
        mDecoded.fill(0);
        return;
    }
    if (word == "par") {
        EndParagraph();
        return;
    }
    if (!HandleCharacterWord(word, hasValue, value))
        HandleParagraphWord(word, hasValue, value);
}

QTextCharFormat QKRTFReader::Characters::ToFormat() const {
    // Always in this order: Qt tells formats apart by the order of their properties too, and two
    // runs that write alike must read back as one.
    QTextCharFormat format;
    if (!mFamily.isNull())
        format.setFontFamilies({mFamily});
    if (mHalfPoints > 0)
        format.setFontPointSize(mHalfPoints / 2.0);
    if (mBold)
        format.setFontWeight(QFont::Bold);
    if (mItalic)
        format.setFontItalic(true);
    switch (mUnderline) {
    case Underline::kSingle:
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        break;
    case Underline::kDotted:
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        break;
    case Underline::kWord:
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setProperty(QKAttributedString::kWordUnderlineProperty, true);
        break;
    case Underline::kNone:
        break;
    }
    if (mStrike)
        format.setFontStrikeOut(true);
    if (mForeground.isValid())
        format.setForeground(mForeground);
    if (mBackground.isValid())
        format.setBackground(mBackground);
    return format;
}

QColor QKRTFReader::ColorAt(int index) const {
    // Index 0 yields no colour even if the table's first entry has components, and a negative one
    // is caught before the cast to size_t.
    return index > 0 && static_cast<size_t>(index) < mColors.size() ? mColors[index] : QColor();
}

bool QKRTFReader::HandleCharacterWord(const std::string& word, bool hasValue, int value) {
    Characters& characters = Current().mCharacters;
    // A toggle word is on without a number or with one other than 0.
    const bool on = !hasValue || value != 0;
    if (word == "plain") {
        characters = Characters();
    } else if (word == "b") {
        characters.mBold = on;
    } else if (word == "i") {
        characters.mItalic = on;
    } else if (word == "ul" || word == "uldb" || word == "ulth" || word == "ulwave") {
        characters.mUnderline = on ? Underline::kSingle : Underline::kNone;
    } else if (word == "uld" || word == "uldash" || word == "uldashd") {
        characters.mUnderline = on ? Underline::kDotted : Underline::kNone;
    } else if (word == "ulw") {
        characters.mUnderline = on ? Underline::kWord : Underline::kNone;
    } else if (word == "ulnone") {
        characters.mUnderline = Underline::kNone;
    } else if (word == "strike") {
        characters.mStrike = on;
    } else if (word == "f") {
        const auto found = mFonts.find(value);
        // A font without a name is no font.
        characters.mFamily =
            found != mFonts.end() && !found->second.isEmpty() ? found->second : QString();
    } else if (word == "fs") {
        if (hasValue && value > 0)
            characters.mHalfPoints = std::min(value, kMaxHalfPoints);
    } else if (word == "cf") {
        characters.mForeground = ColorAt(value);
    } else if (word == "cb" || word == "highlight" || word == "chcbpat") {
        characters.mBackground = ColorAt(value);
    } else {
        return false;
    }
    return true;
}

bool QKRTFReader::HandleParagraphWord(const std::string& word, bool hasValue, int value) {
    State& state = Current();
    QTextBlockFormat& format = state.mParagraph;
    if (word == "pard") {
        // The spacing is kept apart from the block format, so both need the reset.
        format = QTextBlockFormat();
        state.mSpacing = LineSpacing();
    } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
        format.setAlignment(word == "qc"   ? Qt::AlignHCenter
                            : word == "qr" ? Qt::AlignRight
                            : word == "qj" ? Qt::AlignJustify
                                           : Qt::AlignLeft);
    } else if (word == "li") {
        format.setLeftMargin(value / kTwipsPerPoint);
    } else if (word == "ri") {
        format.setRightMargin(value / kTwipsPerPoint);
    } else if (word == "fi") {
        format.setTextIndent(value / kTwipsPerPoint);
    } else if (word == "sb") {
        format.setTopMargin(value / kTwipsPerPoint);
    } else if (word == "sl") {
        // Recorded for ApplyParagraphFormat, because the spacing words may come in any order and
        // take their meaning from each other.
        state.mSpacing.mValue = hasValue ? value : 0;
    } else if (word == "slmult") {
        state.mSpacing.mMultiple = hasValue && value != 0;
    } else if (word == "slleading") {
        state.mSpacing.mLeading = value;
    } else {
        return false;
    }
    return true;
}

// Takes undecoded bytes, while AppendUnit takes finished UTF-16 units. Fallback characters are
// dropped first, whatever the destination.
void QKRTFReader::AppendByte(unsigned char byte) {
    if (mFallbackToSkip > 0) {
        --mFallbackToSkip;
        return;
    }
    switch (Current().mDestination) {
    case Destination::kFontTable:
        if (byte == ';')
            EndFontEntry();
        else
            mFontName += QChar(DecodeByte(byte, mCodePage));
        return;
    case Destination::kFontAlternative:
        mFontAlternative += QChar(DecodeByte(byte, mCodePage));
        return;
    case Destination::kColorTable:
        if (byte == ';')
            EndColorEntry();
        return;
    case Destination::kSkip:
        return;
    case Destination::kText:
        break;
    }
    if (byte < 0x20)
        return;
    if (byte >= 0x80) {
        if (mDecoded[byte] == 0)
            mDecoded[byte] = DecodeByte(byte, mCodePage);
        AppendUnit(static_cast<char16_t>(mDecoded[byte]));
        return;
    }
    AppendUnit(byte);
}

// Formats are compared rather than group borders, so "{\b a}{\b b}" gathers into one bold run
// "ab". A run is written out before the first unit with another format is added.
void QKRTFReader::AppendUnit(char16_t unit) {
    switch (Current().mDestination) {
    case Destination::kFontTable:
        mFontName += QChar(unit);
        return;
    case Destination::kFontAlternative:
        mFontAlternative += QChar(unit);
        return;
    case Destination::kText:
        break;
    default:
        return;
    }
    if (!mPending.isEmpty() && mPendingCharacters != Current().mCharacters)
        Flush();
    if (mPending.isEmpty())
        mPendingCharacters = Current().mCharacters;
    mPending += QChar(unit);
}

void QKRTFReader::Flush() {
    if (mPending.isEmpty())
        return;
    mCursor.insertText(mPending, mPendingCharacters.ToFormat());
    mPending.clear();
}

// Pending text has to land in its own block, and the cursor has to stand in that block when the
// format is set, so the new block comes last. It starts plain and gets its format at its own end:
// the settings in force at "\par" decide.
void QKRTFReader::EndParagraph() {
    Flush();
    ApplyParagraphFormat();
    mCursor.insertBlock(QTextBlockFormat(), Current().mCharacters.ToFormat());
}

void QKRTFReader::ApplyParagraphFormat() {
    if (mStates.empty())
        return;
    const State& state = Current();
    QTextBlockFormat format = state.mParagraph;
    const LineSpacing& spacing = state.mSpacing;
    // The leading wins, then a multiple, then the sign of "\sl" decides: "\sl360\slmult1" gives
    // 150 percent, "\sl280" at least 14 points and "\sl-280" exactly 14.
    if (spacing.mLeading != 0)
        format.setLineHeight(spacing.mLeading / kTwipsPerPoint,
                             QTextBlockFormat::LineDistanceHeight);
    else if (spacing.mValue != 0 && spacing.mMultiple)
        format.setLineHeight(spacing.mValue * 100.0 / kSingleLine,
                             QTextBlockFormat::ProportionalHeight);
    else if (spacing.mValue > 0)
        format.setLineHeight(spacing.mValue / kTwipsPerPoint, QTextBlockFormat::MinimumHeight);
    else if (spacing.mValue < 0)
        format.setLineHeight(-(spacing.mValue / kTwipsPerPoint), QTextBlockFormat::FixedHeight);
    mCursor.setBlockFormat(format);
}

// Runs at ";" or at the closing brace of the group. A number met twice keeps the later name, and
// both names are cleared so that nothing runs into the next entry.
void QKRTFReader::EndFontEntry() {
    // The program writes its own families under a common name that other programs have, with
    // its own as the alternative: such an entry reads back as the program's family.
    const std::vector<std::string>& own = QKFontResolver::GetProgramFamilies();
    const QString alternative = mFontAlternative.trimmed();
    const bool ownAlternative =
        std::find(own.begin(), own.end(), alternative.toStdString()) != own.end();
    mFonts[mFontNumber] = ownAlternative ? alternative : mFontName.trimmed();
    mFontName.clear();
    mFontAlternative.clear();
}

// A component of -1 was not mentioned: "\red255;" gives 255, 0, 0, while a bare ";" adds an
// invalid colour. Either way one entry is added, which keeps positions in mColors equal to the
// numbers "\cf" uses.
void QKRTFReader::EndColorEntry() {
    if (mComponents[0] < 0 && mComponents[1] < 0 && mComponents[2] < 0)
        mColors.emplace_back(); // the automatic colour
    else
        mColors.emplace_back(std::max(mComponents[0], 0), std::max(mComponents[1], 0),
                             std::max(mComponents[2], 0));
    mComponents = {-1, -1, -1};
}
