/*
 * Joins the Qt text pane to the script's commands. Connect plugs the text in first and installs
 * the script factories after, passing null when the text is gone or is no script text.
 */
#include "views/qt/script/QKScriptDisplay.h"

#include "script/text/QSSPText.h"
#include "views/script/QSScriptPaneCommandFactory.h"

QKScriptDisplay::QKScriptDisplay(QKRozavTextView* view) : QKRozavTextPP(view) {
    SetCommandFactory(std::make_unique<QSScriptPaneCommandFactory>());
}

QSSPText* QKScriptDisplay::GetSPText() {
    return dynamic_cast<QSSPText*>(Lock().get());
}

void QKScriptDisplay::Connect(std::weak_ptr<QSRozavText> text) {
    QKRozavTextPP::Connect(text);
    InstallScriptFactories(*this, std::dynamic_pointer_cast<QSSPText>(text.lock()));
}
