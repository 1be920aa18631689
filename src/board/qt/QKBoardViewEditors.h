// What the board view's two editor slots hold: a card view that leaves its parent and is
// deleted when the slot lets it go.
#pragma once

#include <memory>

class QKItemBox;

struct QKItemBoxDeleter {
    void operator()(QKItemBox* box) const;
};

using QKItemBoxSlot = std::unique_ptr<QKItemBox, QKItemBoxDeleter>;
