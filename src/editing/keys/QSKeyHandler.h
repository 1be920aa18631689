// One key event made into an action on a pane: the key-handler factories make one per key.
#pragma once

class QSKeyHandler {
public:
    virtual ~QSKeyHandler();

    // True when the handler took the key.
    virtual bool HandleKey() = 0;
};

// The handler of a key that nothing in the pane takes.
class QSNullKeyHandler : public QSKeyHandler {
public:
    bool HandleKey() override { return false; }
};
