/*
 * Checks how a list of script elements finds its members by type, style, name, position and
 * shortcut, and how it is stored and read back. The typed getters answer from a cache and the
 * style sheet map from a table, so both depend on RebuildLookups after the elements change, while
 * FindElementByType sees a change at once. Lists are built through the List helper, which appends
 * the elements and then rebuilds. Where two elements could be confused, the tests compare
 * addresses instead of names.
 */
#include "script/elements/QSElementList.h"

#include "core/events/QSKeyEvent.h"
#include "core/streams/QSStreamObjectList.h"
#include "script/elements/QSElementType.h"
#include "support/core/ScopedStringTables.h"
#include "support/text/StreamObjectBytes.h"
#include "text/formats/QSStyleSheetID.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The same number goes into both id fields of the style sheet ID; look-ups by style go by the
// second one, as the tests that search with a first field of 1 show.
QSElement Element(const std::string& name, int styleID = 0, const std::string& shortcut = "") {
    QSElement element;
    element.SetName(name);
    element.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(styleID, styleID, true));
    element.SetShortcut(shortcut);
    return element;
}

QSElementList List(const std::vector<QSElement>& elements) {
    QSElementList list;
    for (const QSElement& element : elements)
        list.AppendElement(element);
    // Without this the typed getters and the style sheet map need not know the appended elements.
    list.RebuildLookups();
    return list;
}

// Turns a missing element into text, so a failed look-up shows up as a readable mismatch and not
// as a null dereference.
std::string NameOf(const QSElement* element) {
    return element != nullptr ? element->GetName() : "(none)";
}

} // namespace

TEST(QSElementListTest, TypedLookUpsFindTheFirstElementOfTheirType) {
    const QSElementList list =
        List({Element("General"), Element("Scene Heading"), Element("Action"), Element("Action"),
              Element("Character"), Element("Parenthetical"), Element("Dialogue"),
              Element("New Act"), Element("Outline 1"), Element("Outline 2")});
    EXPECT_EQ(list.GetGeneral()->GetName(), "General");
    EXPECT_EQ(list.GetSceneHeading()->GetName(), "Scene Heading");
    // Two elements are named Action, so only the address tells that the first one, at 2, was
    // found.
    EXPECT_EQ(list.GetAction(), &list.ElementAt(2));
    EXPECT_EQ(list.GetDefaultElement(), list.GetAction());
    EXPECT_EQ(list.GetCharacter()->GetName(), "Character");
    EXPECT_EQ(list.GetParenthetical()->GetName(), "Parenthetical");
    EXPECT_EQ(list.GetDialogue()->GetName(), "Dialogue");
    EXPECT_EQ(list.GetNewAct()->GetName(), "New Act");
    EXPECT_EQ(list.GetOutline1()->GetName(), "Outline 1");
    EXPECT_EQ(list.GetOutline2()->GetName(), "Outline 2");
    EXPECT_EQ(list.GetTransition(), nullptr);
    EXPECT_EQ(QSElementList::GetOutlineBodyType(), QSElement::kOutlineBody);
}

// A miss is cached like a hit: Transition was asked for before it was appended, so its getter
// stays null until the rebuild. The first GetAction call likewise ties the answer to the element
// at 0, which is still returned after it becomes a Shot.
TEST(QSElementListTest, TheTypeCacheKeepsItsAnswersUntilTheLookUpsAreRebuilt) {
    QSElementList list = List({Element("Action")});
    ASSERT_EQ(list.GetTransition(), nullptr);
    ASSERT_EQ(NameOf(list.GetAction()), "Action");
    list.AppendElement(Element("Transition"));
    EXPECT_EQ(list.GetTransition(), nullptr);
    EXPECT_EQ(NameOf(list.FindElementByType(QSElement::kTransition)), "Transition");

    list.ElementAt(0).SetName("Shot");
    EXPECT_EQ(NameOf(list.GetAction()), "Shot") << "renaming is not noticed";
    list.RebuildLookups();
    EXPECT_EQ(NameOf(list.GetTransition()), "Transition");
    EXPECT_EQ(list.GetAction(), nullptr);
}

TEST(QSElementListTest, ACopyAnswersFromItsOwnElements) {
    const QSElementList original = List({Element("Action", 3), Element("Dialogue", 4)});
    // Fills the original's cache before copying. Had the copies taken over its pointers, they
    // would now answer with elements of the original.
    ASSERT_NE(original.GetAction(), nullptr);
    QSElementList copy(original);
    QSElementList assigned;
    assigned = original;
    for (const QSElementList* list : {&copy, &assigned}) {
        EXPECT_EQ(list->GetAction(), &list->ElementAt(0));
        EXPECT_EQ(list->GetStyleSheetMap().at(4), &list->ElementAt(1));
    }
}

// Two elements share style 7 and the earlier one wins, so three elements give a map of two
// entries.
TEST(QSElementListTest, AParagraphStyleMapsToTheFirstElementThatHasIt) {
    const QSElementList list =
        List({Element("Action", 7), Element("Shot", 7), Element("Dialogue", -9)});
    EXPECT_EQ(list.GetStyleSheetMap().size(), 2u);
    EXPECT_EQ(list.GetStyleSheetMap().at(7), &list.ElementAt(0));
    EXPECT_EQ(NameOf(list.FindElementByStyleSheetID(QSStyleSheetID(1, 7, true))), "Action");
    // Paragraph style ids match ignoring their sign.
    EXPECT_EQ(NameOf(list.FindElementByStyleSheetID(QSStyleSheetID(1, 9, true))), "Dialogue");
    EXPECT_EQ(list.FindElementByStyleSheetID(QSStyleSheetID(1, 8, true)), nullptr);
}

// Action and ACTION are separate elements here, and a name in a third spelling finds neither. The
// string tables are set up first because display names are looked up in them.
TEST(QSElementListTest, NamesAreFoundExactlyAndDisplayNamesByTheirText) {
    const ScopedStringTables tables;
    const QSElementList list = List({Element("Action"), Element("ACTION"), Element("Shot")});
    EXPECT_EQ(list.FindElementByName("ACTION"), &list.ElementAt(1));
    EXPECT_EQ(list.FindElementByName("action"), nullptr);
    EXPECT_EQ(list.FindElementByLocalizedName("Action"), &list.ElementAt(0));
    EXPECT_EQ(list.FindElementByLocalizedName("Shot"), &list.ElementAt(2));
    EXPECT_EQ(QSElementList().FindElementByName("Action"), nullptr);
}

TEST(QSElementListTest, PositionsAreCheckedAndEqualElementsFound) {
    const QSElementList list = List({Element("Action"), Element("Dialogue")});
    EXPECT_EQ(list.ElementAt(1).GetName(), "Dialogue");
    // The first position past the end and a negative one fail alike, with an exception rather than
    // a null result.
    for (int position : {2, -1}) {
        SCOPED_TRACE(position);
        try {
            list.ElementAt(position);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Out of range.");
        }
    }
    // This element is not in the list itself; IndexOf finds its equal at 1, because equality
    // ignores the case of the name and the other values are the same.
    const QSElement shouted = Element("DIALOGUE");
    EXPECT_EQ(list.IndexOf(&shouted), 1);
    const QSElement other = Element("Shot");
    EXPECT_EQ(list.IndexOf(&other), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(QSElementList().IndexOf(&shouted), -1);
}

// A modifier named by the shortcut must be held, while a further one does no harm: Ctrl+1 still
// matches with Shift down. A shortcut that names none, such as 3, is refused with Shift or Control
// but found with Command and Option. For Ctrl+Option+4, Control alone is enough.
TEST(QSElementListTest, ShortcutsMatchTheKeyAndTheModifiersTheyName) {
    const QSElementList list =
        List({Element("Scene Heading", 1, "Ctrl+1"), Element("Action", 2, "Shift+F2"),
              Element("Character", 3, "3"), Element("Dialogue", 4, "Ctrl+Option+4"),
              Element("Transition", 5, "")});
    struct Case {
        const char* name;
        const char* key;
        bool control;
        bool shift;
        bool command;
        bool option;
        const char* found;
    } cases[] = {
        {"Ctrl+1 with Control", "1", true, false, false, false, "Scene Heading"},
        {"Ctrl+1 with Control and Shift", "1", true, true, false, false, "Scene Heading"},
        {"Ctrl+1 without Control", "1", false, false, false, false, "(none)"},
        // The Ctrl key of this platform's keyboards is the program's Command.
        {"Ctrl+1 with Command", "1", false, false, true, false, "Scene Heading"},
        {"Shift+F2 with Shift", "F2", false, true, false, false, "Action"},
        {"Shift+F2 without Shift", "F2", false, false, false, false, "(none)"},
        {"Shift+F2 with Control and Shift", "F2", true, true, false, false, "Action"},
        {"3 alone", "3", false, false, false, false, "Character"},
        {"3 with Command and Option", "3", false, false, true, true, "Character"},
        {"3 with Shift", "3", false, true, false, false, "(none)"},
        {"3 with Control", "3", true, false, false, false, "(none)"},
        {"Ctrl and other parts", "4", true, false, false, false, "Dialogue"},
        {"case of the key name", "f2", false, true, false, false, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event takes Command, Option and Shift first and Control last, unlike the order of
        // the table. All are plain bools, so a mix-up would still compile.
        const QSKeyEvent event(c.command, c.option, c.shift, 0, QSKey(std::string(c.key)), "",
                               c.control);
        EXPECT_EQ(NameOf(list.FindElementByShortcut(event)), c.found);
    }
}

TEST(QSElementListTest, AListReadFromItsStoredFormKeepsItsTabElementNames) {
    const ScopedStringTables tables;
    // The stored name of the Tab element is set by reading a hand-written stored form. Its last
    // five strings are the return key, paginate-as, the two shortcuts and that name, here
    // Transition.
    QSElement tabbed;
    QSReadObjectFromHex(tabbed, [] {
        QSMemObject memory(0, 256);
        QSOStream stream(&memory);
        const QSElement shot = Element("Shot");
        stream.WriteString("Shot");
        stream.WriteObject(shot.GetFontSpec());
        stream.WriteObject(shot.GetParagraphSpec());
        for (const char* text : {"", "", "", "", "Transition"})
            stream.WriteString(text);
        return QSHex(memory);
    }());
    QSElementList list = List({Element("Action")});
    // Appending copies, which leave the stored name out; moving keeps it.
    list.GetElements().push_back(QSElement(tabbed));
    // Has to follow the copy above, since it empties the source.
    list.GetElements().push_back(std::move(tabbed));
    const std::string stored = QSHexOfObject(QSStreamObjectList<QSElement>(&list.GetElements()));

    QSElementList read;
    QSStreamObjectList<QSElement> readForm(&read.GetElements());
    QSReadObjectFromHex(readForm, stored);
    // The elements were filled in behind the list's back through GetElements, so its look-ups are
    // renewed before use.
    read.RebuildLookups();
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.ElementAt(2).GetName(), "Shot");
    EXPECT_EQ(QSHexOfObject(QSStreamObjectList<QSElement>(&read.GetElements())), stored);
    // The copy wrote the type's default, the moved element its own name.
    const std::string ownName = QSHex(std::string("Transition"));
    // Exactly one occurrence is expected: the one written by the moved element.
    const size_t first = stored.find(ownName);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(stored.find(ownName, first + 1), std::string::npos);
}
