#include "views/modes/QSDisplayModeMgr.h"

#include "core/base/QSAbstractSingleton.h"

#include <utility>

QSDisplayModeMgr& QSDisplayModeMgr::The() {
    return QSAbstractSingleton<QSDisplayModeMgr>::The();
}

void QSDisplayModeMgr::Register(const void* owner, std::unique_ptr<QSDisplayMode> mode) {
    if (!mode)
        return;
    const int modeId = mode->GetModeId();
    // The replaced mode ends only after the new one is in place, so that its restore actions
    // see the new mode registered.
    std::shared_ptr<QSDisplayMode> replaced =
        std::exchange(mModes[owner][modeId], std::shared_ptr<QSDisplayMode>(std::move(mode)));
}

void QSDisplayModeMgr::Unregister(const void* owner, int modeId) {
    auto found = mModes.find(owner);
    if (found == mModes.end())
        return;
    // The modes end after they have left the registry, outside the map's nodes.
    ModeMap ending;
    if (modeId == kAllModes) {
        ending = std::move(found->second);
        mModes.erase(found);
    } else {
        auto mode = found->second.find(modeId);
        if (mode == found->second.end())
            return;
        ending.insert(found->second.extract(mode));
        if (found->second.empty())
            mModes.erase(found);
    }
    // Ending a mode never throws: its restore actions' failures are logged. A mode that ends
    // another as it goes (a window's mode ending the application's) keeps the flag set for the
    // rest of its own restore actions.
    const bool outer = std::exchange(mUnregistering, true);
    ending.clear();
    mUnregistering = outer;
}

std::list<int> QSDisplayModeMgr::GetModeIds(const void* owner) const {
    std::list<int> ids;
    if (auto found = mModes.find(owner); found != mModes.end())
        for (const auto& [modeId, mode] : found->second)
            ids.push_back(modeId);
    return ids;
}

bool QSDisplayModeMgr::IsModeOn(const void* owner, int modeId) const {
    auto found = mModes.find(owner);
    return found != mModes.end() && found->second.contains(modeId);
}

bool QSDisplayModeMgr::IsModeOnAnywhere(int modeId, bool owned) const {
    if (!owned)
        return IsModeOn(nullptr, modeId);
    for (const auto& [owner, modes] : mModes)
        if (owner != nullptr && modes.contains(modeId))
            return true;
    return false;
}

template <typename Visit>
void QSDisplayModeMgr::VisitModes(const void* owner, int modeId, Visit visit) {
    auto found = mModes.find(owner);
    if (found == mModes.end())
        return;
    for (const auto& [id, mode] : found->second)
        if (modeId == kAllModes || id == modeId)
            visit(*mode);
}

void QSDisplayModeMgr::SetRestoreAction(const void* owner, int modeId, const std::string& name,
                                        QSDisplayMode::Action action) {
    VisitModes(owner, modeId,
               [&](QSDisplayMode& mode) { mode.SetRestoreAction(name, action); });
}

void QSDisplayModeMgr::RemoveRestoreAction(const void* owner, int modeId,
                                           const std::string& name) {
    if (mUnregistering)
        return;
    VisitModes(owner, modeId, [&](QSDisplayMode& mode) { mode.SetRestoreAction(name, {}); });
}
