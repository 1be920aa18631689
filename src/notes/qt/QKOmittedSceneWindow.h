// The small window in which the writer edits the text of an omitted scene, beside its marker:
// a text view over a copy of the scene's text. Saving writes the copy back into the omitted
// scene's record in the script text, while the text still holds it; closing the window saves
// first and only hides it, for the note manager that keeps it deletes it.
#pragma once

#include "script/notes/QSOmittedSceneWindow.h"

#include "engine/memory/PgEngineMemory.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QKRozavTextView;
class QSRozavText;

class QKOmittedSceneWindow : public QSOmittedSceneWindow {
public:
    QKOmittedSceneWindow();
    ~QKOmittedSceneWindow() override;

    void Show(std::weak_ptr<QSScriptNoteMgr> noteMgr, const QSEmbeddedOmittedScene& scene,
              const QSGenericRect<int>& rect) override;
    // Nothing once the note manager or its script text went.
    void Save() override;
    bool IsClosing() const override { return false; }

    QWidget* GetWindow() const { return mWindow; }
    // Null until shown.
    const std::shared_ptr<QSRozavText>& GetEditedText() const { return mText; }

private:
    class Window;

    std::weak_ptr<QSScriptNoteMgr> mNoteMgr;
    mem_reference mEmbed = nullptr;
    std::shared_ptr<QSRozavText> mText;
    QPointer<QWidget> mWindow;
    QKRozavTextView* mView = nullptr;
};

class QKOmittedSceneWindowFactory : public QSOmittedSceneWindowFactory {
public:
    [[nodiscard]] std::unique_ptr<QSOmittedSceneWindow> MakeWindow() override;
};
