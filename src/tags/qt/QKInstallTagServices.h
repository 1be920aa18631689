// Start-up of tag mode's Qt half for the windowed program: script windows make their tag
// display managers with popovers, and the tag model's callbacks reach the windows.
#pragma once

void QKInstallTagServices();
