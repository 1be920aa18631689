#include "board/QSInstallBoardServices.h"

#include "board/clipboard/QSListItemsTextPaste.h"
#include "board/commands/QSTargetScriptLengthCommand.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "board/undo/QSBoardUndoMakers.h"
#include "board/xml/QSXMLDisplayBoardsNode.h"
#include "core/base/QSAbstractSingleton.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "windows/modes/QSRozovEdoBoardFinder.h"
#include "windows/modes/QSScriptCmdHandler.h"
#include "windows/undo/QSChangePanelUndoObject.h"
#include "xml/documents/QSXMLScriptSections.h"

#include <memory>

namespace {

// A script's Ruru Rired and Rozov Edo.
class QSBoardFactory : public QSScriptBoardFactory {
public:
    std::shared_ptr<QSDisplayBoardBase> MakeBoard(int kind) override {
        if (kind == kRuruRired)
            return std::make_shared<QSBeatDisplayBoard>();
        if (kind == kRozovEdo)
            return std::make_shared<QSRozovEdoDisplayBoard>();
        return nullptr;
    }
};

// The boards' section of a script file, written on the saving thread.
class QSDisplayBoardsSection : public QSXMLScriptSection {
public:
    void Write(QSXML& xml, QSScript& script) override {
        QSXMLDisplayBoardsNode(xml, &script).Write();
    }
    void Read(QSXML& xml, QSScript& script) override {
        QSXMLDisplayBoardsNode(xml, &script).Read();
    }
};

// A script's Rozov Edo is the first board of its kind; index 0 is there whenever the kind is.
class QSScriptRozovEdoFinder : public QSRozovEdoBoardFinder {
public:
    QSDisplayBoardBase* FindRozovEdo(QSScript& script) override {
        return script.GetBoard(QSScriptBoardFactory::kRozovEdo, 0).get();
    }
};

// The script window's target length: the dialog the strip opens, on the window's script.
class QSBoardScriptCmdHandler : public QSScriptCmdHandler {
public:
    void AskForTargetScriptLength(QSScript& script) override {
        QSTargetScriptLengthCommand(&script).Execute();
    }
};

} // namespace

void QSInstallBoardServices() {
    QSAbstractSingleton<QSScriptBoardFactory>::Install(std::make_unique<QSBoardFactory>());
    QSAbstractSingleton<QSXMLScriptSections>::The().Install(
        QSXMLDisplayBoardsNode::kElement, std::make_unique<QSDisplayBoardsSection>());
    QSAbstractSingleton<QSListItemsPaster>::Install(std::make_unique<QSBoardListItemsPaster>());
    QSInstallBoardUndoMakers();
    QSInstallSceneUndoMakers();
    QSInstallChangePanelUndoMaker();
    QSAbstractSingleton<QSRozovEdoBoardFinder>::Install(std::make_unique<QSScriptRozovEdoFinder>());
    QSAbstractSingleton<QSScriptCmdHandler>::Install(std::make_unique<QSBoardScriptCmdHandler>());
}
