// The menu of a script's elements: one item per element, in the script's order, the element
// of the selection checked. Choosing an item sends "performChangeElement" up the responder
// chain of the menu's window, which gives the selection's paragraphs that element.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QSSPText;

class QKChangeElementMenuDelegate : public QObject {
    Q_OBJECT

public:
    // The script whose elements the menu lists; null for none.
    using ScriptFinder = std::function<QSSPText*()>;

    // Becomes the delegate of the menu, which it does not own; without a finder the menu
    // lists the elements of the active document's script.
    explicit QKChangeElementMenuDelegate(QMenu& menu, ScriptFinder script = {});

    // Rebuilds the menu; without a script it is left empty.
    void buildElementsMenu(QMenu& menu);

    // The script of the active document window, or null.
    static QSSPText* ActiveScript();

private:
    ScriptFinder mScript;
};
