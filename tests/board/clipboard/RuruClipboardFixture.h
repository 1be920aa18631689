// Scripts whose Ruru Rired cuts, copies and pastes through the in-memory clipboard, with names
// for fixed identifiers and a reading of the item box as hex.
#pragma once

#include "board/clipboard/QSListItemsStream.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/ui/QSClipboardImp.h"
#include "support/board/BoardFixture.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace qs::test {

// Copies the items it is given ahead of the selection, or, given none, the connectors between
// the cards it copies, as the Ruru Rired does.
class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
    void CopyImp(QSListItemsStream& stream) override {
        if (mCopiedFirst.empty())
            QSBeatDisplayBoard::CopyImp(stream);
        for (const auto& item : mCopiedFirst)
            stream.AddListItem(item);
    }
    std::vector<std::shared_ptr<QSListItem>> mCopiedFirst;
};

class RuruClipboardTest : public BoardTest {
protected:
    RuruClipboardTest() {
        mOther.SetLoaded(true);
        mRuru = AttachRuru(mScript, mDelegate);
        mOtherRuru = AttachRuru(mOther, mOtherDelegate);
    }

    // The script's Ruru Rired, whose view shows (1000, 1000, 800, 600).
    static std::shared_ptr<RuruRired>
    AttachRuru(QSScript& script, std::shared_ptr<RecordingBoardDelegate>& delegate) {
        auto board = std::make_shared<RuruRired>();
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        delegate = std::make_shared<RecordingBoardDelegate>();
        delegate->mActive = true;
        delegate->mVisibleArea = {true, {1000, 1000, 800, 600}};
        board->AddDelegate(delegate);
        return board;
    }

    // The n-th fixed identifier: 00000000-0000-4000-8000-00000000000n.
    static QSUUID Fixed(int n) {
        char text[40];
        std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
        return QSUUIDTools::FromString(text);
    }

    // A list item of the kind on the script's Ruru Rired at the rectangle.
    std::shared_ptr<QSListItem> Put(QSScript& script, QSBeatDisplayBoard& board, const QSUUID& id,
                                    QSListItemType kind, const QSGenericRect<int>& rect) {
        std::shared_ptr<QSListItem> item = script.CreateListItem(kind, id);
        EXPECT_NE(board.CreateDefaultItem(item, &rect), nullptr);
        return item;
    }
    std::shared_ptr<QSListItem> Beat(int n, const std::string& title,
                                     const QSGenericRect<int>& rect) {
        std::shared_ptr<QSListItem> item = Put(mScript, *mRuru, Fixed(n), 1, rect);
        item->GetAttributeValue(QSListItemKeys::kTitle)->SetValue(title);
        return item;
    }

    // The item box on the general clipboard: its length, then the stream.
    std::string ItemBox() {
        const std::unique_ptr<QSMemObject> data =
            mClipboard->GetData(kQSItemBoxClipboardType, kQSGeneralClipboard);
        return data ? std::string(data->GetData(), data->GetLength()) : std::string();
    }
    void SetItemBox(const std::string& bytes) {
        QSMemObject data(0, 256);
        QSFillMemory(data, bytes);
        mClipboard->Clear(kQSGeneralClipboard);
        mClipboard->SetData(kQSItemBoxClipboardType, data, kQSGeneralClipboard);
    }
    // Copies what a paste of the item box selected on the other script.
    std::string PasteOnOtherAndCopy(const std::string& box) {
        SetItemBox(box);
        mOtherRuru->Paste({0, 0});
        mOtherRuru->Copy();
        return ItemBox();
    }

    // The bytes with each identifier's text replaced by its number of first appearance, so that
    // copies made by different pastes compare.
    static std::string NumberIdentifiers(const std::string& bytes) {
        static const std::regex kIdentifier(
            "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        std::map<std::string, int> numbers;
        std::string out;
        auto from = bytes.cbegin();
        for (std::sregex_iterator match(bytes.begin(), bytes.end(), kIdentifier), end; match != end;
             ++match) {
            out.append(from, bytes.cbegin() + match->position());
            const auto [entry, added] =
                numbers.try_emplace(match->str(), static_cast<int>(numbers.size()));
            char number[40];
            std::snprintf(number, sizeof number, "%036d", entry->second);
            out += number;
            from = bytes.cbegin() + match->position() + match->length();
        }
        out.append(from, bytes.cend());
        return out;
    }

    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<RuruRired> mRuru;
    QSScript mOther;
    std::shared_ptr<RecordingBoardDelegate> mOtherDelegate;
    std::shared_ptr<RuruRired> mOtherRuru;
};

} // namespace qs::test
