// The platform services only a run with windows uses, on Qt's widgets: kept apart from the
// services of every run, so that a run without windows loads no widget library.
#pragma once

// Installs the context menus, the user's notices (the alert sound, tips and macro proposals)
// and the jobs of paper printers. Called once, after QSInstallPlatformServices; a run without
// windows has none of them: its notices are dropped and it prints on no printer.
void QSInstallDesktopPlatformServices();
