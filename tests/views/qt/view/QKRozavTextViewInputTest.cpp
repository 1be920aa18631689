#include "views/qt/view/QKRozavTextView.h"

#include "SampleScriptView.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/panes/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWheelEvent>
#include <QTest>

namespace {

class QKRozavTextViewInputTest : public SampleScriptView {
protected:
    void SetUp() override {
        ShowAndBind();
        Text().SetNormalView();
        mView->display();
    }
    QPoint CentreOf(int offset) {
        const QSGenericRect<int> rect = Text().GetCharRect(true, true, QSPositionSpec(offset));
        return QPoint(rect.x + rect.width / 2 - 1, rect.y + rect.height / 2);
    }
};

TEST_F(QKRozavTextViewInputTest, AClickPutsTheCaretBeforeTheCharacterClicked) {
    // Far enough apart never to count as a double click.
    for (int offset : {0, 5, 40}) {
        SCOPED_TRACE(offset);
        QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, CentreOf(offset));
        EXPECT_EQ(Text().GetSelection().start, offset);
        EXPECT_FALSE(mView->displayPane()->IsBusy());
    }
}

TEST_F(QKRozavTextViewInputTest, APressWhoseReleaseIsLostEndsWhenTheFocusGoes) {
    QLineEdit other(&mWindow);
    other.show();
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, CentreOf(5));
    ASSERT_TRUE(mView->displayPane()->IsBusy());
    other.setFocus();
    EXPECT_FALSE(mView->displayPane()->IsBusy());
    mView->setFocus();
    const int length = Text().GetTextLength();
    QTest::keyClicks(mView, "x");
    EXPECT_EQ(Text().GetTextLength(), length + 1);
}

} // namespace

namespace {

class QKRozavTextViewWheelTest : public SampleScriptView {
protected:
    void SetUp() override {
        mWindow.resize(900, 200);
        ShowAndBind();
        Text().SetNormalView();
    }
    void Wheel(const QPoint& angle, const QPoint& pixels = QPoint()) {
        QWheelEvent wheel(QPointF(100, 100), mView->mapToGlobal(QPointF(100, 100)), pixels, angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView, &wheel);
    }
    int ScrolledTo() { return Text().GetScrollPosition().y; }
};

TEST_F(QKRozavTextViewWheelTest, NotchesScrollByUnitsAndPixelsStopAtTheTop) {
    Wheel({0, -120});
    const int oneNotch = ScrolledTo();
    EXPECT_GT(oneNotch, 0);
    Wheel({0, 120});
    EXPECT_EQ(ScrolledTo(), 0);
    Wheel({0, -60});
    EXPECT_EQ(ScrolledTo(), 0);
    Wheel({0, -60});
    EXPECT_EQ(ScrolledTo(), oneNotch);
    EXPECT_EQ(mView->displayPane()->GetScrollPosition().y, oneNotch);
    Wheel({}, {0, 5000});
    EXPECT_EQ(ScrolledTo(), 0);
}

} // namespace
