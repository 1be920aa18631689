// What a card's text controls learn of their item: the spec of each attribute as a control sees
// it, and whether the card is being edited and in which control.
#include "board/items/QSBeatItem.h"

#include "core/lists/QSDisplayDataBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(QSItemCardControls, EachAttributeGivesItsControlsSpec) {
    QSBeatItem card;
    struct Case {
        const char* key;
        bool shown;
        bool editable;
        int32_t id;
        bool firstFocus;
        const char* text;
    };
    const Case cases[] = {
        {"Title", true, true, 0, true, "Beat Title"},
        {"PageGoal", true, false, 1, false, ""},
        {"Content", true, true, 2, false, "Body"},
        // The colour shows in the card, in no control; an attribute the card lacks shows none.
        {"Color", false, false, 0, false, ""},
        {"NoSuchAttribute", false, false, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<QSItemControlSpec> spec = card.GetControlSpec(c.key);
        ASSERT_EQ(spec.has_value(), c.shown);
        if (!spec)
            continue;
        EXPECT_EQ(spec->editable, c.editable);
        EXPECT_EQ(spec->editControlID, c.id);
        EXPECT_EQ(spec->wantsFirstFocus, c.firstFocus);
        EXPECT_EQ(spec->text, c.text);
    }
}

TEST(QSItemCardControls, TheControlsSeeTheEditingAndNothingElseOfTheFlags) {
    QSBeatItem card;
    card.SetSelected(true);
    card.SetSelected(false);
    ASSERT_TRUE(card.WasSelected()) << "the flag that shares the editing flag's bit";
    EXPECT_EQ(card.GetStateFlags(), 0u);
    EXPECT_EQ(card.GetEditControlID(), -1);
    card.SetEditState(2);
    EXPECT_EQ(card.GetStateFlags(), QSDisplayDataBase::kEditingStateFlag);
    EXPECT_EQ(card.GetEditControlID(), 2);
    card.ClearEditingState();
    EXPECT_FALSE(card.IsEditing());
    EXPECT_EQ(card.GetStateFlags(), 0u);
}

} // namespace
