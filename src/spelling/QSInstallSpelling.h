// The program's spelling engine, installed at start-up before documents open and removed
// while the preferences it saves its options to still stand.
#pragma once

void QSInstallSpelling();
void QSRemoveSpelling();
