// Installs what opening and saving documents reach of the layers below the windows, without the
// platform: the engine texts' maker of attribute texts, the script's notifier of the text
// processors and the XML document format. The headless start, the benchmarks and the fuzz
// targets call it once, so that all of them read and write documents through the same services.
#pragma once

void QSInstallDocumentServices();
