/*
 * Judges the text alone and never looks at the disk.
 */
#include "core/ui/QSFileNameFilter.h"

bool QSFileNameFilter::IsAcceptable(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}
