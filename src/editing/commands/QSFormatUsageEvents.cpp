/*
 * Maps the values of the format commands to usage events and reports them. The lookups hand out
 * the event strings themselves, not copies, so a null pointer can stand for "no event" and Report
 * accepts it without a check by the caller. OfSpaceBefore finds an event for any number and
 * therefore returns a reference.
 */
#include "editing/commands/QSFormatUsageEvents.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "text/formats/QSParagraphSpec.h"

#include <array>
#include <utility>

namespace QSFormatUsageEvents {

const std::string* OfStyle(uint64_t styleFlag) {
    using namespace QSUsageEvents;
    // The table holds addresses, so the text of an event is first read when it is reported.
    static const std::array<std::pair<uint64_t, const std::string*>, 13> kStyles = {{
        {0, &kEventPlainText},
        {0x1, &kEventBold},
        {0x2, &kEventItalic},
        {0x4, &kEventUnderline},
        {0x80, &kEventDoubleUnderline},
        {0x100, &kEventWordUnderline},
        {0x200, &kEventDottedUnderline},
        {0x800, &kEventStrikeOut},
        {0x1000, &kEventSuperscript},
        {0x2000, &kEventSubcript},
        {0x8000, &kEventALLCAPS},
        {0x10000, &kEventAllLowerCase},
        {0x20000, &kEventSmallCaps},
    }};
    for (const auto& [flag, event] : kStyles) {
        // The flag is compared as a whole, not bit by bit: 0 finds its own row, while bold and
        // italic together, 0x3, have no row and give null.
        if (flag == styleFlag)
            return event;
    }
    return nullptr;
}

const std::string* OfAlignment(int32_t alignment) {
    switch (alignment) {
    case QSParagraphSpec::kAlignLeft:
        return &QSUsageEvents::kEventAlignmentLeft;
    case QSParagraphSpec::kAlignCenter:
        return &QSUsageEvents::kEventAlignmentCenter;
    case QSParagraphSpec::kAlignRight:
        return &QSUsageEvents::kEventAlignmentRight;
    // An alignment without a case still reaches the text; it only goes unreported.
    default:
        return nullptr;
    }
}

const std::string* OfSpacing(int32_t spacing) {
    switch (spacing) {
    case QSParagraphSpec::kSingleSpacing:
        return &QSUsageEvents::kEventSpacing1;
    case QSParagraphSpec::kOneAndAHalfSpacing:
        return &QSUsageEvents::kEventSpacing15;
    case QSParagraphSpec::kDoubleSpacing:
        return &QSUsageEvents::kEventSpacing2;
    default:
        return nullptr;
    }
}

// The cases are the handler's own constants, so a leading that is none of them has no event.
const std::string* OfLeading(int32_t leading) {
    switch (leading) {
    case QSRozavCmdHandler::kVeryTightLeading:
        return &QSUsageEvents::kEventLeadingVeryTight;
    case QSRozavCmdHandler::kTightLeading:
        return &QSUsageEvents::kEventLeadingTight;
    case QSRozavCmdHandler::kRegularLeading:
        return &QSUsageEvents::kEventLeadingRegular;
    case QSRozavCmdHandler::kLooseLeading:
        return &QSUsageEvents::kEventLeadingLoose;
    default:
        return nullptr;
    }
}

const std::string& OfSpaceBefore(int lines) {
    static const std::array<const std::string*, 4> kLines = {
        &QSUsageEvents::kEventSpaceBefore0, &QSUsageEvents::kEventSpaceBefore1,
        &QSUsageEvents::kEventSpaceBefore2, &QSUsageEvents::kEventSpaceBefore3};
    // The range is checked before the cast, since a negative number would turn into a huge index.
    // 3 takes the last entry; 4 and -1 both take the shared event.
    if (lines >= 0 && lines < static_cast<int>(kLines.size()))
        return *kLines[static_cast<size_t>(lines)];
    return QSUsageEvents::kEventSpaceBeforeOther;
}

void Report(const std::string* event) {
    if (event != nullptr)
        TrackAnalyticsEvent(*event, std::string(), std::string());
}

} // namespace QSFormatUsageEvents
