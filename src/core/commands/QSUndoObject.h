// One undo step: it undoes itself and answers its inverse, which redoes the step when undone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QSUndoable;

class QSUndoObject {
public:
    // Performs the undo (first argument: this object) and fills the redo object (second).
    using Handler = std::function<void(QSUndoObject& undo, QSUndoObject& redo)>;

    QSUndoObject() = default;
    explicit QSUndoObject(std::string name) : mName(std::move(name)) {}
    QSUndoObject(const QSUndoObject&) = delete;
    QSUndoObject& operator=(const QSUndoObject&) = delete;
    virtual ~QSUndoObject() = default;

    // Answers the inverse: a plain object of the same name that PerformUndo filled.
    virtual std::unique_ptr<QSUndoObject> Undo();
    // Runs the handler when one is set, else the object's own undo (PerformOwnUndo). A handler
    // decides when the own undo runs by calling PerformUndo itself: while it runs, PerformUndo
    // on the same object goes to the own undo rather than back into the handler.
    virtual void PerformUndo(QSUndoObject& redo);
    // The action name of the Undo and Redo menu titles; may be empty.
    virtual std::string GetName() const { return mName; }
    // A value handed over by the recording code; the base ignores it.
    virtual void SetValue(std::int32_t key, std::intptr_t value);
    virtual void SetUndoHandler(Handler handler) { mUndoHandler = std::move(handler); }
    // An object that recorded nothing is discarded when its recording ends.
    virtual bool IsEmpty() const { return !mUndoHandler; }
    // Whether a new recording of the action for the target may merge into this object.
    virtual bool CanContinue(std::int32_t actionId, QSUndoable* target) const;
    virtual void PerformRedo(QSUndoObject& undo) { PerformUndo(undo); }

protected:
    // What the object itself undoes, filling the redo object; the base object undoes nothing.
    virtual void PerformOwnUndo(QSUndoObject& /*redo*/) {}

    std::string mName;
    Handler mUndoHandler;

private:
    bool mRunningHandler = false;
};

// Records nothing and undoes to another null object.
class QSNullUndoObject : public QSUndoObject {
public:
    std::unique_ptr<QSUndoObject> Undo() override;
};
