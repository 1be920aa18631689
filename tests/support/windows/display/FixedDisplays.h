// A display manager that answers what a test or benchmark gave it: the active document and
// pane, in a script window unless told otherwise; no text display and no split view. And the
// platform side of a script document, which owns it.
#pragma once

#include "core/documents/QSNullPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "windows/display/QSDisplayMgr.h"

#include <memory>

namespace qs::test {

class FixedDisplays : public QSDisplayMgr {
public:
    explicit FixedDisplays(QSDocument* document = nullptr, QSDisplayPane* pane = nullptr)
        : mDocument(document), mPane(pane) {}
    QSDisplayPane* GetActivePane() const override { return mPane; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSTextDisplay* GetScriptTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return mDocument; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return mScriptWindow; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

    QSDocument* mDocument;
    QSDisplayPane* mPane;
    bool mScriptWindow = true;
};

class ScriptPlatformDocument : public QSNullPlatformDocument {
public:
    ScriptPlatformDocument() { SetDocument(std::make_shared<QSSPDocument>(this)); }
    QSScript& Script() { return static_cast<QSSPDocument&>(*GetDocument()).GetScript(); }
};

} // namespace qs::test
