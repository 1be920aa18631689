/*
 * Checks a single script element: the type derived from its name, the type it paginates as, what
 * Tab leads to, its display name, equality and stored form. Named builds the elements, and
 * StoredForm writes the expected bytes field by field to compare with what the element writes
 * itself. The name is the common thread, since type, Tab order, translation and default Tab
 * element all follow from its exact spelling. The stored Tab element name stands apart, as copying
 * and assigning do not carry it over.
 */
#include "script/elements/QSElement.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/elements/QSElementType.h"
#include "support/core/ScopedStringTables.h"
#include "support/text/StreamObjectBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An empty paginateAs leaves the element paginating as its own type.
QSElement Named(const std::string& name, const std::string& paginateAs = std::string()) {
    QSElement element;
    element.SetName(name);
    element.SetPaginateAs(paginateAs);
    return element;
}

// The stored form of the element with the given Tab element name, field by field.
std::string StoredForm(const QSElement& element, const std::string& tabElementName) {
    // The order of the writes is the stored layout, so a field moved here would no longer match
    // what elements write and read.
    QSMemObject memory(0, 256);
    QSOStream stream(&memory);
    stream.WriteString(element.GetName());
    stream.WriteObject(element.GetFontSpec());
    stream.WriteObject(element.GetParagraphSpec());
    stream.WriteString(element.GetReturnKey());
    stream.WriteString(element.GetPaginateAs());
    stream.WriteString(element.GetShortcut());
    stream.WriteString(element.GetWinShortcut());
    // Passed in by the caller, because an element may write its type's default here and not a name
    // it was given.
    stream.WriteString(tabElementName);
    return QSHex(memory);
}

} // namespace

// A name that matches no type exactly, down to case and a trailing space, is user defined; even
// "Invalid" does not give kInvalid. A paginate-as name that is not accepted falls back to the
// element's own type, so Shot with "dialogue" still paginates as Shot.
TEST(QSElementTest, TheTypeFollowsTheExactNameAndPaginationFollowsPaginateAs) {
    struct Case {
        const char* name;
        const char* paginateAs;
        int type;
        int paginatesAs;
    } cases[] = {
        {"Scene Heading", "", QSElement::kSceneHeading, QSElement::kSceneHeading},
        {"scene heading", "", QSElement::kUserDefined, QSElement::kUserDefined},
        {"Scene Heading ", "", QSElement::kUserDefined, QSElement::kUserDefined},
        {"Invalid", "", QSElement::kUserDefined, QSElement::kUserDefined},
        {"", "", QSElement::kUserDefined, QSElement::kUserDefined},
        {"Act", "", QSElement::kAct, QSElement::kAct},
        {"End of Act", "", QSElement::kEndOfAct, QSElement::kEndOfAct},
        {"Outline Body", "", QSElement::kOutlineBody, QSElement::kOutlineBody},
        {"Insert", "Dialogue", QSElement::kUserDefined, QSElement::kDialogue},
        {"Insert", "Outline 1", QSElement::kUserDefined, QSElement::kOutline1},
        // The outline levels below the first and the outline body are no paginate-as names.
        {"Shot", "Outline 2", QSElement::kShot, QSElement::kShot},
        {"Shot", "Outline Body", QSElement::kShot, QSElement::kShot},
        {"Shot", "dialogue", QSElement::kShot, QSElement::kShot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.paginateAs);
        const QSElement element = Named(c.name, c.paginateAs);
        EXPECT_EQ(element.GetType(), c.type);
        EXPECT_EQ(element.GetTypeObject().GetID(), c.type);
        EXPECT_EQ(element.GetPaginateAsType(), c.paginatesAs);
    }
}

// The first GetPaginateAsType call settles the answer, and SetName does not reset it.
// SetPaginateAs does, even with an empty text, so code that renames an element has to call it to
// get the new type.
TEST(QSElementTest, RenamingChangesTheTypeButNotAResolvedPaginateAsType) {
    QSElement element = Named("Action");
    EXPECT_EQ(element.GetPaginateAsType(), QSElement::kAction);
    element.SetName("Shot");
    EXPECT_EQ(element.GetType(), QSElement::kShot);
    EXPECT_EQ(element.GetPaginateAsType(), QSElement::kAction);
    element.SetPaginateAs("");
    EXPECT_EQ(element.GetPaginateAsType(), QSElement::kShot);
}

// For Character, Shift matters only in an empty paragraph: Transition without it, Action with it,
// and Parenthetical either way once there is text. For Transition it also decides in a paragraph
// that counts as filled. Types without a Tab order of their own, such as Shot, stay what they are.
TEST(QSElementTest, TabGivesTheNextTypeByShiftAndWhetherTheParagraphCountsAsEmpty) {
    struct Case {
        const char* name;
        bool shift;
        bool empty;
        int next;
    } cases[] = {
        {"Character", false, true, QSElement::kTransition},
        {"Character", true, true, QSElement::kAction},
        {"Character", false, false, QSElement::kParenthetical},
        {"Character", true, false, QSElement::kParenthetical},
        {"Action", false, false, QSElement::kAction},
        {"Action", false, true, QSElement::kCharacter},
        {"Action", true, true, QSElement::kSceneHeading},
        {"Scene Heading", true, false, QSElement::kTransition},
        {"Transition", false, false, QSElement::kSceneHeading},
        {"Transition", true, false, QSElement::kCharacter},
        {"Parenthetical", true, true, QSElement::kDialogue},
        {"Dialogue", false, true, QSElement::kParenthetical},
        {"Outline 4", false, false, QSElement::kOutlineBody},
        {"Outline Body", false, false, QSElement::kOutline1},
        {"Shot", true, true, QSElement::kShot},
        {"My Own", false, true, QSElement::kUserDefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.shift ? " Shift" : "") + (c.empty ? " empty" : ""));
        EXPECT_EQ(Named(c.name).GetNextElementType(c.shift, c.empty), c.next);
    }
    // Numbers that belong to no type give kInvalid, not the user-defined type.
    EXPECT_EQ(QSElement::QSElementType::FromID(3).GetID(), QSElement::kInvalid);
    EXPECT_EQ(QSElement::QSElementType::FromID(20).GetID(), QSElement::kInvalid);
}

// Shot keeps its name because only the seven basic types are translated, and "action" because its
// lower case makes it user defined.
TEST(QSElementTest, TheSevenBasicElementsShowTheTextsOfTheStringTable) {
    const QSDirectory folder(QSFileSpec(std::filesystem::path(QS_TEST_DATA_DIR) / "translated"));
    const ScopedStringTables tables(folder);
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"General", "Allgemein"},
        {"Scene Heading", "Szenenkopf"},
        {"Action", "Handlung"},
        {"Character", "Figur"},
        {"Parenthetical", "Regieanweisung"},
        {"Dialogue", "Dialog"},
        {"Transition", "Übergang"},
        {"Shot", "Shot"},
        {"action", "action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Named(c.name).GetLocalizedName(), c.shown);
    }
    // The default next name is what Tab gives in an empty paragraph without Shift, and it is
    // translated too if that element is a basic one.
    EXPECT_EQ(Named("Character").GetTypeObject().GetDefaultNextName(), "Übergang");
    EXPECT_EQ(Named("End of Act").GetTypeObject().GetDefaultNextName(), "New Act");
}

// An empty directory supplies no texts, so the display name falls back to the element's own name
// and is not left empty.
TEST(QSElementTest, WithoutStringTablesTheBasicElementsShowTheirOwnNames) {
    const ScopedStringTables none{QSDirectory()};
    EXPECT_EQ(Named("Scene Heading").GetLocalizedName(), "Scene Heading");
    EXPECT_EQ(Named("Dialogue").GetTypeObject().GetDefaultNextName(), "Parenthetical");
}

// Equal elements can still differ in type: ACTION equals Action but is user defined, because the
// type look-up minds the case and the comparison does not.
TEST(QSElementTest, ElementsAreEqualByNameIgnoringCaseAndByEveryStoredValue) {
    QSElement action = Named("Action");
    QSElement shouted = Named("ACTION");
    EXPECT_EQ(action, shouted);
    EXPECT_EQ(action.GetType(), QSElement::kAction);
    EXPECT_EQ(shouted.GetType(), QSElement::kUserDefined);

    // Each change is made to a new copy of action, so every check below rests on one differing
    // value alone.
    const auto differs = [&action](auto change) {
        QSElement other = action;
        change(other);
        return other != action;
    };
    EXPECT_TRUE(differs([](QSElement& e) { e.SetShortcut("Ctrl+2"); }));
    EXPECT_TRUE(differs([](QSElement& e) { e.SetWinShortcut("Ctrl+2"); }));
    EXPECT_TRUE(differs([](QSElement& e) { e.SetReturnKey("Character"); }));
    EXPECT_TRUE(differs([](QSElement& e) { e.SetPaginateAs("Dialogue"); }));
    EXPECT_TRUE(differs([](QSElement& e) { e.GetFontSpec().SetSize(14); }));
    EXPECT_TRUE(differs([](QSElement& e) { e.GetParagraphSpec().SetLeftIndent(100); }));
    EXPECT_TRUE(differs([](QSElement& e) { e.SetName("Actions"); }));
}

TEST(QSElementTest, WritingNamesTheDefaultTabElementInPlaceOfNoneOrDummy) {
    const ScopedStringTables tables;
    QSElement action = Named("Action");
    action.SetShortcut("Ctrl+2");
    action.SetReturnKey("Action");
    // No Tab element was set, so the default for Action, Character, is written.
    EXPECT_EQ(QSHexOfObject(action), StoredForm(action, "Character"));

    QSElement read;
    QSReadObjectFromHex(read, StoredForm(action, "dummy"));
    EXPECT_EQ(read, action);
    EXPECT_EQ(read.GetType(), QSElement::kAction);
    EXPECT_EQ(QSHexOfObject(read), StoredForm(action, "Character"));

    // A stored name of its own is kept through reading, moving and writing, but not copied.
    QSReadObjectFromHex(read, StoredForm(action, "Shot"));
    // Moving is the way to hand on the stored name; the copy made from this element below falls
    // back to Character.
    QSElement moved = std::move(read);
    EXPECT_EQ(QSHexOfObject(moved), StoredForm(action, "Shot"));
    const QSElement copy = moved;
    EXPECT_EQ(QSHexOfObject(copy), StoredForm(action, "Character"));
    // Assignment takes the other values from the source but leaves the target's Tab element name
    // alone. The target read Transition with its Dialogue form, so it ends up as the Action with
    // Transition, not with the source's Shot.
    QSElement assigned;
    QSReadObjectFromHex(assigned, StoredForm(Named("Dialogue"), "Transition"));
    assigned = moved;
    EXPECT_EQ(QSHexOfObject(assigned), StoredForm(action, "Transition"));
}

// The cut comes off the end of the stored form, where the Tab element name stands, so the new name
// Action has already been read when the exception comes. The element must still be the Shot with
// its shortcut, which means values are taken over only after the whole form was read.
TEST(QSElementTest, ADamagedStoredFormLeavesTheElementAsItWas) {
    QSElement shot = Named("Shot");
    shot.SetShortcut("Ctrl+7");
    const std::string stored = StoredForm(Named("Action"), "Character");

    EXPECT_THROW(QSReadObjectFromHex(shot, stored.substr(0, stored.size() - 12)), QSException);
    EXPECT_EQ(shot.GetName(), "Shot");
    EXPECT_EQ(shot.GetShortcut(), "Ctrl+7");
    EXPECT_EQ(shot.GetType(), QSElement::kShot);
}

// The same object is returned each time, so callers may compare its address. Its empty name makes
// it user defined, and it still has a usable font size of 12.
TEST(QSElementTest, TextWithoutAnElementIsAnsweredByTheNamelessElement) {
    const QSElement& none = QSElement::GetNoElement();
    EXPECT_EQ(&none, &QSElement::GetNoElement());
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(none.GetType(), QSElement::kUserDefined);
    EXPECT_EQ(none.GetFontSpec().GetSize(), 12);
    EXPECT_EQ(none.GetShortcut(), "");
}
