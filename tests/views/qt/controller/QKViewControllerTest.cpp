// The root view of an accessory view's controller: named after its layout, and kept exactly as
// long as the controller, also inside a dialog that outlives it.
#include "views/qt/controller/QKViewController.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {

class AccessoryController : public QKViewController {
public:
    AccessoryController() : QKViewController("SPSaveAccessory") {}
};

TEST(QKViewControllerTest, TheViewLivesAsLongAsItsController) {
    QDialog panel;
    auto controller = std::make_unique<AccessoryController>();
    QPointer<QWidget> view = controller->view();
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view->objectName(), "SPSaveAccessory");
    (new QVBoxLayout(&panel))->addWidget(view);
    controller.reset();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(panel.findChild<QWidget*>("SPSaveAccessory"), nullptr);
}

TEST(QKViewControllerTest, AViewItsDialogDeletedFirstIsNoLongerAnswered) {
    AccessoryController controller;
    {
        QDialog panel;
        controller.view()->setParent(&panel);
    }
    EXPECT_EQ(controller.view(), nullptr);
}

} // namespace
