// The macros as a script file keeps them: read into the script text, written back in the same
// form, a file without them keeping the script's own, and odd shortcuts and switches read.
#include "xml/nodes/QSXMLMacrosNode.h"

#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"
#include "support/xmltree/XMLTextShapes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

std::string Script(const std::string& children) {
    return "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
           "<Paragraph Type=\"Action\"><Text>Ann waits.</Text></Paragraph></Content>" +
           children + "</Quillstone>";
}

class QSXMLMacrosNodeTest : public XMLDocumentTest {
protected:
    // The macros of the file, which the document then saves as saved.qsx.
    std::vector<QSMacroObject> ReadAndSave(const std::string& file) {
        mFolder.WriteFile("macros.qsx", file);
        ScriptDocument document;
        document.Get().ReadXMLFile(File("macros.qsx"));
        document.Get().SaveToFile(File("saved.qsx"));
        return document.Get().GetSPText()->GetTextData().GetMacros();
    }

    std::string Saved() { return mFolder.ReadFile("saved.qsx"); }
    static std::string Fixture() {
        std::ifstream in(std::filesystem::path(QS_SOURCE_DIR) /
                             "tests/xml/data/script-with-macros.qsx",
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(QSXMLMacrosNodeTest, TheMacrosOfAFileAreReadAndSavedInTheSameForm) {
    const std::vector<QSMacroObject> macros = ReadAndSave(Fixture());
    ASSERT_EQ(macros.size(), 5u);
    EXPECT_EQ(macros[0].GetName(), "INT");
    EXPECT_EQ(macros[0].GetShortcut(), "0111");
    EXPECT_EQ(macros[0].GetElement(), "Scene Heading");
    EXPECT_EQ(macros[0].GetText(), "INT. ");
    // "None" is kept as read: it names no element.
    EXPECT_EQ(macros[0].GetTransition(), "None");
    EXPECT_EQ(macros[0].GetAlias(), "int");
    EXPECT_EQ(macros[0].GetFlags(), QSMacroObject::kSmartReplace);
    EXPECT_EQ(macros[0].GetActivateIn(), "Action\xFF\xFFScene Heading\xFF");
    EXPECT_EQ(macros[1].GetShortcut(), "0112");
    // Without an alias the macro keeps a new one's switches.
    EXPECT_EQ(macros[1].GetFlags(), QSMacroObject::kSmartReplace);
    EXPECT_EQ(macros[1].GetActivateIn(), "");
    EXPECT_EQ(macros[2].GetShortcut(), "100a");
    // A switch other than "Yes" is off, and a missing SmartReplace clears it.
    EXPECT_EQ(macros[2].GetFlags(), QSMacroObject::kConfirm | QSMacroObject::kMatchCase);
    EXPECT_EQ(macros[3].GetShortcut(), "001\xC3\xA9");
    EXPECT_EQ(macros[4].GetShortcut(), "");

    const std::string flat = WithoutLayout(Saved());
    // The tree writes attributes in the order of their names.
    EXPECT_NE(flat.find("<Macro Element=\"None\" Name=\"Lower\" Shortcut=\"Shift+A\" Text=\"a\" "
                        "Transition=\"Dialogue\"><Alias Confirm=\"Yes\" MatchCase=\"Yes\" "
                        "SmartReplace=\"No\" Text=\"aa\" WordOnly=\"No\">"),
              std::string::npos)
        << flat;
    EXPECT_NE(flat.find("Name=\"Accent\" Shortcut=\"Alt+\xC3\xA9\""), std::string::npos);
    EXPECT_NE(flat.find("<Macro Element=\"None\" Name=\"Nothing\" Shortcut=\"None\" Text=\"\" "
                        "Transition=\"None\">"),
              std::string::npos);
    // The empty piece of the list is not written; an empty list is written as every element.
    EXPECT_NE(flat.find("<ActivateIn Element=\"Action\"/><ActivateIn Element=\"Scene Heading\"/>"
                        "</Alias>"),
              std::string::npos);
    EXPECT_NE(flat.find("<Macro Element=\"None\" Name=\"Reversed\" Shortcut=\"Ctrl+Alt+2\" "
                        "Text=\"two\" Transition=\"None\"><Alias Confirm=\"No\" MatchCase=\"No\" "
                        "SmartReplace=\"Yes\" Text=\"\" WordOnly=\"No\"><ActivateIn "),
              std::string::npos);

    // Read again and saved, the file keeps its bytes.
    const std::string saved = Saved();
    ReadAndSave(saved);
    EXPECT_EQ(Saved(), saved);
}

TEST_F(QSXMLMacrosNodeTest, AFileWithoutMacrosKeepsTheScriptsAndAnEmptyElementEmptiesThem) {
    const std::vector<QSMacroObject> kept = ReadAndSave(Script(""));
    EXPECT_EQ(kept.size(), 20u);
    EXPECT_NE(WithoutLayout(Saved()).find("Name=\"INT\" Shortcut=\"Ctrl+Alt+1\""),
              std::string::npos);
    EXPECT_TRUE(ReadAndSave(Script("<Macros/>")).empty());
    EXPECT_NE(Saved().find("<Macros/>"), std::string::npos);
}

TEST_F(QSXMLMacrosNodeTest, OddMacrosReadAsTheirTextsSay) {
    const std::vector<QSMacroObject> macros = ReadAndSave(Script(
        "<Macros><Bogus/><Macro/><Macro Shortcut=\"\"><Alias/><Alias Text=\"second\"/></Macro>"
        "<Macro Shortcut=\"AltShiftCtrl\"/></Macros>"));
    ASSERT_EQ(macros.size(), 3u);
    EXPECT_EQ(macros[0].GetName(), "");
    EXPECT_EQ(macros[0].GetShortcut(), "");
    // The first alias counts, and its missing switches are all off.
    EXPECT_EQ(macros[1].GetAlias(), "");
    EXPECT_EQ(macros[1].GetFlags(), 0u);
    EXPECT_EQ(macros[2].GetShortcut(), "111l");
}

} // namespace
