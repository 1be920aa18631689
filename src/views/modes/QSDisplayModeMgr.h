// The registry of live display modes, per owner (a script window, or null for the whole
// application), each owner holding at most one mode of each identifier.
#pragma once

#include "views/modes/QSDisplayMode.h"

#include <list>
#include <map>
#include <memory>
#include <string>

// One object for the process, made on first use in its QSAbstractSingleton holder. Owners and
// identifiers without a mode are ignored by every operation. Main thread only.
class QSDisplayModeMgr {
public:
    // Stands for every mode of an owner.
    static constexpr int kAllModes = -1;

    static QSDisplayModeMgr& The();

    // Takes the mode; one of the same identifier that the owner had ends (its restore actions
    // run) as it goes.
    void Register(const void* owner, std::unique_ptr<QSDisplayMode> mode);
    void Register(std::unique_ptr<QSDisplayMode> mode) { Register(nullptr, std::move(mode)); }
    // Ends the owner's mode of the identifier, or all of them; an owner left without modes is
    // forgotten.
    void Unregister(const void* owner, int modeId);
    void Unregister(int modeId) { Unregister(nullptr, modeId); }

    // Ascending.
    std::list<int> GetModeIds(const void* owner) const;
    std::list<int> GetModeIds() const { return GetModeIds(nullptr); }
    bool IsModeOn(const void* owner, int modeId) const;
    bool IsModeOn(int modeId) const { return IsModeOn(nullptr, modeId); }
    // With owned, whether any owner but the application has the mode on; without it, whether
    // the application has.
    bool IsModeOnAnywhere(int modeId, bool owned) const;

    void SetRestoreAction(const void* owner, int modeId, const std::string& name,
                          QSDisplayMode::Action action);
    void SetRestoreAction(int modeId, const std::string& name, QSDisplayMode::Action action) {
        SetRestoreAction(nullptr, modeId, name, std::move(action));
    }
    // Withdraws the name's restore action without running it; refused while modes are being
    // unregistered, so that a follower that detaches as a restore action runs cannot change
    // the modes being taken down.
    void RemoveRestoreAction(const void* owner, int modeId, const std::string& name);
    void RemoveRestoreAction(int modeId, const std::string& name) {
        RemoveRestoreAction(nullptr, modeId, name);
    }

private:
    using ModeMap = std::map<int, std::shared_ptr<QSDisplayMode>>;

    // The owner's modes of the identifier, or all of them.
    template <typename Visit> void VisitModes(const void* owner, int modeId, Visit visit);

    bool mUnregistering = false;
    std::map<const void*, ModeMap> mModes;
};
