// Offscreen drawing on Qt draws straight into the target: Qt's painters buffer what they need.
#pragma once

#include "text/graphics/QSOffscreenGraphicsFactory.h"

class QKOffscreenGraphicsFactory : public QSOffscreenGraphicsFactory {
public:
    std::unique_ptr<QSOffscreenGraphicsImp> CreateOffscreenGraphicsImp(QSGraphics* target) override;
};
