#include "script/runs/QSSPParagraphRun.h"

#include "core/base/QSException.h"
#include "core/prefs/QSNamedColor.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <utility>

namespace {

// The keys of the members of the keyed form; 12 is not used.
enum Key : int32_t {
    kRange = 0,
    kNumber = 1,
    kLabel = 2,
    kBookmark = 3,
    kLegacyValue = 4,
    kSummaryText = 5,
    kTitle = 6,
    kColor = 7,
    kCastList = 8,
    kCurrentAlt = 9,
    kUserData = 10,
    kSummary = 11,
    kAlts = 13
};

// The fields of one cast member: the name, the arc beat and the speaking flag.
enum CastField : int32_t { kCastName = 0, kCastArcBeat = 1, kCastSpeaking = 2 };
constexpr int32_t kCastFieldCount = 3;
// A field's kind and byte count.
constexpr int kCastFieldHeaderSize = 8;

// Writes an int32 byte count, then what `write` writes, and patches the count in.
template <typename Write> void WriteCounted(QSOStream& stream, Write write) {
    const int countPosition = stream.Tell();
    stream.WriteInt32(-1);
    const int start = stream.Tell();
    write();
    const int end = stream.Tell();
    stream.Seek(countPosition);
    stream.WriteInt32(end - start);
    stream.Seek(end);
}

void WriteCastList(QSOStream& stream, const QSCastList& castList) {
    stream.WriteInt32(castList.GetCount());
    for (auto member = castList.Begin(); member != castList.End(); ++member) {
        stream.WriteInt32(kCastFieldCount);
        stream.WriteInt32(kCastName);
        WriteCounted(stream, [&] { stream.WriteString(member->GetName()); });
        stream.WriteInt32(kCastArcBeat);
        WriteCounted(stream, [&] { stream.WriteObject(member->GetArcBeat()); });
        stream.WriteInt32(kCastSpeaking);
        WriteCounted(stream, [&] { stream.WriteBool(member->IsSpeaking()); });
    }
}

// Appends the members read. Each field is read within its own byte count, so a field of a kind
// this reader does not know is passed over.
void ReadCastList(QSIStream& stream, QSCastList& castList) {
    int32_t count = 0;
    stream.ReadInt32(count);
    stream.CheckCount(count, 4);
    for (int32_t n = 0; n < count; ++n) {
        int32_t fieldCount = 0;
        stream.ReadInt32(fieldCount);
        stream.CheckCount(fieldCount, kCastFieldHeaderSize);
        std::string name;
        QSAttributedString arcBeat;
        bool speaking = false;
        for (int32_t f = 0; f < fieldCount; ++f) {
            int32_t kind = -1;
            int32_t size = 0;
            stream.ReadInt32(kind).ReadInt32(size);
            stream.CheckRemaining(size);
            const int end = stream.Tell() + size;
            {
                const QSIStream::ReadLimitScope field(stream, end);
                if (kind == kCastName)
                    stream.ReadString(name);
                else if (kind == kCastArcBeat)
                    stream.ReadObject(arcBeat);
                else if (kind == kCastSpeaking)
                    stream.ReadBool(speaking);
            }
            stream.Seek(end);
        }
        castList.Append(QSCastMember(std::move(name), std::move(arcBeat), speaking));
    }
}

// The 64-bit value big-endian, as two int32.
void WriteInt64(QSOStream& stream, int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    stream.WriteUInt32(static_cast<uint32_t>(bits >> 32));
    stream.WriteUInt32(static_cast<uint32_t>(bits));
}

void ReadInt64(QSIStream& stream, int64_t& value) {
    int32_t high = 0;
    int32_t low = 0;
    stream.ReadInt32(high).ReadInt32(low);
    value = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 |
                                 static_cast<uint32_t>(low));
}

} // namespace

QSSPParagraphRun::QSSPParagraphRun() : QSStructuredStream(kStreamVersion) {}

QSSPParagraphRun::QSSPParagraphRun(const QSGenericRange<int>& range, std::string number,
                                   std::string label, std::string bookmark, int32_t legacyValue,
                                   std::string summaryText, QSAttributedString summary)
    : QSAbstractParagraphRun(range), QSStructuredStream(kStreamVersion), mNumber(std::move(number)),
      mLabel(std::move(label)), mSummaryText(std::move(summaryText)),
      mBookmark(std::move(bookmark)), mLegacyValue(legacyValue), mSummary(std::move(summary)) {}

QSSPParagraphRun::QSSPParagraphRun(const QSSPParagraphRun& other)
    : QSAbstractParagraphRun(other), QSStructuredStream(other) {
    CopyFields(other);
}

QSSPParagraphRun::QSSPParagraphRun(QSSPParagraphRun&& other)
    : QSAbstractParagraphRun(other), QSStructuredStream(other) {
    MoveFields(std::move(other));
}

QSSPParagraphRun& QSSPParagraphRun::operator=(const QSSPParagraphRun& other) {
    CopyFrom(other);
    return *this;
}

QSSPParagraphRun& QSSPParagraphRun::operator=(QSSPParagraphRun&& other) {
    MoveFrom(std::move(other));
    return *this;
}

QSAbstractParagraphRun& QSSPParagraphRun::operator=(const QSAbstractParagraphRun& other) {
    return AssignFrom<QSSPParagraphRun>(other);
}

QSSPParagraphRun::~QSSPParagraphRun() = default;

void QSSPParagraphRun::CopyFrom(const QSSPParagraphRun& other) {
    QSAbstractParagraphRun::operator=(other);
    QSStructuredStream::operator=(other);
    if (this != &other)
        CopyFields(other);
    mCastListBuilt = false;
}

void QSSPParagraphRun::MoveFrom(QSSPParagraphRun&& other) {
    QSAbstractParagraphRun::operator=(other);
    QSStructuredStream::operator=(other);
    if (this != &other)
        MoveFields(std::move(other));
    mCastListBuilt = false;
}

void QSSPParagraphRun::CopyFields(const QSSPParagraphRun& other) {
    mNumber = other.mNumber;
    mLabel = other.mLabel;
    mSummaryText = other.mSummaryText;
    mTitle = other.mTitle;
    mBookmark = other.mBookmark;
    mLegacyValue = other.mLegacyValue;
    mColor = other.mColor;
    mCastList = other.mCastList;
    mSubordinateTo = other.mSubordinateTo;
    mSummary = other.mSummary;
    mAlts = other.mAlts;
    mCurrentAlt = other.mCurrentAlt;
    mAutoContinued = other.mAutoContinued;
}

void QSSPParagraphRun::MoveFields(QSSPParagraphRun&& other) {
    mNumber = std::move(other.mNumber);
    mLabel = std::move(other.mLabel);
    mSummaryText = std::move(other.mSummaryText);
    mTitle = std::move(other.mTitle);
    mBookmark = std::move(other.mBookmark);
    mLegacyValue = other.mLegacyValue;
    mColor = other.mColor;
    mCastList = std::move(other.mCastList);
    mSubordinateTo = other.mSubordinateTo;
    mSummary = std::move(other.mSummary);
    mAlts = std::move(other.mAlts);
    mCurrentAlt = other.mCurrentAlt;
    mAutoContinued = other.mAutoContinued;
}

void QSSPParagraphRun::SetSummary(const QSAttributedString& summary) {
    mSummary = summary;
    mSummaryText = mSummary.GetText();
}

void QSSPParagraphRun::SetSummaryText(const std::string& text) {
    SetSummary(QSAttributedString(text, {}));
}

QSAttributedString QSSPParagraphRun::GetArcBeat(const std::string& name) const {
    std::string wanted = name;
    QSStringUtils::ToUpper(wanted);
    wanted = QSStringUtils::Trim(wanted, "\t\r ");
    for (auto member = mCastList.Begin(); member != mCastList.End(); ++member) {
        if (member->GetName() == wanted)
            return member->GetArcBeat();
    }
    return QSAttributedString();
}

QSCastList QSSPParagraphRun::GetNonSpeakingMembers() const {
    QSCastList silent;
    for (auto member = mCastList.Begin(); member != mCastList.End(); ++member) {
        if (!member->IsSpeaking())
            silent.Append(QSCastMember(member->GetName(), member->GetArcBeat(), false));
    }
    return silent;
}

QSSubordinateTo QSSPParagraphRun::SetSubordinateTo(const QSSubordinateTo& relation) {
    mSubordinateTo = relation;
    return mSubordinateTo;
}

void QSSPParagraphRun::SetCurrentAlt(int32_t alt) {
    mCurrentAlt = alt;
    // Compared unsigned, so that a negative value also shows the last alternate.
    const auto count = static_cast<uint64_t>(mAlts.size());
    if (count > 0 && count < static_cast<uint64_t>(mCurrentAlt))
        mCurrentAlt = static_cast<int64_t>(count) - 1;
}

bool QSSPParagraphRun::IsEmpty() const {
    return mNumber.empty() && mLabel.empty() && mBookmark.empty() && mSummaryText.empty() &&
           mTitle.empty() && mSummary.IsEmpty() && mColor == QSColor::kNone &&
           mCastList.GetCount() == 0 && mAlts.empty() && GetUserData()->IsEmpty();
}

std::vector<QSStructuredStream::WriteFunctor> QSSPParagraphRun::GetWriteFunctors() const {
    return {
        {kRange,
         [this](QSOStream& s) { s.WriteInt32(GetRange().start).WriteInt32(GetRange().end); }},
        {kNumber, [this](QSOStream& s) { s.WriteString(mNumber); }},
        {kLabel, [this](QSOStream& s) { s.WriteString(mLabel); }},
        {kBookmark, [this](QSOStream& s) { s.WriteString(mBookmark); }},
        {kLegacyValue, [this](QSOStream& s) { s.WriteInt32(mLegacyValue); }},
        {kSummaryText, [this](QSOStream& s) { s.WriteString(mSummaryText); }},
        {kTitle, [this](QSOStream& s) { s.WriteString(mTitle); }},
        {kColor, [this](QSOStream& s) { mColor.WriteToStream(s); }},
        {kAlts,
         [this](QSOStream& s) {
             std::vector<int32_t> alts = mAlts;
             s.WriteObject(QSStreamObjectVector<int>(&alts));
         }},
        {kCurrentAlt, [this](QSOStream& s) { WriteInt64(s, mCurrentAlt); }},
        {kCastList, [this](QSOStream& s) { WriteCastList(s, mCastList); }},
        {kUserData, [this](QSOStream& s) { s.WriteObject(*GetUserData()); }},
        {kSummary, [this](QSOStream& s) { s.WriteObject(mSummary); }},
    };
}

std::vector<QSStructuredStream::ReadFunctor> QSSPParagraphRun::GetReadFunctors() {
    return {
        {kRange,
         [this](QSIStream& s) {
             QSGenericRange<int> range;
             s.ReadInt32(range.start).ReadInt32(range.end);
             SetRange(range);
         }},
        {kNumber, [this](QSIStream& s) { s.ReadString(mNumber); }},
        {kLabel, [this](QSIStream& s) { s.ReadString(mLabel); }},
        {kBookmark, [this](QSIStream& s) { s.ReadString(mBookmark); }},
        {kLegacyValue, [this](QSIStream& s) { s.ReadInt32(mLegacyValue); }},
        {kSummaryText, [this](QSIStream& s) { s.ReadString(mSummaryText); }},
        {kTitle, [this](QSIStream& s) { s.ReadString(mTitle); }},
        {kColor,
         [this](QSIStream& s) {
             QSColor color = QSColor::kNone;
             color.ReadFromStream(s);
             mColor = color;
         }},
        {kAlts,
         [this](QSIStream& s) {
             mAlts.clear();
             QSStreamObjectVector<int> alts(&mAlts);
             s.ReadObject(alts);
         }},
        {kCurrentAlt,
         [this](QSIStream& s) {
             if (s.CanRead())
                 ReadInt64(s, mCurrentAlt);
         }},
        {kCastList, [this](QSIStream& s) { ReadCastList(s, mCastList); }},
        {kUserData, [this](QSIStream& s) { s.ReadObject(*GetUserData()); }},
        {kSummary,
         [this](QSIStream& s) {
             QSAttributedString summary;
             s.ReadObject(summary);
             SetSummary(summary);
         }},
    };
}

void QSSPParagraphRun::ReadPositional(QSIStream& stream) {
    QSGenericRange<int> range;
    stream.ReadInt32(range.start).ReadInt32(range.end);
    stream.ReadString(mNumber).ReadString(mLabel).ReadString(mBookmark);
    stream.ReadInt32(mLegacyValue);
    std::string summary;
    stream.ReadString(summary).ReadString(mTitle);
    // The older files keep only the summary's text; it becomes the summary, which everything
    // reads and the keyed form stores, so that it is not lost on the next save.
    SetSummaryText(summary);
    int32_t colorIndex = -1;
    stream.ReadInt32(colorIndex);
    // A negative index is out of the list too.
    mColor = QSNamedColor::GetColorAtIndex(static_cast<uint32_t>(colorIndex));
    if (mColor == QSColor::kInvalid || mColor == QSColor::kNone)
        mColor = QSColor::kWhite;
    SetRange(range);
    while (stream.CanRead()) {
        std::string name;
        bool speaking = false;
        std::string arcBeat;
        stream.ReadString(name).ReadBool(speaking).ReadString(arcBeat);
        mCastList.Append(QSCastMember(std::move(name), QSAttributedString(arcBeat, {}), speaking));
    }
}

void QSSPParagraphRun::Read(QSIStream& stream) {
    // Read into a run of its own, which starts from this run's data so that members the stream
    // leaves out keep their values, and take the result only once all of it has been read.
    QSSPParagraphRun read;
    read.CopyFields(*this);
    read.QSAbstractParagraphRun::SetRange(GetRange());
    if (stream.GetVersion() <= kLastPositionalVersion)
        read.ReadPositional(stream);
    else
        read.QSStructuredStream::Read(stream);
    CopyFields(read);
    SetRange(read.GetRange());
    for (auto item = read.GetUserData()->Begin(); item != read.GetUserData()->End(); ++item)
        GetUserData()->Add(*item);
}
