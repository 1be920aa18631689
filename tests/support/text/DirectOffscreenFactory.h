// Offscreen graphics that draw straight into their target, as the platform's do; each one made
// is noted as "buffer" in the log when there is one.
#pragma once

#include "text/graphics/QSOffscreenGraphicsFactory.h"

#include <memory>
#include <string>
#include <vector>

class DirectOffscreenFactory : public QSOffscreenGraphicsFactory {
    class Imp : public QSOffscreenGraphicsImp {
    public:
        explicit Imp(QSGraphics* target) : mTarget(target) {}
        QSGraphics* GetGraphics() override { return mTarget; }

    private:
        QSGraphics* mTarget;
    };

public:
    DirectOffscreenFactory() = default;
    explicit DirectOffscreenFactory(std::vector<std::string>& log) : mLog(&log) {}

    std::unique_ptr<QSOffscreenGraphicsImp>
    CreateOffscreenGraphicsImp(QSGraphics* target) override {
        if (mLog)
            mLog->push_back("buffer");
        return std::make_unique<Imp>(target);
    }

private:
    std::vector<std::string>* mLog = nullptr;
};
