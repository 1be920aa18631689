// The undo steps of scene properties: a title, a summary, a colour or a cast list changed from a
// board, the scene view or the navigator. A step keeps its scenes by their index in the script's
// scene list, never by reference, and finds them again when it is undone, after the list has been
// made again. The changing code hands the scenes it is about to change, as a
// `const std::vector<QSScene>*`, under the step's action code.
#pragma once

#include "core/prefs/QSNamedColor.h"
#include "script/document/QSScriptUndo.h"
#include "script/runs/QSCastList.h"
#include "script/scenes/QSScene.h"
#include "text/formats/QSAttributedString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSScenePropertyUndoObject : public QSScriptUndo {
public:
    static constexpr std::int32_t kTitleAction = 1015;
    static constexpr std::int32_t kSummaryAction = 1016;
    static constexpr std::int32_t kColorAction = 1017;
    static constexpr std::int32_t kCastListAction = 1018;
    static constexpr std::int32_t kRemoveNonSpeakingAction = 1019;
    static constexpr std::int32_t kArcBeatAction = 1030;

    using QSScriptUndo::QSScriptUndo;

    // Any scene code with a list appends the index of each of its scenes; the step's own code
    // then reads the values it restores. A null list is ignored.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    // Restores what the step read into the scenes found again by index; a scene or a value that
    // is no longer there is left out. Answers the step that puts the current values back.
    std::unique_ptr<QSUndoObject> Undo() override;

    const std::vector<std::int32_t>& GetSceneIndexes() const { return mSceneIndexes; }

protected:
    // Reads the values the step restores; `given` is the list handed with the step's own code.
    virtual void Record(const std::vector<QSScene>& given) = 0;
    // Hands the redo the scenes it writes, under the step's code, then writes its values.
    virtual void RestoreInto(const std::vector<QSScene>& resolved, QSUndoObject& redo) = 0;
    virtual std::unique_ptr<QSUndoObject> MakeRedo() const = 0;
    // "Script Changed" from the script.
    virtual void PostChanges() const;
    void Post(const char* name) const;

    // The scene at each recorded index; an invalid scene where the index names none.
    std::vector<QSScene> ResolveScenes() const;
    // Prepares the redo with the scenes, under the step's code.
    void PrepareRedo(QSUndoObject& redo, const std::vector<QSScene>& scenes) const;

private:
    std::vector<std::int32_t> mSceneIndexes;
};

// A property of the first scene of the step.
template <typename Self, typename Value>
class QSFirstScenePropertyUndo : public QSScenePropertyUndoObject {
public:
    using QSScenePropertyUndoObject::QSScenePropertyUndoObject;

    // Empty until the first scene's value has been read.
    bool IsEmpty() const override { return !mValue; }

protected:
    virtual Value Read(const QSScene& scene) const = 0;
    virtual void Write(QSScene& scene, const Value& value) const = 0;

    void Record(const std::vector<QSScene>& /*given*/) override {
        const std::vector<QSScene> scenes = ResolveScenes();
        if (!scenes.empty() && scenes.front().IsValid())
            mValue = Read(scenes.front());
    }
    void RestoreInto(const std::vector<QSScene>& resolved, QSUndoObject& redo) override {
        if (!mValue || resolved.empty() || !resolved.front().IsValid())
            return;
        QSScene scene = resolved.front();
        PrepareRedo(redo, {scene});
        Write(scene, *mValue);
    }
    std::unique_ptr<QSUndoObject> MakeRedo() const override {
        return std::make_unique<Self>(GetActionCode(), GetScript());
    }

private:
    std::optional<Value> mValue;
};

// A property of every scene of the step, one value per scene in the order of its scenes.
template <typename Self, typename Value>
class QSEachScenePropertyUndo : public QSScenePropertyUndoObject {
public:
    using QSScenePropertyUndoObject::QSScenePropertyUndoObject;

    bool IsEmpty() const override { return mValues.empty(); }

protected:
    virtual Value Read(const QSScene& scene) const = 0;
    virtual void Write(QSScene& scene, const Value& value) const = 0;

    void Record(const std::vector<QSScene>& given) override {
        mValues.clear();
        for (const QSScene& scene : given)
            if (scene.IsValid())
                mValues.push_back(Read(scene));
    }
    void RestoreInto(const std::vector<QSScene>& resolved, QSUndoObject& redo) override {
        std::vector<QSScene> scenes;
        std::vector<const Value*> values;
        for (std::size_t i = 0; i < resolved.size() && i < mValues.size(); ++i)
            if (resolved[i].IsValid()) {
                scenes.push_back(resolved[i]);
                values.push_back(&mValues[i]);
            }
        PrepareRedo(redo, scenes);
        for (std::size_t i = 0; i < scenes.size(); ++i)
            Write(scenes[i], *values[i]);
    }
    std::unique_ptr<QSUndoObject> MakeRedo() const override {
        return std::make_unique<Self>(GetActionCode(), GetScript());
    }

private:
    std::vector<Value> mValues;
};

class QSSceneTitleUndoObject final
    : public QSFirstScenePropertyUndo<QSSceneTitleUndoObject, std::string> {
public:
    using QSFirstScenePropertyUndo::QSFirstScenePropertyUndo;
    std::string GetName() const override;

protected:
    std::string Read(const QSScene& scene) const override { return scene.GetTitle(); }
    void Write(QSScene& scene, const std::string& title) const override { scene.SetTitle(title); }
};

class QSSceneSummaryUndoObject final
    : public QSFirstScenePropertyUndo<QSSceneSummaryUndoObject, QSAttributedString> {
public:
    using QSFirstScenePropertyUndo::QSFirstScenePropertyUndo;
    std::string GetName() const override;

protected:
    QSAttributedString Read(const QSScene& scene) const override { return scene.GetSummary(); }
    void Write(QSScene& scene, const QSAttributedString& summary) const override {
        scene.SetSummary(summary);
    }
};

class QSSceneColorUndoObject final
    : public QSEachScenePropertyUndo<QSSceneColorUndoObject, QSNamedColor> {
public:
    using QSEachScenePropertyUndo::QSEachScenePropertyUndo;
    std::string GetName() const override;

protected:
    QSNamedColor Read(const QSScene& scene) const override { return scene.GetColor(); }
    void Write(QSScene& scene, const QSNamedColor& color) const override {
        scene.SetColor(color.GetColor());
    }
};

// The cast list as the scene answers it, built first when it is not built.
class QSSceneCastListUndoObject final
    : public QSFirstScenePropertyUndo<QSSceneCastListUndoObject, QSCastList> {
public:
    using QSFirstScenePropertyUndo::QSFirstScenePropertyUndo;
    std::string GetName() const override;

protected:
    QSCastList Read(const QSScene& scene) const override { return scene.GetCastList(); }
    void Write(QSScene& scene, const QSCastList& cast) const override { scene.SetCastList(cast); }
    void PostChanges() const override;
};

class QSRemoveNonSpeakingUndoObject final
    : public QSEachScenePropertyUndo<QSRemoveNonSpeakingUndoObject, QSCastList> {
public:
    using QSEachScenePropertyUndo::QSEachScenePropertyUndo;
    std::string GetName() const override;

protected:
    QSCastList Read(const QSScene& scene) const override { return scene.GetCastList(); }
    void Write(QSScene& scene, const QSCastList& cast) const override { scene.SetCastList(cast); }
    void PostChanges() const override;
};

// The cast list with its arc beats as the heading's run stores it, never rebuilt: empty for a
// scene without a run, and written back only into a run that is there.
class QSArcBeatUndoObject final : public QSFirstScenePropertyUndo<QSArcBeatUndoObject, QSCastList> {
public:
    using QSFirstScenePropertyUndo::QSFirstScenePropertyUndo;
    std::string GetName() const override;

protected:
    QSCastList Read(const QSScene& scene) const override;
    void Write(QSScene& scene, const QSCastList& cast) const override;
    void PostChanges() const override;
};

// Installs the makers of the scene steps and of the dual-dialogue note step by action code.
void QSInstallSceneUndoMakers();
