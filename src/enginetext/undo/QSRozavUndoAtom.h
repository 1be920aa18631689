// One edit of an engine text as an undo step: it owns the engine's undo record of the edit,
// and undoing it applies the record and answers an atom that owns the inverse record.
#pragma once

#include "core/commands/QSUndoObject.h"
#include "engine/memory/PgEngineMemory.h"

#include <cstdint>
#include <memory>

class QSKey;
class QSRozavText;

class QSRozavUndoAtom : public QSUndoObject {
public:
    // The key codes the atoms know.
    static constexpr std::int32_t kEnterKey = 0x20004;
    static constexpr std::int32_t kDeleteKey = 0x20005;
    static constexpr std::int32_t kFwdDeleteKey = 0x20006;

    explicit QSRozavUndoAtom(QSRozavText* text) : mText(text) {}
    QSRozavUndoAtom(mem_reference record, QSRozavText* text) : mText(text), mRecord(record) {}
    ~QSRozavUndoAtom() override;

    std::unique_ptr<QSUndoObject> Undo() override;
    // An event of the text's edit: it stores a value or prepares the engine record.
    void SetValue(std::int32_t kind, std::intptr_t value) override;
    virtual bool IsComplete() const { return false; }

    void AddKey(const QSKey& key);
    // Typed text of so many UTF-16 units at the caret.
    void AddTyping(std::int64_t units);
    void ExtendTyping(std::int64_t units);
    // Whether typing at the offset (-1: the selection start) continues this atom's typing.
    bool CanTakeTyping(std::int64_t offset) const;
    bool CanTakeKey(const QSKey& key) const;

    std::int64_t GetUndoVerb() const;
    mem_reference GetUndoRecord() const { return mRecord; }
    void SetUndoRecordIfNone(mem_reference record);
    std::int64_t GetPosition() const { return mPosition; }

protected:
    QSRozavText* GetText() const { return mText; }

private:
    // Prepares an engine record of the kind; the first one made becomes the atom's.
    void Prepare(std::int64_t kind, void* extra);
    std::int64_t SelectionStart() const;
    bool HasHighlight() const;

    QSRozavText* mText;
    mem_reference mRecord = nullptr;
    std::int64_t mPosition = -1;
    std::int64_t mFirstValue = -1;
    std::int64_t mSecondValue = -1;
};
