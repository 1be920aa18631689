// The core's drawing context over an engine record's own painter, which also draws the record
// itself: core drawing code can draw into what the engine is drawing on.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "enginetext/graphics/QSRozavGraphicsImp.h"
#include "text/qt/QKGraphicsImp.h"

class QKRozavGraphics : public QKGraphicsImp, public QSRozavGraphicsImp {
public:
    // Over the painter of the record's drawing device, at the record's scale; a record whose
    // device has no painter gives graphics that draw nothing.
    explicit QKRozavGraphics(mem_reference record);

    // The engine draws the record within the rectangle, the painter's state kept around it.
    void DrawRozavRef(mem_reference record, const QSGenericRect<int>& rect) override;

private:
    QKRozavGraphics(mem_reference record, QPainter* painter);
};
