/*
 * Checks how a list of script elements is saved as a row of "ElementSettings" siblings and read
 * back. Reading updates a list that already has elements: settings are matched by their Type, and
 * a name the list lacks becomes a new element made from Action. The tests therefore start from the
 * defaults, change them, pass them through a tree in memory or read a text written by hand, and
 * compare whole lists at the end. In the default list index 1 is the scene heading, 2 is Action
 * and 5 is Dialogue. Both writer and reader work from the root of the tree.
 */
#include "xml/nodes/QSXMLElementNodeReader.h"
#include "xml/nodes/QSXMLElementNodeWriter.h"

#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "support/core/ScopedStringTables.h"
#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontMappingMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Returns a fresh list on each call, so a test can change one and still have an untouched one to
// read into.
QSElementList DefaultElements() {
    QSElementList list;
    QSScriptUtils::MakeDefaultElements(list);
    return list;
}

std::unique_ptr<QSXML> Written(const QSElementList& list) {
    std::unique_ptr<QSXML> xml = NewTree();
    xml->CreateDocument("Quillstone");
    QSXMLElementNodeWriter(list, *xml).Write();
    return xml;
}

// Reads the settings below the tree's cursor into the list, as a document does.
void ReadInto(QSElementList& list, QSXML& xml) {
    QSXMLElementNodeReader reader(list, xml);
    reader.ReadCollection("ElementSettings");
}

std::unique_ptr<QSXML> Fixture(const char* name) {
    std::ifstream file(std::filesystem::path(QS_TEST_DATA_DIR) / name);
    std::stringstream text;
    text << file.rdbuf();
    return ParsedTree(text.str());
}

const QSElement& Named(const QSElementList& list, const std::string& name) {
    const QSElement* element = list.FindElementByName(name);
    EXPECT_NE(element, nullptr) << name;
    // A missing name fails the expectation above, and the stand-by element lets the caller go on
    // without a null dereference. Otherwise the reference points into the list, so it is good only
    // as long as the list is neither destroyed nor rearranged.
    return element != nullptr ? *element : QSElement::GetNoElement();
}

// What operator== leaves out: the outline options and the paragraph style.
void ExpectSameElements(const QSElementList& actual, const QSElementList& expected) {
    // Leaves this helper when the counts differ, because the loop would index past the shorter
    // list. The calling test still goes on after it.
    ASSERT_EQ(actual.GetCount(), expected.GetCount());
    for (int i = 0; i < expected.GetCount(); ++i) {
        const QSElement& a = actual.ElementAt(i);
        const QSElement& e = expected.ElementAt(i);
        SCOPED_TRACE(e.GetName());
        EXPECT_EQ(a, e);
        EXPECT_EQ(a.GetName(), e.GetName());
        EXPECT_EQ(a.GetPaginateAsType(), e.GetPaginateAsType());
        EXPECT_EQ(a.GetParagraphSpec().GetOutlineLevel(), e.GetParagraphSpec().GetOutlineLevel());
        EXPECT_EQ(a.GetParagraphSpec().GetCanHide(), e.GetParagraphSpec().GetCanHide());
        EXPECT_EQ(a.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(),
                  e.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID());
    }
}

// A list that uses every setting the file carries.
QSElementList EditedElements() {
    QSElementList list = DefaultElements();
    QSElement& heading = list.ElementAt(1);
    heading.GetFontSpec().SetStyle(QSFontSpec::kBold | QSFontSpec::kAllCaps);
    heading.GetFontSpec().SetTextColor(QSColor(0x1111, 0x2222, 0x3333));
    heading.GetParagraphSpec().SetSpaceBefore(2);
    heading.GetParagraphSpec().SetNewPage(true);
    heading.GetParagraphSpec().SetOutlineLevel(0);
    heading.GetParagraphSpec().SetCanHide(true);
    QSElement& dialogue = list.ElementAt(5);
    dialogue.GetFontSpec().SetSize(10);
    // Space before is saved multiplied by the font size, here 7 times 10, so 70. It comes back as
    // 7 only if the reader divides by the new size; with the default 12 it would be 5.83, rounded
    // up to 6.
    dialogue.GetParagraphSpec().SetSpaceBefore(7);
    // The first indent and the leading are negative on purpose, as the sign has to survive the
    // file too.
    dialogue.GetParagraphSpec().SetFirstIndent(-18);
    dialogue.GetParagraphSpec().SetSpacing(QSParagraphSpec::kOneAndAHalfSpacing);
    dialogue.GetParagraphSpec().SetLeading(-2);
    dialogue.GetParagraphSpec().SetAlignment(QSParagraphSpec::kAlignFull);
    // A copy, so the changes below leave Action itself alone.
    QSElement montage = list.ElementAt(2);
    montage.SetName("Montage");
    // The two shortcuts differ, so that copying one over the other would show.
    montage.SetShortcut("Shift+F2");
    montage.SetWinShortcut("Alt+F2");
    montage.SetReturnKey("Dialogue");
    montage.SetPaginateAs("Dialogue");
    // An element made while reading gets no style sheet, so the expected one must not have one
    // either.
    montage.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    list.AppendElement(montage);
    // Appending changes what the list can be asked for by name, so the lookups are renewed before
    // the list is handed out.
    list.RebuildLookups();
    return list;
}

} // namespace

TEST(QSXMLElementNodeTest, AnElementIsWrittenWithItsFontFormatBehaviourAndOutline) {
    const ScopedStringTables tables;
    QSElementList list = DefaultElements();
    // Set only to show that it leaves no trace in the text expected below.
    list.ElementAt(1).GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(5));
    std::unique_ptr<QSXML> xml = Written(list);
    EXPECT_EQ(xml->GetName(), "Quillstone");
    ASSERT_TRUE(xml->MoveToChild("ElementSettings"));
    // The second settings element belongs to index 1, the scene heading.
    ASSERT_TRUE(xml->MoveToNextSibling("ElementSettings"));
    // Space before is the product with the font size, and the style sheet is not written.
    EXPECT_EQ(WrittenElements(*xml->Clone()),
              std::string("<root><ElementSettings Type=\"Scene Heading\">"
                          "<FontSpec AdornmentStyle=\"0\" Background=\"#FFFFFFFFFFFF\" "
                          "Color=\"#000000000000\" Font=\"") +
                  QSFontMappingMgr::kScriptFontName +
                  "\" RevisionID=\"0\" Size=\"12\" Style=\"AllCaps\"/>"
                  "<ParagraphSpec Alignment=\"Left\" FirstIndent=\"0.00\" Leading=\"Regular\" "
                  "LeftIndent=\"1.50\" RightIndent=\"7.50\" SpaceBefore=\"12\" Spacing=\"1\" "
                  "StartsNewPage=\"No\"/>"
                  "<Behavior PaginateAs=\"Scene Heading\" ReturnKey=\"Action\" "
                  "Shortcut=\"Ctrl+1\" WinShortcut=\"Ctrl+1\"/>"
                  "<Outline CanHide=\"No\" Level=\"1\"/>"
                  "</ElementSettings></root>");
    // The cursor is on the second element, which is the 1 to start with. Together with the first,
    // which is not counted, the total is the length of the list.
    int count = 1;
    while (xml->MoveToNextSibling("ElementSettings"))
        ++count;
    EXPECT_EQ(count, list.GetCount() - 1);
}

TEST(QSXMLElementNodeTest, AListReadBackIntoACopyOfItselfIsUnchanged) {
    const ScopedStringTables tables;
    const QSElementList edited = EditedElements();
    std::unique_ptr<QSXML> xml = Written(edited);
    // The copy already holds Montage and its shortcuts, so reading must find the element by name
    // and not add it again, and an element's own shortcuts must not count as taken.
    QSElementList read = edited;
    ReadInto(read, *xml);
    ExpectSameElements(read, edited);
    EXPECT_EQ(xml->GetName(), "Quillstone");
}

TEST(QSXMLElementNodeTest, AListReadIntoTheDefaultsTakesEverySettingButTheStyleSheets) {
    const ScopedStringTables tables;
    QSElementList edited = EditedElements();
    std::unique_ptr<QSXML> xml = Written(edited);
    QSElementList read = DefaultElements();
    read.ElementAt(2).GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(6));
    // Set after the list was written, so the file cannot know of it. Reading has to leave the
    // style sheet that Action already has in the other list.
    edited.ElementAt(2).GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(6));
    ReadInto(read, *xml);
    ExpectSameElements(read, edited);
    // The new element is made from Action, whose style sheet it does not share.
    EXPECT_TRUE(Named(read, "Montage").GetParagraphSpec().GetStyleSheetID().IsEmpty());
}

TEST(QSXMLElementNodeTest, WhatTheFileLeavesOutStaysAsItWas) {
    const ScopedStringTables tables;
    struct Case {
        const char* name;
        const char* settings;
        // Applied to Action in the expected list. An empty function means that the settings must
        // change nothing.
        std::function<void(QSElement&)> expectedChange;
    };
    // When a file gives no second shortcut, it becomes a copy of the first. Cases about something
    // else therefore state WinShortcut="Alt+2", the value the list already has, to keep that rule
    // out of their result. Settings without a Type are skipped as a whole, so there even the
    // copying does not happen.
    const Case cases[] = {
        {"no children", "<ElementSettings Type=\"Action\"/>",
         // The second shortcut still becomes a copy of the first.
         [](QSElement& action) { action.SetWinShortcut(action.GetShortcut()); }},
        {"children without attributes",
         "<ElementSettings Type=\"Action\"><FontSpec/><ParagraphSpec/><Behavior/><Outline/>"
         "</ElementSettings>",
         [](QSElement& action) { action.SetWinShortcut(action.GetShortcut()); }},
        {"no Behavior",
         "<ElementSettings Type=\"Action\"><FontSpec Size=\"13\"/></ElementSettings>",
         [](QSElement& action) {
             action.GetFontSpec().SetSize(13);
             action.SetWinShortcut(action.GetShortcut());
         }},
        {"attributes of a missing child are not read from its parent",
         "<ElementSettings Type=\"Action\" Shortcut=\"F9\" WinShortcut=\"F9\" Level=\"3\"/>",
         [](QSElement& action) { action.SetWinShortcut(action.GetShortcut()); }},
        {"a level without a number",
         "<ElementSettings Type=\"Action\"><Behavior WinShortcut=\"Alt+2\"/>"
         "<Outline Level=\"first\" CanHide=\"yes\"/></ElementSettings>",
         // Only the exact "Yes" can hide.
         [](QSElement& action) {
             // A text that is no number sets the level to -1; it does not keep the old one, as a
             // missing attribute would.
             action.GetParagraphSpec().SetOutlineLevel(-1);
             action.GetParagraphSpec().SetCanHide(false);
         }},
        {"malformed paragraph attributes",
         "<ElementSettings Type=\"Action\"><Behavior WinShortcut=\"Alt+2\"/><ParagraphSpec "
         "Alignment=\"Middle\" Spacing=\"double\" SpaceBefore=\"-12\" LeftIndent=\"2 feet\"/>"
         "</ElementSettings>",
         [](QSElement&) {}},
        {"no Type", "<ElementSettings><FontSpec Size=\"30\"/></ElementSettings>",
         [](QSElement&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSElementList list = DefaultElements();
        // A second shortcut of its own shows when it is replaced by a copy of the first, and a
        // hiding flag that is on shows when a file turns it off.
        list.ElementAt(2).SetWinShortcut("Alt+2");
        list.ElementAt(2).GetParagraphSpec().SetCanHide(true);
        // Copied after the two preparations, so the lists differ by the expected change alone.
        QSElementList expected = list;
        c.expectedChange(expected.ElementAt(2));
        std::unique_ptr<QSXML> xml =
            ParsedTree(std::string("<Quillstone>") + c.settings + "</Quillstone>");
        ReadInto(list, *xml);
        ExpectSameElements(list, expected);
    }
}

TEST(QSXMLElementNodeTest, ANameTheListLacksAddsAnElementMadeFromAction) {
    const ScopedStringTables tables;
    QSElementList list = DefaultElements();
    list.ElementAt(2).GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(6));
    list.RebuildLookups();
    // A copy by value, because the file changes Action too and the new element is compared with
    // the state before that.
    const QSElement action = list.ElementAt(2);
    std::unique_ptr<QSXML> xml = Fixture("element-settings-between-other-sections.qsx");
    ReadInto(list, *xml);

    // The 16 defaults and one more: the name comes twice in the file but makes a single element.
    ASSERT_EQ(list.GetCount(), 17);
    EXPECT_EQ(Named(list, "Action").GetParagraphSpec().GetLeftIndent(), 90);
    const QSElement& montage = list.ElementAt(16);
    EXPECT_EQ(montage.GetName(), "Montage");
    EXPECT_EQ(montage.GetType(), QSElement::kUserDefined);
    // From Action as it stood when the settings were read, with its own changes.
    EXPECT_EQ(montage.GetFontSpec().GetName(), action.GetFontSpec().GetName());
    EXPECT_EQ(montage.GetFontSpec().GetSize(), 14);
    EXPECT_EQ(montage.GetFontSpec().GetStyle(), QSFontSpec::kBold);
    EXPECT_EQ(montage.GetParagraphSpec().GetRightIndent(),
              action.GetParagraphSpec().GetRightIndent());
    // Action was given style sheet 6 above, so an element that took over everything would fail
    // here.
    EXPECT_TRUE(montage.GetParagraphSpec().GetStyleSheetID().IsEmpty());
    // Shortcuts are not taken over from Action either, which still uses its own.
    EXPECT_EQ(montage.GetShortcut(), "");
    EXPECT_EQ(montage.GetWinShortcut(), "");
    EXPECT_EQ(montage.GetReturnKey(), "Scene Heading");
    EXPECT_EQ(montage.GetPaginateAs(), "Action");
    EXPECT_EQ(montage.GetPaginateAsType(), QSElement::kAction);
    // The second settings of the name update what the first stored: 28 is 2 lines of 14.
    EXPECT_EQ(montage.GetParagraphSpec().GetLeftIndent(), 144);
    EXPECT_EQ(montage.GetParagraphSpec().GetSpaceBefore(), 2);
    EXPECT_EQ(montage.GetParagraphSpec().GetOutlineLevel(), 2);
    // Compares addresses: the lookup by type must lead to the element stored in the list, not to a
    // copy.
    EXPECT_EQ(list.GetElementOfType(QSElement::kUserDefined), &montage);
    EXPECT_EQ(xml->GetName(), "Quillstone");
}

TEST(QSXMLElementNodeTest, AShortcutAnotherElementHasIsDropped) {
    const ScopedStringTables tables;
    QSElementList list = DefaultElements();
    std::unique_ptr<QSXML> xml = Fixture("element-settings-reused-shortcuts.qsx");
    ReadInto(list, *xml);
    // An empty pair means that both shortcuts were dropped. Cast List shows that the two may also
    // end up different from each other.
    const struct {
        const char* element;
        const char* shortcut;
        const char* winShortcut;
    } cases[] = {
        {"Shot", "Ctrl+7", "Ctrl+7"},
        {"Character", "Ctrl+3", "Ctrl+3"},
        {"Montage", "", ""},
        {"Insert", "Shift+F5", "Shift+F5"},
        {"Cast List", "Shift+F6", "Ctrl+8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        const QSElement& element = Named(list, c.element);
        EXPECT_EQ(element.GetShortcut(), c.shortcut);
        EXPECT_EQ(element.GetWinShortcut(), c.winShortcut);
    }
    // Two more than the 16 defaults, so a refused shortcut does not keep a new element out of the
    // list.
    EXPECT_EQ(list.GetCount(), 18);
}

TEST(QSXMLElementNodeTest, ANewElementWhoseWindowsShortcutIsTakenReadsBackAsItWasSaved) {
    const ScopedStringTables tables;
    QSElementList list = DefaultElements();
    // Ctrl+1 belongs to the scene heading. The new element cannot have it as its second shortcut
    // and gets a copy of its first, Shift+F7, instead.
    std::unique_ptr<QSXML> xml =
        ParsedTree("<Quillstone><ElementSettings Type=\"Montage\"><Behavior Shortcut=\"Shift+F7\" "
                   "WinShortcut=\"Ctrl+1\"/></ElementSettings></Quillstone>");
    ReadInto(list, *xml);
    EXPECT_EQ(Named(list, "Montage").GetWinShortcut(), "Shift+F7");

    QSElementList again = DefaultElements();
    // The temporary tree lives until the end of the statement, long enough for the reading. The
    // second list must settle on the same shortcuts as the first.
    ReadInto(again, *Written(list));
    ExpectSameElements(again, list);
}

// Without a font size the product in the file cannot be divided back.
TEST(QSXMLElementNodeTest, SpaceBeforeSurvivesAFontSizeOfZero) {
    QSElementList list = DefaultElements();
    QSElement& action = list.ElementAt(2);
    action.GetFontSpec().SetSize(0);
    // Twelve lines at a size of 0 make a product of 0, which is what the file gets.
    action.GetParagraphSpec().SetSpaceBefore(12);
    std::unique_ptr<QSXML> written = Written(list);
    // Three steps along the siblings lead to index 2, Action, and the fourth goes down into its
    // paragraph settings.
    ASSERT_TRUE(written->MoveToChild("ElementSettings"));
    ASSERT_TRUE(written->MoveToNextSibling("ElementSettings"));
    ASSERT_TRUE(written->MoveToNextSibling("ElementSettings"));
    ASSERT_TRUE(written->MoveToChild("ParagraphSpec"));
    EXPECT_EQ(written->GetAttribute("SpaceBefore"), "0");

    std::unique_ptr<QSXML> xml =
        ParsedTree("<Quillstone><ElementSettings Type=\"Action\"><FontSpec Size=\"0\"/>"
                   "<ParagraphSpec SpaceBefore=\"144\"/></ElementSettings>"
                   "<ElementSettings Type=\"Dialogue\"><FontSpec Size=\"0\"/>"
                   "<ParagraphSpec SpaceBefore=\"18\"/></ElementSettings></Quillstone>");
    ReadInto(list, *xml);
    // Action has a size of 0 both in the list and in the file, so neither can serve as the
    // divisor, and the space must still come out as 12.
    EXPECT_EQ(list.ElementAt(2).GetParagraphSpec().GetSpaceBefore(), 12);
    // A size of 0 in the file is no size, so the element's own divides: 18 is 1.5 lines of 12,
    // rounded up.
    EXPECT_EQ(list.ElementAt(5).GetFontSpec().GetSize(), 12);
    EXPECT_EQ(list.ElementAt(5).GetParagraphSpec().GetSpaceBefore(), 2);
}

// Files name the basic elements by the string table's texts, which need not be their names.
TEST(QSXMLElementNodeTest, TranslatedNamesReadBackIntoTheirBasicElements) {
    // The string table is loaded from a folder with translated texts and has to stay in place
    // while the tree is written and read, since both sides go through the translated names.
    const ScopedStringTables tables(QSDirectory(QSFileSpec(
        std::filesystem::path(QS_SOURCE_DIR) / "tests" / "script" / "data" / "translated")));
    QSElementList list = DefaultElements();
    QSElement insert = list.ElementAt(2);
    insert.SetName("Insert");
    // Without this the copy would bring along the shortcuts of Action, which are taken.
    insert.SetShortcut("");
    insert.SetWinShortcut("");
    insert.SetPaginateAs("Scene Heading");
    list.AppendElement(insert);
    // A change to a basic element. If its translated name were not recognised, the heading would
    // keep its default and a new element would turn up as well.
    list.ElementAt(1).GetParagraphSpec().SetSpaceBefore(3);
    list.RebuildLookups();
    std::unique_ptr<QSXML> xml = Written(list);
    ASSERT_TRUE(xml->MoveToChild("ElementSettings"));
    ASSERT_TRUE(xml->MoveToNextSibling("ElementSettings"));
    EXPECT_EQ(xml->GetAttribute("Type"), "Szenenkopf");
    // Back to the root, where the reader expects to begin.
    xml->MoveToParent();

    QSElementList read = DefaultElements();
    ReadInto(read, *xml);
    ExpectSameElements(read, list);
    // The kind must be found again from the name in PaginateAs, not just the text carried over.
    EXPECT_EQ(Named(read, "Insert").GetPaginateAsType(), QSElement::kSceneHeading);
}
