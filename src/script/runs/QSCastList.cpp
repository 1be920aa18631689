#include "script/runs/QSCastList.h"

#include "core/strings/QSStringUtils.h"

#include <algorithm>

void QSCastList::AddMember(const std::string& name, const QSAttributedString& arcBeat,
                           bool speaking) {
    std::string upper = name;
    QSStringUtils::ToUpper(upper);
    const bool present =
        std::any_of(mCastMembers.begin(), mCastMembers.end(), [&upper](const QSCastMember& m) {
            return QSStringUtils::EqualsNoCase(m.GetName(), upper);
        });
    if (!present)
        mCastMembers.emplace_back(std::move(upper), arcBeat, speaking);
    // std::list::sort is stable: members of one name keep their order.
    mCastMembers.sort(
        [](const QSCastMember& a, const QSCastMember& b) { return a.GetName() < b.GetName(); });
}
