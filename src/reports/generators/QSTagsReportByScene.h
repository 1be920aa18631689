// The tags report by scene: under each scene that carries tags (and the text before the first
// scene, when it does), the scene's heading, then its tags grouped under their categories, each
// category line in the category's look.
#pragma once

#include "reports/generators/QSTagsReport.h"
#include "reports/prefs/QSReportElement.h"

#include "core/base/QSUUID.h"

#include <list>
#include <string>

class QSTagsReportByScene : public QSTagsReportImp {
public:
    QSTagsReportByScene(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                        const std::string& documentTitle);

    std::string GetReportName() const override { return "Tags Report By Scene"; }
    // One step a scene.
    int GetActionCount() override;

protected:
    bool DoTakeAction(int& progress) override;

private:
    static constexpr int kPreScene = -1;

    // The heading line of the scene of the index, or of the text before the first scene.
    void WriteHeading(int index);
    void WriteTags(const std::list<QSUUID>& ids);
    // At the end of the output, in the style, keeping the output's own font name.
    void InsertFormatted(const std::string& text, const QSReportTextStyle& style);

    QSReportTextStyle mSceneElement;
    QSReportTextStyle mCategoryElement;
    QSReportTextStyle mTagElement;
};
