/*
 * Finds the usage event for a format by looking first at its class and then, for formats written
 * by an export object, at its type identifier. A null result means that there is nothing to
 * report, so callers must test the pointer.
 */
#include "formats/saveas/QSExportUsageEvents.h"

#include "core/base/QSUsageEvents.h"
#include "formats/export/QSExportTypes.h"
#include "formats/saveas/QSExportSaveAsFormat.h"
#include "formats/saveas/QSQuillstoneTemplateFormat.h"

#include <array>
#include <utility>

const std::string* QSExportUsageEventOf(const QSSaveAsFormatImp& format) {
    using namespace QSUsageEvents;
    // The template format derives straight from QSSaveAsFormatImp, so the cast to
    // QSExportSaveAsFormat below would not catch it.
    if (dynamic_cast<const QSQuillstoneTemplateFormat*>(&format) != nullptr)
        return &kEventExportQSXT;
    const auto* exported = dynamic_cast<const QSExportSaveAsFormat*>(&format);
    if (exported == nullptr)
        return nullptr;
    static const std::array<std::pair<const char*, const std::string*>, 8> kEvents = {{
        {QSExportTypes::kPlainText, &kEventExportTXT},
        {QSExportTypes::kLayoutText, &kEventExportTXTLayout},
        {QSExportTypes::kScriptBasedEditing, &kEventExportAvid},
        {QSExportTypes::kHTML, &kEventExportHTML},
        {QSExportTypes::kTabDelimited, &kEventExportTabDial},
        {QSExportTypes::kFileConverter, &kEventExportFCF},
        {QSExportTypes::kRTF, &kEventExportRTF},
        {QSExportTypes::kScheduling, &kEventExportSchedExp},
    }};
    for (const auto& [type, event] : kEvents) {
        // Compares the characters, not the pointers, since the left side is a std::string.
        if (exported->GetTypeIdentifier() == type)
            return event;
    }
    return nullptr;
}
