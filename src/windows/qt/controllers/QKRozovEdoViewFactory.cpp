#include "windows/qt/controllers/QKRozovEdoViewFactory.h"
