// The undo step of cards or connectors recoloured on a board ("Color Change", "Connection
// Color"): it keeps each card's colour from before the step and sets it back, selecting the
// cards that are not connectors.
#pragma once

#include "board/undo/QSBeatUndoObject.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <map>
#include <memory>

class QSBeatColorUndo : public QSBeatUndoObject {
public:
    // The change codes whose values are a std::deque<QSUUID> of connectors and the QSUUID of one
    // card about to be recoloured.
    static constexpr std::int32_t kRecoloredConnectors = 1064;
    static constexpr std::int32_t kRecoloredCard = 1068;

    using QSBeatUndoObject::QSBeatUndoObject;

    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // The board (QSBoardChangeCodes::kBoardChanging) first, then the cards; a card reported again
    // keeps the colour read last.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    // Nothing to undo while no card's colour is kept (every recolouring was refused).
    bool IsEmpty() const override { return mColors.empty(); }

private:
    void Keep(const QSUUID& id);

    QSUUID mBoardID = QSUUIDTools::Nil();
    std::map<QSUUID, QSColor> mColors;
};
