// The automatic CONT'D marks of every script made afterwards, installed with the program's
// services before any script is read.
#pragma once

void QSInstallContinueds();
void QSRemoveContinueds();
