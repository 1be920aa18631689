// The notes' Qt tests run on the program's own services, with the source tree's screenplay
// template, installed once for the test binary as the views' tests have them.
#include "support/views/qt/ViewsTestEnvironment.h"
