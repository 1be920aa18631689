#include "text/graphics/QSOffscreenGraphics.h"

#include "../../core/ScopedFake.h"
#include "RecordingGraphicsImp.h"
#include "core/base/QSException.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

namespace {
// Draws straight into the target, as the platform does.
class DirectOffscreenFactory : public QSOffscreenGraphicsFactory {
    class Imp : public QSOffscreenGraphicsImp {
    public:
        explicit Imp(QSGraphics* target) : mTarget(target) {}
        QSGraphics* GetGraphics() override { return mTarget; }

    private:
        QSGraphics* mTarget;
    };

public:
    std::unique_ptr<QSOffscreenGraphicsImp>
    CreateOffscreenGraphicsImp(QSGraphics* target) override {
        return std::make_unique<Imp>(target);
    }
};
} // namespace

TEST(OffscreenGraphics, DrawsIntoTheTargetItWasMadeOver) {
    std::vector<std::string> log;
    QSGraphics target(std::make_unique<RecordingGraphicsImp>(log));
    ScopedFake<QSOffscreenGraphicsFactory, DirectOffscreenFactory> factory;
    const QSOffscreenGraphics offscreen(target);
    ASSERT_EQ(offscreen.GetGraphics(), &target);
    offscreen.GetGraphics()->FillRect({0, 0, 5, 5}, QSColor(0, 0, 0));
    EXPECT_EQ(log, std::vector<std::string>{"fill (0,0,5,5) #000000000000"});
}

TEST(OffscreenGraphics, WithoutAFactoryFailsClearly) {
    std::vector<std::string> log;
    QSGraphics target(std::make_unique<RecordingGraphicsImp>(log));
    EXPECT_THROW(QSOffscreenGraphics offscreen(target), QSException);
}
