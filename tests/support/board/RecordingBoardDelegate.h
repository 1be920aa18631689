// A board delegate that writes down what the board told it, one line a call, and answers what
// the test sets.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSDisplayBoardDelegate.h"
#include "core/base/QSUUID.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

// Turns board callbacks into short text lines a test can compare. Callbacks about one item go
// through Record, which puts a readable name in place of the identifier, while the others build
// their own text; both end in Write, which appends to this delegate's list and, when one is set,
// to a log shared with other delegates. Names should be given before the calls they are to appear
// in, because lines are stored as finished text. The test sets the answers to the board's
// questions directly in the public fields.
class RecordingBoardDelegate : public QSDisplayBoardDelegate {
public:
    explicit RecordingBoardDelegate(std::string name = "") : mName(std::move(name)) {}

    // Short names for identifiers, so that a record reads "select a".
    void Name(const QSUUID& id, const std::string& name) { mNames[id] = name; }

    bool IsActive() override { return mActive; }
    void DidSelectItem(QSDisplayBoard&, const QSUUID& id) override { Record("select", id); }
    void DidUnselectItem(QSDisplayBoard&, const QSUUID& id) override { Record("unselect", id); }
    void DidAddItem(QSDisplayBoard&, const QSUUID& id) override { Record("add", id); }
    void DidPushItemToBack(QSDisplayBoard&, const QSUUID& id) override { Record("back", id); }
    void DidPushItemToFront(QSDisplayBoard&, const QSUUID& id) override { Record("front", id); }
    // The leading space belongs to the rectangle text because Record adds no separator: removing
    // "a" from 10,20 with size 30 by 40 gives "remove a 10,20,30,40".
    void DidRemoveItem(QSDisplayBoard&, const QSUUID& id, const QSGenericRect<int>& r) override {
        Record("remove", id, " " + Rect(r));
    }
    void InvalidateItem(QSDisplayBoard&, const QSUUID& id) override { Record("invalidate", id); }
    // Begins with the same word as the item form, so Calls("invalidate") returns both kinds.
    void InvalidateRect(QSDisplayBoard&, const QSGenericRect<int>& r) override {
        Write("invalidate " + Rect(r));
    }
    // The line is written before the base class runs, so anything the base reports back to this
    // delegate comes after it. The flag does not appear in the record.
    void DidUpdateItem(QSDisplayBoard& board, const QSUUID& id, bool flag) override {
        Record("update", id);
        QSDisplayBoardDelegate::DidUpdateItem(board, id, flag);
    }
    void DidChangeDisplayArea(QSDisplayBoard&, const QSGenericRect<int>& r) override {
        Write("area " + Rect(r));
    }
    void WillChangeFocusedItem(QSDisplayBoard&, const QSUUID& current,
                               const QSUUID& next) override {
        Write("will focus " + NameOf(current) + " " + NameOf(next));
    }
    // Here the new item comes first, the reverse of the line above: moving from a to b gives "will
    // focus a b" and then "focus b a".
    void DidChangeFocusedItem(QSDisplayBoard&, const QSUUID& current,
                              const QSUUID& previous) override {
        Write("focus " + NameOf(current) + " " + NameOf(previous));
    }
    // The cast drops the fraction, so 149.9 is written as 149 and levels that differ only after
    // the point give equal lines.
    void WillChangeZoomLevel(QSDisplayBoard&, double level) override {
        Write("will zoom " + std::to_string(static_cast<int>(level)));
    }
    void DidChangeZoomLevel(QSDisplayBoard&, double previous) override {
        Write("zoomed from " + std::to_string(static_cast<int>(previous)));
    }
    void DidChangeEnabled(QSDisplayBoard&, bool enabled) override {
        Write(enabled ? "enabled" : "disabled");
    }
    void DidChangeTheme(QSDisplayBoard&) override { Write("theme"); }
    // Rethrowing is how the message is reached, since an exception_ptr cannot be read directly.
    // The pointer must not be null, and something thrown that is not a std::exception passes on to
    // the caller.
    void ReportCommandException(QSDisplayBoard&, std::exception_ptr failure) override {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Write(std::string("exception ") + e.what());
        }
    }
    void ScrollWindow(QSDisplayBoard&, const QSGenericPoint<int>& d, void*, bool) override {
        Write("scroll " + std::to_string(d.x) + "," + std::to_string(d.y));
    }
    Answer<QSGenericPoint<int>> GetActiveScrollPosition(QSDisplayBoard&) override {
        return mScrollPosition;
    }
    // Asking for the visible area leaves a line, while asking for the scroll position or the
    // active state does not.
    Answer<QSGenericRect<int>> GetActiveVisibleArea(QSDisplayBoard&) override {
        Write("visible area");
        return mVisibleArea;
    }

    // Only the calls whose line starts with the prefix.
    std::vector<std::string> Calls(const std::string& prefix = "") const {
        std::vector<std::string> calls;
        // Searching backwards from position 0 can match only at the start of the line; the empty
        // default prefix therefore keeps every line.
        for (const std::string& call : mCalls)
            if (call.rfind(prefix, 0) == 0)
                calls.push_back(call);
        return calls;
    }

    // Used only as the prefix in the shared log.
    std::string mName;
    bool mActive = false;
    Answer<QSGenericRect<int>> mVisibleArea;
    Answer<QSGenericPoint<int>> mScrollPosition;
    std::vector<std::string> mCalls;
    // Calls of every delegate that shares the log, in order; each line prefixed by the name.
    std::vector<std::string>* mSharedLog = nullptr;

private:
    static std::string Rect(const QSGenericRect<int>& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) +
               "," + std::to_string(r.height);
    }
    // Nil is tested first and shows as "-"; an identifier without a name shows as its full text.
    std::string NameOf(const QSUUID& id) const {
        if (id.is_nil())
            return "-";
        const auto found = mNames.find(id);
        return found != mNames.end() ? found->second : QSUUIDTools::ToString(id);
    }
    void Record(const std::string& what, const QSUUID& id, const std::string& more = "") {
        Write(what + " " + NameOf(id) + more);
    }
    // The shared log is not owned and must outlive its use here. A delegate named "left" adds
    // "left: select a" there and plain "select a" to its own list.
    void Write(const std::string& call) {
        mCalls.push_back(call);
        if (mSharedLog != nullptr)
            mSharedLog->push_back(mName + ": " + call);
    }

    std::map<QSUUID, std::string> mNames;
};
