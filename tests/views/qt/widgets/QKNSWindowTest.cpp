/*
 * Checks the wrapper round a utility window: controls reached by their tag, a frame remembered
 * from one window to the next, and calls made after the window itself has gone. A small window
 * with a label tagged 1 and a field tagged 2 serves all the tests.
 */
#include "views/qt/widgets/QKNSWindow.h"

#include "support/core/FakePrefsDataStore.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using Rect = QSGenericRect<int>;

// A utility window that builds its two controls in code.
class TwoControlWindow : public QKNSWindow {
public:
    // The base constructor has run by now, so GetWindow has a window to lay out. The title also
    // names the record its frame is kept under.
    TwoControlWindow() : QKNSWindow("Two Controls") {
        auto* layout = new QVBoxLayout(GetWindow());
        auto* label = new QLabel("Name");
        label->setProperty(kTagProperty, 1);
        auto* field = new QLineEdit;
        field->setProperty(kTagProperty, 2);
        layout->addWidget(label);
        layout->addWidget(field);
    }
};

TEST(QKNSWindowTest, ControlsAreFoundReadAndWrittenByTheirTag) {
    TwoControlWindow window;
    // Holds two letters of two UTF-8 bytes each, so the text must survive both conversions.
    window.SetControlText(2, "J\xC3\xA9r\xC3\xB4me");
    EXPECT_EQ(window.GetControlText(2), "J\xC3\xA9r\xC3\xB4me");
    EXPECT_EQ(window.GetControlText(1), "Name");
    window.DisableControl(2);
    EXPECT_FALSE(window.GetControl(2)->isEnabled());
    window.EnableControl(2);
    EXPECT_TRUE(window.GetControl(2)->isEnabled());
    // An unknown tag is nobody.
    EXPECT_EQ(window.GetControl(3), nullptr);
    window.SetControlText(3, "lost");
    EXPECT_EQ(window.GetControlText(3), "");
}

TEST(QKNSWindowTest, TheFrameIsKeptUnderTheWindowsNameAndRestoredNextTime) {
    FakePrefsDataStore store;
    {
        // The scope ends this window before the store is looked at and the second window reads the
        // frame.
        TwoControlWindow window;
        window.SetFrame({40, 150, 320, 200});
    }
    EXPECT_EQ(store.mRecords.count("Two Controls Frame"), 1U);
    TwoControlWindow again;
    EXPECT_EQ(again.GetFrame(), (Rect{40, 150, 320, 200}));
    const int usableTop = QGuiApplication::primaryScreen()->availableGeometry().top();
    // The initial frame counts its top from the usable part of the screen: with a usable top of
    // 25, 150 becomes 125.
    EXPECT_EQ(again.GetInitialFrame(), (Rect{40, 150 - usableTop, 320, 200}));
}

TEST(QKNSWindowTest, AWindowDeletedByOthersLeavesAnInertWrapper) {
    TwoControlWindow window;
    // The wrapper has to notice this by itself, as nothing tells it; its own destructor still runs
    // afterwards.
    delete window.GetWindow();
    window.Show();
    window.SetFrame({1, 2, 3, 4});
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.GetFrame(), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(window.GetControl(1), nullptr);
}

} // namespace
