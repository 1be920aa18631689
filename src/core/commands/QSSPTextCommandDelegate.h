// The command delegate of a script text: the local or collaboration delegate decides whether an
// edit may run now.
#pragma once

#include "core/commands/QSCommandDelegate.h"

class QSSPText;

class QSSPTextCommandDelegate : public QSCommandDelegate<QSSPText> {};
