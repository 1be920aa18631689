// For the length of one print job, a script's dual dialogues that are taller than a page's text
// area become their two speeches one after the other, so that nothing of them is cut off; the
// writer is warned once. When the job ends each becomes one object again, where it was.
#pragma once

#include <vector>

class QSMultiPageText;
class QSSPText;

class QSTallDualDialogueExpansion {
public:
    // Texts other than scripts hold no dual dialogues and are left alone.
    explicit QSTallDualDialogueExpansion(QSMultiPageText& text);
    ~QSTallDualDialogueExpansion();
    QSTallDualDialogueExpansion(const QSTallDualDialogueExpansion&) = delete;
    QSTallDualDialogueExpansion& operator=(const QSTallDualDialogueExpansion&) = delete;

    // The offsets the expanded objects had, ascending.
    const std::vector<int>& GetExpandedOffsets() const { return mOffsets; }

private:
    QSSPText* mText;
    std::vector<int> mOffsets;
};
