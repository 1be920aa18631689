// Whether drawing goes through the engine's graphics port at the moment: the engine's port
// sets it for the length of one engine drawing, and every drawing context is output-only
// meanwhile. Held by QSAbstractSingleton<QSEngineDrawing>; main thread only, like all drawing.
#pragma once

struct QSEngineDrawing {
    bool mActive = false;
};
