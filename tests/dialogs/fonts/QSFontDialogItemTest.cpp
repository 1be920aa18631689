/*
 * Checks the rows of the font dialog against a fake target that counts its reads and writes.
 * MakeRow builds an editable row that reaches the target only through two lambdas, so the counters
 * show when the row calls them: the read comes with the first request for the font, and the write
 * comes with ApplyIfModified once a new font has been set. Header and unavailable items have no
 * such target and are built directly.
 */
#include "dialogs/fonts/QSFontDialogItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct FakeTarget {
    QSFontDesc font = QSFontDesc::MakeSize(12);
    int reads = 0;
    int writes = 0;
};

// The lambdas hold the target by reference, so it has to outlive the row; the tests declare it
// first.
std::unique_ptr<QSFontDialogItem> MakeRow(FakeTarget& target) {
    return std::make_unique<QSFontDialogEditableItem>(
        "Action", 9,
        [&target] {
            ++target.reads;
            return target.font;
        },
        [&target](const QSFontDesc& desc) {
            ++target.writes;
            target.font = desc;
        },
        [](QSFontDialogControlID control) { return control != QSFontDialogControlID::ColorWell; });
}

} // namespace

TEST(QSFontDialogItem, EachKindAnswersItsTypeAlsoAsACopy) {
    const QSFontDialogHeaderItem header("Features", 0);
    const QSFontDialogUnavailableItem dimmed("Index Card", 6);
    FakeTarget target;
    const std::unique_ptr<QSFontDialogItem> row = MakeRow(target);
    EXPECT_EQ(header.GetType(), QSFontDialogItemType::Header);
    EXPECT_EQ(dimmed.GetType(), QSFontDialogItemType::Unavailable);
    EXPECT_EQ(row->GetType(), QSFontDialogItemType::Editable);
    // Copying needs the concrete type, while the pointer shows only the base. The cast is valid
    // because MakeRow builds an editable item.
    const QSFontDialogEditableItem copy(static_cast<const QSFontDialogEditableItem&>(*row));
    EXPECT_EQ(copy.GetType(), QSFontDialogItemType::Editable);
    EXPECT_EQ(copy.GetIdentifier(), 9u);
}

TEST(QSFontDialogItem, ARowNeverShownIsNotWrittenAndAShownOneIs) {
    FakeTarget target;
    std::unique_ptr<QSFontDialogItem> row = MakeRow(target);
    row->ApplyIfModified();
    EXPECT_EQ(target.writes, 0);
    EXPECT_EQ(target.reads, 0);

    EXPECT_EQ(row->GetFontDesc().GetSize(), 12);
    // A second request must be answered from the font the row already holds, so the count stays at
    // 1.
    row->GetFontDesc();
    EXPECT_EQ(target.reads, 1) << "the target is read once, on first use";
    row->SetFontDesc(QSFontDesc::MakeSize(18));
    row->ApplyIfModified();
    EXPECT_EQ(target.writes, 1);
    EXPECT_EQ(target.font.GetSize(), 18);
}

TEST(QSFontDialogItem, TheControlTestDecidesAndNoTestAllowsAll) {
    FakeTarget target;
    const std::unique_ptr<QSFontDialogItem> row = MakeRow(target);
    EXPECT_FALSE(row->IsControlEnabled(QSFontDialogControlID::ColorWell));
    EXPECT_TRUE(row->IsControlEnabled(QSFontDialogControlID::HighlightWell));
    const QSFontDialogHeaderItem header("Features", 0);
    // The header has no control test, so it allows the colour well that the editable row above
    // refuses.
    EXPECT_TRUE(header.IsControlEnabled(QSFontDialogControlID::ColorWell));
    EXPECT_EQ(header.GetTargetFontDesc(), QSFontDesc());
}
