/*
 * Checks who deletes the object behind a wrapper: the last copy when it is owned, nobody when it
 * is borrowed.
 */
#include "text/textinterface/QSCPPWrapper.h"

#include <gtest/gtest.h>

namespace {

// Counts in the caller's variable, which can still be read once the object is gone.
struct Counted {
    explicit Counted(int& deletions) : deletions(deletions) {}
    virtual ~Counted() { ++deletions; }
    int& deletions;
};

struct Other {
    virtual ~Other() = default;
};

} // namespace

TEST(QSCPPWrapper, AnOwnedObjectIsDeletedOnceWithTheLastCopy) {
    int deletions = 0;
    {
        QSCPPWrapper wrapper(new Counted(deletions), true);
        EXPECT_TRUE(wrapper.HasOwnership());
        const QSCPPWrapper copy = wrapper;
        // Drops one of two holders; the object must live on through the copy.
        wrapper = QSCPPWrapper();
        EXPECT_EQ(deletions, 0);
        EXPECT_NE(copy.Get<Counted>(), nullptr);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(QSCPPWrapper, ABorrowedObjectOutlivesTheWrapper) {
    int deletions = 0;
    Counted object(deletions);
    {
        const QSCPPWrapper wrapper(&object, false);
        EXPECT_FALSE(wrapper.HasOwnership());
        EXPECT_EQ(wrapper.Get<Counted>(), &object);
        // Asking for another type gives null, not a miscast pointer.
        EXPECT_EQ(wrapper.Get<Other>(), nullptr);
    }
    EXPECT_EQ(deletions, 0);
    EXPECT_TRUE(QSCPPWrapper().IsEmpty());
    EXPECT_EQ(QSCPPWrapper().Get<Counted>(), nullptr);
}
