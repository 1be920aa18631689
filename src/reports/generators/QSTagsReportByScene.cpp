/*
 * Writes the tags report one scene per step. Step 0 also writes the page header and footer, the
 * title and the tags found before the first scene. For a scene, the tag identifiers in its range
 * are gathered first, and a heading follows only if there are some; WriteTags then turns them into
 * category and tag lines. Text goes out through InsertFormatted, which takes its look from three
 * styles, two of which WriteTags changes as it goes.
 */
#include "reports/generators/QSTagsReportByScene.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSTagsReportUtils.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagDefinition.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"

namespace {

constexpr int kPreSceneHeading = 141;
constexpr int kDefaultCategorySize = 12;

// The category's look supplies style and colours only; the size stays 12 and the typeface stays
// the application font's. A category without a look gets the plain font.
QSFontSpec CategoryFont(const QSTagCategory& category) {
    QSFontSpec font = QSFontSpec::MakeApplicationFont();
    font.SetSize(kDefaultCategorySize);
    if (const QSFontDesc* look = category.GetFontDesc()) {
        font.SetStyle(look->GetStyle());
        font.SetTextColor(look->GetTextColor());
        font.SetBackgroundColor(look->GetBackgroundColor());
    }
    return font;
}

} // namespace

QSTagsReportByScene::QSTagsReportByScene(QSSPText& source, QSMultiPageText* output,
                                         QSReportPrefs* prefs, const std::string& documentTitle)
    : QSTagsReportImp(source, output, prefs, documentTitle) {
    TrackAnalyticsEvent(QSUsageEvents::kEventTagsReportByScene, QSUsageEvents::kCategoryTags, "");
    mSceneElement = GetElement(5);
    mCategoryElement = GetElement(7);
    mTagElement = GetElement(7);
    // Category and tag lines start from the same settings element, then take a plain font in the
    // scene heading's size until WriteTags gives them a category's look.
    QSFontSpec plain = QSFontSpec::MakeApplicationFont();
    plain.SetSize(mSceneElement.GetFontSpec().GetSize());
    mCategoryElement.SetFontSpec(plain);
    mTagElement.SetFontSpec(plain);
    // Sets tag lines in from the category line above them: 1.25 inches is 90 points.
    mTagElement.MergeParagraphDesc(QSParagraphDesc::MakeLeftIndent(QSInchesToPoints(1.25)));
}

int QSTagsReportByScene::GetActionCount() {
    QSScript* script = GetSourceScript();
    return script != nullptr ? script->GetSceneCount() : 0;
}

bool QSTagsReportByScene::DoTakeAction(int& progress) {
    QSScript* script = GetSourceScript();
    const int scenes = script != nullptr ? script->GetSceneCount() : 0;
    // The text before the first scene has no step of its own, so this step may write both it and
    // scene 0.
    if (progress == 0) {
        WritePageHeaderAndFooter();
        WriteTitle();
        const QSGenericRange<int> preScene = GetPreSceneRange();
        std::list<QSUUID> ids;
        if (script != nullptr && !preScene.IsEmpty())
            QSTagsReportUtils::GetTagDefIdsInRange(*script, preScene, &ids);
        if (!ids.empty()) {
            WriteHeading(kPreScene);
            WriteTags(ids);
            if (scenes > 0)
                InsertText("\n");
        }
    }
    // Guards the script pointer too, since the scene count is 0 without a script.
    if (scenes > 0 && progress < scenes) {
        std::list<QSUUID> ids;
        QSTagsReportUtils::GetTagDefIdsInRange(*script, script->GetScene(progress).GetRange(),
                                               &ids);
        if (!ids.empty()) {
            WriteHeading(progress);
            WriteTags(ids);
        }
    }
    const int old = progress++;
    // With three scenes, steps 0 and 1 return true and step 2 returns false. With none, 0 < -1 is
    // false, so the report ends after its first step.
    return old < scenes - 1;
}

void QSTagsReportByScene::WriteHeading(int index) {
    if (index < 0) {
        InsertFormatted(QSStringResourceMgr::GetString(QSStringResourceID("Quillstone",
                                                                          kPreSceneHeading)) +
                            "\r",
                        mSceneElement);
        return;
    }
    // Scene 0 gets no break here; when tags before it were written, the step has already added
    // one.
    if (index > 0)
        InsertFormatted("\n", mSceneElement);
    InsertFormatted(GetSourceScript()->GetScene(index).GetNumberedSceneHeading() + "\r",
                    mSceneElement);
}

void QSTagsReportByScene::WriteTags(const std::list<QSUUID>& ids) {
    const QSTagManager& tags = GetSourceScript()->GetTagManager();
    // Compared with the preceding tag's category only, so the identifiers must arrive grouped by
    // category; one that came back later would get a second category line.
    QSUUID current = QSUUIDTools::Nil();
    for (const QSUUID& id : ids) {
        const QSTagDefinition* definition = tags.FindDefinition(id);
        const QSTagCategory* category =
            definition != nullptr ? tags.FindCategory(definition->GetCategoryID()) : nullptr;
        // An identifier whose definition or category can't be found is left out.
        if (category == nullptr)
            continue;
        if (category->GetID() != current) {
            // Inserted before the new look is set, so this break still carries the look used up to
            // here.
            InsertFormatted("\n", mCategoryElement);
            const QSFontSpec look = CategoryFont(*category);
            mCategoryElement.SetFontSpec(look);
            mTagElement.SetFontSpec(look);
            InsertFormatted(category->GetName() + "\r", mCategoryElement);
            current = category->GetID();
        }
        InsertFormatted(definition->GetName() + "\r", mTagElement);
    }
}

void QSTagsReportByScene::InsertFormatted(const std::string& text, const QSReportTextStyle& style) {
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    // The lengths before and after the insertion bound the new text, so the formatting below
    // leaves earlier lines alone.
    const int before = output->GetTextLength();
    InsertStyledText(text);
    const QSRangeSpec inserted(before, output->GetTextLength());
    const QSParagraphDesc paragraph = style.GetParagraphSpec();
    output->SetParagraphSpec(paragraph, inserted);
    // Replaces the left indent just set, so it has to come second. With a left indent of 90 and a
    // hanging indent of 18, the lines stand at 108 and the first line is pulled back to 90.
    output->SetParagraphSpec(
        QSParagraphDesc::MakeLeftIndent(paragraph.GetLeftIndent() + style.GetHangingIndent()),
        inserted);
    output->SetParagraphSpec(QSParagraphDesc::MakeFirstIndent(-style.GetHangingIndent()), inserted);
    QSFontDesc font(style.GetFontSpec());
    // The order matters: everything is marked valid first, then the font name is taken out again,
    // which leaves the output's own name in place.
    font.SetAllValid(true);
    font.SetFontValid(false);
    output->SetFontSpec(font, inserted, true);
}
