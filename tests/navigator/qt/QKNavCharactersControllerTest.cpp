/*
 * Drives the Characters pane through its real Qt widgets and checks what they then hold: pop-up
 * items, captions, chart series, the picture a capture writes and the options popover. The fixture
 * puts a script with three traits behind a fake display manager, and a test calls Make when its
 * own fakes are in place. A pick in a pop-up takes two steps, the combo box's index and then the
 * controller's Select call, and Choose joins them. Cast figures come as a notification, so the
 * chart test dispatches one itself.
 */
#include "navigator/qt/QKNavCharactersController.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "navigator/qt/QKNavigatorWindow.h"
#include "navigator/qt/QKNavigatorWindowFactory.h"
#include "navigator/qt/QKPieChartView.h"
#include "navigator/qt/QKPopoverFrame.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingLauncher.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>

namespace qs::test {
namespace {

// Keeps the pop-up's order, so a comparison checks order and count together with the wording.
std::vector<std::string> Items(const QComboBox* popup) {
    std::vector<std::string> items;
    for (int n = 0; n < popup->count(); ++n)
        items.push_back(popup->itemText(n).toStdString());
    return items;
}

class QKNavCharactersControllerTest : public ScriptTextTest {
protected:
    // The base set-up comes first because it makes mScript. The traits go in as role, Gender, Age,
    // so a pop-up that lists them sorted can't have taken the order of insertion. "Female" and
    // "female" sit in different traits and differ in case alone, and "<i>lead</i>" carries markup;
    // the caption test needs both.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mPane = std::make_unique<FakeScriptPane>(mScript.get());
        mDisplays->mPane = mPane.get();
        QSTraitManager& traits = mScript->GetCharacterTraits();
        for (const char* trait : {"role", "Gender", "Age"})
            traits.AddTrait(trait);
        traits.AddValue("Female", "Gender");
        traits.AddValue("Male", "Gender");
        traits.AddValue("female", "role");
        traits.AddValue("<i>lead</i>", "role");
        traits.SetCharacterValue("Female", "Gender", "MARY");
        traits.SetCharacterValue("Male", "Gender", "BOB");
    }
    // The controller goes while the pane, the script and the fakes it was working with are still
    // alive. For a test that never called Make the pointer is null and the reset does nothing.
    void TearDown() override { mController.reset(); }

    // Left out of SetUp so that a test can install further fakes first, as the capture test does
    // with its folder, launcher and dialogs.
    void Make() {
        mController = std::make_unique<QKNavCharactersController>();
        mController->StartObserving();
    }
    // Picks the item of the title from the pop-up, as the writer would.
    void Choose(QComboBox* popup, const std::string& title, bool attribute, int index) {
        // Setting the index from code doesn't stand for the writer's pick, so the controller is
        // told separately. findText matches the whole title and its case by default, which keeps
        // "Female" apart from "female"; a title that isn't there gives -1 and leaves the pop-up
        // with no current item.
        popup->setCurrentIndex(popup->findText(QString::fromStdString(title)));
        if (attribute)
            mController->SelectAttributeFromPopup(index);
        else
            mController->SelectTraitFromPopup(index);
    }
    // BOB gets 3 and MARY 1, so a chart value tells whose figure it is. The notification carries
    // the address of a local message, which is valid just until this function returns, while mData
    // keeps the figures in the fixture.
    void DeliverCast() {
        mData = std::make_shared<QSCastReportDataGathered::Data>(
            QSCastReportDataGathered::Data{{"BOB", 3, {}, {}}, {"MARY", 1, {}, {}}});
        const QSCastReportDataGathered message(mData);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, mScript.get()));
    }

    FakePreferences mPreferences;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    std::vector<std::string> mLog;
    // Takes mLog by its braces, so mLog has to be declared above it.
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
    std::unique_ptr<FakeScriptPane> mPane;
    std::unique_ptr<QKNavCharactersController> mController;
    std::shared_ptr<QSCastReportDataGathered::Data> mData;
};

TEST_F(QKNavCharactersControllerTest, TraitPopUpsListTheTraitsByTheirBytes) {
    Make();
    // In byte order "A" (65) comes before "G" (71) and "r" (114).
    EXPECT_EQ(Items(mController->GetTraitPopup(0)),
              (std::vector<std::string>{"Age", "Gender", "role"}));
    // The second trait is optional, hence its leading empty item. It starts there, so the second
    // attribute has nothing to list: its pop-up shows the placeholder and the caption names Age
    // alone.
    EXPECT_EQ(Items(mController->GetTraitPopup(1)),
              (std::vector<std::string>{"", "Age", "Gender", "role"}));
    EXPECT_EQ(mController->GetTraitName(0), "Age");
    EXPECT_EQ(mController->GetTraitName(1), "");
    EXPECT_EQ(Items(mController->GetAttributePopup(1)),
              (std::vector<std::string>{"Attribute of Trait 2"}));
    EXPECT_TRUE(mController->ShouldDisableSecondAttribute());
    EXPECT_EQ(mController->GetTraitOptionsText().toStdString(), ": Age");

    // A script without traits: nothing but the second pop-up's empty item.
    mPane->mScript = nullptr;
    // The pane loses its script after the controller was made, so the pop-ups have to be filled
    // again from what the pane gives now rather than from the earlier traits.
    mController->RefreshControls();
    EXPECT_EQ(mController->GetTraitPopup(0)->count(), 0);
    EXPECT_EQ(Items(mController->GetTraitPopup(1)), (std::vector<std::string>{""}));
}

TEST_F(QKNavCharactersControllerTest, TheSameTraitTwiceLeavesNoSecondAttribute) {
    Make();
    Choose(mController->GetTraitPopup(0), "Gender", false, 0);
    EXPECT_EQ(Items(mController->GetAttributePopup(0)),
              (std::vector<std::string>{"Female", "Male"}));
    // Gender is already the first trait. A second Gender therefore counts as no second trait: the
    // pop-up falls back to the placeholder and is disabled, the value is empty, and the caption
    // says Gender once.
    Choose(mController->GetTraitPopup(1), "Gender", false, 1);
    EXPECT_EQ(Items(mController->GetAttributePopup(1)),
              (std::vector<std::string>{"Attribute of Trait 2"}));
    EXPECT_EQ(mController->GetTraitValue(1), "");
    EXPECT_EQ(mController->GetTraitOptionsText().toStdString(), ": Gender");
    EXPECT_FALSE(mController->GetAttributePopup(1)->isEnabled());

    // A different trait brings the second attribute back. Unlike the first attribute's list, this
    // one begins with an empty item, and "<" (60) sorts before "f" (102).
    Choose(mController->GetTraitPopup(1), "role", false, 1);
    EXPECT_EQ(Items(mController->GetAttributePopup(1)),
              (std::vector<std::string>{"", "<i>lead</i>", "female"}));
    EXPECT_EQ(mController->GetTraitOptionsText().toStdString(), ": Gender & role");
    EXPECT_TRUE(mController->GetAttributePopup(1)->isEnabled());
}

TEST_F(QKNavCharactersControllerTest, ScenesCaptionNamesTheChosenAttributes) {
    Make();
    Choose(mController->GetTraitPopup(0), "Gender", false, 0);
    Choose(mController->GetTraitPopup(1), "role", false, 1);
    struct Case {
        const char* first;
        const char* second;
        const char* caption;
    };
    // The caption is rich text, so a value's own markup must be escaped: "<i>lead</i>" has to
    // appear as typed and not turn italic. An empty second value and one equal to the first but
    // for case both give the short wording, without "both".
    const Case cases[] = {
        {"Female", "", "Scenes with <b>1</b> or more characters who are <b>Female</b>"},
        // Differing only in case, the two are one.
        {"Female", "female", "Scenes with <b>1</b> or more characters who are <b>Female</b>"},
        {"Male", "<i>lead</i>",
         "Scenes with <b>1</b> or more characters who are both <b>Male</b> and "
         "<b>&lt;i&gt;lead&lt;/i&gt;</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Choose(mController->GetAttributePopup(0), c.first, true, 0);
        Choose(mController->GetAttributePopup(1), c.second, true, 1);
        EXPECT_EQ(mController->GetScenesOptionsText().toStdString(), c.caption);
    }
    // The second attribute still holds "<i>lead</i>" from the last case. With the first one empty,
    // the caption drops to the bare word all the same.
    mController->SelectTraitValue(0, "");
    mController->RefreshData();
    EXPECT_EQ(mController->GetScenesOptionsText().toStdString(), "Scenes");
}

TEST_F(QKNavCharactersControllerTest, ChartsShowTheControllersSeries) {
    Make();
    Choose(mController->GetTraitPopup(0), "Gender", false, 0);
    // The series exists before the cast figures arrive, but it is empty.
    EXPECT_TRUE(mController->GetChartView(0)->GetValues()[0].empty());
    DeliverCast();
    Choose(mController->GetAttributePopup(0), "Male", true, 0);
    mController->GetMinCountField()->setValue(1);
    ASSERT_EQ(mController->GetChartView(0)->GetValues().size(), 2U);
    EXPECT_EQ(mController->GetChartView(0)->GetValues()[0].size(), 2U);
    // Index 1 is Male, after Female, and the 3 is BOB's figure from DeliverCast.
    EXPECT_EQ(mController->GetChartView(1)->GetValues()[0][1].mValue, 3);
    // BOB speaks in the kitchen; the garden has no one.
    ASSERT_EQ(mController->GetChartView(2)->GetValues().size(), 2U);
    EXPECT_EQ(mController->GetChartView(2)->GetValues()[0][1].mLabel, "Appearances");
    // grab paints the widgets into a pixmap without showing them, so the charts' drawing code runs
    // here too.
    mController->GetView()->resize(600, 300);
    EXPECT_FALSE(mController->GetView()->grab().isNull());
}

TEST_F(QKNavCharactersControllerTest, TheCharactersTabShowsThePane) {
    // The navigator keeps the fake window; this window's panes come from the Qt factory.
    QSNavigator::The();
    ScopedFake<QSNavigatorWindowFactory, QKNavigatorWindowFactory> windows;
    QKNavigatorWindow window;
    window.SelectTab(QSNavigatorWindow::kCharactersTab);
    ASSERT_NE(window.GetCharactersPane(), nullptr);
    EXPECT_EQ(window.GetBottomPane(), window.GetCharactersPane());
    EXPECT_EQ(window.GetBottomView(), window.GetCharactersPane()->GetView());
    // A second tab must bring another pane; one that stayed put for both tabs would pass the
    // checks above.
    window.SelectTab(QSNavigatorWindow::kScenesTab);
    EXPECT_NE(window.GetBottomPane(), window.GetCharactersPane());
}

TEST_F(QKNavCharactersControllerTest, CaptureWritesThePictureAndOpensIt) {
    QSTemporaryFolder folder;
    ScopedFake<QSDirectoryFactory, QSFakeDirectoryFactory> folders(folder.Path());
    ScopedFake<QSApplicationLauncher, RecordingLauncher> launcher;
    std::vector<std::string> alerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
    Make();
    mController->GetView()->resize(400, 300);

    // No document has been set on the fake display yet, so there is nothing to name the picture
    // after: the capture fails and nothing is opened.
    EXPECT_FALSE(mController->Capture());
    EXPECT_TRUE(launcher->mOpened.empty());

    NamedDocument pilot("Pilot");
    mDisplays->mDocument = &pilot;
    ASSERT_TRUE(mController->Capture());
    const std::filesystem::path written = folder.Path() / "temporary" / "Pilot - Zuvidivurer.png";
    const QImage image(QString::fromStdString(written.string()));
    ASSERT_FALSE(image.isNull());
    // 11811 dots per metre times 0.0254 metres per inch is 300 dots per inch.
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
    ASSERT_EQ(launcher->mOpened.size(), 1U);
    EXPECT_NE(launcher->mOpened[0].find("Zuvidivurer.png"), std::string::npos);
    EXPECT_TRUE(alerts.empty());

    // A temporary folder that is a file: an alert, and nothing opened.
    std::filesystem::remove_all(folder.Path() / "temporary");
    // A plain file now has the folder's name, so the picture can't be written below it. The
    // launcher's count stays at the 1 of the earlier capture.
    folder.WriteFile("temporary", "not a folder");
    EXPECT_FALSE(mController->Capture());
    EXPECT_EQ(alerts.size(), 1U);
    EXPECT_EQ(launcher->mOpened.size(), 1U);
    // The document is a local of this test and the fake display outlives it, so the pointer is
    // cleared before TearDown runs.
    mDisplays->mDocument = nullptr;
}

TEST_F(QKNavCharactersControllerTest, SceneOptionsStayOpenOnlyForTheTraitPopUps) {
    Make();
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* elsewhere = new QLabel(QStringLiteral("elsewhere"), &window);
    column->addWidget(elsewhere);
    // The layout makes the pane's view a child of the window, which is the parent the options take
    // while they are open.
    column->addWidget(mController->GetView());
    window.resize(700, 420);
    window.show();
    QKPopoverFrame* options = mController->GetScenesOptionsPopup();
    ASSERT_NE(options, nullptr);
    QComboBox* trait = mController->GetTraitPopup(0);

    struct Case {
        const char* name;
        QWidget* pressed;
        bool staysOpen;
    };
    // The trait pop-ups lie outside the options yet must not close them, since the attributes
    // offered inside depend on the chosen traits. A press in an open list lands on the viewport of
    // the list's view, not on the combo box, and so needs its own case.
    const Case cases[] = {
        {"first trait pop-up", trait, true},
        {"second trait pop-up", mController->GetTraitPopup(1), true},
        {"the list a trait pop-up opens", trait->view()->viewport(), true},
        {"an attribute in the options", mController->GetAttributePopup(0), true},
        {"the count in the options", mController->GetMinCountField(), true},
        {"a chart", mController->GetChartView(0), false},
        {"outside the pane", elsewhere, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(mController->GetScenesOptionsButton(), Qt::LeftButton);
        ASSERT_TRUE(options->isVisible());
        // Shown in the window beside its button, not as a window of its own.
        EXPECT_EQ(options->parentWidget(), &window);
        EXPECT_FALSE(options->isWindow());
        // The press as the widget under the pointer gets it.
        const QPointF center = QRectF(c.pressed->rect()).center();
        // Sent by hand to the chosen widget as a press alone, without the release that mouseClick
        // would add. Event filters on the application see it on its way.
        QMouseEvent press(QEvent::MouseButtonPress, center, c.pressed->mapToGlobal(center),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.pressed, &press);
        EXPECT_EQ(options->isVisible(), c.staysOpen);
        EXPECT_EQ(options->IsShown(), c.staysOpen);
        // Puts each case back to closed options before the next click on the button. In the last
        // two cases the press has closed them already, so a second Close must do no harm.
        options->Close();
        // Closed, the options go back into the pane.
        EXPECT_EQ(options->parentWidget(), mController->GetView());
    }

    // Escape and a hidden window close them too.
    QTest::mouseClick(mController->GetScenesOptionsButton(), Qt::LeftButton);
    QTest::keyClick(options, Qt::Key_Escape);
    EXPECT_FALSE(options->IsShown());
    QTest::mouseClick(mController->GetScenesOptionsButton(), Qt::LeftButton);
    window.hide();
    EXPECT_FALSE(options->IsShown());

    // A pane destroyed while its options are open takes them along.
    window.show();
    QTest::mouseClick(mController->GetScenesOptionsButton(), Qt::LeftButton);
    // While open, the options are a child of the window and not of the pane, so Qt's parent and
    // child rule alone would leave them behind when the pane goes. The QPointer turns null once
    // they are deleted, where the plain pointer would dangle.
    const QPointer<QKPopoverFrame> watched(options);
    mController.reset();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
} // namespace qs::test
