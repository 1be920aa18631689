#include "enginetext/styles/QSStyleSheetDefinitions.h"

#include "engine/styles/PgEngineNamedStyles.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qs::test;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

class QSStyleSheetDefinitionsTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText = NewText();
        // A heading, then action and dialogue in another format.
        mText->InsertText("INT. HOUSE\rBob enters.\rHi.", range::DOCUMENT, false, false);
        mDefinitions = {
            {QSFontSpec("Courier Quillstone", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0,
                        0, 0, 0),
             QSParagraphSpec(QSStyleSheetID(), 0, 108, 540, 1, 0, 0, false, 0)},
            {QSFontSpec("Courier Quillstone", 12, int(QSFontSpec::kBold), QSColor::Black(),
                        QSColor::White(), 0, 0, 0, 0, 0, 0, 0),
             QSParagraphSpec(QSStyleSheetID(), 0, 180, 432, 0, 0, 0, false, 0)},
        };
        DefineStyleSheets(*mText, mDefinitions);
        mText->ApplyStyleSheet(mDefinitions[0].mParagraph.GetStyleSheetID(), QSRangeSpec(0, 11));
        mText->ApplyStyleSheet(mDefinitions[1].mParagraph.GetStyleSheetID(), QSRangeSpec(11, 26));
    }

    std::vector<std::pair<Range, int64_t>> Visit(const Range& r) {
        std::vector<std::pair<Range, int64_t>> seen;
        VisitParagraphFormats(QSDirection::kForward, r, mText->GetRozavRef(),
                              [&](const Range& paragraph, const par_info& format, const Range&) {
                                  seen.emplace_back(paragraph, format.left_indent);
                                  return kVisitContinue;
                              });
        return seen;
    }

    std::shared_ptr<QSRozavText> mText;
    std::vector<QSStyleSheetDefinition> mDefinitions;
};

TEST_F(QSStyleSheetDefinitionsTest, EachDefinitionGetsItsOwnIds) {
    const QSStyleSheetID first = mDefinitions[0].mParagraph.GetStyleSheetID();
    const QSStyleSheetID second = mDefinitions[1].mParagraph.GetStyleSheetID();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_NE(first.GetStyleID(), second.GetStyleID());
    EXPECT_NE(first.GetParagraphStyleID(), second.GetParagraphStyleID());
    EXPECT_EQ(PgEngineCountNamedStyles(mText->GetRozavRef()), 2);
}

TEST_F(QSStyleSheetDefinitionsTest, ParagraphsAreVisitedOnceWithTheirFormats) {
    EXPECT_EQ(Visit({0, 26}), (std::vector<std::pair<Range, int64_t>>{
                                  {{0, 11}, 108}, {{11, 23}, 180}, {{23, 26, true}, 180}}));
    EXPECT_EQ(Visit({14, 16}), (std::vector<std::pair<Range, int64_t>>{{{11, 23}, 180}}));
    // A range that starts where a paragraph ends leaves that paragraph out.
    EXPECT_EQ(Visit({11, 12}), (std::vector<std::pair<Range, int64_t>>{{{11, 23}, 180}}));
    EXPECT_EQ(Visit({24, 24}), (std::vector<std::pair<Range, int64_t>>{{{23, 26, true}, 180}}));

    int calls = 0;
    VisitParagraphFormats(QSDirection::kForward, {0, 26}, mText->GetRozavRef(),
                          [&](const Range&, const par_info&, const Range&) {
                              ++calls;
                              return kVisitStop;
                          });
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(VisitParagraphFormats(
                     QSDirection::kBackward, {0, 26}, mText->GetRozavRef(),
                     [](const Range&, const par_info&, const Range&) { return kVisitContinue; }),
                 std::domain_error);
}
