// What a platform drawing implementation offers beyond the core's drawing: drawing an engine
// record, and drawing with the record's caret taken down.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "engine/memory/PgEngineMemory.h"

#include <functional>

class QSRozavGraphicsImp {
public:
    virtual ~QSRozavGraphicsImp() = default;

    virtual void DrawRozavRef(mem_reference record, const QSGenericRect<int>& rect) = 0;
    // Runs the preparation with the record's caret taken down, and puts the caret back after,
    // also when the preparation throws. An empty preparation does nothing.
    virtual void DrawCursor(mem_reference record, const std::function<void()>& preparation);
};
