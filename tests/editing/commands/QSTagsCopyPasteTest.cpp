// Tags travel with copied script text: the item the copy makes, what a paste into another
// script or the same one adds and renumbers, its undo, and items that are damaged or too big.
#include "editing/commands/QSCopyCommand.h"
#include "editing/commands/QSPasteCommand.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboard.h"
#include "script/tags/QSDefaultTagCategories.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsDataStream.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

using namespace qs::test;
using Range = QSGenericRange<int>;

namespace {

// Built on the first call and then shared, so the tests and the helpers use one and the same type.
const QSFourCharCode& TagsType() {
    static const QSFourCharCode type(std::string(QSTagsDataStream::kClipboardType));
    return type;
}

// Reads four bytes as a big-endian number, so 70 54 61 44 gives 0x70546144. The cast to an
// unsigned byte comes first because a plain char of 0x80 or more could be sign-extended and spoil
// the higher bits. The caller makes sure that i + 3 is within the string.
std::uint32_t At(const std::string& bytes, std::size_t i) {
    return (std::uint32_t(std::uint8_t(bytes[i])) << 24) |
           (std::uint32_t(std::uint8_t(bytes[i + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[i + 2])) << 8) | std::uint8_t(bytes[i + 3]);
}

// Works with two scripts from the same fixture: a source with tags of its own to copy from and a
// fresh target to paste into. Both have the same text, so mStarts fits either one until something
// is pasted.
class TagsCopyPasteTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // The source script: a "Props" of its own and the default "Wardrobe".
        ScriptTextTest::SetUp();
        // The source has to be moved out before the second SetUp puts a new script into mScript.
        // Moving the unique pointer leaves the script where it is, so the text pointer saved next
        // stays valid as long as mSource lives.
        mSource = std::move(mScript);
        mSourceText = mText;
        QSTagManager& tags = mSource->GetTagManager();
        const QSTagCategory& wardrobe = QSDefaultTagCategories::Get()[8];
        tags.AddCategory(wardrobe.GetName(), wardrobe.GetID(), *wardrobe.GetFontDesc(), 0);
        // Shares its name with a default category but has its own ID, which is what makes a paste
        // into the target choose another name.
        mOwnProps = tags.CreateCategory("Props", QSFontDesc::MakeAddStyle(2));
        mGun = tags.CreateDefinition("gun", mOwnProps);
        mCoat = tags.CreateDefinition("coat", wardrobe.GetID());
        mHat = tags.CreateDefinition("hat", wardrobe.GetID());
        // No text is tagged with the hat; it can reach the target only through this link from the
        // coat.
        tags.AddLink(mCoat, mHat);
        // The gun is on the first three characters of the paragraph and the coat on "cooks", so
        // copying nine characters takes both runs.
        mBob = tags.AddTag(mGun, Range(mStarts[1], mStarts[1] + 3), false);
        mCooks = tags.AddTag(mCoat, Range(mStarts[1] + 4, mStarts[1] + 9), false);
        // The target: a fresh script with the default categories.
        ScriptTextTest::SetUp();
        mScript->GetTagManager().FinishLoading();
        // Leaves the target without history, so the paste is the only step a test finds.
        mScript->GetUndoMgr().Clear();
    }

    std::string TagsItem() {
        const std::unique_ptr<QSMemObject> item =
            QSClipboard::GetData(TagsType(), kQSGeneralClipboard);
        return item ? std::string(item->GetData(), item->GetLength()) : std::string();
    }
    std::uint16_t NumberAt(QSSPText& text, int offset) {
        return static_cast<std::uint16_t>(
            text.GetFontSpec(QSRangeSpec(offset, offset + 1)).GetTagNumber());
    }
    // Pastes at a caret, so nothing is replaced and the pasted text begins exactly at the offset.
    void PasteAt(QSSPText& text, int offset) {
        text.Selection().SetSelection(QSRangeSpec(offset, offset), false);
        QSScriptPasteCommand(text.weak_from_this()).Execute();
    }

    ScopedStringTables mStrings;
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiason;
    std::unique_ptr<QSScript> mSource;
    QSSPText* mSourceText = nullptr;
    QSUUID mOwnProps{}, mGun{}, mCoat{}, mHat{};
    std::uint16_t mBob = 0, mCooks = 0;
};

TEST_F(TagsCopyPasteTest, TheItemHoldsCategoriesThenEachInstanceWithItsDefinition) {
    QSCopyCommand::CopyRange(*mSourceText, Range(mStarts[1], mStarts[1] + 9), 0);
    const std::string item = TagsItem();
    ASSERT_FALSE(item.empty());
    // One nested object: its length, then "pTaD".
    EXPECT_EQ(At(item, 0), item.size() - 4);
    EXPECT_EQ(At(item, 4), 0x70546144u);
    std::vector<std::uint32_t> keys;
    std::vector<std::uint32_t> sizes;
    // Walks the records from byte 12: a four-byte key, a four-byte length, then that many bytes. A
    // record of 42 bytes therefore moves i on by 50. The condition makes sure a whole header is
    // left before it is read.
    for (std::size_t i = 12; i + 8 <= item.size(); i += 8 + At(item, i + 4)) {
        keys.push_back(At(item, i));
        sizes.push_back(At(item, i + 4));
    }
    // Two categories, gun, coat, and hat which coat links to, with number 0.
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{0, 0, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(sizes[2], 42u);

    // Untagged text makes no item.
    QSCopyCommand::CopyRange(*mSourceText, Range(mStarts[4], mStarts[4] + 4), 0);
    // The earlier copy had put an item there, so this also shows that a new copy takes the old
    // tags off the clipboard.
    EXPECT_TRUE(TagsItem().empty());
}

TEST_F(TagsCopyPasteTest, APasteIntoAnotherScriptAddsWhatItLacksAndNumbersEachRun) {
    QSCopyCommand::CopyRange(*mSourceText, Range(mStarts[1], mStarts[1] + 9), 0);
    const int at = mStarts[4];
    PasteAt(*mText, at);
    QSTagManager& tags = mScript->GetTagManager();
    // The 29 default categories plus the source's own "Props". The wardrobe has the same ID in
    // both scripts and is not added twice.
    EXPECT_EQ(tags.GetCategoryCount(), 30);
    ASSERT_NE(tags.FindCategory(mOwnProps), nullptr);
    // The target already has a default "Props", so the pasted category gets a new name but keeps
    // its ID, by which it is found here.
    EXPECT_EQ(tags.FindCategory(mOwnProps)->GetName(), "Props_1");
    EXPECT_EQ(tags.FindDefinition(mCoat)->GetCategoryID(),
              QSDefaultTagCategories::Get()[8].GetID());
    ASSERT_NE(tags.FindDefinition(mHat), nullptr);
    const std::uint16_t bob = NumberAt(*mText, at);
    // The pasted text keeps its layout, so "cooks" is four characters in, as it was in the source.
    const std::uint16_t cooks = NumberAt(*mText, at + 4);
    EXPECT_NE(bob, 0);
    EXPECT_NE(bob, cooks);
    EXPECT_EQ(tags.GetDefinitionIDsForTagNumber(bob), (std::list<QSUUID>{mGun}));
    EXPECT_EQ(tags.GetDefinitionIDsForTagNumber(cooks), (std::list<QSUUID>{mCoat}));
    // Three definitions arrive but only two numbers, because the hat is on no text.
    EXPECT_EQ(tags.GetTagNumberCount(), 2);

    // The paste is one step, tags included.
    QSUndoMgr& history = mScript->GetUndoMgr();
    ASSERT_EQ(history.GetUndoCount(), 1u);
    history.Undo();
    EXPECT_EQ(tags.GetCategoryCount(), 29);
    EXPECT_EQ(tags.GetDefinitionCount(), 0);
    EXPECT_EQ(tags.GetTagNumberCount(), 0);
    history.Redo();
    // Redo has to restore the tag data along with the text, including the hat and the changed
    // category name.
    EXPECT_EQ(tags.GetDefinitionCount(), 3);
    EXPECT_EQ(tags.FindCategory(mOwnProps)->GetName(), "Props_1");
}

TEST_F(TagsCopyPasteTest, APasteIntoTheSameScriptLeavesTheCopiedRunsTheirNumbers) {
    QSCopyCommand::CopyRange(*mSourceText, Range(mStarts[1], mStarts[1] + 3), 0);
    // The target offset lies after the copied run, so the insertion does not shift the original
    // and mStarts[1] can still be used to check it.
    PasteAt(*mSourceText, mStarts[9]);
    const std::uint16_t pasted = NumberAt(*mSourceText, mStarts[9]);
    EXPECT_EQ(NumberAt(*mSourceText, mStarts[1]), mBob);
    // The pasted run gets a number of its own for the same definition, so the two runs stay
    // separate instances.
    EXPECT_NE(pasted, mBob);
    EXPECT_EQ(mSource->GetTagManager().GetDefinitionIDsForTagNumber(pasted),
              (std::list<QSUUID>{mGun}));
    // The script already has both categories by ID, so nothing is added or renamed.
    EXPECT_EQ(mSource->GetTagManager().GetCategoryCount(), 2);
}

TEST_F(TagsCopyPasteTest, DamagedAndOversizedItemsPasteTheTextAndNoForeignTags) {
    QSCopyCommand::CopyRange(*mSourceText, Range(mStarts[1], mStarts[1] + 9), 0);
    const std::string whole = TagsItem();
    // Each row starts from a good item and spoils it. The last one appends the full maximum size
    // in zero bytes, which puts it over the limit however small the good part is.
    struct Case {
        const char* name;
        std::string item;
        int categories;
    } cases[] = {
        // Cut short, the item's own length is past its bytes: nothing of it is read.
        {"truncated", whole.substr(0, 12 + 8 + 60), 29},
        {"a length past its bytes", whole.substr(0, 4) + std::string(4, '\x7f') + whole.substr(8),
         29},
        {"larger than 16 MiB", whole + std::string(QSTagsDataStream::kMaxItemSize, '\0'), 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each row, so that text or tags from one paste cannot affect the counts
        // of the next.
        ScriptTextTest::SetUp();
        mScript->GetTagManager().FinishLoading();
        QSMemObject data(0, 256);
        data.Write(c.item.data(), static_cast<int>(c.item.size()));
        // Replaces the tags item only; the copied text stays on the clipboard from the copy above,
        // which is why "Bob" still arrives.
        QSClipboard::SetData(TagsType(), data, kQSGeneralClipboard);
        PasteAt(*mText, mStarts[4]);
        EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[4], mStarts[4] + 3), 0), "Bob");
        EXPECT_EQ(mScript->GetTagManager().GetCategoryCount(), c.categories);
        EXPECT_EQ(mScript->GetTagManager().GetTagNumberCount(), 0);
    }
}

} // namespace
