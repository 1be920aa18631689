// A Ruru Rired worked as the writer works it: by its mouse, key and menu entry points, with its
// undo recordings, usage events, command tokens and context menus written down.
#pragma once

#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAnalytics.h"
#include "core/commands/QSContextMenu.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSMouseEvent.h"
#include "core/events/QSPlatformInput.h"
#include "core/ui/QSClipboardImp.h"
#include "support/board/BoardFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs::test {

using Calls = std::vector<std::string>;

// Notes each undo action it opens, then makes the Ruru Rired's own undo objects.
class LoggedRuruRired : public QSBeatDisplayBoard {
public:
    explicit LoggedRuruRired(Calls& log) : mLog(log) {}
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t action) override {
        mLog.push_back("action " + std::to_string(action));
        return QSBeatDisplayBoard::MakeUndo(action);
    }
    void CascadeSelectedItems(const QSGenericPoint<int>& start) override {
        if (mFailCascade)
            throw std::runtime_error("cascade failed");
        QSBeatDisplayBoard::CascadeSelectedItems(start);
    }
    using QSBeatDisplayBoard::GetItemMap;
    bool mFailCascade = false;

private:
    Calls& mLog;
};

// Grants every token but the one named to refuse; notes the names asked for, and the rectangle
// each resize's held token carries when it completes.
class TokenRecorder : public QSDisplayBoardCmdDelegate {
public:
    bool RequestToken(QSDisplayBoardBase* target, QSBaseToken& token) override {
        mRequested.push_back(token.GetName());
        if (token.GetName() == mRefuse)
            return false;
        // A granted command goes out when it completes, with its arguments as they are then.
        if (auto* held = dynamic_cast<QSDisplayBoard::PendingRectToken*>(&token))
            held->SetCompletionHandler([this](QSBaseToken& done) {
                const auto& rect = static_cast<QSDisplayBoard::PendingRectToken&>(done).GetParam(1);
                mHeldRects.push_back(*static_cast<const QSGenericRect<int>*>(rect.GetValue()));
            });
        return QSDisplayBoardCmdDelegate::RequestToken(target, token);
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(mRequested.begin(), mRequested.end(), name));
    }

    std::string mRefuse;
    Calls mRequested;
    std::vector<QSGenericRect<int>> mHeldRects;
};

// The delegate also notes which card the views are asked to edit, and where.
class EditingDelegate : public RecordingBoardDelegate {
public:
    void EditItemAtPoint(QSDisplayBoard&, const QSGenericPoint<int>& p, QSUUID id) override {
        mEdits.push_back({id, p});
    }
    struct Edit {
        QSUUID id;
        QSGenericPoint<int> point;
    };
    std::vector<Edit> mEdits;
};

// The keys held, as the platform would answer.
class HeldKeys : public QSPlatformInput {
public:
    uint32_t GetModifierFlags() const override { return mFlags; }
    double GetDoubleClickInterval() const override { return 0.5; }
    uint32_t GetPressedMouseButtons() const override { return 0; }
    uint32_t mFlags = 0;
};

inline QSMouseEvent At(QSGenericPoint<int> point, int clicks = 1) {
    return QSMouseEvent(false, false, false, 0, clicks, point, 0);
}

inline QSKeyEvent Key(int code, bool shift = false) {
    return QSKeyEvent(false, false, shift, 0, QSKey(code), "", false);
}

inline QSKeyEvent Typed(const std::string& text) {
    return QSKeyEvent(QSKey(text));
}

// Beats a, b and c in a row, 400 apart, d below a; snapping off unless a test turns it on.
class RuruEditTest : public BoardTest {
protected:
    RuruEditTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mDelegate->mActive = true;
        mBoard->AddDelegate(mDelegate);
        mDelegates.push_back(mDelegate);
        mBoard->SetCommandDelegate(&mTokens);
        mBoard->SetSnapToGrid(false);
        for (const char* name : {"a", "b", "c"})
            AddCard(*mBoard, name, {400 * (name[0] - 'a'), 0, 240, 100});
        AddCard(*mBoard, "d", {0, 400, 240, 100});
        mTokens.mRequested.clear();
        mUndo.clear();
    }
    ~RuruEditTest() override { mBoard->SetCommandDelegate(nullptr); }

    // A connector, named "from>to", from one card to the other.
    QSUUID Link(const std::string& from, const std::string& to,
                const QSColor& color = QSColor::kNone) {
        const QSUUID id = AddCard(*mBoard, from + ">" + to, {}, 6);
        const std::shared_ptr<QSListItem> link = mScript.FindListItem(id);
        link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({Find(from), Find(to)});
        link->SetColor(color);
        mBoard->FindItem(id)->UpdateLayout();
        return id;
    }
    // The board's connectors as "from>to", in the board's order.
    Calls Links() {
        Calls links;
        const auto [first, last] = mBoard->GetItemMap().equal_range(8);
        for (auto entry = first; entry != last; ++entry) {
            const auto ends = mBoard->FindListItem(entry->second)
                                  ->GetAttributeValue(QSListItemKeys::kPeerLinks)
                                  ->GetValue();
            links.push_back(NameOf(ends.front()) + ">" + NameOf(ends.back()));
        }
        return links;
    }
    std::string NameOf(const QSUUID& id) const {
        const auto found = mIDs.find(id);
        return found != mIDs.end() ? found->second : "?";
    }
    // Selects the cards, the last named newest.
    void Select(const std::vector<std::string>& names) {
        mBoard->UnSelectAllItems();
        for (const std::string& name : names)
            mBoard->SelectItemByID(Find(name));
    }
    QSGenericRect<int> RectOf(const std::string& name) {
        return mBoard->FindItem(Find(name))->GetRect();
    }
    QSGenericPoint<int> CentreOf(const std::string& name) {
        const QSGenericRect<int> r = RectOf(name);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A secondary click as the view hands it over, the menu point in window coordinates.
    void RightClick(QSGenericPoint<int> point, QSGenericPoint<int> menuPoint = {5, 6}) {
        mBoard->RightMouseDown(At(point), menuPoint);
        mBoard->MouseCancel(At(point), menuPoint);
    }

    const ScopedStringTables mTables;
    Calls mUndo;
    Calls mEvents;
    TokenRecorder mTokens;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> mMenus;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    std::shared_ptr<LoggedRuruRired> mBoard = std::make_shared<LoggedRuruRired>(mUndo);
    std::shared_ptr<EditingDelegate> mDelegate = std::make_shared<EditingDelegate>();
};

} // namespace qs::test
