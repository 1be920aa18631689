/*
 * Checks that copies of a dialog type share one implementation, that separately made ones are
 * equal when their kind numbers match, and that a null implementation is refused with an
 * assertion.
 */
#include "core/base/QSDialogType.h"

#include "core/base/QSException.h"

#include <gtest/gtest.h>

TEST(QSDialogTypeTest, CopiesShareTheImplementationAndCompareByKind) {
    const QSDialogType okCancel(std::make_unique<QSDialogTypeImp>(2));
    const QSDialogType copy = okCancel;
    EXPECT_EQ(copy.GetImp(), okCancel.GetImp());
    EXPECT_EQ(copy.GetType(), 2);
    EXPECT_EQ(QSDialogType(std::make_unique<QSDialogTypeImp>(2)), okCancel);
    EXPECT_FALSE(QSDialogType(std::make_unique<QSDialogTypeImp>(3)) == okCancel);
}

TEST(QSDialogTypeTest, NeedsAnImplementation) {
    EXPECT_THROW(QSDialogType(nullptr), QSAssert);
}
