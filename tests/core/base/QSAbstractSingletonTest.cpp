#include "core/base/QSAbstractSingleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
struct Counted {
    static inline int sAlive = 0;
    explicit Counted(int id = 0) : mId(id) { ++sAlive; }
    ~Counted() { --sAlive; }
    int mId;
};

struct AbstractService {
    virtual ~AbstractService() = default;
    virtual int Answer() const = 0;
};
struct ServiceImpl : AbstractService {
    int Answer() const override { return 42; }
};

struct CustomMade {
    explicit CustomMade(int value) : mValue(value) {}
    int mValue;
};

// A service that asks for itself while it is being deleted must not bring itself back.
struct SelfQuerying {
    static inline bool sSawNullWhileDying = false;
    ~SelfQuerying();
};
} // namespace

template <> struct QSSingletonCreator<CustomMade> {
    static std::unique_ptr<CustomMade> Create() { return std::make_unique<CustomMade>(7); }
};

SelfQuerying::~SelfQuerying() {
    sSawNullWhileDying = QSAbstractSingleton<SelfQuerying>::Instance() == nullptr;
}

TEST(QSAbstractSingletonTest, DefaultCreatorMakesOneInstanceOnFirstUse) {
    Counted* first = QSAbstractSingleton<Counted>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance(), first);
    EXPECT_EQ(Counted::sAlive, 1);
}

TEST(QSAbstractSingletonTest, DestroyedStaysEmptyUntilReplaced) {
    QSAbstractSingleton<Counted>::Instance();
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance(nullptr, true), nullptr);
    EXPECT_EQ(Counted::sAlive, 0);
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance(), nullptr);
    EXPECT_EQ(Counted::sAlive, 0);

    auto replacement = std::make_unique<Counted>(5);
    Counted* installed = replacement.get();
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance(std::move(replacement)), installed);
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance(), installed);
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance()->mId, 5);
}

TEST(QSAbstractSingletonTest, ReplacementDeletesThePreviousInstance) {
    QSAbstractSingleton<Counted>::Instance(std::make_unique<Counted>(1));
    QSAbstractSingleton<Counted>::Instance(std::make_unique<Counted>(2));
    EXPECT_EQ(Counted::sAlive, 1);
    EXPECT_EQ(QSAbstractSingleton<Counted>::Instance()->mId, 2);
}

TEST(QSAbstractSingletonTest, AbstractServiceStaysEmptyUntilInstalled) {
    EXPECT_EQ(QSAbstractSingleton<AbstractService>::Instance(), nullptr);
    EXPECT_THROW(QSInstalledService<AbstractService>("test service"), QSException);
    QSAbstractSingleton<AbstractService>::Instance(std::make_unique<ServiceImpl>());
    EXPECT_EQ(QSInstalledService<AbstractService>("test service").Answer(), 42);
    // Emptied again, so that a later run of the test in this process finds it empty too.
    QSAbstractSingleton<AbstractService>::Instance(nullptr, true);
}

TEST(QSAbstractSingletonTest, SpecialisedCreatorMakesTheDefault) {
    ASSERT_NE(QSAbstractSingleton<CustomMade>::Instance(), nullptr);
    EXPECT_EQ(QSAbstractSingleton<CustomMade>::Instance()->mValue, 7);
}

TEST(QSAbstractSingletonTest, DestructorThatAsksForItsServiceSeesItGone) {
    QSAbstractSingleton<SelfQuerying>::Instance();
    QSAbstractSingleton<SelfQuerying>::Instance(nullptr, true);
    EXPECT_TRUE(SelfQuerying::sSawNullWhileDying);
}
