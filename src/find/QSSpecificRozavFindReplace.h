// The find and replace engine over one given display rather than the active one, for callers
// that search a text the writer is not working in.
#pragma once

#include "find/QSRozavFindReplace.h"

class QSSpecificRozavFindReplace : public QSRozavFindReplace {
public:
    // The display is not owned and must outlive the engine's calls.
    explicit QSSpecificRozavFindReplace(QSTextDisplay* display)
        : QSRozavFindReplace([display] { return display; }), mDisplay(display) {}

    QSTextDisplay* GetTextDisplay() override { return mDisplay; }

private:
    QSTextDisplay* mDisplay;
};
