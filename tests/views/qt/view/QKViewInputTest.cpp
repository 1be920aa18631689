/*
 * Checks how Qt's keyboard modifiers become the program's own flags: Control, Meta and the keypad
 * one at a time, and Alt with Shift as two flags joined in one value.
 */
#include "views/qt/view/QKViewInput.h"

#include "core/events/QSPlatformInput.h"

#include <gtest/gtest.h>

namespace {

TEST(QKViewInputTest, ControlIsCommandAltOptionAndMetaControl) {
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::ControlModifier), QSPlatformInput::kCommandFlag);
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::AltModifier | Qt::ShiftModifier),
              QSPlatformInput::kOptionFlag | QSPlatformInput::kShiftFlag);
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::MetaModifier), QSPlatformInput::kControlFlag);
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::KeypadModifier), QKViewInput::kKeypadFlag);
}

} // namespace
