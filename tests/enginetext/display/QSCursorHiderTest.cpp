/*
 * Checks that a scoped object makes a text inactive and that unwinding through an exception gives
 * back the earlier state.
 */
#include "enginetext/display/QSCursorHider.h"

#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qs::test;

namespace {
class QSCursorHiderTest : public EngineTextTest {};
} // namespace

TEST_F(QSCursorHiderTest, TheCaretIsHiddenForTheScopeAndComesBackAfterAnException) {
    const std::shared_ptr<QSRozavText> text = NewText();
    // Both starting states are needed: with true alone, a destructor that simply activates the
    // text would pass as well.
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        text->SetActive(active);
        EXPECT_THROW(
            {
                const QSCursorHider hidden(*text);
                EXPECT_FALSE(text->IsTextActive());
                throw std::runtime_error("switch failed");
            },
            std::runtime_error);
        EXPECT_EQ(text->IsTextActive(), active);
    }
}
