/*
 * Supplies what the two tags reports have in common and picks between them. The texts come from
 * the string table by number, the source script and output are reached through the base class, and
 * the factory at the end builds one form or the other from the settings' format.
 */
#include "reports/generators/QSTagsReport.h"

#include "core/strings/QSStringResourceMgr.h"
#include "reports/generators/QSTagsReportByScene.h"
#include "reports/generators/QSTagsReportByTag.h"
#include "reports/prefs/QSTagsReportPrefs.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <algorithm>

namespace {
constexpr const char* kTable = "Quillstone";
constexpr int kProgressText = 139;
constexpr int kReportName = 140;
} // namespace

std::string QSTagsReportImp::GetReportName() const {
    return QSStringResourceMgr::GetString(QSStringResourceID(kTable, kReportName));
}

std::string QSTagsReportImp::GetProgressCaption() const {
    return QSStringResourceMgr::GetString(QSStringResourceID(kTable, kProgressText));
}

std::string QSTagsReportImp::GetTitleSuffix() const {
    // The call is virtual, so a derived report puts its own name here, as in " -- Tags Report By
    // Tag".
    return " -- " + GetReportName();
}

QSSPText* QSTagsReportImp::GetScriptOutput() const {
    return dynamic_cast<QSSPText*>(GetOutput());
}

QSScript* QSTagsReportImp::GetSourceScript() const {
    return GetSource().GetScript();
}

QSGenericRange<int> QSTagsReportImp::GetPreSceneRange() const {
    QSScript* script = GetSourceScript();
    const int length = GetSource().GetTextLength();
    if (script == nullptr || script->GetSceneCount() == 0)
        return QSGenericRange<int>(0, length);
    // The return before the first heading is left out with the heading.
    const int heading = script->GetScene(0).GetParagraphIndex();
    // A first heading at 120 gives 0 to 119. A heading at 0 gives -1, which the clamp raises to 0,
    // so the range is empty.
    return QSGenericRange<int>(0, std::clamp(heading - 1, 0, length));
}

std::shared_ptr<QSReportImp> QSMakeTagsReport(QSSPText& source, QSMultiPageText* output,
                                             QSReportPrefs* prefs,
                                             const std::string& documentTitle) {
    // The cast yields null for null settings as well as for another report's, and both end at the
    // by-scene form.
    const auto* tags = dynamic_cast<const QSTagsReportPrefs*>(prefs);
    if (tags != nullptr && tags->GetReportFormat() == QSTagsReportPrefs::kByTag)
        return std::make_shared<QSTagsReportByTag>(source, output, prefs, documentTitle);
    return std::make_shared<QSTagsReportByScene>(source, output, prefs, documentTitle);
}
