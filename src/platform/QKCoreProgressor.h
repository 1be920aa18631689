// The progress flag that the document windows and the other windows showing progress share.
#pragma once

class QKCoreProgressor {
public:
    virtual ~QKCoreProgressor() = default;

    // The first argument is the caller's and not used.
    virtual void SetProgressFlag(int, bool flag) { mProgressFlag = flag; }
    bool GetProgressFlag() const { return mProgressFlag; }

private:
    bool mProgressFlag = false;
};
