/*
 * Finds switches by upper-casing the name asked for and searching the members in order. Member is
 * the way in for calls that may add a name, while IsMemberOn and HasMember use IndexOf directly
 * and leave the set alone.
 */
#include "text/regions/QSSet.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/strings/QSStringUtils.h"

namespace {

std::string UpperCased(std::string name) {
    QSStringUtils::ToUpper(name);
    return name;
}

} // namespace

void QSSetMember::Read(QSIStream& stream) {
    stream.ReadString(mName).ReadBool(mOn);
}

void QSSetMember::Write(QSOStream& stream) const {
    stream.WriteString(mName).WriteBool(mOn);
}

// Compares exactly, so callers must upper-case the name first.
int QSSet::IndexOf(const std::string& upperCasedName) const {
    for (size_t i = 0; i < mMembers.size(); ++i)
        if (mMembers[i].GetName() == upperCasedName)
            return int(i);
    return -1;
}

// The member of that name, added switched on when it is new.
QSSetMember& QSSet::Member(const std::string& name) {
    std::string upper = UpperCased(name);
    const int index = IndexOf(upper);
    if (index >= 0)
        return mMembers[size_t(index)];
    // The reference holds until the next member is added, which may move the vector's storage;
    // callers here use it at once.
    return mMembers.emplace_back(std::move(upper));
}

void QSSet::AddMember(const std::string& name) {
    Member(name);
}

bool QSSet::IsOn(const std::string& name) {
    return Member(name).IsOn();
}

void QSSet::SetState(const std::string& name, bool on) {
    Member(name).SetOn(on);
}

bool QSSet::IsMemberOn(const std::string& name) const {
    const int index = IndexOf(UpperCased(name));
    // An unknown name answers false here, whereas IsOn would add it and answer true.
    return index >= 0 && mMembers[size_t(index)].IsOn();
}

bool QSSet::HasMember(const std::string& name) const {
    return IndexOf(UpperCased(name)) >= 0;
}

// Names are read as they were stored, already upper-cased.
void QSSet::Read(QSIStream& stream) {
    QSStreamObjectVector<QSSetMember> members(&mMembers);
    stream.ReadObject(members);
}

void QSSet::Write(QSOStream& stream) const {
    // The members are const in this method and the wrapper takes a pointer to a vector it may
    // change, so it gets a copy.
    std::vector<QSSetMember> copy = mMembers;
    stream.WriteObject(QSStreamObjectVector<QSSetMember>(&copy));
}
