#include "board/undo/QSBoardUndoMakers.h"

#include "board/undo/QSAddRemoveBeatUndoObject.h"
#include "board/undo/QSBeatColorUndo.h"
#include "board/undo/QSBeatRectangleUndo.h"
#include "board/undo/QSBeatResizeUndo.h"
#include "board/undo/QSBeatTitleUndo.h"
#include "board/undo/QSGroupedBeatUndo.h"
#include "script/undo/QSBeatPageGoalUndo.h"
#include "script/undo/QSScriptUndoMakers.h"

#include <cstdint>

namespace {

template <typename Step> QSScriptUndoMakers::Maker MakerOf() {
    return [](std::int32_t code, QSScript& script) -> std::unique_ptr<QSUndoObject> {
        return std::make_unique<Step>(code, &script);
    };
}

} // namespace

void QSInstallBoardUndoMakers() {
    QSScriptUndoMakers& makers = QSAbstractSingleton<QSScriptUndoMakers>::The();
    // New Beat, Delete Beat, Cut Beat, Connect, Disconnect.
    for (std::int32_t code = 1047; code <= 1051; ++code)
        makers.Install(code, MakerOf<QSAddRemoveBeatUndoObject>());
    // Connection Color, Color Change.
    makers.Install(1052, MakerOf<QSBeatColorUndo>());
    makers.Install(1059, MakerOf<QSBeatColorUndo>());
    // Set Outline Goal: the goals alone, or a new beat of the strip with its goal.
    makers.Install(1053, MakerOf<QSBeatPageGoalUndo>());
    makers.Install(1054, MakerOf<QSGroupedBeatUndo>());
    makers.Install(1069, MakerOf<QSGroupedBeatUndo>());
    // Move, Typing, Arrange, Make Column, Make Row, Size.
    makers.Install(1055, MakerOf<QSBeatRectangleUndo>());
    makers.Install(1056, MakerOf<QSBeatTitleUndo>());
    makers.Install(1060, MakerOf<QSBeatArrangeUndo>());
    makers.Install(1061, MakerOf<QSBeatMakeColumnUndo>());
    makers.Install(1062, MakerOf<QSBeatMakeRowUndo>());
    makers.Install(1067, MakerOf<QSBeatResizeUndo>());
}
