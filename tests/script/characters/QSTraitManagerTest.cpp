// Character traits: names ignoring case, values, characters' values, renames and deletes, the
// built-in traits and merging another script's traits.
#include "script/characters/QSTraitManager.h"

#include "script/document/QSTableColumnSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QSUUID Id(const char* text) {
    QSUUID id = QSUUIDTools::Nil();
    EXPECT_TRUE(QSUUIDTools::FromString(text, id));
    return id;
}

// Names match in any case but keep the spelling they were added with. FindTraitID only looks and
// answers nil for a missing trait, while GetTraitID with true adds it, which is why
// HasTrait("mood") holds at the end.
TEST(QSTraitManager, TraitsAreOneIgnoringCase) {
    QSTraitManager traits;
    EXPECT_TRUE(traits.AddTrait("Role"));
    EXPECT_FALSE(traits.AddTrait("role"));
    EXPECT_FALSE(traits.AddTrait(""));
    EXPECT_FALSE(traits.AddTraitWithID("Mood", QSUUIDTools::Nil()));
    EXPECT_TRUE(traits.HasTrait("ROLE"));
    EXPECT_EQ(traits.GetTraitName("rOLE"), "Role");
    EXPECT_EQ(traits.GetTraitName("Mood"), "");
    EXPECT_TRUE(traits.FindTraitID("Mood").is_nil());
    EXPECT_FALSE(traits.HasTrait("Mood"));
    EXPECT_FALSE(traits.GetTraitID("Mood", true).is_nil());
    EXPECT_TRUE(traits.HasTrait("mood"));
}

TEST(QSTraitManager, Renames) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        bool renamed;
        std::vector<std::string> after;
    };
    // A rename that differs only in case is no clash with the trait itself. Renaming a missing
    // trait adds the new name and answers true, so the result does not prove that the old one was
    // there.
    const Case cases[] = {
        {"onto another trait", "Role", "Gender", false, {"Gender", "Role"}},
        {"a change of case", "Role", "ROLE", true, {"Gender", "ROLE"}},
        {"a missing trait", "Mood", "Feeling", true, {"Feeling", "Gender", "Role"}},
        {"to nothing", "Role", "", false, {"Gender", "Role"}},
        {"to blanks", "Role", " \t", false, {"Gender", "Role"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSTraitManager traits;
        traits.AddTrait("Role");
        traits.AddTrait("Gender");
        const QSUUID role = traits.FindTraitID("Role");
        ASSERT_TRUE(traits.AddValue("Lead", "Role"));
        ASSERT_TRUE(traits.SetCharacterValue("Lead", "Role", "JOHN"));
        EXPECT_EQ(traits.RenameTrait(c.from, c.to), c.renamed);
        std::vector<std::string> names;
        for (const auto& [name, id] : traits.GetTraits())
            names.push_back(name);
        EXPECT_EQ(names, c.after);
        // The identifier stays the same through a rename, so the value given to JOHN before is
        // still found under the new name.
        if (std::string(c.from) == "Role" && c.renamed) {
            EXPECT_EQ(traits.FindTraitID(c.to), role);
            EXPECT_EQ(traits.GetCharacterValue("JOHN", c.to), "Lead");
        }
    }
}

TEST(QSTraitManager, ValuesAndCharacterValues) {
    QSTraitManager traits;
    traits.AddTrait("Role");
    QSUUID lead;
    ASSERT_TRUE(traits.AddValue("Lead", "Role", &lead));
    EXPECT_FALSE(traits.AddValue("LEAD", "Role"));
    EXPECT_FALSE(traits.AddValue("", "Role"));
    // Values are not trimmed: the trailing blank makes this a value apart from "Lead".
    EXPECT_TRUE(traits.AddValue("lead ", "Role"));
    EXPECT_EQ(traits.FindValueID("Role", "lead"), lead);
    EXPECT_TRUE(traits.HasValue("role", "LEAD"));
    // A value of a missing trait adds the trait.
    EXPECT_TRUE(traits.AddValue("Female", "Gender"));
    EXPECT_TRUE(traits.HasTrait("Gender"));

    EXPECT_TRUE(traits.SetCharacterValue("lead", "Role", "JOHN"));
    EXPECT_EQ(traits.GetCharacters().at("JOHN").at(traits.FindTraitID("Role")), lead);
    // Unlike AddValue, setting a character's value does not create a missing trait.
    EXPECT_FALSE(traits.SetCharacterValue("Lead", "Mood", "JOHN"));
    // The missing value Support is added on the way. Character names are told apart by case, so
    // John and JOHN hold values of their own.
    EXPECT_TRUE(traits.SetCharacterValue("Support", "Role", "John"));
    EXPECT_EQ(traits.GetCharacterValue("John", "Role"), "Support");
    EXPECT_EQ(traits.GetCharacterValue("JOHN", "role"), "Lead");
    // An empty value clears the entry but leaves the character known.
    EXPECT_TRUE(traits.SetCharacterValue("", "Role", "JOHN"));
    EXPECT_EQ(traits.GetCharacterValue("JOHN", "Role"), "");
    EXPECT_TRUE(traits.HasCharacter("JOHN"));

    // Values belong to their trait, so Age's "lead" stays out of Role's list. That list is in byte
    // order, where "S" comes before a small "l".
    traits.AddValue("lead", "Age");
    EXPECT_EQ(traits.GetValueNames("Role"), (std::vector<std::string>{"Lead", "Support", "lead "}));
    EXPECT_TRUE(traits.GetValueNames("Nothing").empty());
    // An identifier the manager does not know sets nothing.
    traits.SetCharacterValueByID(QSUUIDTools::Generate(), "ANN");
    EXPECT_FALSE(traits.HasCharacter("ANN"));
    traits.SetCharacterValueByID(lead, "ANN");
    EXPECT_EQ(traits.GetCharacterValue("ANN", "Role"), "Lead");
}

TEST(QSTraitManager, DeletingATraitTakesCharactersLeftWithoutValues) {
    QSTraitManager traits;
    traits.SetCharacterValue("x", "Role", "NOBODY");
    traits.AddTrait("Role");
    traits.AddTrait("Age");
    traits.SetCharacterValue("Lead", "Role", "JOHN");
    traits.SetCharacterValue("Lead", "Role", "ANN");
    traits.SetCharacterValue("Old", "Age", "ANN");
    // CLEARED loses its only value before the trait goes. EMPTY never had one for Role, yet goes
    // too, because deleting a trait drops characters left with no value at all. ANN stays through
    // Age.
    traits.SetCharacterValue("Lead", "Role", "CLEARED");
    traits.SetCharacterValue("", "Role", "CLEARED");
    traits.SetCharacterValue("Old", "Age", "EMPTY");
    traits.SetCharacterValue("", "Age", "EMPTY");
    EXPECT_TRUE(traits.DeleteTrait("role"));
    EXPECT_FALSE(traits.HasCharacter("JOHN"));
    EXPECT_FALSE(traits.HasCharacter("CLEARED"));
    EXPECT_FALSE(traits.HasCharacter("EMPTY"));
    EXPECT_TRUE(traits.HasCharacter("ANN"));
    EXPECT_FALSE(traits.HasTrait("Role"));
    EXPECT_TRUE(traits.GetValueNames("Role").empty());
}

TEST(QSTraitManager, BuiltInTraitsTakeTheirFixedIdentifiers) {
    QSTraitManager traits;
    // Added first in small letters and with an identifier of its own; the built-in Gender must
    // then change neither.
    traits.AddTrait("gender");
    const QSUUID gender = traits.FindTraitID("gender");
    // Character lacks the trait column type and is passed over. The second "role" repeats the
    // first, which leaves gender, Role and Mood: 3.
    traits.AddBuiltInTraits({{"Character", 120, ""},
                             {"Role", 80, QSTraitManager::kTraitColumnType},
                             {"Gender", 80, QSTraitManager::kTraitColumnType},
                             {"Mood", 80, QSTraitManager::kTraitColumnType},
                             {"role", 80, QSTraitManager::kTraitColumnType}});
    EXPECT_EQ(traits.FindTraitID("Role"), Id("338d378b-5235-40ad-8102-0dbe0b32ff84"));
    EXPECT_EQ(traits.FindTraitID("Gender"), gender);
    EXPECT_EQ(traits.GetTraitName("GENDER"), "gender");
    EXPECT_TRUE(traits.HasTrait("Mood"));
    EXPECT_FALSE(traits.HasTrait("Character"));
    EXPECT_EQ(traits.GetTraits().size(), 3u);
    EXPECT_EQ(QSTraitManager::GetBuiltInTraitID("Occupation"),
              Id("9b51b304-a8c0-4277-a841-342b5f84fc65"));
    // The built-in names, unlike trait names, are matched by exact case.
    EXPECT_TRUE(QSTraitManager::GetBuiltInTraitID("occupation").is_nil());
}

TEST(QSTraitManager, MergingKeepsLocalTraitsAndRemapsClashingValues) {
    QSTraitManager traits;
    traits.AddTrait("Role");
    traits.AddTrait("Age");
    const QSUUID role = traits.FindTraitID("Role");
    QSUUID old;
    traits.AddValue("Old", "Age", &old);

    // Remaps last from one merge step to the next, so they are cleared before the merge starts.
    traits.ClearRemaps();
    EXPECT_FALSE(traits.MergeTrait("ROLE", QSUUIDTools::Generate()));
    EXPECT_FALSE(traits.MergeTrait("", QSUUIDTools::Generate()));
    // The identifier is Role's: the new trait gets one of its own.
    EXPECT_TRUE(traits.MergeTrait("Mood", role));
    EXPECT_NE(traits.FindTraitID("Mood"), role);
    const QSUUID lead = QSUUIDTools::Generate();
    traits.MergeValue("Lead", lead, "Role");
    // Old's identifier arrives for Role's value Extra.
    traits.MergeValue("Extra", old, "Role");
    // JOHN gets Lead. `old` now means Role's Extra, a second value for the same trait, so his
    // first one is kept and the call answers false; ANN has none yet and takes Extra.
    EXPECT_TRUE(traits.MergeCharacterValue(lead, "JOHN"));
    EXPECT_FALSE(traits.MergeCharacterValue(old, "JOHN"));
    EXPECT_TRUE(traits.MergeCharacterValue(old, "ANN"));
    traits.EndMerge();
    EXPECT_EQ(traits.FindTraitID("Role"), role);
    EXPECT_EQ(traits.GetCharacterValue("JOHN", "Role"), "Lead");
    EXPECT_EQ(traits.GetCharacterValue("ANN", "Role"), "Extra");
    EXPECT_NE(traits.FindValueID("Role", "Extra"), old);
    EXPECT_EQ(traits.FindValueID("Age", "Old"), old);
}

// Trait names lose blanks at both ends, character names only at the end: the leading line break
// stays. By bytes "Role" would come before "age"; ignoring case it comes after.
TEST(QSTraitManager, NamesAreCleanedAndComparedIgnoringCase) {
    EXPECT_EQ(QSTraitManager::CleanTraitName(" \tRole \r"), "Role");
    EXPECT_EQ(QSTraitManager::CleanCharacterName("\nJO HN "), "\nJO HN");
    EXPECT_TRUE(QSTraitManager::IsNone(QSTraitManager::NoneValue()));
    EXPECT_FALSE(QSTraitManager::DiffersNoCase("Lead", "LEAD"));
    EXPECT_TRUE(QSTraitManager::LessNoCase("age", "Role"));
    EXPECT_TRUE(QSTraitManager::GreaterNoCase("Role", "age"));
}

} // namespace
