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
    std::string mName;
    Handler mUndoHandler;
};

// Records nothing and undoes to another null object.
class QSNullUndoObject : public QSUndoObject {
public:
    std::unique_ptr<QSUndoObject> Undo() override;
};
