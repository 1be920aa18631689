// Installs what the lower layers reach of the boards: the maker of every new script's boards,
// the boards' section of a script file, the paste of board items into a text and the makers of
// the boards' undo steps. Start-up, the benchmarks and the fuzz targets call it once.
#pragma once

void QSInstallBoardServices();
