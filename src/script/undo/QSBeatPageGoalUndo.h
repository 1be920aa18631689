// The undo step of the page goals of beats: it keeps each beat's goal (its page, its length and
// its outline style) as the step found it and sets them back through the script, so that the
// command reaches the text's delegate as any goal change does. As a step of the script text it
// also puts back the text its recording changed (a scene moved along with its beat).
#pragma once

#include "core/base/QSUUID.h"
#include "script/undo/QSQuillstoneRozavUndo.h"

#include <cstdint>
#include <list>
#include <memory>
#include <map>

class QSListItem;
class QSScript;

class QSBeatPageGoalUndo : public QSQuillstoneRozavUndo {
public:
    // The change code whose value is a std::list<std::shared_ptr<QSListItem>> of the beats whose
    // goals are about to change.
    static constexpr std::int32_t kGoalsChanging = 1053;

    QSBeatPageGoalUndo(std::int32_t actionCode, QSScript* script);

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // Beats' goals under kGoalsChanging; the first report of a beat wins. Card additions and
    // removals are other steps'; any other code is the text's.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    bool IsEmpty() const override;

    // Keeps the goals of the beats not kept yet.
    void KeepGoals(const std::list<std::shared_ptr<QSListItem>>& beats);

private:
    struct Goal {
        std::shared_ptr<QSListItem> beat;
        // In pages, as the beat holds them; a page below 0 is no goal.
        double page = -1.0;
        double length = 0.0;
        std::int32_t styleID = 0;
    };

    QSScript* mScript; // not owned
    // By identifier, so that an undo sets the goals back in one order every time.
    std::map<QSUUID, Goal> mGoals;
};
