// The navigator of the windowed program: its window factory, then the window shown again when
// it was open at the last quit.
#pragma once

void QKInstallNavigator();
// Destroys the navigator's window before the program's services go.
void QKRemoveNavigator();
