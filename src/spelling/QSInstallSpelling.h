// The program's spelling engine and the spelling parts of its panes, boards and commands,
// installed by the platform's installation right after the preferences store, before the folders
// and texts it reads are installed: the engine finds its folders and reads its learned words when
// it first starts. Removed while the preferences it saves its options to still stand.
#pragma once

void QSInstallSpelling();
void QSRemoveSpelling();
