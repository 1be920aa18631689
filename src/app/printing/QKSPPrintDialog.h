// The print dialog of a script: Qt's print dialog named after the script's file, with the
// script's own tab, whose choices are stored when the user prints.
#pragma once

#include "app/printing/QKScreenplayPrintAccessory.h"
#include "platform/printing/QKGenericPrintDialog.h"

#include <QPointer>

#include <string>
#include <vector>

class QSSPDocument;

class QKSPPrintDialog : public QKGenericPrintDialog {
public:
    // The document is not owned.
    explicit QKSPPrintDialog(QSSPDocument& document, PanelRunner runner = {});
    ~QKSPPrintDialog() override;

    bool GetOption() const override { return false; }
    void SetOption(bool) override {}
    // Names the job after the document's file, cut at its last ".".
    void PrepareSpec(const QSPrintSpec& spec) override;
    // Stores the tab's choices when the user printed.
    void FinishSpec(const QSPrintSpec& spec, bool confirmed) override;
    std::string GetDocumentType() const override { return kScreenplayDocumentType; }
    // A new tab over the script's characters (in upper case) and revisions, added to the panel.
    void SetupPanel(QPrintDialog& panel) override;
    // The tab's ranges must name pages or scenes the script has.
    std::string CheckPanel() override;

    // The name up to its last "."; a name without one stays whole.
    static std::string MakeJobName(const std::string& fileName);
    // The script's character names in upper case, in the list's order.
    std::vector<std::string> GetCharacterNames() const;
    std::vector<std::string> GetRevisionNames() const;
    // Of the active revision and the last full revision (the first when none is full), the one
    // that comes later in the list.
    std::string GetActiveRevisionName() const;

    QKScreenplayPrintAccessory* GetAccessory() const { return mAccessory.data(); }

private:
    QSSPDocument& mDocument;
    // The panel's tab while it runs, which the panel holds; taken back when the panel closes
    // and kept until the next panel or the dialog goes.
    QPointer<QKScreenplayPrintAccessory> mAccessory;
};
