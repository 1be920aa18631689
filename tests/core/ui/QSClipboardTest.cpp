/*
 * Checks that data put on the clipboard comes back unchanged under its own type and board. The
 * static QSClipboard calls reach the installed QSClipboardImp, which the fixture replaces with one
 * in memory for each test. Data travels as QSMemObject bytes, and stream objects are wrapped in a
 * frame on the way. Empty data, unknown boards and a missing implementation must be taken without
 * failure.
 */
#include "core/ui/QSClipboard.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The length is passed on, so the comparison covers every byte, even a zero byte inside the data.
std::string Bytes(const QSMemObject& data) {
    return std::string(data.GetData(), data.GetLength());
}

class QSClipboardTest : public ::testing::Test {
protected:
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
};

} // namespace

TEST_F(QSClipboardTest, TextAndDataTravelPerTypeAndBoard) {
    QSClipboard::PutText("Int. kitchen – night", kQSGeneralClipboard);
    QSMemObject rtf(0, 256);
    // The C++ text has escaped backslashes; the data itself is the seven bytes {\rtf1}.
    rtf.Write("{\\rtf1}", 7);
    QSClipboard::SetData(kQSRichTextClipboardType, rtf, kQSDragClipboard);

    std::unique_ptr<QSMemObject> text =
        QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    ASSERT_TRUE(text);
    // The object comes back placed at its start, so a caller can read it without seeking first.
    EXPECT_EQ(text->GetPosition(), 0);
    EXPECT_EQ(Bytes(*text), "Int. kitchen – night");
    EXPECT_TRUE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
    EXPECT_FALSE(QSClipboard::HasData(kQSRichTextClipboardType, kQSGeneralClipboard));

    std::unique_ptr<QSMemObject> drag =
        QSClipboard::GetData(kQSRichTextClipboardType, kQSDragClipboard);
    ASSERT_TRUE(drag);
    EXPECT_EQ(Bytes(*drag), "{\\rtf1}");
    EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSDragClipboard));

    // Clearing one board must leave the other alone, so the plain text is looked for once more.
    QSClipboard::Clear(kQSDragClipboard);
    EXPECT_FALSE(QSClipboard::HasData(kQSRichTextClipboardType, kQSDragClipboard));
    EXPECT_TRUE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
}

TEST_F(QSClipboardTest, EmptyEntriesAreNoData) {
    QSClipboard::PutText("", kQSGeneralClipboard);
    std::unique_ptr<QSMemObject> text =
        QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard);
    // GetData and HasData differ for an empty text: the first still answers an object, of length
    // 0, while the second says there is nothing.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetLength(), 0);
    EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));

    QSMemObject empty(0, 256);
    QSClipboard::SetData(kQSItemBoxClipboardType, empty, kQSGeneralClipboard);
    EXPECT_FALSE(QSClipboard::HasData(kQSItemBoxClipboardType, kQSGeneralClipboard));
}

TEST_F(QSClipboardTest, PutTextNeverReadsPastTheText) {
    // The fake's length is set off by this amount in both directions. With 1000 the result must
    // still be the five bytes of "short", and with -1000 it must be empty.
    for (int32_t extra : {1000, -1000}) {
        SCOPED_TRACE(extra);
        mClipboard->mExtraLength = extra;
        QSClipboard::PutText("short", kQSGeneralClipboard);
        std::unique_ptr<QSMemObject> text =
            QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard);
        ASSERT_TRUE(text);
        EXPECT_EQ(Bytes(*text), extra > 0 ? "short" : "");
    }
}

TEST_F(QSClipboardTest, BoardValuesOutsideTheTwoBoardsAddressNothing) {
    // Numbers below and above the valid ones are tried, because a check of just one side would let
    // the other through.
    for (int32_t board : {-1, 2, 1000}) {
        SCOPED_TRACE(board);
        QSMemObject data(0, 256);
        data.Write("x", 1);
        QSClipboard::SetData(kQSItemBoxClipboardType, data, board);
        QSClipboard::PutText("text", board);
        QSClipboard::Clear(board);
        // The fake lives for the whole test, so its count must still be 0 after all three boards
        // have been tried.
        EXPECT_EQ(mClipboard->mWrites, 0);
        EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, board));
        EXPECT_EQ(QSClipboard::GetData(kQSPlainTextClipboardType, board), nullptr);
    }
}

TEST_F(QSClipboardTest, WithoutAnInstalledClipboardNothingFails) {
    // Takes away the implementation that the fixture installed; from here on writes are dropped
    // and reads find nothing.
    QSAbstractSingleton<QSClipboardImp>::Reset();
    QSClipboard::PutText("lost", kQSGeneralClipboard);
    EXPECT_FALSE(QSClipboard::HasData(kQSPlainTextClipboardType, kQSGeneralClipboard));
    EXPECT_EQ(QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard), nullptr);
}

TEST_F(QSClipboardTest, TypeConstantsCarryTheirTexts) {
    // These texts are the type identifiers that macOS uses, so a change to them would stop the
    // exchange with other programs.
    EXPECT_EQ(kQSPlainTextClipboardType.ToString(), "public.utf8-plain-text");
    EXPECT_EQ(kQSRichTextClipboardType.ToString(), "public.rtf");
    EXPECT_EQ(kQSItemBoxClipboardType.ToString(), "com.quillstone.item.box");
    EXPECT_FALSE(kQSFileListClipboardType.ToString().empty());
}

namespace {
// Read and Write must handle the same fields in the same order; here that is a single 32-bit
// number.
class BoxItem : public QSStreamObject {
public:
    void Read(QSIStream& stream) override { stream.ReadInt32(mValue); }
    void Write(QSOStream& stream) const override { stream.WriteInt32(mValue); }
    int32_t mValue = 0;
};
} // namespace

TEST_F(QSClipboardTest, ObjectsTravelFramedAndReadBack) {
    BoxItem box;
    box.mValue = 1234;
    QSClipboard::SetObject(kQSItemBoxClipboardType, box, kQSDragClipboard);
    std::unique_ptr<QSMemObject> data =
        QSClipboard::GetData(kQSItemBoxClipboardType, kQSDragClipboard);
    ASSERT_TRUE(data);
    // The number takes four bytes and the frame around it the other four, so the data has to be
    // read back with ReadObject and not with Read.
    EXPECT_EQ(data->GetLength(), 8);
    BoxItem pasted;
    // The stream reads from the object that data owns, so data must outlive it.
    QSIStream in(data.get());
    in.ReadObject(pasted);
    EXPECT_EQ(pasted.mValue, 1234);

    // Board 5 does not exist, so the count stays at the one write made for the drag board.
    QSClipboard::SetObject(kQSItemBoxClipboardType, box, 5);
    EXPECT_EQ(mClipboard->mWrites, 1);
}
