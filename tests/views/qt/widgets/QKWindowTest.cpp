/*
 * Checks the wrapper that gives a Qt widget the program's window states, frames and titles. What
 * is set has to read back the same, although Qt treats parts of it specially, such as a mark
 * inside a title. The last test holds the wrapper to neutral answers when it has no widget, either
 * from the start or because the widget was deleted.
 */
#include "views/qt/widgets/QKWindow.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace {

using Rect = QSGenericRect<int>;

TEST(QKWindowTest, MinimisingTwiceMinimisesOnceMaximisingTakesItsPlaceAndUnknownStatesDoNothing) {
    QWidget widget;
    QKWindow window(&widget);
    struct Case {
        const char* name;
        int32_t state;
        int32_t after;
    } const cases[] = {
        {"minimised", kQSWindowMinimised, kQSWindowMinimised},
        {"minimised again", kQSWindowMinimised, kQSWindowMinimised},
        {"a state that is not a window's", 5, kQSWindowMinimised},
        {"maximised", kQSWindowMaximised, kQSWindowMaximised},
        {"maximised again", kQSWindowMaximised, kQSWindowMaximised},
        {"minimised from maximised", kQSWindowMinimised, kQSWindowMinimised},
        {"restored", kQSWindowNormal, kQSWindowNormal},
        {"restored again", kQSWindowNormal, kQSWindowNormal},
    };
    // One window goes through the cases in order, so each starts from the state the one before
    // left. That is why the unknown state 5 is expected to read as minimised.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.SetWindowState(c.state);
        EXPECT_EQ(window.GetWindowState(), c.after);
    }
}

TEST(QKWindowTest, AStateWithoutAWindowStateRestoresNothing) {
    QWidget widget;
    widget.setGeometry(10, 20, 300, 200);
    QKWindow window(&widget);
    // With no state to restore, the frame that comes with it is ignored as well, and the window
    // stays at 10, 20.
    window.RestoreState(QSWindowState(kQSWindowNoState, {50, 60, 400, 300}, true));
    EXPECT_EQ(window.GetFrame(), (Rect{10, 20, 300, 200}));
    EXPECT_EQ(window.GetWindowState(), kQSWindowNormal);

    window.RestoreState(QSWindowState(kQSWindowMinimised, {50, 60, 400, 300}, true));
    EXPECT_EQ(window.GetFrame(), (Rect{50, 60, 400, 300}));
    EXPECT_EQ(window.GetWindowState(), kQSWindowMinimised);
    // The saved state gives the restored frame although the window is minimised, so saving and
    // restoring again loses nothing.
    EXPECT_EQ(window.GetState().GetFrame(), (Rect{50, 60, 400, 300}));
}

TEST(QKWindowTest, TitlesReadBackAsTheyWereSetWhateverTheModifiedMark) {
    QWidget widget;
    QKWindow window(&widget);
    // Qt reads "[*]" in a window title as the place for its modified mark. A title that holds
    // those characters itself has to come back with them, in the middle or at the end.
    for (const char* title : {"Draft.qsx", "", "A [*] in a title", "Ends in [*]"}) {
        SCOPED_TRACE(title);
        window.SetTitle(title);
        // Turns the mark on, so the title is read while Qt would show it.
        window.SetDocumentEdited();
        EXPECT_EQ(window.GetTitle(), title);
    }
    EXPECT_TRUE(widget.isWindowModified());
}

TEST(QKWindowTest, TheNormalizedTitleIsTheCompatibilityForm) {
    QWidget widget;
    QKWindow window(&widget);
    // The first two titles start from characters of three UTF-8 bytes each. The ligature is one
    // character and becomes two letters, so the normalized title can be longer in characters than
    // the one set.
    struct Case {
        const char* name;
        const char* title;
        const char* normalized;
    } const cases[] = {
        {"a ligature becomes its letters", "\xEF\xAC\x81nal draft", "final draft"},
        {"full-width Latin becomes ASCII", "\xEF\xBC\xA1\xEF\xBC\xA2", "AB"},
        {"plain text stays", "Scene 1", "Scene 1"},
        {"empty stays empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.SetTitle(c.title);
        EXPECT_EQ(window.GetNormalizedTitle(), c.normalized);
    }
}

TEST(QKWindowTest, WithoutAWindowEveryQueryIsNeutral) {
    auto widget = std::make_unique<QWidget>();
    QKWindow closed(widget.get());
    // The wrapper was given this widget and is not told of its deletion, so it has to find out by
    // itself.
    widget.reset();
    QKWindow none;
    // Both wrappers take the same calls: a window that has gone behaves like one that was never
    // there.
    for (QKWindow* window : {&closed, &none}) {
        window->SetFrame({1, 2, 3, 4});
        window->SetTitle("Title");
        window->Show();
        window->SetWindowState(kQSWindowMinimised);
        window->SetNeedsDisplay();
        window->SetDocumentEdited();
        EXPECT_EQ(window->GetFrame(), (Rect{0, 0, 0, 0}));
        EXPECT_FALSE(window->IsVisible());
        EXPECT_EQ(window->GetTitle(), "");
        EXPECT_EQ(window->GetNormalizedTitle(), "");
        // Nothing is kept from the calls above: the window was set to minimised, yet it reads as
        // normal.
        EXPECT_EQ(window->GetWindowState(), kQSWindowNormal);
        EXPECT_EQ(window->GetSecondaryFrame(), (Rect{0, 0, 0, 0}));
    }
}

} // namespace
