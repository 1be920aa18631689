#include "text/formats/QSAttributedString.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamValue.h"
#include "core/strings/QSStringUtils.h"

#include <cstdint>

namespace {

// The runs every new string starts from, shared and never changed in place: a string that
// changes them takes a copy first.
const std::shared_ptr<QSAttributeRuns>& DefaultRuns() {
    static const std::shared_ptr<QSAttributeRuns> runs =
        std::make_shared<QSAttributeRuns>(QSAttributeRuns{
            {QSGenericRange<int>(0, 0),
             QSFontDesc(QSFontSpec("Arial", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0,
                                   0, 0, 0, 0))}});
    return runs;
}

const std::shared_ptr<QSAttributeRuns>& NoRuns() {
    static const std::shared_ptr<QSAttributeRuns> runs = std::make_shared<QSAttributeRuns>();
    return runs;
}

std::shared_ptr<QSAttributeRuns> SharedRuns(const QSAttributeRuns& runs) {
    return runs.empty() ? NoRuns() : std::make_shared<QSAttributeRuns>(runs);
}

// Two offsets and the frame length of a description: the least a stored run takes.
constexpr int kSmallestRunBytes = 12;

} // namespace

QSAttributedString::QSAttributedString() : mRuns(DefaultRuns()) {}

QSAttributedString::QSAttributedString(const std::string& text, const QSAttributeRuns& runs)
    : mText(text), mRuns(SharedRuns(runs)) {}

QSAttributedString& QSAttributedString::operator=(const QSAttributedString& other) {
    if (this != &other) {
        mText = other.mText;
        mRuns = other.mRuns;
        mLength = other.mLength;
    }
    return *this;
}

void QSAttributedString::SetRuns(const QSAttributeRuns& runs) {
    if (&runs != mRuns.get())
        mRuns = SharedRuns(runs);
}

QSAttributeRuns& QSAttributedString::MutableRuns() {
    if (mRuns.use_count() > 1)
        mRuns = std::make_shared<QSAttributeRuns>(*mRuns);
    return *mRuns;
}

void QSAttributedString::SetText(const std::string& text) {
    mText = text;
    mLength = -1;
}

void QSAttributedString::SwapText(std::string& text) {
    mText.swap(text);
    mLength = -1;
}

int32_t QSAttributedString::GetLength() const {
    if (mLength < 0)
        mLength = QSStringUtils::GetLength(mText);
    return mLength;
}

void QSAttributedString::Clear() {
    mText.clear();
    mRuns = NoRuns();
    mLength = 0;
}

namespace {

// Text that starts with a UTF-8 continuation byte may complete a sequence that the text before
// it left open, so the two lengths do not simply add up.
bool MayJoinWithWhatPrecedes(const std::string& text) {
    return !text.empty() && (static_cast<unsigned char>(text[0]) & 0xC0) == 0x80;
}

} // namespace

void QSAttributedString::AppendText(const std::string& text) {
    const int32_t before = GetLength();
    mText += text;
    mLength = MayJoinWithWhatPrecedes(text) ? -1 : before + QSStringUtils::GetLength(text);
}

void QSAttributedString::Append(const std::string& text, const QSFontDesc& format) {
    const int start = GetLength();
    AppendText(text);
    MutableRuns().push_back(
        {QSGenericRange<int>(start, start + QSStringUtils::GetLength(text)), format});
}

void QSAttributedString::Append(const QSAttributedString& other) {
    const int offset = GetLength();
    // Copied first: the other string may be this one.
    const std::shared_ptr<const QSAttributeRuns> added = other.mRuns;
    AppendText(std::string(other.mText));
    QSAttributeRuns& runs = MutableRuns();
    runs.reserve(runs.size() + added->size());
    // Runs are neither checked nor repaired, and a stored one may hold any offsets: shifting
    // wraps instead of overflowing.
    const auto shifted = [offset](int value) {
        return static_cast<int>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
    };
    for (const QSAttributeRun& run : *added) {
        runs.push_back(
            {QSGenericRange<int>(shifted(run.mRange.start), shifted(run.mRange.end)), run.mFormat});
    }
}

bool QSAttributedString::operator==(const QSAttributedString& other) const {
    return mText == other.mText && (mRuns == other.mRuns || *mRuns == *other.mRuns);
}

void QSAttributedString::Write(QSOStream& stream) const {
    stream.WriteInt32(static_cast<int32_t>(mRuns->size()));
    for (const QSAttributeRun& run : *mRuns) {
        stream.WriteInt32(run.mRange.start);
        stream.WriteInt32(run.mRange.end);
        stream.WriteObject(run.mFormat);
    }
    QSStreamValue<std::string>::Write(stream, "AttrString", mText);
}

void QSAttributedString::Read(QSIStream& stream) {
    mRuns = NoRuns();
    int32_t count = 0;
    stream.ReadInt32(count);
    // A damaged count must not make the reader loop or allocate beyond what the data can hold.
    if (count < 0)
        throw QSException("Corrupted file", 0);
    stream.CheckCount(count, kSmallestRunBytes);
    if (count > 0) {
        QSAttributeRuns& runs = MutableRuns();
        runs.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; i++) {
            QSAttributeRun run{QSGenericRange<int>(0, 0), QSFontDesc()};
            stream.ReadInt32(run.mRange.start);
            stream.ReadInt32(run.mRange.end);
            stream.ReadObject(run.mFormat);
            runs.push_back(std::move(run));
        }
    }
    QSStreamValue<std::string>::Read(stream, "AttrString", mText);
    mLength = -1;
}
