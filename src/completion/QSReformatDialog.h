// The reformat dialog's model: it walks the script of the active window paragraph by
// paragraph, selecting each, so that the writer gives each its element in turn; it steps
// forward and back, and deletes the shown paragraph.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <cstdint>

class QSSPText;
class QSTextDisplay;

class QSReformatDialog {
public:
    QSReformatDialog() = default;
    virtual ~QSReformatDialog() = default;
    QSReformatDialog(const QSReformatDialog&) = delete;
    QSReformatDialog& operator=(const QSReformatDialog&) = delete;

    // The script text the active window's display shows; null without one.
    QSSPText* GetScriptText();
    // The paragraph at the offset becomes the shown one.
    void GoToParagraphAt(int offset);
    // The paragraph after the shown one; with stay, the paragraph that now stands at the shown
    // one's start. Past the last paragraph the end of the script is announced and the first
    // paragraph is shown.
    void Next(bool stay);
    // The paragraph before the shown one; the first stays.
    void Previous();
    // The shown paragraph with its return goes as one undo step; the one that moves into its
    // place is shown.
    void DeleteParagraph();
    // The shown paragraph takes the element of the index in the script's element list, as one
    // undo step, and the next paragraph is shown.
    void ApplyElementAt(int index);
    // Selects the shown paragraph, its return when it is empty, and brings it into view.
    virtual void ShowParagraph();

    virtual QSGenericRect<int> GetFrame() = 0;
    // The display of the active document window; null without one.
    virtual QSTextDisplay* GetTextDisplay() = 0;

    int GetParagraphStart() const { return mParagraphStart; }
    int GetParagraphEnd() const { return mParagraphEnd; }

private:
    // The whole paragraph, return included, at the offset.
    void SetParagraphAt(QSSPText& text, int offset);

    int32_t mParagraphStart = INT32_MAX;
    int32_t mParagraphEnd = 0;
    uint8_t mParagraphFlag = 0;
};
