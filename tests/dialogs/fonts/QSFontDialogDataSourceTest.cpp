/*
 * Tests the data source of the font dialog on a script document: which rows it lists, which of
 * them can be edited, and where changes go. A test fetches a row, gives it a new font description
 * and calls Apply. Apply then writes either to a description supplied from outside or to the
 * script, where the changes form one undo step. That step must still work after the script's
 * element list has been replaced.
 */
#include "dialogs/fonts/QSFontDialogDataSource.h"

#include "core/commands/QSUndoMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "support/revisions/TrackedScriptFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

using namespace qs::test;

namespace {

class FontDialogTest : public TrackedScriptTest {
protected:
    FontDialogTest() {
        Given("INT. HOUSE - DAY\nBob waits.", {});
        Document().SetTrackingState(0);
    }

    // Without an external description the changes go to the script. With one, Apply writes through
    // the pointer, so the description must outlive the source.
    QSFontDialogDataSource Source(uint64_t identifier, QSFontDesc* external = nullptr) {
        return QSFontDialogDataSource(Document().shared_from_this(), identifier, external,
                                      &mDisplay);
    }
    QSScript& Script() { return Document().GetScript(); }
    QSElement& Element(long n) {
        // Steps from the start of the list, so n must be below the element count. The reference is
        // to the element now in the script, so fetch it again after the list is replaced.
        return *std::next(Script().GetElementList().GetElements().begin(), n);
    }

    // Each row as "name id kind", kind E editable, H heading, - dimmed.
    static std::vector<std::string> Rows(QSFontDialogDataSource& source) {
        std::vector<std::string> rows;
        for (size_t index = 0; index < source.GetItemCount(); ++index) {
            const QSFontDialogItem& row = source.GetItem(index);
            // The letter is picked by the numeric value of the row type, so this string has to
            // follow the order of that enum.
            const char* kinds = "-HE";
            rows.push_back(row.GetName() + " " + std::to_string(row.GetIdentifier()) + " " +
                           kinds[static_cast<int>(row.GetType())]);
        }
        return rows;
    }
};

} // namespace

TEST_F(FontDialogTest, TheScriptViewListsFeaturesAndEveryElementOnce) {
    QSFontDialogDataSource source = Source(QSFontDialogDataSource::kSelectedText);
    const std::vector<std::string> rows = Rows(source);
    // Six rows come before the elements: two headings and four for features.
    ASSERT_EQ(rows.size(), 6u + Script().GetElementList().GetElements().size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6),
              (std::vector<std::string>{"Features 0 H", "Selected Text 2 E", "Scene Numbers 4 E",
                                        "Mores and Continueds 5 E", "Index Card 6 -",
                                        "Script Elements 0 H"}));
    // Element identifiers start at 9, so the first element is row 6 with 9 and the second is row 7
    // with 10.
    EXPECT_EQ(rows[6], Element(0).GetLocalizedName() + " 9 E");
    // Both headings have identifier 0 and the first one is found. No row has 7, so the answer is
    // -1.
    EXPECT_EQ(source.IndexForIdentifier(0), 0);
    EXPECT_EQ(source.IndexForIdentifier(7), -1);
    EXPECT_EQ(source.IndexForIdentifier(10), 7);
    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                source.GetItem(rows.size());
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Invalid index.");
                throw;
            }
        },
        std::runtime_error);
    const QSFontDialogItem& numbers = source.GetItem(2);
    EXPECT_FALSE(numbers.IsControlEnabled(QSFontDialogControlID::ColorWell));
    EXPECT_TRUE(numbers.IsControlEnabled(QSFontDialogControlID::HighlightWell));
}

TEST_F(FontDialogTest, AnIdentifierLeavesOnlyItsRowEditable) {
    QSFontDesc external = QSFontDesc::MakeSize(15);
    // Identifier 1 gives the selected text row the number 1, not the 2 it has in the full view.
    // For 6 no row can be edited, even though a description is supplied.
    const struct {
        const char* name;
        uint64_t identifier;
        QSFontDesc* external;
        std::vector<std::string> editable;
    } cases[] = {
        {"the selected text only", 1, nullptr, {"Selected Text 1 E"}},
        {"MORE and CONT'D with a description", 5, &external, {"Mores and Continueds 5 E"}},
        {"the index card stays dimmed", 6, &external, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSFontDialogDataSource source = Source(c.identifier, c.external);
        std::vector<std::string> editable;
        for (const std::string& row : Rows(source))
            if (row.back() == 'E')
                editable.push_back(row);
        EXPECT_EQ(editable, c.editable);
    }
}

TEST_F(FontDialogTest, AnExternalDescriptionIsReadAndWrittenWithNoUndoStep) {
    QSFontDesc external = QSFontDesc::MakeSize(15);
    // A copy by value, so it still holds the old font when compared after Apply.
    const QSFontSpec before = Script().GetMoreContinued().GetFontSpec();
    QSFontDialogDataSource source = Source(QSFontDialogDataSource::kMoresAndContinueds, &external);
    QSFontDialogItem& row = source.GetItem(source.IndexForIdentifier(5));
    EXPECT_EQ(row.GetFontDesc().GetSize(), 15);
    row.SetFontDesc(QSFontDesc::MakeSize(20));
    source.Apply();
    EXPECT_EQ(external.GetSize(), 20);
    EXPECT_EQ(Script().GetMoreContinued().GetFontSpec(), before) << "the script is not touched";
    // The change went to the external description alone, so there is nothing in the script to
    // undo.
    EXPECT_FALSE(Text().GetUndoMgr()->CanUndo());
}

TEST_F(FontDialogTest, ElementsAndTheSelectionChangeAsOneStepThatUndoesAndRedoes) {
    Text().Selection().SetSelection(QSRangeSpec(0, 3), false);
    const int32_t firstSize = Element(0).GetFontSpec().GetSize();
    const int32_t secondSize = Element(1).GetFontSpec().GetSize();
    const int32_t selectionSize = Text().GetFontSpec(QSRangeSpec(0, 3)).GetSize();
    {
        // The source is gone before the first undo, so the undo step cannot depend on it.
        QSFontDialogDataSource source = Source(QSFontDialogDataSource::kSelectedText);
        const auto resize = [&source](uint64_t identifier, int32_t size) {
            QSFontDialogItem& row = source.GetItem(source.IndexForIdentifier(identifier));
            // Starts from the row's present description and changes the size in it, so the other
            // font settings are passed back as they were.
            QSFontDesc desc = row.GetFontDesc();
            desc.SetSize(size);
            row.SetFontDesc(desc);
        };
        resize(9, 30);
        resize(10, 31);
        resize(QSFontDialogDataSource::kSelectedText, 32);
        source.Apply();
    }
    EXPECT_EQ(Element(0).GetFontSpec().GetSize(), 30);
    EXPECT_EQ(Element(1).GetFontSpec().GetSize(), 31);
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 3)).GetSize(), 32);

    QSUndoMgr& undo = *Text().GetUndoMgr();
    // The second round undoes what Redo has just put back, which shows that the step can be used
    // repeatedly.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(undo.CanUndo());
        undo.Undo();
        EXPECT_EQ(Element(0).GetFontSpec().GetSize(), firstSize);
        EXPECT_EQ(Element(1).GetFontSpec().GetSize(), secondSize);
        EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 3)).GetSize(), selectionSize);
        // One Undo has reverted two elements and the selected text, and nothing is left to undo,
        // so the three changes were recorded together.
        EXPECT_FALSE(undo.CanUndo()) << "one step";
        undo.Redo();
        EXPECT_EQ(Element(0).GetFontSpec().GetSize(), 30);
        EXPECT_EQ(Element(1).GetFontSpec().GetSize(), 31);
        EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 3)).GetSize(), 32);
    }
}

TEST_F(FontDialogTest, AnUndoAfterTheElementsWereReplacedFindsThemByTheirStyle) {
    {
        QSFontDialogDataSource source = Source(QSFontDialogDataSource::kSelectedText);
        QSFontDialogItem& row = source.GetItem(source.IndexForIdentifier(9));
        QSFontDesc desc = row.GetFontDesc();
        desc.SetSize(30);
        row.SetFontDesc(desc);
        // This row is looked up but not given a description. It must stay unmodified, so that
        // Apply and the later undo pass it over.
        QSFontDialogItem& unshown = source.GetItem(source.IndexForIdentifier(10));
        EXPECT_FALSE(unshown.IsModified());
        source.Apply();
    }
    const int32_t secondSize = Element(1).GetFontSpec().GetSize();
    // The element settings put a copy of the list in the old one's place.
    QSElementList copy = Script().GetElementList();
    // From here the script holds copies, not the elements that Apply changed. An undo that had
    // kept pointers to the old elements would miss the new ones, so it has to look them up by
    // style.
    Text().Elements().ReplaceElements(copy, false);
    ASSERT_TRUE(Text().GetUndoMgr()->CanUndo());
    Text().GetUndoMgr()->Undo();
    // Undoing must take the new first element off 30; its earlier size was not recorded, so the
    // test asks just for a different one.
    EXPECT_NE(Element(0).GetFontSpec().GetSize(), 30);
    EXPECT_EQ(Element(1).GetFontSpec().GetSize(), secondSize) << "a row never shown is not written";
}
