// The cast of one scene: characters in display order, each with an arc-beat text and whether the
// character speaks. A plain value, copied wherever it travels. Renaming and removing members, and
// the script's own orders, come with the characters and their cast lists.
#pragma once

#include "text/formats/QSAttributedString.h"

#include <list>
#include <string>
#include <utility>

class QSCastMember {
public:
    // The values as given: names are upper-cased by the operations that add members by name.
    QSCastMember(std::string name, QSAttributedString arcBeat, bool speaking)
        : mName(std::move(name)), mArcBeat(std::move(arcBeat)), mSpeaking(speaking) {}

    const std::string& GetName() const { return mName; }
    const QSAttributedString& GetArcBeat() const { return mArcBeat; }
    bool IsSpeaking() const { return mSpeaking; }

private:
    std::string mName;
    QSAttributedString mArcBeat;
    bool mSpeaking;
};

class QSCastList {
public:
    using Members = std::list<QSCastMember>;

    int GetCount() const { return static_cast<int>(mCastMembers.size()); }
    Members::const_iterator Begin() const { return mCastMembers.begin(); }
    Members::const_iterator End() const { return mCastMembers.end(); }
    // Adds the member at the end as it is, without looking for its name.
    void Append(QSCastMember member) { mCastMembers.push_back(std::move(member)); }
    // Adds a member of the upper-cased name unless one has that name in any letter case, then
    // sorts the members by name: the list knows no script whose own order it could take.
    void AddMember(const std::string& name, const QSAttributedString& arcBeat, bool speaking);

private:
    Members mCastMembers;
};
