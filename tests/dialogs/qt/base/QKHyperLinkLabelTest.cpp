// The link label: only a web address is a link to open, any other text still shows, and
// the pointer leaving takes the focus away from the window.
#include "dialogs/qt/base/QKHyperLinkLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace {

TEST(QKHyperLinkLabelTest, OnlyAWebAddressOpens) {
    struct Case {
        const char* address;
        bool opens;
    } const cases[] = {{"https://example.org/templates", true},
                       {"http://example.org", true},
                       {"file:///etc/passwd", false},
                       {"ftp://example.org/x", false},
                       {"mailto:someone@example.org", false},
                       {"not an address", false},
                       {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Each case gets a new label, so no link or tooltip is left over from the case before.
        QKHyperLinkLabel label;
        label.setupWithText("Download more templates", c.address);
        // The tooltip shows the address even when it is refused as a link.
        EXPECT_EQ(label.toolTip(), c.address);
        EXPECT_TRUE(label.text().contains("Download more templates"));
        EXPECT_EQ(label.text().contains("<a "), c.opens);
        EXPECT_EQ(label.targetUrl().isEmpty(), !c.opens);
    }
}

TEST(QKHyperLinkLabelTest, TheTextIsShownAsTextNotMarkup) {
    QKHyperLinkLabel label;
    label.setupWithText("<b>bold</b>", "https://example.org");
    // With a web address the label's text is itself markup around the caption, so the caption has
    // to be escaped. Unescaped, its "<b>" would be found here and drawn as bold type.
    EXPECT_FALSE(label.text().contains("<b>"));
}

TEST(QKHyperLinkLabelTest, ThePointerLeavingTakesTheFocusAway) {
    QWidget window;
    // The layout makes the label a child of the window, which then deletes it.
    auto* label = new QKHyperLinkLabel;
    (new QVBoxLayout(&window))->addWidget(label);
    label->setupWithText("Download more templates", "https://example.org");
    window.show();
    QApplication::setActiveWindow(&window);

    // The events go straight to the label, so the result does not depend on where the real pointer
    // stands.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(window.focusWidget(), label);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(window.focusWidget(), nullptr);
}

} // namespace
