// The cast of one scene or of the whole script: characters in display order, each with an
// arc-beat text and whether the character speaks. A plain value, copied wherever it travels;
// nothing observes it.
#pragma once

#include "text/formats/QSAttributedString.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

class QSCastMember {
public:
    // The values as given: names are upper-cased by the operations that add members by name.
    QSCastMember(std::string name, QSAttributedString arcBeat, bool speaking)
        : mName(std::move(name)), mArcBeat(std::move(arcBeat)), mSpeaking(speaking) {}

    const std::string& GetName() const { return mName; }
    const QSAttributedString& GetArcBeat() const { return mArcBeat; }
    bool IsSpeaking() const { return mSpeaking; }
    void SetSpeaking(bool speaking) { mSpeaking = speaking; }
    void SetArcBeat(const QSAttributedString& arcBeat) { mArcBeat = arcBeat; }

    // Equal names, byte for byte; the arc beat and the flag take no part.
    bool operator==(const QSCastMember& other) const { return mName == other.mName; }
    bool operator==(const std::string& name) const { return mName == name; }

private:
    std::string mName;
    QSAttributedString mArcBeat;
    bool mSpeaking;
};

class QSCastList {
public:
    using Members = std::list<QSCastMember>;

    // The orders of GetCastListSortType.
    static constexpr int kSortByName = 0;
    static constexpr int kSortSpeakingFirst = 1;
    static constexpr int kSortByUserOrder = 2;

    QSCastList() = default;
    // One member per name, in the vector's order, each with an empty arc beat and the flag;
    // names are taken as they are, repeats and all.
    QSCastList(const std::vector<std::string>& names, bool speaking);

    int GetCount() const { return static_cast<int>(mCastMembers.size()); }
    // A negative index gives the first member; an index at or past the count, or any index of
    // an empty list, throws std::out_of_range.
    const QSCastMember& GetMemberAt(int index) const;
    Members::const_iterator Begin() const { return mCastMembers.begin(); }
    Members::const_iterator End() const { return mCastMembers.end(); }
    // Limited as GetMemberAt is, but an empty list answers its end for a negative index.
    Members::const_iterator GetIteratorAt(int index) const;
    // Whether a member's name equals the name in any letter case.
    bool Contains(const std::string& name) const;

    // Adds the member at the end as it is, without looking for its name.
    void Append(QSCastMember member) { mCastMembers.push_back(std::move(member)); }
    // Adds a member of the upper-cased name unless one has that name in any letter case (which
    // keeps its own arc beat and flag), then sorts the list in the active script's order.
    void AddMember(const std::string& name, const QSAttributedString& arcBeat, bool speaking);
    // The members of the member's name take the new name: merged into a member that has it in
    // any case (which speaks if either did, and keeps its own arc beat), else one member of the
    // upper-cased name with the old arc beat and flag. Then sorts as AddMember does.
    void RenameMember(const QSCastMember& member, const std::string& newName);
    // Every member of exactly the name gets the arc beat; without one, AddMember adds the name
    // as not speaking.
    void SetArcBeat(const std::string& name, const QSAttributedString& arcBeat);
    // Takes out the first silent member of the name in any case; speaking members stay.
    void RemoveNonSpeaking(const std::string& name);
    // Moves the member at `from` in front of the one at `to` (the end for `to` at or past the
    // count). Nothing for a negative index or a `from` past the last member.
    void MoveMember(int from, int to);
    // A stable sort in one of the orders above; another value keeps the order, as does the
    // user's order, which SortByOrder applies.
    void Sort(int sortType);
    // A stable sort by the place of each name in the vector (exact); names it lacks follow.
    void SortByOrder(const std::vector<std::string>& names);
    void Clear() { mCastMembers.clear(); }

private:
    // The order of the active script, by name without one. Defined with the script's
    // characters (script/document/QSScriptCharacters.cpp).
    void SortAutomatically();

    Members mCastMembers;
};
