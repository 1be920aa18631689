/*
 * Pins the texts of the usage event constants, so that an edit to a spelling shows up as a failing
 * test, and checks that the categories are distinct.
 */
#include "core/base/QSUsageEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The texts are reported byte for byte: the odd ones stay exactly as they are.
TEST(QSUsageEvents, NamesKeepTheirExactSpelling) {
    using namespace QSUsageEvents;
    // Similar names stand for separate constants with different texts: kEventSetFont has no space,
    // while kEventDialogsSetFont has one. Correcting or merging such texts would change what is
    // reported.
    const std::pair<const std::string*, const char*> cases[] = {
        {&kEventToggleCaseInverted, "tOGGLE cASE"}, {&kEventSubcript, "Subcript"},
        {&kEventWordUnderline, "Word underline"},   {&kEventRelockPages, "Relock pages"},
        {&kEventUnlockAPages, "Unlock 'A' Pages"},  {&kEventEditLockedPage, "Edit Locked Page #"},
        {&kEventApplyFontSizeAll, "Apply Font/Size all"}, {&kEventElements, "Elements..."},
        {&kEventSetFont, "SetFont"},                {&kEventDialogsSetFont, "Set Font"},
        {&kEventSpacing15, "Spacing 1.5"},          {&kEventStartSprint, "StartSprint"},
        {&kEventTrackingOff, "Tracking Off"},       {&kProductName, "Quillstone"},
        {&kDefaultProductId, "6140927351"},
    };
    for (const auto& [constant, text] : cases)
        EXPECT_EQ(*constant, text);
}

TEST(QSUsageEvents, FourteenCategoriesSomeAlsoEventNames) {
    using namespace QSUsageEvents;
    // A set drops duplicates, so a size of 14 shows that no two of the listed categories share a
    // text.
    const std::set<std::string> categories = {
        kCategoryRuruRired, kCategoryCards, kCategoryCharacterTraits, kCategoryCombine,
        kCategoryElementChooserPopup, kCategoryImage, kCategoryZuvidivurer, kCategoryNavigator,
        kCategoryOmitScene, kCategoryRevisionsDialog, kCategoryRevisionsEditDialog,
        kCategorySceneNumbers, kCategorySpeechtoText, kCategoryTags};
    EXPECT_EQ(categories.size(), 14u);
    // These categories have the same text as an event, so the two constants have to change
    // together.
    EXPECT_EQ(kCategoryCombine, kEventCombine);
    EXPECT_EQ(kCategoryOmitScene, kEventOmitScene);
}
