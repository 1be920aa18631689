// Starts the engine texts on Qt: the engine with its Qt side (the fonts it measures with and
// the purge of its line cache), the engine graphics of the records and the typed characters'
// fonts. Start-up calls it once, before the first engine text is made.
#pragma once

void QKInstallRozavServices();
