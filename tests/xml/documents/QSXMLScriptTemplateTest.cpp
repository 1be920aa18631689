/*
 * Tests a script template file as the source of a new script's elements and lists. A test installs
 * the template as the QSDefaultElementsSource service for a scope, and the code under test finds
 * it there rather than through an argument, so the installation has to come before the call or the
 * script that needs it. Failures arrive as QSException and must leave the caller's list as it was.
 */
#include "xml/documents/QSXMLScriptTemplate.h"

#include "core/base/QSException.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSRavuzArazLists.h"
#include "support/core/ScopedFake.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Only joins a path and does not look whether the file exists, which lets the tests name a
// template that is not there.
QSFileSpec Fixture(const char* name) {
    return QSFileSpec(std::filesystem::path(QS_TEST_DATA_DIR) / name);
}

class QSXMLScriptTemplateTest : public qs::test::EngineTextTest {};

} // namespace

TEST_F(QSXMLScriptTemplateTest, ANewScriptTakesItsElementsFromTheTemplate) {
    // Must stand before the script is made, because the script fills its element list while it is
    // being built.
    ScopedFake<QSDefaultElementsSource, QSXMLScriptTemplate> source(
        Fixture("template-of-two-elements.qsxt"));
    qs::test::ScriptDocument script;
    const QSElementList& elements = script.Get().GetScript().GetElementList();
    // Fatal, because the two elements are then taken by index.
    ASSERT_EQ(elements.GetCount(), 2);
    const QSElement& heading = elements.ElementAt(0);
    EXPECT_EQ(heading.GetType(), QSElement::kSceneHeading);
    EXPECT_EQ(heading.GetParagraphSpec().GetLeftIndent(), 144);
    EXPECT_EQ(heading.GetParagraphSpec().GetRightIndent(), 504);
    // Compared for equality, not by testing bits, so a further style flag would fail as well.
    EXPECT_EQ(heading.GetFontSpec().GetStyle(), QSFontSpec::kBold | QSFontSpec::kAllCaps);
    // The return key refers to the next element by its name, which is the user-defined one checked
    // below.
    EXPECT_EQ(heading.GetReturnKey(), "Montage");
    const QSElement& montage = elements.ElementAt(1);
    EXPECT_EQ(montage.GetName(), "Montage");
    EXPECT_EQ(montage.GetType(), QSElement::kUserDefined);
    // A user-defined element has no page rules of its own type, so the template names a built-in
    // type to paginate as.
    EXPECT_EQ(montage.GetPaginateAsType(), QSElement::kAction);
    // The script's paragraphs take the elements' styles.
    EXPECT_FALSE(heading.GetParagraphSpec().GetStyleSheetID().IsEmpty());
}

TEST_F(QSXMLScriptTemplateTest, ATemplateThatCannotBeReadNamesItselfAndChangesNoList) {
    struct Case {
        const char* fixture;
        const char* why;
    };
    // The rows fail at successive stages: the file is absent, its bytes do not parse, it parses
    // but holds another type of document, and it is a script but lacks the settings.
    for (const Case& c : {Case{"no-such-template.qsxt", "it does not exist"},
                          Case{"bytes-that-are-not-utf8.qsxt", "not XML"},
                          Case{"text-with-every-run-attribute.qsxt", "it is not a script"},
                          Case{"template-without-element-settings.qsxt", "no element settings"}}) {
        SCOPED_TRACE(c.fixture);
        ScopedFake<QSDefaultElementsSource, QSXMLScriptTemplate> source(Fixture(c.fixture));
        QSElementList list;
        // One element is put in beforehand, so a list that was cleared or partly filled before the
        // failure would show in the count of 1.
        list.AppendElement(QSElement());
        try {
            QSScriptUtils::MakeDefaultElements(list);
            // Reached only if nothing was raised. It records the failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "read";
        } catch (const QSException& failure) {
            const std::string message = failure.GetMessage();
            // Both parts are needed: the file's name tells which template is at fault, and the
            // reason tells why.
            EXPECT_NE(message.find(c.fixture), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
        EXPECT_EQ(list.GetCount(), 1);
        // A second script asks again rather than starting without elements.
        EXPECT_THROW(QSScriptUtils::MakeDefaultElements(list), QSException);
    }
}

TEST(QSXMLScriptTemplate, WithoutAnInstalledTemplateNoScriptStarts) {
    ScopedService<QSDefaultElementsSource> none;
    QSElementList list;
    // A missing source raises too, so a caller never mistakes it for a template with no elements.
    EXPECT_THROW(QSScriptUtils::MakeDefaultElements(list), QSException);
}

TEST_F(QSXMLScriptTemplateTest, TheTemplatesListsAreWhatAnImportedScriptStartsFrom) {
    // The shipped template: intros and times of day with their separators, and transitions.
    ScopedFake<QSDefaultElementsSource, QSXMLScriptTemplate> shipped(QSFileSpec(
        std::filesystem::path(QS_SOURCE_DIR) / "resources/Templates/Script/Screenplay.qsxt"));
    QSRavuzArazLists lists;
    // Planted so that the check for an empty location list proves a replacement and not just an
    // untouched default.
    lists.mLocations.emplace_back("KEPT NOWHERE");
    QSScriptUtils::MakeDefaultLists(lists);
    EXPECT_EQ(lists.mSceneIntroSeparator, ". ");
    EXPECT_EQ(lists.mTimeOfDaySeparator, " - ");
    // Guards the two index reads below, which would be undefined on a shorter list.
    ASSERT_GE(lists.mSceneIntros.size(), 2u);
    EXPECT_EQ(lists.mSceneIntros[0].GetName(), "INT");
    EXPECT_EQ(lists.mSceneIntros[1].GetName(), "EXT");
    ASSERT_FALSE(lists.mTimesOfDay.empty());
    EXPECT_EQ(lists.mTimesOfDay[0].GetName(), "DAY");
    ASSERT_FALSE(lists.mTransitions.empty());
    EXPECT_EQ(lists.mTransitions[0].GetName(), "CUT TO:");
    // Every list is the template's: what the lists held before is gone.
    EXPECT_TRUE(lists.mLocations.empty());
    EXPECT_TRUE(lists.mCharacters.empty());

    // A template without lists gives none; one that cannot be read raises and changes nothing.
    ScopedFake<QSDefaultElementsSource, QSXMLScriptTemplate> bare(
        Fixture("template-of-two-elements.qsxt"));
    // The newest installed source answers: this call goes to the bare template although the
    // shipped one is still in scope. The separator becomes empty as well, not only the lists.
    QSScriptUtils::MakeDefaultLists(lists);
    EXPECT_TRUE(lists.mSceneIntros.empty());
    EXPECT_EQ(lists.mSceneIntroSeparator, "");
    ScopedFake<QSDefaultElementsSource, QSXMLScriptTemplate> missing(
        Fixture("no-such-template.qsxt"));
    // The bare template has just emptied the separator, so it is set again. Otherwise a failed
    // call that cleared it could not be told from one that left it alone.
    lists.mSceneIntroSeparator = ". ";
    EXPECT_THROW(QSScriptUtils::MakeDefaultLists(lists), QSException);
    EXPECT_EQ(lists.mSceneIntroSeparator, ". ");
}
