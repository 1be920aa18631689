// The undo steps of the script notes: inserting a note, deleting one, and changing a note's
// title, body, colour, type or anchor stamp. Each restores what it saved, tells the rest of the
// program, and answers the step that reverses it. A recorded step is never empty.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/geometry/QSGenericRange.h"
#include "script/document/QSScriptUndo.h"
#include "script/notes/QSScriptNote.h"

#include <cstdint>
#include <memory>
#include <string>

class QSRozavText;
class QSScriptNoteMgr;

class QSScriptNotePropertiesUndoObject : public QSScriptUndo {
public:
    QSScriptNotePropertiesUndoObject(std::int32_t actionCode, QSScript* script);
    ~QSScriptNotePropertiesUndoObject() override;

    bool IsEmpty() const override { return false; }
    // Puts the saved property back into the note; nothing in the common class.
    virtual void RestoreProperty() {}

    std::int32_t GetNoteId() const { return mNoteId; }

protected:
    // Null without a script text or a note manager.
    std::shared_ptr<QSScriptNoteMgr> GetNoteMgr() const;
    // Null for -1 and for a note that is gone.
    std::shared_ptr<QSScriptNote> GetNote() const;
    // The note's run; start 2147483647, end 0 without one.
    QSGenericRange<int> GetAnchorRange() const;
    void SaveWriterAndTime();
    void RestoreWriterAndTime();

    std::int32_t mNoteId = -1;
    // Carried along when a step is copied; nothing reads it.
    std::int32_t mSpare = -1;
    QSScriptNote::Time mSavedModified;
    QSWriter mSavedWriter;
};

// The title, body, colour and type steps: SetValue with the step's own action saves the
// note's property, Undo saves it again into the answered step and restores the saved one,
// with the note's time and writer as they were.
class QSScriptNotePropertyUndoObject : public QSScriptNotePropertiesUndoObject {
public:
    using QSScriptNotePropertiesUndoObject::QSScriptNotePropertiesUndoObject;

    std::unique_ptr<QSUndoObject> Undo() override;
    void SetValue(std::int32_t key, std::intptr_t value) override;

protected:
    virtual void SaveProperty(const QSScriptNote& note) = 0;
    // An empty step of the same class.
    virtual std::unique_ptr<QSScriptNotePropertyUndoObject> MakeSame() const = 0;
};

class QSScriptNoteEditUndoObject : public QSScriptNotePropertyUndoObject {
public:
    using QSScriptNotePropertyUndoObject::QSScriptNotePropertyUndoObject;
    ~QSScriptNoteEditUndoObject() override;
    std::string GetName() const override;
    void RestoreProperty() override;

private:
    void SaveProperty(const QSScriptNote& note) override;
    std::unique_ptr<QSScriptNotePropertyUndoObject> MakeSame() const override;

    std::unique_ptr<QSRozavText> mBody;
};

class QSScriptNoteTitleUndoObject : public QSScriptNotePropertyUndoObject {
public:
    using QSScriptNotePropertyUndoObject::QSScriptNotePropertyUndoObject;
    std::string GetName() const override;
    void RestoreProperty() override;

private:
    void SaveProperty(const QSScriptNote& note) override { mTitle = note.GetName(); }
    std::unique_ptr<QSScriptNotePropertyUndoObject> MakeSame() const override;

    std::string mTitle;
};

class QSScriptNoteColorUndoObject : public QSScriptNotePropertyUndoObject {
public:
    using QSScriptNotePropertyUndoObject::QSScriptNotePropertyUndoObject;
    std::string GetName() const override;
    void RestoreProperty() override;

private:
    void SaveProperty(const QSScriptNote& note) override { mColor = note.GetColor(); }
    std::unique_ptr<QSScriptNotePropertyUndoObject> MakeSame() const override;

    QSColor mColor;
};

class QSScriptNoteTypeUndoObject : public QSScriptNotePropertyUndoObject {
public:
    using QSScriptNotePropertyUndoObject::QSScriptNotePropertyUndoObject;
    std::string GetName() const override;
    void RestoreProperty() override;

private:
    void SaveProperty(const QSScriptNote& note) override { mType = note.GetType(); }
    std::unique_ptr<QSScriptNotePropertyUndoObject> MakeSame() const override;

    std::string mType;
};

// Undoing a deletion puts a copy of the note back under its identifier and range; the answered
// step takes it out again.
class QSScriptNoteDeleteUndoObject : public QSScriptNotePropertiesUndoObject {
public:
    using QSScriptNotePropertiesUndoObject::QSScriptNotePropertiesUndoObject;
    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // 1026 stores the identifier; 1025 copies the note and its range.
    void SetValue(std::int32_t key, std::intptr_t value) override;

protected:
    QSScriptNote mNote;
    QSGenericRange<int> mAnchor{2147483647, 0, false};
};

class QSScriptNoteDeleteRedoObject : public QSScriptNoteDeleteUndoObject {
public:
    using QSScriptNoteDeleteUndoObject::QSScriptNoteDeleteUndoObject;
    // The note removed again; the answered step puts it back. It is answered whatever pane is
    // in front, so the deletion stays in the history.
    std::unique_ptr<QSUndoObject> Undo() override;
    // 1026 stores the identifier and the notes pane's current note.
    void SetValue(std::int32_t key, std::intptr_t value) override;

private:
    std::int32_t mPaneSelection = -1;
};

// Takes an inserted note out, or puts it back: the answered step goes the other way.
class QSScriptNoteInsertUndoObject : public QSScriptNotePropertiesUndoObject {
public:
    QSScriptNoteInsertUndoObject(std::int32_t actionCode, QSScript* script);
    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // 1027 sets the remove flag, 1028 stores the identifier.
    void SetValue(std::int32_t key, std::intptr_t value) override;
    // Every field of the other step; the remove flag the opposite of its.
    void CopyFrom(const QSScriptNoteInsertUndoObject& other);

private:
    std::int32_t mPaneSelection = -1;
    bool mRemove = true;
    QSGenericRange<int> mAnchor{2147483647, 0, false};
    QSScriptNote mNote;
};

// Puts back the writer and time a note had before its anchor was stamped.
class QSScriptNoteAnchorUndoObject : public QSScriptNotePropertiesUndoObject {
public:
    using QSScriptNotePropertiesUndoObject::QSScriptNotePropertiesUndoObject;
    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override;
    // 1033 stores the identifier and saves the note's writer and time.
    void SetValue(std::int32_t key, std::intptr_t value) override;
};

// The step of a note action (1021 to 1025, 1027, 1032); null for any other action.
[[nodiscard]] std::unique_ptr<QSUndoObject> CreateScriptNoteUndoObject(std::int32_t actionCode,
                                                                       QSScript* script);
// Start-up: the script asks these makers for its note actions.
void QSInstallScriptNoteUndoMakers();
