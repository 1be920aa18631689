// The usage events of the Format menu's commands: which event a style, an alignment, a spacing,
// a leading or a space before reports. Null where the choice reports none (justified text).
#pragma once

#include <cstdint>
#include <string>

namespace QSFormatUsageEvents {
// A style flag as QSRozavCmdHandler::ToggleStyle takes it; 0 is plain text.
const std::string* OfStyle(uint64_t styleFlag);
// QSParagraphSpec's alignments and line spacings.
const std::string* OfAlignment(int32_t alignment);
const std::string* OfSpacing(int32_t spacing);
// QSRozavCmdHandler's leadings.
const std::string* OfLeading(int32_t leading);
// Lines before a paragraph: 0 to 3 have an event each, any other amount shares one.
const std::string& OfSpaceBefore(int lines);
// Reports the event when there is one.
void Report(const std::string* event);
} // namespace QSFormatUsageEvents
