/*
 * Keeps cast members in a linked list and edits, merges and orders them by name. AddMember and
 * RenameMember store names in capitals and look for an existing member without regard to case,
 * then call SortAutomatically. The explicit sorts compare names exactly and rely on the list's
 * stable sort to keep the order of equal members.
 */
#include "script/runs/QSCastList.h"

#include "core/strings/QSStringUtils.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

namespace {

std::string Upper(const std::string& name) {
    std::string upper = name;
    QSStringUtils::ToUpper(upper);
    return upper;
}

} // namespace

// Names go in as given, without the capitals, duplicate check or sorting of AddMember, so the
// caller's order stands.
QSCastList::QSCastList(const std::vector<std::string>& names, bool speaking) {
    for (const std::string& name : names)
        mCastMembers.emplace_back(name, QSAttributedString(), speaking);
}

QSCastList::Members::const_iterator QSCastList::GetIteratorAt(int index) const {
    if (index >= GetCount())
        throw std::out_of_range("no cast member at index " + std::to_string(index));
    // A negative index means the first member, which in an empty list is the end iterator.
    return std::next(mCastMembers.begin(), std::max(index, 0));
}

const QSCastMember& QSCastList::GetMemberAt(int index) const {
    // Also a negative index of an empty list names no member.
    if (mCastMembers.empty())
        throw std::out_of_range("no cast member in an empty list");
    return *GetIteratorAt(index);
}

bool QSCastList::Contains(const std::string& name) const {
    return std::any_of(mCastMembers.begin(), mCastMembers.end(), [&name](const QSCastMember& m) {
        return QSStringUtils::EqualsNoCase(m.GetName(), name);
    });
}

void QSCastList::AddMember(const std::string& name, const QSAttributedString& arcBeat,
                           bool speaking) {
    std::string upper = Upper(name);
    // For a name already there, the arc beat and the speaking flag passed in are ignored.
    if (!Contains(upper))
        mCastMembers.emplace_back(std::move(upper), arcBeat, speaking);
    SortAutomatically();
}

void QSCastList::RenameMember(const QSCastMember& member, const std::string& newName) {
    // Copied first: the member may be one of this list's.
    const QSCastMember old = member;
    // Removed before the search, so a rename that changes only the case does not find the old
    // entry and merge with it.
    mCastMembers.remove(old);
    bool merged = false;
    for (QSCastMember& existing : mCastMembers) {
        if (!QSStringUtils::EqualsNoCase(existing.GetName(), newName))
            continue;
        // A merge keeps the existing arc beat and can only turn speaking on: a speaking ANN
        // renamed to a silent BOB leaves one speaking BOB with BOB's beat.
        if (!existing.IsSpeaking())
            existing.SetSpeaking(old.IsSpeaking());
        merged = true;
    }
    if (!merged)
        mCastMembers.emplace_back(Upper(newName), old.GetArcBeat(), old.IsSpeaking());
    SortAutomatically();
}

void QSCastList::SetArcBeat(const std::string& name, const QSAttributedString& arcBeat) {
    bool found = false;
    for (QSCastMember& member : mCastMembers) {
        if (member.GetName() == name) {
            member.SetArcBeat(arcBeat);
            found = true;
        }
    }
    if (!found)
        AddMember(name, arcBeat, false);
}

// Takes out the first silent match only; a speaking member of the same name stays.
void QSCastList::RemoveNonSpeaking(const std::string& name) {
    const auto member =
        std::find_if(mCastMembers.begin(), mCastMembers.end(), [&name](const QSCastMember& m) {
            return !m.IsSpeaking() && QSStringUtils::EqualsNoCase(m.GetName(), name);
        });
    if (member != mCastMembers.end())
        mCastMembers.erase(member);
}

void QSCastList::MoveMember(int from, int to) {
    if (from < 0 || to < 0 || from >= GetCount())
        return;
    const auto source = std::next(mCastMembers.begin(), from);
    // The target counts places before the move, and the member lands in front of it. In A B C D,
    // moving 0 to 2 gives B A C D, and moving 0 to 4 or beyond gives B C D A.
    const auto target = std::next(mCastMembers.begin(), std::min(to, GetCount()));
    mCastMembers.splice(target, mCastMembers, source);
}

void QSCastList::Sort(int sortType) {
    if (sortType == kSortByName) {
        mCastMembers.sort([](const QSCastMember& a, const QSCastMember& b) {
            return a.GetName() < b.GetName();
        });
    } else if (sortType == kSortSpeakingFirst) {
        // The first place of each name: speaking members keep the order they have.
        std::unordered_map<std::string, std::size_t> places;
        places.max_load_factor(1.0F);
        std::size_t place = 0;
        // Places are recorded before sorting, since the sort relinks the list. Silent B, speaking
        // Z, silent A, speaking C get 0 to 3 and end as Z, C, A, B.
        for (const QSCastMember& member : mCastMembers)
            places.try_emplace(member.GetName(), place++);
        mCastMembers.sort([&places](const QSCastMember& a, const QSCastMember& b) {
            if (a.IsSpeaking() != b.IsSpeaking())
                return a.IsSpeaking();
            if (a.IsSpeaking())
                return places[a.GetName()] < places[b.GetName()];
            return a.GetName() < b.GetName();
        });
    }
}

void QSCastList::SortByOrder(const std::vector<std::string>& names) {
    std::unordered_map<std::string, std::size_t> ranks;
    ranks.max_load_factor(1.0F);
    for (std::size_t i = 0; i < names.size(); ++i)
        ranks.try_emplace(names[i], i);
    const auto rank = [&](const QSCastMember& member) {
        const auto found = ranks.find(member.GetName());
        // Names not listed share the rank after the last, so they follow in the order they had: A
        // B C D sorted by C, A gives C A B D. A name listed twice counts at its first place.
        return found != ranks.end() ? found->second : names.size();
    };
    mCastMembers.sort(
        [&rank](const QSCastMember& a, const QSCastMember& b) { return rank(a) < rank(b); });
}
