/*
 * Tests the model behind the elements dialog with a window that only records. A test sets the row
 * or the name field, calls the handler a real window would call, and then reads the model's
 * element list, the log or the alerts. The model answers through its virtual hooks, which the
 * recording subclass fills in. Template, texts, dialogs and tracker are replaced by fakes for the
 * life of each test.
 */
#include "dialogs/elements/QSElementsDialog.h"

#include "core/base/QSAnalytics.h"
#include "core/files/QSFileSpec.h"
#include "core/strings/QSStringResource.h"
#include "script/document/QSScriptUtils.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/xml/SourceScriptTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class BaseNameTexts : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<Text>(id);
    }

private:
    class Text : public QSStringResourceImp {
    public:
        explicit Text(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
        // 241 is the one id with a text here; it supplies the base name "Style" that the names of
        // new elements are built from.
        std::string GetString() override { return mID == 241 ? "Style" : std::string(); }
    };
};

// Keeps the event names in order and drops the two other arguments, which these tests do not
// compare.
class RecordingTracker : public QSAnalyticsTracker {
public:
    void TrackEvent(const std::string& event, const std::string&, const std::string&) override {
        mEvents.push_back(event);
    }
    std::vector<std::string> mEvents;
};

// A model whose window is a row number, a name field and a log of what it was told to show.
class RecordingElementsDialog : public QSElementsDialog {
public:
    using QSElementsDialog::QSElementsDialog;

    // Works both ways: a test sets it to choose a row, and the model moves it through
    // SelectElement.
    int mRow = 0;
    std::string mNameField;
    std::vector<std::string> mLog;

protected:
    void Beep() override { mLog.push_back("beep"); }
    void EnableElementName(bool on) override { mLog.push_back(on ? "name on" : "name off"); }
    void EnableDeleteButton(bool on) override { mLog.push_back(on ? "delete on" : "delete off"); }
    void EnablePaginateAsPopup(bool on) override {
        mLog.push_back(on ? "paginate on" : "paginate off");
    }
    void FocusElementName() override { mLog.push_back("focus name"); }
    // Stored and not logged, so that GetElementName later returns it as a real text field would.
    void SetElementName(const std::string& name) override { mNameField = name; }
    std::string GetElementName() override { return mNameField; }
    void SelectElement(int row) override { mRow = row; }
    int GetSelectedElement() override { return mRow; }
    void SetLeftIndent(const std::string& text) override { mLog.push_back("left " + text); }
    void SetRightIndent(const std::string& text) override { mLog.push_back("right " + text); }
    void SetSpacing(int index) override { mLog.push_back("spacing " + std::to_string(index)); }
};

class ElementsDialogTest : public ::testing::Test {
protected:
    static QSElementList NewScriptElements() {
        QSElementList elements;
        QSScriptUtils::MakeDefaultElements(elements);
        return elements;
    }

    // Gives the element in the model's own list, so a test can prepare it in place before calling
    // a handler.
    QSElement& At(int row) { return mDialog.GetElements().ElementAt(row); }
    // Matches a whole log line at any place and says nothing about order or age, so tests that
    // need a fresh answer clear the log first.
    bool Has(const std::string& line) const {
        return std::find(mDialog.mLog.begin(), mDialog.mLog.end(), line) != mDialog.mLog.end();
    }

    // The order of these members matters. The fakes are installed before the script elements and
    // the dialog are built, and since members are destroyed in reverse, they are still there when
    // the dialog goes.
    ScopedFake<QSDefaultElementsSource, QSXMLScriptTemplate> mTemplate{SourceScriptTemplate()};
    ScopedFake<QSStringResourceFactory, BaseNameTexts> mTexts;
    std::vector<std::string> mAlerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    ScopedFake<QSAnalyticsTracker, RecordingTracker> mTracker;
    QSElementList mScriptElements = NewScriptElements();
    RecordingElementsDialog mDialog{mScriptElements};
};

TEST_F(ElementsDialogTest, OpensOnTheFirstElementWhoseNameIsFixed) {
    ASSERT_EQ(mDialog.GetElements().GetCount(), 16);
    mDialog.Initialize();
    EXPECT_EQ(mDialog.mRow, 0);
    EXPECT_EQ(mDialog.mNameField, At(0).GetName());
    EXPECT_TRUE(Has("name off"));
    EXPECT_TRUE(Has("delete off"));
    EXPECT_EQ(mTracker->mEvents, std::vector<std::string>{"Elements..."});
}

TEST_F(ElementsDialogTest, PositionsPastTheSixteenthAreCustomWhateverTheirType) {
    // A copy of the element in row 2 lands in row 16. It has the same type as a built-in element,
    // so only its position can make it custom; row 15 is the last fixed one.
    mDialog.GetElements().AppendElement(At(2));
    for (const auto& [row, custom] : std::vector<std::pair<int, bool>>{{15, false}, {16, true}}) {
        mDialog.mLog.clear();
        mDialog.mRow = row;
        mDialog.ElementSelectionChanged();
        const std::string state = custom ? " on" : " off";
        EXPECT_TRUE(Has("name" + state)) << row;
        EXPECT_TRUE(Has("delete" + state)) << row;
        EXPECT_TRUE(Has("paginate" + state)) << row;
    }
}

TEST_F(ElementsDialogTest, NewElementNamesCountOnFromTheHighestNumber) {
    struct Case {
        std::vector<std::string> names;
        std::string expected;
    };
    // The new number is one above the highest found, so "Style 4" leads to "Style 5". A name that
    // begins with the base but has no number right after it counts as 1, which is why "StyleB" and
    // "Style B 4" both lead to "Style 2". Case matters, so "style 9" is not seen. An overlong
    // number stops at 2147483647, and the 1 is then added without overflowing.
    const std::vector<Case> cases = {
        {{}, "Style"},
        {{"Style", "Style 4"}, "Style 5"},
        {{"StyleB"}, "Style 2"},
        {{"Style B 4"}, "Style 2"},
        {{"Style   7"}, "Style 8"},
        {{"style 9"}, "Style"},
        {{"Style 99999999999999999999"}, "Style 2147483648"},
    };
    for (const Case& c : cases) {
        QSElementList list;
        for (const std::string& name : c.names) {
            QSElement element;
            element.SetName(name);
            list.AppendElement(element);
        }
        EXPECT_EQ(QSElementsDialog::MakeNewElementName(list, "Style"), c.expected)
            << testing::PrintToString(c.names);
    }
}

TEST_F(ElementsDialogTest, NewElementIsAnActionCopyWithItsOwnStyleAppendedAndSelected) {
    const QSElement& action = *mDialog.GetElements().GetAction();
    mDialog.NewElement();
    const int last = mDialog.GetElements().GetCount() - 1;
    EXPECT_EQ(last, 16);
    EXPECT_EQ(mDialog.mRow, last);
    const QSElement& added = At(last);
    EXPECT_EQ(added.GetName(), "Style");
    EXPECT_EQ(added.GetPaginateAs(), "Action");
    EXPECT_EQ(added.GetFontSpec(), action.GetFontSpec());
    EXPECT_EQ(added.GetParagraphSpec().GetLeftIndent(), action.GetParagraphSpec().GetLeftIndent());
    // The indent comes over from Action but the style sheet id does not, so the new element is not
    // tied to the style sheet of Action.
    EXPECT_TRUE(added.GetParagraphSpec().GetStyleSheetID().IsEmpty());
    EXPECT_TRUE(mDialog.IsShortcutUnused("Z"));
    // Focus comes last, after the selection has switched the name field on, because a disabled
    // field normally cannot take it.
    EXPECT_EQ(mDialog.mLog.back(), "focus name");
    EXPECT_TRUE(Has("name on"));
    mDialog.NewElement();
    EXPECT_EQ(At(17).GetName(), "Style 2");
}

TEST_F(ElementsDialogTest, NewElementTakesTheFirstFreeShortcutFromTheDigitZero) {
    // Ten rows use up the digits, and the other six get shortcuts with a modifier, which occupy no
    // single character. The search goes up by character code from '0', and after '9' comes ':'.
    for (int n = 0; n < 10; ++n)
        At(n).SetShortcut(std::string(1, static_cast<char>('0' + n)));
    for (int n = 10; n < 16; ++n)
        At(n).SetShortcut("Ctrl+" + std::to_string(n));
    mDialog.NewElement();
    EXPECT_EQ(At(16).GetShortcut(), ":");
}

TEST_F(ElementsDialogTest, ShortcutsAreComparedIgnoringCase) {
    At(3).SetShortcut("b");
    mDialog.mRow = 4;
    const std::string before = At(4).GetShortcut();
    // "b" in row 3 already blocks "B", so row 4 keeps its shortcut and the model beeps. "Ctrl+q"
    // clashes with nothing and is stored as typed.
    mDialog.ShortcutChanged("B");
    EXPECT_EQ(At(4).GetShortcut(), before);
    EXPECT_TRUE(Has("beep"));
    mDialog.ShortcutChanged("Ctrl+q");
    EXPECT_EQ(At(4).GetShortcut(), "Ctrl+q");
}

TEST_F(ElementsDialogTest, DeletingAnElementSendsItsFollowersToActionAndKeepsASelection) {
    mDialog.NewElement();
    // ElementNameChanged takes the name from the field, so the field is filled first.
    mDialog.mNameField = "Insert";
    ASSERT_TRUE(mDialog.ElementNameChanged());
    // A return key refers to the next element by name. Once "Insert" is deleted that name leads
    // nowhere, so the key has to be changed to "Action".
    At(2).SetReturnKey("Insert");
    mDialog.DeleteElement();
    EXPECT_EQ(mDialog.GetElements().GetCount(), 16);
    EXPECT_EQ(At(2).GetReturnKey(), "Action");
    // Row 16 was deleted, so the selection moves to 15, the last row left.
    EXPECT_EQ(mDialog.mRow, 15);
}

TEST_F(ElementsDialogTest, RenameRefusesAnotherElementsNameAndStoresNoEmptyName) {
    mDialog.NewElement();
    const int row = mDialog.mRow;
    // The field now holds the name of row 3. The rename is refused with an alert, and the list
    // keeps the old name although the field shows the other.
    mDialog.mNameField = At(3).GetName();
    EXPECT_FALSE(mDialog.ElementNameChanged());
    EXPECT_EQ(At(row).GetName(), "Style");
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mAlerts[0],
              "alert A style with that name already exists. [Duplicate Style] 0 kind 1 [|]");
    // An element's own name is no duplicate, so the search must leave out the row being renamed.
    mDialog.mNameField = "Style";
    EXPECT_TRUE(mDialog.ElementNameChanged());
    // An empty name is let through without an alert, but the stored name stays.
    mDialog.mNameField = "";
    EXPECT_TRUE(mDialog.ElementNameChanged());
    EXPECT_EQ(At(row).GetName(), "Style");
    EXPECT_EQ(mAlerts.size(), 1u);
}

TEST_F(ElementsDialogTest, IndentsKeepTheirGaps) {
    At(0).GetParagraphSpec().SetRightIndent(6 * 72);
    // The handlers return true when the gap rule is broken. Indents are kept in points, 72 to the
    // inch: 5.0 inches is 360, which leaves exactly 72 before the right indent of 432 and is
    // allowed, while 5.001 is too far.
    EXPECT_FALSE(mDialog.LeftIndentChanged(5.0));
    EXPECT_EQ(At(0).GetParagraphSpec().GetLeftIndent(), 360);
    EXPECT_TRUE(Has("left 5.000\""));
    EXPECT_TRUE(mDialog.LeftIndentChanged(5.001));
    EXPECT_EQ(At(0).GetParagraphSpec().GetLeftIndent(), 360);

    At(0).GetParagraphSpec().SetLeftIndent(108);
    // On this side the limit itself is refused: 2.375 inches is 171 points, 63 past the left
    // indent of 108. 2.376 is just beyond it and passes, and is stored as the whole number 171.
    EXPECT_TRUE(mDialog.RightIndentChanged(2.375));
    EXPECT_FALSE(mDialog.RightIndentChanged(2.376));
    EXPECT_EQ(At(0).GetParagraphSpec().GetRightIndent(), 171);
}

TEST_F(ElementsDialogTest, SpacingMapsBetweenItemsAndFixedPointValues) {
    for (const auto& [index, value] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 0x18000}, {2, 0x20000}, {7, 0x20000}}) {
        mDialog.SpacingChanged(index);
        EXPECT_EQ(At(0).GetParagraphSpec().GetSpacing(), value) << index;
    }
    // No item stores this value, but it is shown as item 2, so showing and storing are not exact
    // opposites.
    At(0).GetParagraphSpec().SetSpacing(0x10000);
    mDialog.mLog.clear();
    mDialog.ElementSelectionChanged();
    EXPECT_TRUE(Has("spacing 2"));
}

TEST_F(ElementsDialogTest, FontToAllCopiesNameAndSizeOnly) {
    At(0).GetFontSpec().SetName("Courier Prime");
    At(0).GetFontSpec().SetSize(14);
    // Row 5 gets a style of its own to prove that copying from the selected row 0 leaves styles
    // alone.
    At(5).GetFontSpec().SetStyle(1);
    mDialog.ApplyFontToAll();
    for (const QSElement& element : mDialog.GetElements().GetElements()) {
        EXPECT_EQ(element.GetFontSpec().GetName(), "Courier Prime");
        EXPECT_EQ(element.GetFontSpec().GetSize(), 14);
    }
    EXPECT_EQ(At(5).GetFontSpec().GetStyle(), 1);
}

TEST_F(ElementsDialogTest, ElementsFromATemplateKeepTheScriptsStyleSheets) {
    // Kept as a plain number, because the element it comes from is about to be replaced.
    const int32_t action = mDialog.GetElements()
                               .GetAction()
                               ->GetParagraphSpec()
                               .GetStyleSheetID()
                               .GetParagraphStyleID();
    // Makes the list 17 long, so that a count of 16 afterwards proves the template replaced the
    // list and was not merged into it.
    mDialog.NewElement();
    ASSERT_TRUE(mDialog.ApplyElementsFromFile(SourceScriptTemplate()));
    EXPECT_EQ(mDialog.GetElements().GetCount(), 16);
    EXPECT_EQ(mDialog.GetElements()
                  .GetAction()
                  ->GetParagraphSpec()
                  .GetStyleSheetID()
                  .GetParagraphStyleID(),
              action);
    EXPECT_EQ(mTracker->mEvents.back(), "Apply a Template");
}

TEST_F(ElementsDialogTest, MissingOrUnreadableFilesLeaveTheListAsItWas) {
    mDialog.NewElement();
    // A file that does not exist fails without an alert, whereas the broken one below fails with
    // one.
    EXPECT_FALSE(mDialog.ApplyElementsFromFile(QSFileSpec("/nonexistent/elements.qsxt")));
    EXPECT_TRUE(mAlerts.empty());
    const std::filesystem::path broken =
        std::filesystem::path(QS_TEST_OUT_DIR) / "elements-broken.qsxt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the dialog reads it.
    std::ofstream(broken) << "<?xml version=\"1.0\"?><Quill";
    EXPECT_FALSE(mDialog.ApplyElementsFromFile(QSFileSpec(broken)));
    // The sixteen defaults and the added element are still there, so neither failure touched the
    // list.
    EXPECT_EQ(mDialog.GetElements().GetCount(), 17);
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_NE(mAlerts[0].find("cannot be applied"), std::string::npos);
}

} // namespace
