#include "core/documents/QSWriterManager.h"

#include "core/documents/QSChangeTracker.h"
#include "core/prefs/QSPreference.h"

#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FakeChangeTracker : public QSChangeTracker {
public:
    void Suspend() { mState = 2; }
};

class FixedDelegate : public QSWriterManagerDelegate {
public:
    explicit FixedDelegate(int16_t answer) : mAnswer(answer) {}
    int16_t GetCurrentWriterIndex() override { return mAnswer; }

private:
    int16_t mAnswer;
};

class QSWriterManagerTest : public testing::Test {
protected:
    ScopedFake<QSWriter, QSWriter> mCurrentWriter{"Me", QSWriter::GetDefaultColor(), "id-me"};
    const QSWriter mAnna{"Anna", QSColor(0xFFFF, 0, 0), "id-anna"};
    const QSWriter mBen{"Ben", QSColor(0, 0xFFFF, 0), "id-ben"};
};

} // namespace

TEST_F(QSWriterManagerTest, AnEmptyListKnowsNoWriter) {
    QSWriterManager manager;

    EXPECT_EQ(manager.GetCurrentWriterIndex(), -1);
    EXPECT_EQ(manager.GetWriter(1).GetName(), "");
    EXPECT_EQ(manager.GetWriter(0).GetID(), "");
    EXPECT_THROW(manager.GetWriterAt(0), std::out_of_range);
}

TEST_F(QSWriterManagerTest, WritersAreNumberedFromOneAndAddedOnce) {
    QSWriterManager manager;
    manager.AddWriter(mAnna);
    manager.AddWriter(QSWriter::GetCurrentWriter());
    manager.AddWriter(QSWriter("Anna Renamed", QSColor(), "id-anna"));

    EXPECT_EQ(manager.GetWriterCount(), 2u);
    EXPECT_EQ(manager.GetWriter(1).GetName(), "Anna");
    EXPECT_EQ(manager.GetCurrentWriterIndex(), 2);
    EXPECT_EQ(manager.FindWriterIndex("id-anna"), 1);
    EXPECT_EQ(manager.FindWriterIndex("id-nobody"), -1);
    EXPECT_THROW(manager.GetWriterAt(2), std::out_of_range);

    manager.SetWriterAt(3, mBen);
    manager.SetWriterAt(0, mBen);
    EXPECT_EQ(manager.GetWriterCount(), 2u);
    manager.SetWriterAt(1, mBen);
    EXPECT_EQ(manager.GetWriterAt(0).GetName(), "Ben");
}

TEST_F(QSWriterManagerTest, TheDelegateAnswersFirstAndSuspendedTrackingAnswersZero) {
    FakeChangeTracker tracker;
    QSWriterManager manager;
    manager.AddWriter(QSWriter::GetCurrentWriter());

    auto silent = std::make_shared<FixedDelegate>(-1);
    manager.SetDelegate(silent);
    EXPECT_EQ(manager.GetCurrentWriterIndex(), 1) << "no answer falls back to the list";

    auto session = std::make_shared<FixedDelegate>(3);
    manager.SetDelegate(session);
    EXPECT_EQ(manager.GetCurrentWriterIndex(), 3) << "even beyond the list";

    manager.SetChangeTracker(&tracker);
    tracker.Suspend();
    EXPECT_EQ(manager.GetCurrentWriterIndex(), 0);

    manager.SetChangeTracker(nullptr);
    session.reset();
    EXPECT_EQ(manager.GetCurrentWriterIndex(), 1) << "a delegate that is gone is not asked";
}

TEST_F(QSWriterManagerTest, ReplacingTheCurrentWriterRenumbersItsEntry) {
    QSWriterManager listed;
    listed.AddWriter(mAnna);
    listed.AddWriter(QSWriter::GetCurrentWriter());
    QSWriterManager unlisted;
    unlisted.AddWriter(mAnna);

    QSWriter::ResetCurrentWriter(QSWriter("New Me", QSColor(), "id-new"));

    EXPECT_EQ(listed.GetWriter(2).GetName(), "New Me");
    EXPECT_EQ(listed.GetWriter(1).GetName(), "Anna");
    EXPECT_EQ(unlisted.GetWriterCount(), 1u);
    EXPECT_EQ(unlisted.GetWriter(1).GetName(), "Anna");
}

TEST_F(QSWriterManagerTest, ReplaceWithCurrentWriterOfZeroUsesTheCurrentNumber) {
    QSWriterManager manager;
    manager.AssignWriters({mAnna, QSWriter("Me, earlier", QSColor(), "id-me")});

    manager.ReplaceWithCurrentWriter(0);

    EXPECT_EQ(manager.GetWriter(2).GetName(), "Me");
    EXPECT_EQ(manager.GetWriter(1).GetName(), "Anna");
}

// The current writer is made on first use: each test empties its holder, so that it gets a first
// use of its own and leaves no writer made from its preferences behind.
namespace {
class QSWriterTest : public testing::Test {
protected:
    ScopedService<QSWriter> mFirstUse;
};
} // namespace

TEST_F(QSWriterTest, TheCurrentWriterComesFromThePreferencesAndKeepsANewIdentifier) {
    FakePreferences preferences;
    const QSWriter& current = QSWriter::GetCurrentWriter();

    EXPECT_EQ(current.GetName(), "Test Writer") << "the user's full name by default";
    EXPECT_EQ(current.GetColor(), QSWriter::GetDefaultColor());
    EXPECT_EQ(current.GetID().size(), 36u);
    EXPECT_EQ(std::get<std::string>(preferences.mValues.at(QSPreferenceKeys::kWriterID)),
              current.GetID());
}

TEST_F(QSWriterTest, WithoutPreferencesNobodyIsAtWork) {
    EXPECT_EQ(QSAbstractSingleton<QSWriter>::Instance(), nullptr);
    EXPECT_THROW(QSWriter::GetCurrentWriter(), QSException);
    // Nothing is left behind that would stand for the writer once preferences are there.
    FakePreferences preferences;
    EXPECT_EQ(QSWriter::GetCurrentWriter().GetName(), "Test Writer");
}
