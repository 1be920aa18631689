/*
 * Checks that drawing a scene card first brings its list item up to date with the scene it points
 * to. Write builds a two-scene script and a card for the first scene, Draw runs the card's
 * background drawing into a log, and Content and Summary read what the card's item then holds. The
 * order matters: the item's attributes are compared after Draw, since drawing is what fills them.
 */
#include "board/items/QSSceneBeatItem.h"

#include "core/lists/QSListItem.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSScene.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeConstants.h"

#include "RuruRiredTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::RuruRiredTest;

namespace {

using Log = std::vector<std::string>;
constexpr QSColor kSceneColor(50000, 10000, 10000);

// A scene card on the Ruru Rired for the first scene of a script of two: the heading given,
// then "Bob cooks." as its action.
class SceneBeatRefreshTest : public RuruRiredTest {
protected:
    // The paragraphs are parted by "\r", and the element types are applied afterwards by position.
    // This card and its item are what the other helpers work on, so Write has to run first.
    void Write(const std::string& heading) {
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        QSSPText& text = *mScript.GetSPText();
        const std::string action = "Bob cooks.";
        text.InsertText(heading + "\r" + action + "\rEXT. GARDEN - NIGHT", QSRangeSpec(0, 0), false,
                        false);
        // The extra one skips the "\r". For "INT. KITCHEN - DAY", 18 characters, the action starts
        // at 19; its 10 characters put the second heading at 30.
        const int actionStart = static_cast<int>(heading.size()) + 1;
        const int secondStart = actionStart + static_cast<int>(action.size()) + 1;
        // Each range is empty and lies at the start of a paragraph, which is enough to choose the
        // paragraph to be styled.
        mScript.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(0, 0));
        mScript.ApplyElementOfType(QSElement::kAction, QSRangeSpec(actionStart, actionStart));
        mScript.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(secondStart, secondStart));
        mScript.GetScene(0).SetTitle("Breakfast");
        mScript.GetScene(0).SetColor(kSceneColor);
        const QSUUID id = AddCard(*mBoard, "scene", {0, 0, 240, 100}, 3);
        mItem = mScript.FindListItem(id);
        // Ties the card to the script's first scene. The third test changes this index to one that
        // has no scene.
        mItem->GetAttributeValue(QSListItemKeys::kSceneIndex)->SetValue(0);
        // The cast gives null if the board made another kind of item for type 3; the first test
        // asserts that it did not.
        mCard = std::dynamic_pointer_cast<QSSceneBeatItem>(mBoard->FindItem(id));
    }
    // The log receives the drawing operations as text, while the refresh of the item happens as a
    // side effect of the same call.
    Log Draw() {
        Log log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        mCard->DrawBackground(graphics, mCard->GetRect());
        return log;
    }
    // "(none)" tells a card that never received content from one whose content is an empty text.
    std::string Content() {
        const auto scrap = mItem->GetAttributeValue(QSListItemKeys::kContent)->GetValue();
        return scrap && scrap->GetText()
                   ? scrap->GetText()->GetText(qs::textinterface::range::DOCUMENT, 0)
                   : "(none)";
    }
    // The summary holds its text directly, without the scrap that wraps the content.
    std::string Summary() {
        const auto text = mItem->GetAttributeValue(QSListItemKeys::kSummary)->GetValue();
        return text ? text->GetText(qs::textinterface::range::DOCUMENT, 0) : "(none)";
    }

    std::shared_ptr<QSListItem> mItem;
    std::shared_ptr<QSSceneBeatItem> mCard;
};

} // namespace

TEST_F(SceneBeatRefreshTest, TheCardTakesItsScenesColourTitleHeadingAndAction) {
    Write("INT. KITCHEN - DAY");
    ASSERT_NE(mCard, nullptr);
    const Log drawn = Draw();
    EXPECT_EQ(mItem->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "Breakfast");
    EXPECT_EQ(mItem->GetAttributeValue(QSListItemKeys::kColor)->GetValue(), kSceneColor);
    EXPECT_EQ(Content(), "INT. KITCHEN - DAY");
    EXPECT_EQ(Summary(), "Bob cooks.");
    ASSERT_FALSE(drawn.empty());
    // The fill uses the scene's colour in the very draw that fetched it, so the refresh has to
    // come before the painting.
    EXPECT_EQ(drawn.back(), "fill (0,0,240,100) " + ToText(kSceneColor));
    // The heading's field shows it in the script's scene-heading font.
    EXPECT_EQ(mCard->FindControlSpec("Content")->mFont.GetName(),
              mScript.GetElementList().GetSceneHeading()->GetFontSpec().GetName());
}

TEST_F(SceneBeatRefreshTest, AHeadingTooLongForItsFieldIsCutBeforeAnEllipsis) {
    // 7 units a byte: 31 characters fit the 220 of the field.
    Write("INT. THE VERY LONG KITCHEN OF THE OLD HOUSE - DAY");
    Draw();
    // The heading has 49 characters, or 343 units, well over the field's 220. What is kept is 29
    // characters, 203 units, ending after a whole word, which leaves room for the ellipsis.
    EXPECT_EQ(Content(), std::string("INT. THE VERY LONG KITCHEN OF") + "\u2026");
}

TEST_F(SceneBeatRefreshTest, ACardWithoutItsSceneStaysAsItWas) {
    Write("INT. KITCHEN - DAY");
    // The script has two scenes, so index 5 finds none. The card has not been drawn before, so its
    // item has nothing from the first scene yet.
    mItem->GetAttributeValue(QSListItemKeys::kSceneIndex)->SetValue(5);
    // Without a scene nothing is painted at all, not even a background in some default colour.
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(mItem->GetAttributeValue(QSListItemKeys::kTitle)->GetValue(), "");
    EXPECT_EQ(Content(), "(none)");
}
