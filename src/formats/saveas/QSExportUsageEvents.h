// The usage event an export reports, by the format it was written in.
#pragma once

#include <string>

class QSSaveAsFormatImp;

// Null for a format whose export reports no event of its own (PDF, which Save as PDF counts).
const std::string* QSExportUsageEventOf(const QSSaveAsFormatImp& format);
