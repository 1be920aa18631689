// Today's date as a header's date label shows it, by the wall clock.
#pragma once

#include <string>

namespace QSStringUtils {

// Today's date in the short date style of the user's locale; empty when none is available.
std::string GetCurrentDateString();

} // namespace QSStringUtils
