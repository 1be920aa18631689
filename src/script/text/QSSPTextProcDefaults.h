// The script's paragraph and style procedures live in the engine's defaults, which every new
// paragraph format and style copies, so that they reach each format a script text makes. Each
// acts on the records of script texts only and leaves the others to the engine.
// Defined with the hooks (script/hooks/QSSPTextProcDefaults.cpp).
#pragma once

// Puts them into the defaults of the engine that is running; calling it again changes nothing.
void QSInstallScriptTextProcDefaults();

// A base of the script text made before its engine text, so that the defaults hold the
// procedures by the time its record copies them.
struct QSScriptTextProcDefaults {
    QSScriptTextProcDefaults() { QSInstallScriptTextProcDefaults(); }
};
