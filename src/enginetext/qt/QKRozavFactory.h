// Makes the engine graphics of a record on Qt.
#pragma once

#include "enginetext/graphics/QSRozavFactory.h"

class QKRozavFactory : public QSRozavFactory {
public:
    [[nodiscard]] std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference record) override;
};
