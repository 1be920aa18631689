#include "views/qt/view/QKViewInput.h"

#include "core/events/QSKeyMap.h"
#include "core/events/QSPlatformInput.h"

#include <gtest/gtest.h>

namespace {

TEST(QKViewInputTest, QtKeysBecomeTheKeyMapsPairs) {
    struct Case {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        unsigned short character;
        uint16_t platformKeyCode;
    } const cases[] = {
        {"Up", Qt::Key_Up, Qt::NoModifier, 0x1E, 0x7E},
        {"Home", Qt::Key_Home, Qt::NoModifier, 0x01, 115},
        {"End", Qt::Key_End, Qt::NoModifier, 0x04, 119},
        {"F1", Qt::Key_F1, Qt::NoModifier, 0x10, 122},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, '0', 0x52},
        {"keypad 9", Qt::Key_9, Qt::KeypadModifier, '9', 0x5C},
        {"Return", Qt::Key_Return, Qt::NoModifier, 0x0D, 0x24},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0x03, 0x4C},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 0x08, 0x33},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0x09, 0x30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QSKey> key = QKViewInput::SpecialKey(c.qtKey, c.modifiers);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->GetCharacter(), c.character);
        EXPECT_EQ(key->GetPlatformKeyCode(), c.platformKeyCode);
    }
    // A digit above the letters types text; so does a letter.
    EXPECT_FALSE(QKViewInput::SpecialKey(Qt::Key_1, Qt::NoModifier).has_value());
    EXPECT_FALSE(QKViewInput::SpecialKey(Qt::Key_A, Qt::ControlModifier).has_value());
}

TEST(QKViewInputTest, ControlIsCommandAltOptionAndMetaControl) {
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::ControlModifier), QSPlatformInput::kCommandFlag);
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::AltModifier | Qt::ShiftModifier),
              QSPlatformInput::kOptionFlag | QSPlatformInput::kShiftFlag);
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::MetaModifier), QSPlatformInput::kControlFlag);
    EXPECT_EQ(QKViewInput::ModifierFlags(Qt::KeypadModifier), QKViewInput::kKeypadFlag);
}

} // namespace
