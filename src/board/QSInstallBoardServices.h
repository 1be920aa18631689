// Installs what the lower layers reach of the boards: the maker of every new script's boards and
// the boards' section of a script file. Start-up, the benchmarks and the fuzz targets call it
// once.
#pragma once

void QSInstallBoardServices();
