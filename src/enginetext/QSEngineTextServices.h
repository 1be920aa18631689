// Installs what lower layers reach of the engine texts: the maker of the texts that list
// items' text values start with. Start-up calls it once.
#pragma once

void QSInstallEngineTextServices();
