/*
 * Checks the holder that keeps one instance per service type: a default made on first use, an
 * installed instance, or nothing after a removal. The tests move a holder between these states
 * with Install, Remove and Reset, and look at it through Instance, which may answer null, and The,
 * which throws instead. Instance counts and ids tell which object is there and whether the one
 * before it was deleted.
 */
#include "core/base/QSAbstractSingleton.h"

#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/ScopedFake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>

namespace {
// Each test uses service types of its own and empties their holders for its length, so that
// the tests hold in any order.
template <int Kind> struct Counted {
    // Each Kind is a type of its own with its own counter and its own holder, so instances made by
    // one test do not show in the count of another.
    static inline int sAlive = 0;
    // Id 0 marks an instance made by default; the tests give other ids to those they make
    // themselves.
    explicit Counted(int id = 0) : mId(id) { ++sAlive; }
    ~Counted() { --sAlive; }
    int mId;
};

// Cannot be created by itself, so its holder has no default to fall back on. The virtual
// destructor is needed because implementations are deleted through this type.
struct AbstractService {
    virtual ~AbstractService() = default;
    virtual int Answer() const = 0;
};
struct ServiceImpl : AbstractService {
    explicit ServiceImpl(int answer = 42) : mAnswer(answer) {}
    int Answer() const override { return mAnswer; }
    int mAnswer;
};

// Has no default constructor, so the holder can make one only through the creator specialised
// below.
struct CustomMade {
    explicit CustomMade(int value) : mValue(value) {}
    int mValue;
};

// A service that asks for itself while it is being deleted must not bring itself back.
struct SelfQuerying {
    static inline int sSawNullWhileDying = 0;
    ~SelfQuerying();
};
} // namespace

// Has to be declared before the first use of the holder for CustomMade, or the general creator
// would be instantiated for it instead.
template <> struct QSSingletonCreator<CustomMade> {
    static std::unique_ptr<CustomMade> Create() { return std::make_unique<CustomMade>(7); }
};

SelfQuerying::~SelfQuerying() {
    // Uses Instance because The throws when nothing is there, and an exception leaving a
    // destructor ends the program.
    if (QSAbstractSingleton<SelfQuerying>::Instance() == nullptr)
        ++sSawNullWhileDying;
}

TEST(QSAbstractSingletonTest, DefaultIsMadeOnceOnFirstUse) {
    using Service = Counted<1>;
    const ScopedService<Service> scope;
    Service& first = QSAbstractSingleton<Service>::The();
    EXPECT_EQ(QSAbstractSingleton<Service>::Instance(), &first);
    EXPECT_EQ(Service::sAlive, 1);
    // A default made on first use does not count as installed, which is why a later Install may
    // replace it.
    EXPECT_FALSE(QSAbstractSingleton<Service>::IsInstalled());

    const ScopedService<CustomMade> custom;
    ASSERT_NE(QSAbstractSingleton<CustomMade>::Instance(), nullptr);
    EXPECT_EQ(QSAbstractSingleton<CustomMade>::The().mValue, 7) << "a specialised creator";
}

TEST(QSAbstractSingletonTest, ASecondInstallIsRefusedUntilTheFirstIsRemoved) {
    using Holder = QSAbstractSingleton<AbstractService>;
    const ScopedService<AbstractService> scope;
    Holder::Install(std::make_unique<ServiceImpl>(1));
    try {
        Holder::Install(std::make_unique<ServiceImpl>(2));
        FAIL() << "the second install replaced the first";
    } catch (const QSException& e) {
        // Only part of the name is compared, as the text for a type in an unnamed namespace can
        // hold more than the bare name.
        EXPECT_THAT(e.GetMessage(), testing::HasSubstr("AbstractService"));
        EXPECT_THAT(e.GetMessage(), testing::HasSubstr("installed already"));
    }
    EXPECT_EQ(Holder::The().Answer(), 1);

    // Remove hands the ownership to the caller; the instance lives on in the local pointer while
    // the holder is free for another.
    const std::unique_ptr<AbstractService> removed = Holder::Remove();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Answer(), 1);
    Holder::Install(std::make_unique<ServiceImpl>(2));
    EXPECT_EQ(Holder::The().Answer(), 2);

    // A null install is refused before the holder is touched, so the instance that was there still
    // answers.
    EXPECT_THROW(Holder::Install(nullptr), QSException);
    EXPECT_EQ(Holder::The().Answer(), 2);
}

TEST(QSAbstractSingletonTest, AnInstallReplacesADefaultMadeOnFirstUse) {
    using Service = Counted<2>;
    const ScopedService<Service> scope;
    QSAbstractSingleton<Service>::The();
    QSAbstractSingleton<Service>::Install(std::make_unique<Service>(5));
    // One alive, not two: the default was deleted when the installed instance took its place.
    EXPECT_EQ(Service::sAlive, 1);
    EXPECT_EQ(QSAbstractSingleton<Service>::The().mId, 5);
    EXPECT_TRUE(QSAbstractSingleton<Service>::IsInstalled());
}

TEST(QSAbstractSingletonTest, AfterARemoveNothingIsMadeUntilResetBringsBackTheDefault) {
    using Service = Counted<3>;
    using Holder = QSAbstractSingleton<Service>;
    const ScopedService<Service> scope;
    Holder::Install(std::make_unique<Service>(5));
    // The returned pointer is a temporary, so the instance is deleted at the end of this statement
    // and the count below is 0.
    EXPECT_EQ(Holder::Remove()->mId, 5);
    EXPECT_EQ(Holder::Instance(), nullptr);
    // Asked twice because the first call must not itself put the holder back into the state where
    // a default is made.
    EXPECT_EQ(Holder::Instance(), nullptr);
    EXPECT_THROW(Holder::The(), QSException);
    EXPECT_EQ(Service::sAlive, 0);

    Holder::Reset();
    ASSERT_NE(Holder::Instance(), nullptr);
    EXPECT_EQ(Holder::The().mId, 0) << "the default";
    EXPECT_EQ(Service::sAlive, 1);

    // A reset deletes whatever is there, installed or default.
    Holder::Reset();
    // The count is taken before anything asks for the service again, since the next Instance or
    // The would make a new default.
    EXPECT_EQ(Service::sAlive, 0);
}

TEST(QSAbstractSingletonTest, AServiceWithoutADefaultIsNamedWhenItIsMissing) {
    const ScopedService<AbstractService> scope;
    EXPECT_EQ(QSAbstractSingleton<AbstractService>::Instance(), nullptr);
    try {
        QSAbstractSingleton<AbstractService>::The();
        FAIL() << "no service, and no failure";
    } catch (const QSException& e) {
        // The pattern has to match the whole message; the .* leaves room for what may stand before
        // the type's name.
        EXPECT_THAT(e.GetMessage(), testing::MatchesRegex("No .*AbstractService is installed"));
    }
    QSAbstractSingleton<AbstractService>::Reset();
    EXPECT_EQ(QSAbstractSingleton<AbstractService>::Instance(), nullptr);
}

TEST(QSAbstractSingletonTest, ADestructorThatAsksForItsServiceSeesItGone) {
    const ScopedService<SelfQuerying> scope;
    // The counter is static and would carry over if the test were repeated in the same process.
    SelfQuerying::sSawNullWhileDying = 0;
    QSAbstractSingleton<SelfQuerying>::The();
    QSAbstractSingleton<SelfQuerying>::Reset();
    EXPECT_EQ(SelfQuerying::sSawNullWhileDying, 1);

    QSAbstractSingleton<SelfQuerying>::The();
    // The default is deleted during the install, and its destructor must find neither itself nor
    // the new instance, which raises the count from 1 to 2.
    QSAbstractSingleton<SelfQuerying>::Install(std::make_unique<SelfQuerying>());
    EXPECT_EQ(SelfQuerying::sSawNullWhileDying, 2) << "the default giving way to an install";
}

TEST(QSAbstractSingletonTest, AScopedFakePutsBackWhatTheHolderHadEvenWhenTheTestThrows) {
    using Service = Counted<4>;
    using Holder = QSAbstractSingleton<Service>;
    const ScopedService<Service> scope;

    // Over the default: the default comes back afterwards.
    try {
        const ScopedFake<Service, Service> fake(9);
        EXPECT_EQ(Holder::The().mId, 9);
        // Leaving by an exception runs the destructor of the fake, and that is where the holder
        // gets its earlier state back.
        throw std::runtime_error("the test failed half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Holder::IsInstalled());
    EXPECT_EQ(Holder::The().mId, 0);

    // Over an installed instance, and nested: each scope puts back the one before it.
    Holder::Install(std::make_unique<Service>(1));
    {
        const ScopedFake<Service, Service> outer(2);
        {
            const ScopedFake<Service, Service> inner(3);
            EXPECT_EQ(Holder::The().mId, 3);
        }
        EXPECT_EQ(Holder::The().mId, 2);
    }
    EXPECT_TRUE(Holder::IsInstalled());
    EXPECT_EQ(Holder::The().mId, 1);
    // The fakes 9, 2 and 3 and the default are deleted; only the installed instance with id 1 is
    // left.
    EXPECT_EQ(Service::sAlive, 1);
}

#ifndef NDEBUG
TEST(QSAbstractSingletonTest, OnlyTheMainThreadReachesTheHoldersExceptTheDispatchers) {
    using Service = Counted<5>;
    const ScopedService<Service> scope;
    const ScopedMainLoop loop;
    // The async policy forces a separate thread. A deferred call would run inside get on the main
    // thread, where the holder does not object.
    auto fromWorker = std::async(std::launch::async, [] {
        EXPECT_THROW(QSAbstractSingleton<Service>::Instance(), QSAssert);
        EXPECT_THROW(QSAbstractSingleton<Service>::Install(std::make_unique<Service>()), QSAssert);
        EXPECT_THROW(QSAbstractSingleton<Service>::Reset(), QSAssert);
        // The main loop's queue is how other threads reach the main thread at all.
        EXPECT_NE(QSAbstractSingleton<QSMainThreadDispatcher>::Instance(), nullptr);
    });
    // Waits for the worker and passes on an exception from it, so the count below is read only
    // after the worker is done. The instance made as the argument of Install is deleted by then as
    // well.
    fromWorker.get();
    EXPECT_EQ(Service::sAlive, 0) << "nothing was made on the worker";
}
#endif
