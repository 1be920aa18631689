// The report base keeps the script as the writer left it, whatever a report does while it reads
// and however it ends, and writes the title line, page header and footer of every report.
#include "reports/generators/QSReportImp.h"

#include "core/base/QSException.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/StExpandDualDialogues.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A report whose one step reads the script the way generators do and then fails.
class FailingReport : public QSReportImp {
public:
    // The member that expands the dual dialogues is built after the base and destroyed before it,
    // so the script is collapsed again before the base part of the report ends.
    FailingReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                  const std::string& title)
        : QSReportImp(source, output, prefs, title), mExpanded(source) {}

    int GetActionCount() override { return 1; }
    // The suffix brings its own leading space, as it is put straight behind the document title:
    // Pilot becomes Pilot -- Failing.
    std::string GetTitleSuffix() const override { return " -- Failing"; }
    using QSReportImp::WritePageHeaderAndFooter;
    using QSReportImp::WriteTitle;

protected:
    // The step moves both the selection and the scroll position before it throws, so that there is
    // something to put back when the report ends early.
    bool DoTakeAction(int&) override {
        GetSource().Selection().SetSelection(QSRangeSpec(1, 4), false);
        GetSource().GetScroller().ScrollTo({0, 200});
        throw QSException("the report failed", 0);
    }

private:
    StExpandDualDialogues mExpanded;
};

class QSReportImpTest : public qs::test::ScriptTextTest {
protected:
    std::u16string WholeText() {
        return mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    }

    // Declared before the preferences, so that the store exists when they are made and outlives
    // them.
    FakePrefsDataStore mStore;
    QSLocationReportPrefs mPrefs;
    QSMultiPageText mOutput{nullptr, nullptr};
};

// The cut is made at the last dot: Pilot.final.qsx keeps Pilot.final, a name without a dot stays
// whole, and .qsx is all extension, which leaves the suffix alone.
TEST_F(QSReportImpTest, TheTitleDropsTheLastExtensionOnly) {
    struct Case {
        const char* documentTitle;
        const char* title;
    } cases[] = {
        {"Pilot.final.qsx", "Pilot.final -- Failing"},
        {"Pilot", "Pilot -- Failing"},
        {".qsx", " -- Failing"},
        {"", " -- Failing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documentTitle);
        FailingReport report(*mText, &mOutput, &mPrefs, c.documentTitle);
        EXPECT_EQ(report.GetReportTitle(), c.title);
    }
}

TEST_F(QSReportImpTest, AFailingReportLeavesTheScriptAsItWas) {
    // Without a dual dialogue in the text there would be nothing to expand, so the test stops here
    // if the insertion fails.
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), true, 0, false),
              mStarts[2]);
    const std::u16string collapsed = WholeText();
    // This range starts at 3 or later, so it can't be mistaken for the range 1 to 4 that the
    // failing step selects.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1] + 2, mStarts[1] + 5), false);
    const QSGenericPoint<int> scroll = mText->GetScroller().GetScrollPosition();
    {
        FailingReport report(*mText, &mOutput, &mPrefs, "Pilot.qsx");
        EXPECT_TRUE(mText->IsDrawingSuspended());
        EXPECT_TRUE(mOutput.IsDrawingSuspended());
        // The constructor has already expanded the dual dialogue. If the text were unchanged here,
        // finding it equal after the report would prove nothing.
        EXPECT_NE(WholeText(), collapsed);
        // Run lets the exception through to its caller. The state is checked after the block, when
        // the report has been destroyed as well.
        EXPECT_THROW(report.Run(), QSException);
    }
    EXPECT_EQ(WholeText(), collapsed);
    EXPECT_FALSE(mText->IsDrawingSuspended());
    EXPECT_FALSE(mOutput.IsDrawingSuspended());
    EXPECT_EQ(mText->ResolveRange(qs::textinterface::range::SELECTION),
              QSGenericRange<int>(mStarts[1] + 2, mStarts[1] + 5));
    EXPECT_EQ(mText->GetScroller().GetScrollPosition(), scroll);
}

TEST_F(QSReportImpTest, TheTitleLineIsElementOneThenAnEmptyLine) {
    mPrefs.SetFontName("FreeMono");
    FailingReport report(*mText, &mOutput, &mPrefs, "Pilot.final.qsx");
    // The title is written by a direct call, since running this report would end in its exception.
    report.WriteTitle();
    // The first return ends the title line and the second makes the empty line below it.
    EXPECT_EQ(mOutput.GetText(QSRangeSpec(0, mOutput.GetTextLength()), 0),
              "Pilot.final -- Failing\r\r");
    const QSFontSpec font = mOutput.GetFontSpec(QSRangeSpec(0, 1));
    EXPECT_EQ(font.GetName(), "FreeMono");
    EXPECT_EQ(font.GetSize(), 18);
    EXPECT_EQ(font.GetStyle(), 0x8005U);
    const QSParagraphSpec paragraph = mOutput.GetParagraphSpec(QSRangeSpec(0, 0));
    EXPECT_EQ(paragraph.GetAlignment(), QSParagraphSpec::kAlignCenter);
    EXPECT_EQ(paragraph.GetLeftIndent(), 72);
    EXPECT_EQ(paragraph.GetFirstIndent(), 0);
}

TEST_F(QSReportImpTest, TheHeaderSkipsTheFirstPageAndTheDatedFooterDoesNot) {
    FailingReport report(*mText, &mOutput, &mPrefs, "Pilot.qsx");
    report.WritePageHeaderAndFooter();
    QSHeaderMgr& headers = mOutput.GetHeaderMgr();
    EXPECT_TRUE(headers.GetDrawHeader());
    EXPECT_TRUE(headers.GetDrawFooter());
    EXPECT_FALSE(headers.GetHeaderOnFirstPage());
    EXPECT_TRUE(headers.GetDrawFooterOnFirstPage());

    QSRozavText* header = headers.GetHeaderText();
    ASSERT_NE(header, nullptr);
    const std::string text = header->GetText(QSRangeSpec(0, header->GetTextLength()), 0);
    EXPECT_EQ(text.substr(0, text.find('\t')), "Pilot -- Failing");
    // Embedded records are found by offsets in UTF-16 units, while the text comes as UTF-8, so the
    // part up to and including the tab is converted before it is measured. Pilot -- Failing has 16
    // characters, the tab makes 17, and the page number is therefore looked up at offset 17.
    const int label =
        static_cast<int>(QSStringUtils::ToUTF16(text.substr(0, text.find('\t') + 1)).size());
    EXPECT_EQ(QSEmbeddedHeaderObject::ReadFieldType(header->Embedded().GetEmbedRecordAt(label)),
              QSHeaderDisplayObject::kPageNumberLabel);
    EXPECT_EQ(header->GetFontSpec(QSRangeSpec(0, 1)).GetSize(), 10);
    EXPECT_EQ(header->GetFontSpec(QSRangeSpec(0, 1)).GetStyle(), 0x8001U);

    QSRozavText* footer = headers.GetFooterText();
    ASSERT_NE(footer, nullptr);
    // The date field sits at offset 0, so no text stands before it in the footer.
    EXPECT_EQ(QSEmbeddedHeaderObject::ReadFieldType(footer->Embedded().GetEmbedRecordAt(0)),
              QSHeaderDisplayObject::kDateLabel);
    EXPECT_EQ(footer->GetParagraphSpec(QSRangeSpec(0, 0)).GetAlignment(),
              QSParagraphSpec::kAlignRight);
}

} // namespace
