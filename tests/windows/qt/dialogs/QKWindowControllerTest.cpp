// The dialogs' window controller base, offscreen: the window is made once under its layout's
// name, every show reaches the key hook, and a sheet's completion receives the result.
#include "windows/qt/dialogs/QKWindowController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

// Each override bumps its own public counter, so a test can read how often the controller reached
// a hook.
class CountingController : public QKWindowController {
public:
    using QKWindowController::QKWindowController;
    int loads = 0;
    int becameKey = 0;
    int willClose = 0;

protected:
    void windowDidLoad() override { ++loads; }
    void windowDidBecomeKey() override { ++becameKey; }
    void windowWillClose() override { ++willClose; }
};

TEST(QKWindowControllerTest, TheWindowIsMadeOnceUnderItsLayoutsName) {
    CountingController controller("Input");
    EXPECT_FALSE(controller.isWindowLoaded());
    QDialog* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "Input");
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(controller.loads, 1);
}

TEST(QKWindowControllerTest, EveryShowReachesTheKeyHookAlsoWhenTheWindowIsAlreadyKey) {
    CountingController controller("Input");
    controller.showWindow();
    const int afterFirst = controller.becameKey;
    // At least one rather than exactly one, because activation of the window may reach the hook as
    // well as the show itself. The second show is therefore measured against this count.
    EXPECT_GE(afterFirst, 1);
    controller.showWindow();
    EXPECT_GE(controller.becameKey, afterFirst + 1);
    EXPECT_TRUE(controller.window()->isVisible());
    controller.window()->close();
    EXPECT_EQ(controller.willClose, 1);
}

TEST(QKWindowControllerTest, AModalRunAnswersOneForOkAndZeroForCancel) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CountingController controller("Input");
        // The timer must be armed before runModal, which does not return until the dialog ends; it
        // fires once the modal run handles events. Calling window() for its context also loads the
        // window first.
        QTimer::singleShot(0, controller.window(), [&controller, ok] {
            if (ok)
                controller.window()->accept();
            else
                controller.window()->reject();
        });
        EXPECT_EQ(controller.runModal(), ok ? 1 : 0);
    }
}

TEST(QKWindowControllerTest, ASheetEndsThroughItsCompletionWhichMayReleaseTheController) {
    QWidget documentWindow;
    // On the heap because the completion deletes it; after done(1) the pointer must not be used
    // again.
    auto* controller = new CountingController("PageLayout", nullptr);
    int answer = -1;
    controller->beginSheet(&documentWindow, [&answer, controller](int result) {
        answer = result;
        delete controller;
    });
    QPointer<QDialog> sheet = documentWindow.findChild<QDialog*>("PageLayout");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->done(1);
    EXPECT_EQ(answer, 1);
    // A deleteLater is carried out by an event loop, and none runs here, so the pending deletion
    // is delivered by hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

TEST(QKWindowControllerTest, AWindowDeletedWithItsParentLeavesTheControllerSound) {
    auto* documentWindow = new QWidget;
    CountingController controller("Bookmarks", documentWindow);
    controller.window();
    // The parent deletes the dialog as its child while the controller lives on, so the controller
    // must notice and not delete it again in its destructor.
    delete documentWindow;
    EXPECT_FALSE(controller.isWindowLoaded());
}

} // namespace
