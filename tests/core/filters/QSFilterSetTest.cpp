/*
 * Pins down the identity of filters and filter sets, on which the set managers depend. A filter is
 * known by its name, index and key, while the value it points to takes no part, so sets that ask
 * about the same criteria are equal whatever was chosen for them. Hashes have to follow that
 * equality and ignore the order of insertion. The manager tests then show the result: adding an
 * equal set replaces the stored one, and lookups work with any values.
 */
#include "core/filters/QSFilterSet.h"
#include "core/filters/QSFilterSetManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
// A value is itself a filter that has only a key, held by shared pointer. Numbers are stored as
// text too, so a minimum of 3 has the key "3".
std::shared_ptr<QSFilter> Value(const std::string& text) {
    return std::make_shared<QSFilter>(text);
}

// The Characters pane's choice: two traits with a value each, and a minimum count.
QSFilterSet Choice(const std::string& first, const std::string& firstValue,
                   const std::string& second, const std::string& secondValue, int minimum) {
    return {QSFilter("Trait", 0, first, Value(firstValue)),
            QSFilter("Trait", 1, second, Value(secondValue)),
            QSFilter("Count", 0, "MIN", Value(std::to_string(minimum)))};
}

using CharacterSets = QSFilterSetManager<QSNavCharacterFilterSetHasher>;
} // namespace

// The hash is that of the text "name:index:", for example "Trait:1:" for any key at index 1.
// Leaving the key out is allowed because equality still compares it; it costs collisions, not
// correctness.
TEST(QSFilter, HashesItsNameAndIndexAlone) {
    const auto hash = [](const std::string& text) { return std::hash<std::string>{}(text); };
    EXPECT_EQ(QSFilterHasher{}(QSFilter("Trait", 1, "Gender", Value("F"))), hash("Trait:1:"));
    EXPECT_EQ(QSFilterHasher{}(QSFilter("Trait", -3, "", nullptr)), hash("Trait:-3:"));
    // Every value filter keys alike and is told apart by its key.
    EXPECT_EQ(QSFilterHasher{}(QSFilter("12")), hash(":0:"));
    EXPECT_EQ(QSFilterHasher{}(QSFilter()), hash(":0:"));
    EXPECT_FALSE(QSFilter("12") == QSFilter("13"));
}

TEST(QSFilter, EqualityIgnoresTheValueAndCopiesShareIt) {
    const QSFilter female("Trait", 0, "Gender", Value("F"));
    const QSFilter male("Trait", 0, "Gender", Value("M"));
    EXPECT_TRUE(female == male);
    EXPECT_FALSE(female == QSFilter("Trait", 1, "Gender", Value("F")));
    EXPECT_FALSE(female == QSFilter("Count", 0, "Gender", Value("F")));
    EXPECT_FALSE(female == QSFilter("Trait", 0, "Age", Value("F")));
    const QSFilter copy = female;
    // Compares pointers, not contents: the copy refers to the same value object.
    EXPECT_EQ(copy.mValue, female.mValue);
}

TEST(QSFilterSet, AFilterOfTheSameCriterionDoesNotEnterTwice) {
    QSFilterSet set{QSFilter("Trait", 0, "Gender", Value("F"))};
    // Insertion does not overwrite. The female filter stays and the male one is dropped, so
    // changing a value takes more than inserting the filter again.
    EXPECT_FALSE(set.insert(QSFilter("Trait", 0, "Gender", Value("M"))).second);
    ASSERT_EQ(set.size(), 1U);
    EXPECT_EQ(set.begin()->mValue->mKey, "F");
    // Differing keys are two filters, though they hash alike.
    EXPECT_TRUE(set.insert(QSFilter("Trait", 0, "Age", Value("40"))).second);
    EXPECT_EQ(set.size(), 2U);
}

TEST(QSFilterSet, SetsForTheSameTraitsAreEqualWhateverTheirValues) {
    EXPECT_EQ(Choice("Gender", "F", "Age", "40", 1), Choice("Gender", "M", "Age", "20", 3));
    // Swapping the traits swaps their indexes: another choice.
    EXPECT_NE(Choice("Gender", "F", "Age", "40", 1), Choice("Age", "40", "Gender", "F", 1));
    EXPECT_NE(Choice("Gender", "F", "Age", "40", 1), QSFilterSet{});
}

// Hashed lookup finds an entry only if equal sets have equal hashes. A hasher that joined its
// parts in iteration order could break this, hence the same three filters filled in both ways.
TEST(QSFilterSet, EqualSetsHashAlikeWhateverTheOrderTheyWereFilledIn) {
    const QSFilter trait0("Trait", 0, "Gender", Value("F"));
    const QSFilter trait1("Trait", 1, "Age", Value("40"));
    const QSFilter count("Count", 0, "MIN", Value("2"));
    const QSFilterSet forward{trait0, trait1, count};
    const QSFilterSet backward{count, trait1, trait0};
    ASSERT_EQ(forward, backward);
    EXPECT_EQ(QSFilterSetHasher{}(forward), QSFilterSetHasher{}(backward));
    EXPECT_EQ(QSNavCharacterFilterSetHasher{}(forward), QSNavCharacterFilterSetHasher{}(backward));
    EXPECT_EQ(QSFilterSetHasher{}(QSFilterSet{}), std::hash<std::string>{}(""));
    EXPECT_EQ(QSNavCharacterFilterSetHasher{}(QSFilterSet{}), std::hash<std::string>{}(""));
}

TEST(QSFilterSetManager, AnEmptyManagerFindsNothingAndHasNoCurrentSet) {
    CharacterSets manager;
    EXPECT_EQ(manager.GetCurrent(), nullptr);
    EXPECT_EQ(manager.Find(Choice("Gender", "F", "Age", "40", 1)), nullptr);
    EXPECT_TRUE(manager.GetAll().empty());
}

// The second choice is a different set and the third equals the first, so three additions leave
// two sets. The current set is the one added last, including when it replaced an older one.
TEST(QSFilterSetManager, AddingTheSameChoiceReplacesItsValuesAndMakesItCurrent) {
    CharacterSets manager;
    QSFilterSetManagerBase& base = manager;
    const QSFilterSet* first = base.Add(Choice("Gender", "F", "Age", "40", 1));
    EXPECT_EQ(base.GetCurrent(), first);
    const QSFilterSet* other = base.Add(Choice("Age", "40", "Gender", "F", 1));
    EXPECT_EQ(base.GetCurrent(), other);
    const QSFilterSet* replaced = base.Add(Choice("Gender", "M", "Age", "20", 3));
    EXPECT_EQ(base.GetCurrent(), replaced);
    EXPECT_EQ(base.GetAll().size(), 2U);
    // The values given here match nothing stored, yet the set is found, since only the criteria
    // count.
    const QSFilterSet* found = base.Find(Choice("Gender", "", "Age", "", 0));
    ASSERT_EQ(found, replaced);
    // A null value is enough for a lookup, because neither the hash nor the equality reads it. The
    // key found, "3", proves that the stored values are those of the last addition and not the 1
    // of the first.
    const auto count = found->find(QSFilter("Count", 0, "MIN", nullptr));
    ASSERT_NE(count, found->end());
    EXPECT_EQ(count->mValue->mKey, "3");
}

TEST(QSFilterSetManager, FindsAnEqualSetFilledInAnotherOrder) {
    QSFilterSetManager<QSFilterSetHasher> manager;
    const QSFilter trait0("Trait", 0, "Gender", Value("F"));
    const QSFilter trait1("Trait", 1, "Age", Value("40"));
    const QSFilter count("Count", 0, "MIN", Value("2"));
    manager.Add(QSFilterSet{trait0, trait1, count});
    EXPECT_NE(manager.Find(QSFilterSet{count, trait1, trait0}), nullptr);
    // A third filling order, still equal to the stored set, so the number of sets stays at one.
    manager.Add(QSFilterSet{count, trait0, trait1});
    EXPECT_EQ(manager.GetAll().size(), 1U);
}
