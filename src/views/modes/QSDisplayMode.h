// A temporary state of the user interface (distraction-free writing) that is undone as a whole
// when it ends. Each change is contributed as a named pair of actions: the apply action runs
// when the mode is made, the restore action is kept under its name and runs once when the mode
// ends, unless its owner withdrew it meanwhile.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

class QSDisplayMode {
public:
    using Action = std::function<void()>;
    using ActionMap = std::unordered_map<std::string, Action>;

    struct Entry {
        std::string name;
        Action apply;
        Action restore;
    };

    // Applies each entry in list order and keeps its restore action under its name, a later
    // entry replacing an earlier one of the same name. An empty apply action throws
    // std::bad_function_call.
    explicit QSDisplayMode(const std::list<Entry>& entries);
    // Keeps the restore actions, then runs every apply action in the map's order.
    QSDisplayMode(const ActionMap& applyActions, const ActionMap& restoreActions);
    // Runs every restore action still kept, each once. One that throws is logged and the rest
    // still run, so that one failing setting does not leave the others changed.
    virtual ~QSDisplayMode();

    QSDisplayMode(const QSDisplayMode&) = delete;
    QSDisplayMode& operator=(const QSDisplayMode&) = delete;

    virtual int GetModeId() const = 0;
    virtual void SaveState() = 0;

    // Keeps a non-empty action under the name; an empty one withdraws the name's action
    // without running it.
    void SetRestoreAction(const std::string& name, Action action);

private:
    ActionMap mRestoreActions;
};
