// The undo step of a tag action: the elementary changes the tag manager reported while the
// action ran, each kept as a small reversible atom. Undo reverses them last to first into the
// redo step, which replays them in their recorded order.
#pragma once

#include "script/document/QSScriptUndo.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class QSScript;

// One recorded change: undone through the script's tag manager, it answers the atom that
// reverses what it just did.
class QSTagUndoAtom {
public:
    QSTagUndoAtom(QSScript* script, std::int32_t code) : mScript(script), mCode(code) {}
    virtual ~QSTagUndoAtom() = default;
    QSTagUndoAtom(const QSTagUndoAtom&) = delete;
    QSTagUndoAtom& operator=(const QSTagUndoAtom&) = delete;

    // Copies what the change code's value describes.
    virtual void Record(std::intptr_t value) = 0;
    virtual std::unique_ptr<QSTagUndoAtom> Undo() = 0;

    std::int32_t GetCode() const { return mCode; }

protected:
    QSScript* mScript; // not owned
    std::int32_t mCode;
};

class QSTagsUndo : public QSScriptUndo {
public:
    QSTagsUndo(std::int32_t actionCode, QSScript* script);
    ~QSTagsUndo() override;

    std::unique_ptr<QSUndoObject> Undo() override;
    // The action's menu name; empty for the nested paste and drop steps.
    std::string GetName() const override;
    // Records the change the code names; codes without an atom are passed over.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    // A tag action is a step even when it changed nothing.
    bool IsEmpty() const override { return false; }

    std::size_t GetAtomCount() const { return mAtoms.size(); }
    // The atom for a change code; null for a code that records nothing.
    static std::unique_ptr<QSTagUndoAtom> MakeAtom(QSScript* script, std::int32_t code);

private:
    std::deque<std::unique_ptr<QSTagUndoAtom>> mAtoms; // oldest first
};
