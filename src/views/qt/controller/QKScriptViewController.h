// The controller of one script pane: a text panel over the script text whose ruler sets no tab
// stops (the elements' formats own them). It fills the status bar's scene placard and status
// text, and changes the element of the paragraphs at the selection from the element menu.
#pragma once

#include "views/qt/controller/QKRozavTextViewController.h"

#include <memory>

class QSScript;
class QSSPText;

class QKScriptViewController : public QKRozavTextViewController {
    Q_OBJECT

public:
    explicit QKScriptViewController(const std::shared_ptr<QSRozavText>& text);

    bool hasRulerTabStops() const override { return false; }
    // Null when the pane's text is no script text, or it has no script.
    QSSPText* scriptText() const;
    QSScript* script() const;

    // The scene number at the reference offset after a prefix, or the title for no scene.
    void updateScenePlacard(QAbstractButton& placard) override;
    // The placards follow the script's scene numbers too, which a renumbering changes where the
    // selection stands.
    void Notify(const QSNotification& notification) override;
    // Shown: the window controller keeps its text.
    void updateStatusText(QLabel& text) override;

    // The element menu's item (52000) is enabled while the script can be edited, the next and
    // previous revision (2205, 2206) while there is a script; the rest goes to the text panel.
    bool updateCommand(QSCommandUIObject& command) override;

public slots:
    // The sender is an item of the element menu; its place in that menu is the index of the
    // element in the script's list.
    void performChangeElement(QObject* sender);
    // A revision button of the toolbar, by the sender's command: Mark Revised (2200) and Clear
    // Revised (2201) go to the script's document as their menu items do; the previous and next
    // revision (2206, 2205) step the view's pane through the active revision set.
    void toolbarRevisionButtons(QObject* sender);
    // A bookmark button or entry of the toolbar, by the sender's command: add a bookmark
    // (2300), step to the next or the previous one (2302, 2303), or edit them (32931), each
    // through the view's pane.
    void bookmarkButtons(QObject* sender);
    // The scene placard's action: the find window's Go To page for scenes, with the focus back
    // in the script for when it closes.
    void performGotoSceneCommand();

private:
    std::string ScenePlacardTitle();
};
