// Drags of cards from the board view and drops on it, synthesized as the desktop delivers them:
// the bytes the view offers for the selection, the operation each kind of drag is shown, which
// drops are refused (a card that would leave the plane, a lasso or resize under way, item-box
// data of any other form, a drop that does not fit the board's gesture) and what a taken drop
// does to the board.
#include "board/qt/QKBoardView.h"

#include "BoardViewFixture.h"
#include "board/clipboard/QSItemBoxDragData.h"
#include "board/model/QSItem.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSClipboardImp.h"
#include "platform/desktop/QKClipboard.h"
#include "text/qt/QKClipboardFormats.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <memory>
#include <string>

using qs::test::BoardViewTest;

namespace {

struct Delivered {
    Qt::DropAction entered;
    bool dropped;
};

class DragDropTest : public BoardViewTest {
protected:
    static void SetUpTestSuite() {
        // Drops are read through the program's drag board.
        if (!QSAbstractSingleton<QSClipboardImp>::IsInstalled())
            QSAbstractSingleton<QSClipboardImp>::Install(std::make_unique<QKClipboard>());
    }

    DragDropTest() {
        mBoard->SetSnapToGrid(false);
        mA = AddCard(*mBoard, "A", {100, 100, 240, 100});
        const QSGenericRect<int> area = mBoard->GetDisplayArea();
        mEdge = AddCard(*mBoard, "Edge", {area.x + area.width - 300, 100, 240, 100});
    }

    Delivered DragAndDrop(const QMimeData& data, const QPoint& point) {
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &enter);
        QDragMoveEvent move(point, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &move);
        const Qt::DropAction entered = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
        QDropEvent drop(QPointF(point), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &drop);
        return {entered, drop.isAccepted()};
    }

    static std::unique_ptr<QMimeData> ItemBox(const std::string& bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QKClipboardFormatOf(kQSItemBoxClipboardType),
                      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        return data;
    }
    QSGenericRect<int> RectOf(const QSUUID& id) const { return mBoard->FindItem(id)->GetRect(); }

    QSUUID mA, mEdge;
};

TEST_F(DragDropTest, TheSelectionTravelsAsItsCountAndIdentifiersNewestLast) {
    const QSUUID b = AddCard(*mBoard, "B", {400, 300, 240, 100});
    for (const QSUUID& id : {mA, b, mEdge})
        mBoard->SelectItem(mScript.FindListItem(id));
    const std::deque<QSUUID> selected = mBoard->GetSelectedItemIDs();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(mView->ItemBoxData(), "") << "only while the board drags its selection";

    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    const std::string bytes = mView->ItemBoxData();
    ASSERT_EQ(bytes.size(), 4u + 3 * 40);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\3\0\0\0\x24", 8));
    const std::optional<std::list<QSUUID>> ids = QSItemBoxDragData::Read(bytes);
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, std::list<QSUUID>(selected.rbegin(), selected.rend()));
}

TEST_F(DragDropTest, TheGroupPictureShowsEverySelectedCardAtTheZoom) {
    const QSUUID b = AddCard(*mBoard, "B", {500, 100, 240, 100});
    AddCard(*mBoard, "Unselected", {360, 100, 100, 100});
    mBoard->SelectItem(mScript.FindListItem(mA));
    mBoard->SelectItem(mScript.FindListItem(b));
    mBoard->SetZoomLevel(50);
    mView->RefreshItemBoxCache(true);
    const QImage image = mView->GroupDragImage({100, 100, 640, 100}).toImage();
    EXPECT_EQ(image.size(), QSize(320, 50));
    // A's and B's pictures, and nothing of the card between them.
    EXPECT_NE(qAlpha(image.pixel(60, 25)), 0);
    EXPECT_NE(qAlpha(image.pixel(260, 25)), 0);
    EXPECT_EQ(qAlpha(image.pixel(160, 25)), 0);
}

TEST_F(DragDropTest, TheGroupPictureShowsASelectedCardOutOfView) {
    const QSUUID far = AddCard(*mBoard, "Far", {3000, 100, 240, 100});
    mBoard->SelectItem(mScript.FindListItem(mA));
    mBoard->SelectItem(mScript.FindListItem(far));
    mView->RefreshItemBoxCache(true);
    const QImage image = mView->GroupDragImage({100, 100, 3140, 100}).toImage();
    EXPECT_NE(qAlpha(image.pixel(120, 50)), 0);
    EXPECT_NE(qAlpha(image.pixel(3020, 50)), 0);
    EXPECT_EQ(qAlpha(image.pixel(1500, 50)), 0);
}

TEST_F(DragDropTest, EachKindOfDragIsShownItsOperation) {
    ASSERT_TRUE(mView->acceptDrops()) << "the desktop offers a view drops only when it asks";
    const auto text = [] {
        auto data = std::make_unique<QMimeData>();
        data->setText("She waits.");
        return data;
    };
    const auto files = [] {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile("/tmp/notes.txt")});
        return data;
    };
    const auto unknown = [] {
        auto data = std::make_unique<QMimeData>();
        data->setData("application/x-unknown", "data");
        return data;
    };
    struct Case {
        const char* name;
        int mode;
        std::unique_ptr<QMimeData> data;
        Qt::DropAction expected;
    };
    Case cases[] = {
        {"plain text", QSDisplayBoard::kNoTracking, text(), Qt::MoveAction},
        {"files", QSDisplayBoard::kNoTracking, files(), Qt::LinkAction},
        {"cards", QSDisplayBoard::kNoTracking,
         ItemBox(QSItemBoxDragData::Write({mA})), Qt::MoveAction},
        {"nothing the board takes", QSDisplayBoard::kNoTracking, unknown(), Qt::IgnoreAction},
        {"text during a lasso", QSDisplayBoard::kLasso, text(), Qt::IgnoreAction},
        {"text during a resize", QSDisplayBoard::kResizing, text(), Qt::MoveAction},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        mBoard->SetTrackingMode(c.mode);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(QPoint(500, 400), offered, c.data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &enter);
        EXPECT_EQ(enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction, c.expected);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(mView, &leave);
    }
}

TEST_F(DragDropTest, ALassoRefusesTheDropItself) {
    mBoard->SetTrackingMode(QSDisplayBoard::kLasso);
    QMimeData data;
    data.setText("She waits.");
    const int before = mBoard->GetItemCount();
    EXPECT_FALSE(DragAndDrop(data, QPoint(500, 400)).dropped);
    EXPECT_EQ(mBoard->GetItemCount(), before);
}

TEST_F(DragDropTest, ADropOfCardsIsRefusedWhenACardWouldLeaveThePlane) {
    // From where this view's last drag began, (0, 0), to the pointer.
    const QPoint pointer(500, 400);
    EXPECT_TRUE(DragAndDrop(*ItemBox(QSItemBoxDragData::Write({mA})), pointer).dropped);
    EXPECT_FALSE(DragAndDrop(*ItemBox(QSItemBoxDragData::Write({mA, mEdge})), pointer).dropped);
    EXPECT_FALSE(DragAndDrop(*ItemBox(QSItemBoxDragData::Write({})), pointer).dropped)
        << "no card, nothing to drop";
}

TEST_F(DragDropTest, ItemBoxDataOfAnyOtherFormIsRefusedAndTheProgramGoesOn) {
    const std::string id = QSUUIDTools::ToString(mA);
    const std::string one = std::string("\0\0\0\1\0\0\0\x24", 8) + id;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"a huge count", std::string("\x7f\xff\xff\xff\0\0\0\x24", 8) + id},
        {"a negative count", std::string("\xff\xff\xff\xff", 4)},
        {"a count beyond the data", std::string("\0\0\0\2", 4) + one.substr(4)},
        {"bytes after the last identifier", one + "x"},
        {"a short identifier", std::string("\0\0\0\1\0\0\0\x23", 8) + id.substr(1) + "x"},
        {"a text that is no identifier", std::string("\0\0\0\1\0\0\0\x24", 8) +
                                             std::string(36, 'z')},
        {"capitals", std::string("\0\0\0\1\0\0\0\x24", 8) + QString::fromStdString(id)
                                                               .toUpper()
                                                               .toStdString()},
        {"too short for a count", std::string("\0\0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(QSItemBoxDragData::Read(c.bytes));
        EXPECT_FALSE(DragAndDrop(*ItemBox(c.bytes), QPoint(500, 400)).dropped);
        EXPECT_EQ(RectOf(mA), (QSGenericRect<int>{100, 100, 240, 100}));
    }
    EXPECT_TRUE(QSItemBoxDragData::Read(one));
    EXPECT_TRUE(DragAndDrop(*ItemBox(one), QPoint(500, 400)).dropped);
}

TEST_F(DragDropTest, ADropOfTheViewsOwnCardsMovesThem) {
    mBoard->SelectItem(mScript.FindListItem(mA));
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    const std::unique_ptr<QMimeData> data = ItemBox(QSItemBoxDragData::Write({mA}));
    mBoard->SetLastDragPoint({40, 60});
    EXPECT_TRUE(mView->ReceiveDrag(*data, kQSItemBoxClipboardType, true));
    EXPECT_EQ(RectOf(mA), (QSGenericRect<int>{140, 160, 240, 100}));
}

TEST_F(DragDropTest, ADropOfTheViewsOwnCardsMovesThemAsFarAsTheyWereDraggedAtAnyZoom) {
    mBoard->SetZoomLevel(200);
    mView->SetScrollOrigin({30, 40});
    mBoard->SelectItem(mScript.FindListItem(mA));
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    // Where the drag began and where it is now, both on the board.
    mView->mDragOrigin = QPointF(150.7, 130.2);
    mBoard->SetLastDragPoint({190, 190});
    const std::unique_ptr<QMimeData> data = ItemBox(QSItemBoxDragData::Write({mA}));
    EXPECT_TRUE(mView->ReceiveDrag(*data, kQSItemBoxClipboardType, true));
    EXPECT_EQ(RectOf(mA), (QSGenericRect<int>{140, 160, 240, 100}));
}

// The desktop of the tests ends every drag at once, unanswered.
TEST_F(DragDropTest, ADragOfCardsBeginsWhereThePressWasAndEndsTheBoardsGesture) {
    mBoard->SetZoomLevel(200);
    mView->SetScrollOrigin({50, 50});
    mBoard->SelectItem(mScript.FindListItem(mA));
    // Board (150, 130) on card A is (200, 160) in the view.
    const auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, mView->mapToGlobal(at), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(mView, &event);
    };
    send(QEvent::MouseButtonPress, {200, 160}, Qt::LeftButton);
    ASSERT_TRUE(mBoard->IsMouseDown());
    send(QEvent::MouseMove, {240, 200}, Qt::LeftButton);

    EXPECT_EQ(mView->mDragOrigin, QPointF(150, 130));
    EXPECT_FALSE(mBoard->IsMouseDown());
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kNoTracking);
    EXPECT_FALSE(mView->IsAutoScrolling());
    EXPECT_FALSE(QSClipboard::HasData(kQSItemBoxClipboardType, kQSDragClipboard));
    EXPECT_EQ(mView->GetDragItem(), nullptr);
    EXPECT_EQ(RectOf(mA), (QSGenericRect<int>{100, 100, 240, 100})) << "nothing was dropped";
}

TEST_F(DragDropTest, ADropThatDoesNotFitTheGestureIsRefused) {
    const std::unique_ptr<QMimeData> data = ItemBox(QSItemBoxDragData::Write({mA}));
    mBoard->SetLastDragPoint({40, 60});
    // The view's own cards while the board drags nothing, and cards from elsewhere during a
    // drag.
    mBoard->SetTrackingMode(QSDisplayBoard::kNoTracking);
    EXPECT_FALSE(mView->ReceiveDrag(*data, kQSItemBoxClipboardType, true));
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    EXPECT_FALSE(mView->ReceiveDrag(*data, kQSItemBoxClipboardType, false));
    EXPECT_EQ(RectOf(mA), (QSGenericRect<int>{100, 100, 240, 100}));
}

TEST_F(DragDropTest, DroppedTextBecomesABeatAtThePointer) {
    QMimeData data;
    data.setText("She waits.");
    const int before = mBoard->GetItemCount();
    EXPECT_TRUE(DragAndDrop(data, QPoint(500, 400)).dropped);
    EXPECT_EQ(mBoard->GetItemCount(), before + 1);
    EXPECT_EQ(mBoard->GetLastDragPoint(), (QSGenericPoint<int>{500, 400}));
}

} // namespace
