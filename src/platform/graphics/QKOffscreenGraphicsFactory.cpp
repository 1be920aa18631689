/*
 * Wraps the target in an object whose GetGraphics hands the same pointer back. The target must
 * stay alive as long as the wrapper is used.
 */
#include "platform/graphics/QKOffscreenGraphicsFactory.h"

namespace {
class QKOffscreenGraphicsImp : public QSOffscreenGraphicsImp {
public:
    explicit QKOffscreenGraphicsImp(QSGraphics* target) : mGraphics(target) {}
    QSGraphics* GetGraphics() override { return mGraphics; }

private:
    QSGraphics* mGraphics; // not owned
};
} // namespace

std::unique_ptr<QSOffscreenGraphicsImp>
QKOffscreenGraphicsFactory::CreateOffscreenGraphicsImp(QSGraphics* target) {
    return std::make_unique<QKOffscreenGraphicsImp>(target);
}
