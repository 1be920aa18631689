// The undo object of an alternates command (add, remove, next, previous, choose): the script
// text's undo object, which puts the paragraph's text back, plus the change of the paragraph
// run's alternates and of the manager that holds their texts. Undoing it answers a
// QSAltRedoObject, whose undo answers a QSAltUndoObject again.
#pragma once

#include "script/undo/QSQuillstoneRozavUndo.h"

#include <cstdint>
#include <memory>
#include <string>

class QSRozavText;
class QSSPParagraphRun;
class QSSPText;

class QSAltUndoObject : public QSQuillstoneRozavUndo {
public:
    // The undo kinds of the alternates commands.
    static constexpr std::int32_t kAddAlt = 1036;
    static constexpr std::int32_t kRemoveAlt = 1037;
    static constexpr std::int32_t kNextAlt = 1038;
    static constexpr std::int32_t kPreviousAlt = 1039;
    static constexpr std::int32_t kJumpToAlt = 1040;
    // The values the commands report.
    static constexpr std::int32_t kTakeCurrentIndexValue = 12;
    static constexpr std::int32_t kParagraphStartValue = 13;
    static constexpr std::int32_t kParagraphEndValue = 14;
    static constexpr std::int32_t kAltIdValue = 15;
    static constexpr std::int32_t kKeepAltTextValue = 16;
    static constexpr int kUnset = -1;

    static bool IsAltKind(std::int32_t kind) { return kind >= kAddAlt && kind <= kJumpToAlt; }

    // Every value unset.
    QSAltUndoObject(std::int32_t kind, QSRozavText* text);
    ~QSAltUndoObject() override;

    // The run's change undone when the paragraph still has its run; otherwise the text alone.
    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    void SetValue(std::int32_t key, std::intptr_t value) override;

    int GetParagraphStart() const { return mParagraphStart; }
    int GetAltIndex() const { return mAltIndex; }
    int GetAltId() const { return mAltId; }
    const std::shared_ptr<QSRozavText>& GetAltText() const { return mAltText; }

protected:
    // What the object's undo of the run does; answers the opposite object.
    virtual std::unique_ptr<QSAltUndoObject> UndoAlt(QSSPParagraphRun& run, QSSPText& text);
    // Puts the paragraph's text back: through the nested object when there is one, else the
    // engine steps of this object; answers what redoes that.
    std::unique_ptr<QSUndoObject> RestoreText();
    // Stores the kept text (or, without one, a copy of the run's dialogue) under the object's
    // identifier and puts the identifier into the list at the index.
    void PutAltBack(QSSPParagraphRun& run, QSSPText& text, std::vector<int32_t>& ids, int index);
    // Takes the identifier at the object's index out of the list and the manager; kUnset when
    // the list has none there.
    int TakeAltOut(QSSPText& text, std::vector<int32_t>& ids);
    // Whether the command saved the shown text as an alternate: every command but a removal,
    // and a removal that went on as Next.
    bool SavesShownText() const { return GetActionId() != kRemoveAlt || mShownTextSaved; }
    // Gives the opposite object its values.
    void Fill(QSAltUndoObject& opposite, int altIndex, int altId,
              std::unique_ptr<QSUndoObject> nested) const;

    int mParagraphStart = kUnset;
    int mParagraphEnd = kUnset;
    int mAltIndex = kUnset;
    int mAltId = kUnset;
    std::unique_ptr<QSUndoObject> mNested;
    std::shared_ptr<QSRozavText> mAltText;
    bool mShownTextSaved = false;
};

// The redo of an alternates command: the mirror of the undo's run change.
class QSAltRedoObject : public QSAltUndoObject {
public:
    using QSAltUndoObject::QSAltUndoObject;

protected:
    std::unique_ptr<QSAltUndoObject> UndoAlt(QSSPParagraphRun& run, QSSPText& text) override;
};
