#include "enginetext/qt/QKRozavFactory.h"

#include "enginetext/qt/QKRozavGraphics.h"

std::unique_ptr<QSGraphicsImp> QKRozavFactory::NewRozavGraphics(mem_reference record) {
    return std::make_unique<QKRozavGraphics>(record);
}
