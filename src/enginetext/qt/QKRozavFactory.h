// Makes the engine graphics of a record on Qt, and engine devices over painters.
#pragma once

#include "enginetext/graphics/QSRozavFactory.h"

class QKRozavFactory : public QSRozavFactory {
public:
    [[nodiscard]] std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference record) override;
    // The context of a surface on Qt is the QPainter of its view.
    [[nodiscard]] std::unique_ptr<PgEngineDevice> NewRozavDevice(void* context) override;
    [[nodiscard]] std::unique_ptr<PgEngineDevice> NewRozavDevice(mem_reference record,
                                                                 QSGraphics& graphics) override;
};
