/*
 * Keeps a paragraph's data in fields that copies of a run share, and stores and loads them.
 * Getters read the shared fields directly, while a change to a field goes through OwnFields, which
 * first makes a private copy if another run still uses them. Saving offers one functor per key.
 * Loading picks the keyed or the positional form by stream version and works in a separate run,
 * whose result is taken over at the end. The fields pointer must never be null, since it is
 * dereferenced without a check.
 */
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
    // These numbers are written into documents, so an existing key must keep its value and
    // meaning. A new member needs an unused number and an entry in both functor lists.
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
    // With the count at position 100, the contents start at 104; if they end at 110, the count
    // becomes 6, without its own four bytes. The last seek returns to the end, so that later
    // writes do not overwrite the contents.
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
    // Each member takes at least the four bytes of its field count, so the count is held against
    // that smallest size before the loop starts.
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
            // Goes to the field's end whatever was read: an unknown kind has read nothing, and a
            // known one may have left bytes over. Otherwise the next kind would be read from the
            // middle of this field.
            stream.Seek(end);
        }
        castList.Append(QSCastMember(std::move(name), std::move(arcBeat), speaking));
    }
}

// The 64-bit value big-endian, as two int32.
void WriteInt64(QSOStream& stream, int64_t value) {
    // Unsigned, so that the shift brings in no sign bits: 5 goes out as 0 and then 5, and -1 as
    // two words of 0xFFFFFFFF.
    const auto bits = static_cast<uint64_t>(value);
    stream.WriteUInt32(static_cast<uint32_t>(bits >> 32));
    stream.WriteUInt32(static_cast<uint32_t>(bits));
}

void ReadInt64(QSIStream& stream, int64_t& value) {
    int32_t high = 0;
    int32_t low = 0;
    stream.ReadInt32(high).ReadInt32(low);
    // The low half passes through uint32_t so that it is not sign-extended: a low word of -1 would
    // otherwise fill the high half with ones.
    value = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 |
                                 static_cast<uint32_t>(low));
}

} // namespace

QSSPParagraphRun::QSSPParagraphRun() : QSStructuredStream(kStreamVersion) {}

QSSPParagraphRun::QSSPParagraphRun(const QSGenericRange<int>& range, std::string number,
                                   std::string label, std::string bookmark, int32_t legacyValue,
                                   std::string summaryText, QSAttributedString summary)
    : QSAbstractParagraphRun(range), QSStructuredStream(kStreamVersion) {
    Fields& fields = OwnFields();
    fields.mNumber = std::move(number);
    fields.mLabel = std::move(label);
    fields.mSummaryText = std::move(summaryText);
    fields.mBookmark = std::move(bookmark);
    fields.mLegacyValue = legacyValue;
    fields.mSummary = std::move(summary);
}

// The cast-built flag, the drawn controls and the pressed control start at their defaults, since
// they belong to the other run's own state and not to its data.
QSSPParagraphRun::QSSPParagraphRun(const QSSPParagraphRun& other)
    : QSAbstractParagraphRun(other), QSStructuredStream(other), mFields(other.mFields),
      mLinks(other.mLinks) {}

QSSPParagraphRun& QSSPParagraphRun::operator=(const QSSPParagraphRun& other) {
    CopyFrom(other);
    return *this;
}

QSSPParagraphRun& QSSPParagraphRun::operator=(QSSPParagraphRun&& other) {
    QSAbstractParagraphRun::operator=(other);
    QSStructuredStream::operator=(other);
    // Swapping leaves the other run with valid fields; a moved-from shared_ptr would be null, and
    // the getters would dereference it.
    mFields.swap(other.mFields);
    mLinks.swap(other.mLinks);
    mCastListBuilt = false;
    return *this;
}

QSAbstractParagraphRun& QSSPParagraphRun::operator=(const QSAbstractParagraphRun& other) {
    return AssignFrom<QSSPParagraphRun>(other);
}

QSSPParagraphRun::~QSSPParagraphRun() = default;

void QSSPParagraphRun::CopyFrom(const QSSPParagraphRun& other) {
    QSAbstractParagraphRun::operator=(other);
    QSStructuredStream::operator=(other);
    mFields = other.mFields;
    mLinks = other.mLinks;
    mCastListBuilt = false;
}

const std::shared_ptr<QSSPParagraphRun::Fields>& QSSPParagraphRun::EmptyFields() {
    // This pointer holds a reference of its own, so a run using these fields sees a use count of
    // at least 2, and OwnFields copies them instead of changing them.
    static const std::shared_ptr<Fields> sEmpty = std::make_shared<Fields>();
    return sEmpty;
}

QSSPParagraphRun::Fields& QSSPParagraphRun::OwnFields() {
    // At a count of 1 the fields are changed in place. Do not keep the returned reference past a
    // copy of the run: the copy shares the same fields and would see later writes through it.
    if (mFields.use_count() > 1)
        mFields = std::make_shared<Fields>(*mFields);
    return *mFields;
}

void QSSPParagraphRun::SetSummary(const QSAttributedString& summary) {
    Fields& fields = OwnFields();
    fields.mSummary = summary;
    fields.mSummaryText = fields.mSummary.GetText();
}

void QSSPParagraphRun::SetSummaryText(const std::string& text) {
    SetSummary(QSAttributedString(text, {}));
}

QSAttributedString QSSPParagraphRun::GetArcBeat(const std::string& name) const {
    // Only the name asked for is adjusted; members are compared byte for byte. So " anna" finds
    // ANNA, while a member appended as Anna is passed over.
    std::string wanted = name;
    QSStringUtils::ToUpper(wanted);
    wanted = QSStringUtils::Trim(wanted, "\t\r ");
    const QSCastList& castList = mFields->mCastList;
    for (auto member = castList.Begin(); member != castList.End(); ++member) {
        if (member->GetName() == wanted)
            return member->GetArcBeat();
    }
    return QSAttributedString();
}

QSCastList QSSPParagraphRun::GetNonSpeakingMembers() const {
    QSCastList silent;
    const QSCastList& castList = mFields->mCastList;
    for (auto member = castList.Begin(); member != castList.End(); ++member) {
        if (!member->IsSpeaking())
            silent.Append(QSCastMember(member->GetName(), member->GetArcBeat(), false));
    }
    return silent;
}

QSSubordinateTo QSSPParagraphRun::SetSubordinateTo(const QSSubordinateTo& relation) {
    OwnFields().mSubordinateTo = relation;
    return mFields->mSubordinateTo;
}

void QSSPParagraphRun::SetCurrentAlt(int32_t alt) {
    Fields& fields = OwnFields();
    fields.mCurrentAlt = alt;
    // Compared unsigned, so that a negative value also shows the last alternate.
    const auto count = static_cast<uint64_t>(fields.mAlts.size());
    // A value equal to the count stays, as it stands for the paragraph's own text. With 3
    // identifiers, 3 is kept, while 4 and -1 both become 2. Without identifiers any value is kept
    // as given.
    if (count > 0 && count < static_cast<uint64_t>(fields.mCurrentAlt))
        fields.mCurrentAlt = static_cast<int64_t>(count) - 1;
}

void QSSPParagraphRun::VisitLinks(
    const std::function<void(qs::link::SPLink<QSListItem>&)>& visit) {
    for (auto& [card, link] : mLinks)
        visit(link);
}

void QSSPParagraphRun::VisitLinks(
    const std::function<void(const qs::link::SPLink<QSListItem>&)>& visit) const {
    for (const auto& [card, link] : mLinks)
        visit(link);
}

void QSSPParagraphRun::KeepLink(std::weak_ptr<QSSPText> text, const QSUUID& card) {
    mLinks.try_emplace(card, card, std::move(text));
}

// Fields are compared by pointer, which is quick and works because copies share them until a
// change; equal values in separate fields count as different. With a distance of 5, a run that was
// at 10 to 20 matches one at 15 to 25.
bool QSSPParagraphRun::CopiesAsMoved(const QSSPParagraphRun& other, int distance) const {
    const QSGenericRange<int>& range = GetRange();
    const QSGenericRange<int>& earlier = other.GetRange();
    // Added in 64 bits, so that an offset near the int limit cannot overflow.
    const auto moved = [distance](int offset) { return int64_t(offset) + distance; };
    return range.start == moved(earlier.start) && range.end == moved(earlier.end) &&
           range.flag == earlier.flag && mFields == other.mFields &&
           GetUserData() == other.GetUserData() && mLinks.empty() && other.mLinks.empty() &&
           GetStreamType() == other.GetStreamType() &&
           GetStreamVersion() == other.GetStreamVersion() &&
           GetTextEncoding() == other.GetTextEncoding();
}

bool QSSPParagraphRun::IsEmpty() const {
    const Fields& f = *mFields;
    return f.mNumber.empty() && f.mLabel.empty() && f.mBookmark.empty() && f.mSummaryText.empty() &&
           f.mTitle.empty() && f.mSummary.IsEmpty() && f.mColor == QSColor::kNone &&
           f.mCastList.GetCount() == 0 && f.mAlts.empty() && mLinks.empty() &&
           GetUserData()->IsEmpty();
}

// The functors capture the run's pointer and read its data when called, so the list must not
// outlive the run.
std::vector<QSStructuredStream::WriteFunctor> QSSPParagraphRun::GetWriteFunctors() const {
    return {
        {kRange,
         [this](QSOStream& s) { s.WriteInt32(GetRange().start).WriteInt32(GetRange().end); }},
        {kNumber, [this](QSOStream& s) { s.WriteString(mFields->mNumber); }},
        {kLabel, [this](QSOStream& s) { s.WriteString(mFields->mLabel); }},
        {kBookmark, [this](QSOStream& s) { s.WriteString(mFields->mBookmark); }},
        {kLegacyValue, [this](QSOStream& s) { s.WriteInt32(mFields->mLegacyValue); }},
        {kSummaryText, [this](QSOStream& s) { s.WriteString(mFields->mSummaryText); }},
        {kTitle, [this](QSOStream& s) { s.WriteString(mFields->mTitle); }},
        {kColor, [this](QSOStream& s) { mFields->mColor.WriteToStream(s); }},
        {kAlts,
         [this](QSOStream& s) {
             // The stream vector takes a pointer through which it could also be filled, so it gets
             // a copy and not the fields, which other runs may share.
             std::vector<int32_t> alts = mFields->mAlts;
             s.WriteObject(QSStreamObjectVector<int>(&alts));
         }},
        {kCurrentAlt, [this](QSOStream& s) { WriteInt64(s, mFields->mCurrentAlt); }},
        {kCastList, [this](QSOStream& s) { WriteCastList(s, mFields->mCastList); }},
        {kUserData, [this](QSOStream& s) { s.WriteObject(*GetUserData()); }},
        {kSummary, [this](QSOStream& s) { s.WriteObject(mFields->mSummary); }},
    };
}

std::vector<QSStructuredStream::ReadFunctor> QSSPParagraphRun::GetReadFunctors() {
    return {
        {kRange,
         [this](QSIStream& s) {
             // Only the start and end are stored; the flag is that of a fresh range.
             QSGenericRange<int> range;
             s.ReadInt32(range.start).ReadInt32(range.end);
             SetRange(range);
         }},
        {kNumber, [this](QSIStream& s) { s.ReadString(OwnFields().mNumber); }},
        {kLabel, [this](QSIStream& s) { s.ReadString(OwnFields().mLabel); }},
        {kBookmark, [this](QSIStream& s) { s.ReadString(OwnFields().mBookmark); }},
        {kLegacyValue, [this](QSIStream& s) { s.ReadInt32(OwnFields().mLegacyValue); }},
        {kSummaryText, [this](QSIStream& s) { s.ReadString(OwnFields().mSummaryText); }},
        {kTitle, [this](QSIStream& s) { s.ReadString(OwnFields().mTitle); }},
        {kColor,
         [this](QSIStream& s) {
             QSColor color = QSColor::kNone;
             color.ReadFromStream(s);
             OwnFields().mColor = color;
         }},
        {kAlts,
         [this](QSIStream& s) {
             // Read starts from the run's current data, so identifiers may be here already; they
             // go before the stored ones come in.
             OwnFields().mAlts.clear();
             QSStreamObjectVector<int> alts(&OwnFields().mAlts);
             s.ReadObject(alts);
         }},
        {kCurrentAlt,
         [this](QSIStream& s) {
             // An empty member leaves the value as it was. A stored one is taken as it is, without
             // the limit SetCurrentAlt applies.
             if (s.CanRead())
                 ReadInt64(s, OwnFields().mCurrentAlt);
         }},
        {kCastList, [this](QSIStream& s) { ReadCastList(s, OwnFields().mCastList); }},
        {kUserData, [this](QSIStream& s) { s.ReadObject(*GetUserData()); }},
        {kSummary,
         [this](QSIStream& s) {
             // SetSummary also rewrites the plain-text copy, so the two agree when this member is
             // read after kSummaryText.
             QSAttributedString summary;
             s.ReadObject(summary);
             SetSummary(summary);
         }},
    };
}

void QSSPParagraphRun::ReadPositional(QSIStream& stream) {
    // Stays valid across SetSummaryText below: the run is the only owner from here on, so
    // OwnFields returns these same fields again.
    Fields& fields = OwnFields();
    QSGenericRange<int> range;
    stream.ReadInt32(range.start).ReadInt32(range.end);
    stream.ReadString(fields.mNumber).ReadString(fields.mLabel).ReadString(fields.mBookmark);
    stream.ReadInt32(fields.mLegacyValue);
    std::string summary;
    stream.ReadString(summary).ReadString(fields.mTitle);
    // The older files keep only the summary's text; it becomes the summary, which everything
    // reads and the keyed form stores, so that it is not lost on the next save.
    SetSummaryText(summary);
    int32_t colorIndex = -1;
    stream.ReadInt32(colorIndex);
    // A negative index is out of the list too.
    fields.mColor = QSNamedColor::GetColorAtIndex(static_cast<uint32_t>(colorIndex));
    if (fields.mColor == QSColor::kInvalid || fields.mColor == QSColor::kNone)
        fields.mColor = QSColor::kWhite;
    SetRange(range);
    // No member count is stored, so the end of the readable data ends the list. Each member is a
    // name, a flag and a plain arc beat, in that order.
    while (stream.CanRead()) {
        std::string name;
        bool speaking = false;
        std::string arcBeat;
        stream.ReadString(name).ReadBool(speaking).ReadString(arcBeat);
        fields.mCastList.Append(
            QSCastMember(std::move(name), QSAttributedString(arcBeat, {}), speaking));
    }
}

void QSSPParagraphRun::Read(QSIStream& stream) {
    // Read into a run of its own, which starts from this run's data so that members the stream
    // leaves out keep their values, and take the result only once all of it has been read.
    QSSPParagraphRun read;
    // The fields are only shared here. The first reader that changes one makes a private copy
    // through OwnFields, so an exception on the way leaves this run's data untouched.
    read.mFields = mFields;
    read.QSAbstractParagraphRun::SetRange(GetRange());
    // The keyed branch names the base class because a plain Read would call this method again
    // without end.
    if (stream.GetVersion() <= kLastPositionalVersion)
        read.ReadPositional(stream);
    else
        read.QSStructuredStream::Read(stream);
    mFields = read.mFields;
    SetRange(read.GetRange());
    // The stored user data is added item by item to what this run holds, rather than put in its
    // place.
    for (auto item = read.GetUserData()->Begin(); item != read.GetUserData()->End(); ++item)
        GetUserData()->Add(*item);
}
