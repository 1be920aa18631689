// The navigator of the windowed program: its window factory, then the window shown again when
// it was open at the last quit.
#pragma once

void QKInstallNavigator();
// Keeps the navigator window's state, then destroys the window before the program's services
// go.
void QKRemoveNavigator();
