// The session's windows and File > Collaborate's command are tested on the program's own
// services, with new scripts taking their elements from the source tree's template, as the views'
// tests have them.
#include "support/views/qt/ViewsTestEnvironment.h"
