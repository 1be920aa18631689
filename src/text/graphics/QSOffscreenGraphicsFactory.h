// The platform's choice of where a page of paged text is drawn: into the target graphics
// directly, or into a buffer of its own. The platform layer installs the factory in its
// QSAbstractSingleton holder at start-up.
#pragma once

#include <memory>

class QSGraphics;

class QSOffscreenGraphicsImp {
public:
    virtual ~QSOffscreenGraphicsImp() = default;
    // The graphics to draw the page with; not owned by the caller.
    virtual QSGraphics* GetGraphics() = 0;
};

class QSOffscreenGraphicsFactory {
public:
    virtual ~QSOffscreenGraphicsFactory() = default;
    // The target is not owned and outlives what is made over it.
    [[nodiscard]] virtual std::unique_ptr<QSOffscreenGraphicsImp>
    CreateOffscreenGraphicsImp(QSGraphics* target) = 0;
};
