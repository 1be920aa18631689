// A ruler above the view of the sample script, whose pane is its client.
#include "views/qt/ruler/QKRulerView.h"

#include "core/commands/QSUndoMgr.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/ruler/QKRuler.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

using qs::textinterface::range::SELECTION;

// Sends a mouse event straight to the view, with the button that changed and the buttons held
// after it passed separately. The global position is worked out from the local one, so the two
// agree.
void Send(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

class QKRulerOverTextTest : public SampleScriptView {
protected:
    // The ruler's initializer has run by the time this body does. Position 0 puts it above the
    // pane, and the layout's window becomes its owner.
    QKRulerOverTextTest() { static_cast<QVBoxLayout*>(mWindow.layout())->insertWidget(0, mRuler); }

    QKRulerView* mRuler = new QKRulerView;
};

TEST_F(QKRulerOverTextTest, OneUndoPutsBackAnIndentDraggedOnTheRuler) {
    ShowAndBind();
    QKRozavTextPP& pane = *mView->displayPane();
    // A script pane's ruler has no tab stops.
    mRuler->setupWithClient(&pane, false);
    QKRuler& ruler = *mRuler->ruler();
    const int before = pane.GetParagraphDesc(SELECTION).GetRightIndent();

    const QSGenericRect<int> marker = ruler.GetMarker(QSRulerMarginMarker::kRightIndent).GetRect();
    // The marker's rectangle is in the ruler's coordinates; adding the origin turns it into the
    // view's. The small offsets put the press inside the marker.
    const QPoint at(marker.x + 4 + ruler.GetOrigin(), marker.y + 2);
    // An inch on the screen the text is drawn on.
    const int inch = mView->logicalDpiX() * pane.GetScaling() / 1000;
    Send(*mRuler, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(*mRuler, QEvent::MouseMove, at - QPoint(inch, 0), Qt::NoButton, Qt::LeftButton);
    Send(*mRuler, QEvent::MouseButtonRelease, at - QPoint(inch, 0), Qt::LeftButton, Qt::NoButton);

    const int moved = pane.GetParagraphDesc(SELECTION).GetRightIndent();
    // Indents count 72 to the inch, and dragging left makes the right one smaller.
    EXPECT_NEAR(moved, before - 72, 4) << "a sixteenth either way";
    QSUndoMgr& undo = *pane.GetUndoMgr();
    EXPECT_EQ(undo.GetUndoTitle(), "Undo Paragraph Format");

    undo.Undo();
    // One undo has to restore the value from before the press, so the whole drag is a single step.
    EXPECT_EQ(pane.GetParagraphDesc(SELECTION).GetRightIndent(), before);
    undo.Redo();
    // Compared with the value measured after the drag, since that may differ slightly from a full
    // inch.
    EXPECT_EQ(pane.GetParagraphDesc(SELECTION).GetRightIndent(), moved);
}

} // namespace
