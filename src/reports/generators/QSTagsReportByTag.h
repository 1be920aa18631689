// The tags report by tag: each category, under it each of its tags the script uses, and with
// the settings' scene headings on, under each tag the scenes it occurs in. Its lines take four
// element types of their own, which it adds to the report document.
#pragma once

#include "reports/generators/QSTagsReport.h"

#include "core/base/QSUUID.h"

#include <cstdint>
#include <set>
#include <string>

// One tag in one scene (-1 for the text before the first scene).
struct QSTagReportDetail {
    int32_t mSceneIndex = -1;
    std::string mTagName;
    std::string mCategoryName;
    int32_t mCategorySortOrder = 0;
    QSUUID mCategoryID{};

    // Categories by sort order (as unsigned values: negative ones last), then name and
    // identifier, so that categories of one sort order never mix; tags by name ignoring case,
    // then byte for byte, so that Gun and GUN are two tags; then scenes in script order.
    bool operator<(const QSTagReportDetail& other) const;
};

class QSTagsReportByTag : public QSTagsReportImp {
public:
    QSTagsReportByTag(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                      const std::string& documentTitle);

    std::string GetReportName() const override { return "Tags Report By Tag"; }
    // One step a detail.
    int GetActionCount() override { return static_cast<int>(mDetails.size()); }

    const std::set<QSTagReportDetail>& GetDetails() const { return mDetails; }

protected:
    bool DoTakeAction(int& progress) override;

private:
    bool IncludesSceneHeadings() const;
    void AddElementTypes();
    void CollectReportDetails();
    // A paragraph of the element type at the end of the output.
    void AppendParagraph(const std::string& text, const std::string& elementName);

    std::set<QSTagReportDetail> mDetails;
    // The step's place in the set, so that a step need not walk it from its start.
    std::set<QSTagReportDetail>::const_iterator mNext;
    const QSTagReportDetail* mPrevious = nullptr;
};
