// The handle of a script paragraph that holds a dual dialogue: a walk of its scene steps
// through the paragraphs of the left column, then of the right, then on after the object.
#pragma once

#include "script/scenes/QSSPParagraph.h"

#include <memory>

class QSEmbeddedDualDialogue;
class QSRozavText;

class QSSPDualDialogueParagraph : public QSSPParagraph {
public:
    // The end of a walk, with no object.
    QSSPDualDialogueParagraph() = default;
    // At the object's first paragraph of the left column; "Corrupted file" when the object at
    // the offset does not read as a dual dialogue.
    QSSPDualDialogueParagraph(int offset, QSSPText* text);
    QSSPDualDialogueParagraph(const QSSPDualDialogueParagraph&) = default;
    QSSPDualDialogueParagraph& operator=(const QSSPDualDialogueParagraph&) = default;
    // The last copy writes the object back into its record, while the record still stands at
    // the offset; a failure is logged and the record keeps its last good data.
    ~QSSPDualDialogueParagraph() override;

    // The element of the column paragraph by its style sheet; the default element once the
    // walk has left the object.
    QSElement GetElement() const override;
    // Inside the column text while the walk is in a column.
    QSGenericRange<int> GetRange() const override;
    std::u16string GetText16() const override;
    // The column text; null once the walk has left the object.
    QSRozavText* GetTextObject() const override { return mColumnText; }
    std::shared_ptr<QSSPParagraph> Next() const override;
    int GetKind() const override { return 2; }
    bool ContainsCaret() const override { return false; }

    const std::shared_ptr<QSEmbeddedDualDialogue>& GetDualDialogue() const { return mDualDialogue; }

private:
    std::shared_ptr<QSEmbeddedDualDialogue> mDualDialogue;
    QSRozavText* mColumnText = nullptr; // owned by the object
    int mColumnOffset = 0;
};
