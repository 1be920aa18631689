/*
 * Checks that the null handler refuses a key on a second call as on the first.
 */
#include "editing/keys/QSKeyHandler.h"

#include <gtest/gtest.h>

TEST(QSNullKeyHandler, TakesNoKey) {
    QSNullKeyHandler handler;
    EXPECT_FALSE(handler.HandleKey());
    EXPECT_FALSE(handler.HandleKey());
}
