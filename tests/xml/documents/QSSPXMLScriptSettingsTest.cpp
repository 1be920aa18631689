// The sections of a script file that hold settings of the script as a whole: the hidden
// outline, the target length and the scene-number options.
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;

namespace {

constexpr const char* kFixture = "script-with-hidden-outline-and-target-length.qsx";

// The element of that name in a saved file, from its opening to the end of its closing tag.
std::string Section(const std::string& saved, const std::string& name) {
    // Finds the first place where "<" is followed by the name, so a longer element name with the
    // same beginning would match too. An absent element gives an empty string.
    const size_t start = saved.find("<" + name);
    if (start == std::string::npos)
        return std::string();
    // An element closes itself when the first "/>" after its start ends at the first ">". In
    // <Outlines Hidden="No"/> the slash is at 21 and the bracket at 22, so 23 characters are
    // returned. With content, the first "/>" lies in a child or later, the two positions don't
    // meet, and the search for the closing tag takes over.
    const size_t selfClosed = saved.find("/>", start);
    const size_t opened = saved.find('>', start);
    if (selfClosed != std::string::npos && selfClosed + 1 == opened)
        return saved.substr(start, opened + 1 - start);
    const std::string closing = "</" + name + ">";
    const size_t end = saved.find(closing, start);
    return end == std::string::npos ? std::string()
                                    : saved.substr(start, end + closing.size() - start);
}

class QSSPXMLScriptSettingsTest : public XMLDocumentTest {
protected:
    // The file with that root's children, read into the document.
    void ReadScript(ScriptDocument& document, const std::string& children) {
        // The root written here is fixed, so a test varies only the children; an empty string
        // gives a root that holds no settings at all.
        mFolder.WriteFile("script.qsx",
                          "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\">" +
                              children + "</Quillstone>");
        document.Get().ReadXMLFile(File("script.qsx"));
    }
};

} // namespace

TEST_F(QSSPXMLScriptSettingsTest, TheSectionsReachTheScriptAndAreSavedAsTheFileHeldThem) {
    ScriptDocument document;
    {
        // The recorder lives in this block alone, so the check covers just the notifications
        // posted while the file is read.
        NotificationRecorder quiet({QSNotificationNames::kTextChanged});
        document.Get().ReadXMLFile(QSFile(QSFileSpec(FixturePath(kFixture))));
        EXPECT_TRUE(quiet.mSeen.empty());
    }
    QSSPText& text = *document.Get().GetSPText();
    EXPECT_FALSE(text.Drawing().ShouldDisplayHiddenText());
    EXPECT_EQ(document.Get().GetScript().GetTargetScriptLength(), 95);
    const QSSceneNumberMgr& numbers = text.GetTextData().GetSceneNumberMgr();
    EXPECT_EQ(numbers.GetNumberScheme(), QSSceneNumberMgr::kPrefixScheme);
    EXPECT_FALSE(numbers.GetShowNumbersOnLeft());
    EXPECT_TRUE(numbers.GetShowNumbersOnRight());
    EXPECT_EQ(numbers.GetLeftLocation(), 72);
    EXPECT_EQ(numbers.GetRightLocation(), 522);
    EXPECT_EQ(numbers.GetFontSpec().GetSize(), 10);

    document.Get().SaveToFile(File("saved.qsx"));
    const std::string saved = mFolder.ReadFile("saved.qsx");
    const std::string fixture = Fixture(kFixture);
    // The sections are compared as raw text, so attribute order, number format and spacing have to
    // match the fixture as well as the values.
    EXPECT_EQ(Section(saved, "TargetScriptLength"), Section(fixture, "TargetScriptLength"));
    EXPECT_EQ(Section(saved, "Outlines"), Section(fixture, "Outlines"));
    EXPECT_EQ(Section(saved, "SceneNumberOptions"), Section(fixture, "SceneNumberOptions"));

    // A second trip through a fresh document must give the same bytes, which shows that the whole
    // saved file is stable and not merely the three sections above.
    ScriptDocument again;
    again.Get().ReadXMLFile(File("saved.qsx"));
    again.Get().SaveToFile(File("again.qsx"));
    EXPECT_EQ(mFolder.ReadFile("again.qsx"), saved);
}

TEST_F(QSSPXMLScriptSettingsTest, ANewScriptSavesItsDefaults) {
    ScriptDocument document;
    document.Get().SaveToFile(File("new.qsx"));
    const std::string saved = mFolder.ReadFile("new.qsx");
    EXPECT_EQ(Section(saved, "TargetScriptLength"), "<TargetScriptLength>120</TargetScriptLength>");
    EXPECT_EQ(Section(saved, "Outlines"), "<Outlines Hidden=\"No\"/>");
    // Only the opening tag is matched, with its attributes in exactly this order; the element's
    // children are left open. The whole file is printed on failure.
    EXPECT_NE(Section(saved, "SceneNumberOptions")
                  .find("<SceneNumberOptions LeftLocation=\"0.75\" NumberScheme=\"1A\" "
                        "RightLocation=\"7.38\" ShowNumbersOnLeft=\"Yes\" "
                        "ShowNumbersOnRight=\"Yes\">"),
              std::string::npos)
        << saved;
}

TEST_F(QSSPXMLScriptSettingsTest, TheTargetLengthChangesOnlyForAPositiveNumber) {
    struct Case {
        const char* children;
        int length;
        size_t posts;
    };
    // The default is 120. Zero, a negative number, a word and an empty element leave it there
    // without a post, and so does an explicit 120, because the value doesn't change. Only 90
    // changes it, with one notification.
    const Case cases[] = {
        {"", 120, 0},
        {"<TargetScriptLength>120</TargetScriptLength>", 120, 0},
        {"<TargetScriptLength>0</TargetScriptLength>", 120, 0},
        {"<TargetScriptLength>-3</TargetScriptLength>", 120, 0},
        {"<TargetScriptLength>many</TargetScriptLength>", 120, 0},
        {"<TargetScriptLength></TargetScriptLength>", 120, 0},
        {"<TargetScriptLength>90</TargetScriptLength>", 90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        // Each case gets a new document, so a length set by one case can't reach the next.
        ScriptDocument document;
        NotificationRecorder changes({QSNotificationNames::kTargetScriptLengthChanged});
        ReadScript(document, c.children);
        EXPECT_EQ(document.Get().GetScript().GetTargetScriptLength(), c.length);
        EXPECT_EQ(changes.mSeen.size(), c.posts);
    }
}

TEST_F(QSSPXMLScriptSettingsTest, AnOutlinesElementWithoutAUsableHiddenShowsTheOutline) {
    for (const char* children : {"<Outlines/>", "<Outlines Hidden=\"yes\"/>"}) {
        SCOPED_TRACE(children);
        ScriptDocument document;
        // Hidden text is switched off first. It is then displayed only if reading the element
        // changed the setting, either because Hidden is absent or because "yes" in lower case is
        // not accepted.
        document.Get().GetSPText()->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
        ReadScript(document, children);
        EXPECT_TRUE(document.Get().GetSPText()->Drawing().ShouldDisplayHiddenText());
    }
    // Without an Outlines element the setting is left as it was, so the hidden state chosen before
    // the read survives it.
    ScriptDocument kept;
    kept.Get().GetSPText()->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    ReadScript(kept, "");
    EXPECT_FALSE(kept.Get().GetSPText()->Drawing().ShouldDisplayHiddenText());
}
