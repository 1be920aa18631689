// The graphics a paged text draws one page into, for one drawing pass: the platform decides
// whether that is the target itself or a buffer in front of it.
#pragma once

#include "text/graphics/QSOffscreenGraphicsFactory.h"

#include <memory>

class QSOffscreenGraphics {
public:
    // Asks the installed offscreen graphics factory; raises without one. Never owns the target.
    explicit QSOffscreenGraphics(QSGraphics& target);

    QSGraphics* GetGraphics() const { return mImp->GetGraphics(); }

private:
    std::shared_ptr<QSOffscreenGraphicsImp> mImp;
};
