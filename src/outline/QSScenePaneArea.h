// The field of one scene that a scene pane edits in place: a heading, a title or a summary. An
// area finds the field's rectangle, opens the pane's editor over it with the stored text, and on
// commit writes a changed text back into the scene as one undo step. The inactive area stands
// in the pane whenever nothing is edited.
#pragma once

#include "core/base/QSUsageEvents.h"
#include "core/events/QSPeriodicAction.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "script/scenes/QSScene.h"
#include "text/formats/QSAttributedString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QSPeriodicActionInvoker;
class QSRozavTextEdit;
class QSScenePane;

class QSScenePaneArea {
public:
    QSScenePaneArea(QSScenePane* pane, int index) : mPane(pane), mIndex(index) {}
    virtual ~QSScenePaneArea() = default;

    virtual void StartEditing() {}
    virtual void ScheduleStartEditing() {}
    virtual int GetEditingFieldKind();
    virtual void UpdateEditorFrame() {}
    // Commits, then closes the editor.
    virtual void EndEditing() {}
    virtual void CommitEdit() {}
    virtual QSGenericRect<int> GetFrame() { return {}; }
    virtual std::string GetStoredPlainText() { return {}; }
    virtual void GetStoredText(QSAttributedString&) {}
    virtual void StorePlainText(const std::string&) {}
    virtual void StoreText(const QSAttributedString&) {}
    virtual void ConvertFrame(QSGenericRect<int>&) {}
    // Ends the editor without a commit.
    virtual void Abandon() {}
    // Follows the edited scene after the scene list changed: false when it is gone.
    virtual bool FollowScene() { return true; }

    QSScenePane* GetPane() const { return mPane; }
    int GetSceneIndex() const { return mIndex; }

protected:
    void SetSceneIndex(int index) { mIndex = index; }

private:
    QSScenePane* mPane;
    int mIndex;
};

class QSInactiveEditableArea : public QSScenePaneArea {
public:
    QSInactiveEditableArea() : QSScenePaneArea(nullptr, -1) {}
};

class QSScenePaneEditableArea : public QSScenePaneArea, public QSPeriodicAction {
public:
    QSScenePaneEditableArea(QSScenePane* pane, int index, const QSGenericPoint<int>& click);
    ~QSScenePaneEditableArea() override;

    // Editing starts once the double-click interval has passed, only when the pane has the
    // focus then; a second call starts the wait again.
    void ScheduleStartEditing() override;
    void StartEditing() override;
    int GetEditingFieldKind() override;
    void UpdateEditorFrame() override;
    void EndEditing() override;
    void CommitEdit() override;
    void Abandon() override;
    bool FollowScene() override;

    void StartEditingIfFocused();
    void Perform() override { StartEditingIfFocused(); }

    virtual bool IsMultiLine() const = 0;
    virtual int GetFieldKind() const = 0;
    virtual std::string GetEditedPlainText();
    virtual void GetEditedText(QSAttributedString& out);

    // The milliseconds of a double-click interval given in units of 1/10,000 second.
    static int32_t DelayOfInterval(uint64_t ticks);

protected:
    QSRozavTextEdit* GetEditor() const;
    QSScene GetScene() const;
    // The usage event of a changed field.
    virtual const std::string& GetCommitEvent() const {
        return QSUsageEvents::kEventEditIndexCardSummary;
    }

private:
    std::unique_ptr<QSPeriodicActionInvoker> mPendingStart;
    QSGenericPoint<int> mClick;
    // The offset of the edited scene's heading when editing began: the edit stays with it.
    int mHeadingOffset = -1;
};

class QSSceneHeadingEditableArea : public QSScenePaneEditableArea {
public:
    using QSScenePaneEditableArea::QSScenePaneEditableArea;

    void CommitEdit() override;
    QSGenericRect<int> GetFrame() override;
    std::string GetStoredPlainText() override;
    void GetStoredText(QSAttributedString& out) override;
    // The heading, in one step of its own, and the scene list made again.
    void StorePlainText(const std::string& text) override;
    void ConvertFrame(QSGenericRect<int>& frame) override;
    bool IsMultiLine() const override { return false; }
    int GetFieldKind() const override { return 0; }
    // Upper-cased, as headings are stored.
    std::string GetEditedPlainText() override;
};

class QSSceneTitleEditableArea : public QSScenePaneEditableArea {
public:
    using QSScenePaneEditableArea::QSScenePaneEditableArea;

    QSGenericRect<int> GetFrame() override;
    std::string GetStoredPlainText() override;
    void GetStoredText(QSAttributedString& out) override;
    void StorePlainText(const std::string& text) override;
    void StoreText(const QSAttributedString& text) override { StorePlainText(text.GetText()); }
    void ConvertFrame(QSGenericRect<int>& frame) override;
    bool IsMultiLine() const override { return false; }
    int GetFieldKind() const override { return 3; }
};

class QSSummaryEditableArea : public QSScenePaneEditableArea {
public:
    using QSScenePaneEditableArea::QSScenePaneEditableArea;

    QSGenericRect<int> GetFrame() override;
    std::string GetStoredPlainText() override;
    void GetStoredText(QSAttributedString& out) override;
    void StorePlainText(const std::string& text) override;
    void StoreText(const QSAttributedString& text) override;
    bool IsMultiLine() const override { return true; }
    int GetFieldKind() const override { return 1; }
    // Hands the frame to the pane's summary adjustment.
    virtual void AdjustSummaryFrame(QSGenericRect<int>& frame);

private:
    // The step of a summary and the three posts that tell the panes of it.
    void Store(const std::function<void(QSScene&)>& write);
};
