// A small streamable list of named switches. Names compare without regard to case, and
// asking about a name the set does not know adds it switched on: everything is on
// unless it was switched off. Element filters and speech settings keep element names
// in sets.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <string>
#include <vector>

// One named switch; the name is stored upper-cased.
class QSSetMember : public QSStreamObject {
public:
    QSSetMember() = default;
    explicit QSSetMember(std::string upperCasedName) : mName(std::move(upperCasedName)) {}
    QSSetMember(const QSSetMember&) = default;
    QSSetMember& operator=(const QSSetMember&) = default;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetName() const { return mName; }
    bool IsOn() const { return mOn; }
    void SetOn(bool on) { mOn = on; }

private:
    std::string mName;
    bool mOn = true;
};

class QSSet : public QSStreamObject {
public:
    using const_iterator = std::vector<QSSetMember>::const_iterator;

    QSSet() = default;

    // Nothing changes when the name is already a member.
    void AddMember(const std::string& name);
    // Adds an unknown name, which then answers true.
    bool IsOn(const std::string& name);
    void SetState(const std::string& name, bool on);
    void SetOn(const std::string& name) { SetState(name, true); }
    void SetOff(const std::string& name) { SetState(name, false); }
    // These two add nothing.
    bool IsMemberOn(const std::string& name) const;
    bool HasMember(const std::string& name) const;
    int GetCount() const { return int(mMembers.size()); }

    const_iterator begin() const { return mMembers.begin(); }
    const_iterator end() const { return mMembers.end(); }

    // The members as one framed vector of framed members.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    // -1 when there is no member of that name.
    int IndexOf(const std::string& upperCasedName) const;
    QSSetMember& Member(const std::string& name);

    std::vector<QSSetMember> mMembers;
};
