/*
 * Carries a script through one run of the print dialog. PrepareSpec fills the spec's record,
 * SetupPanel builds the tab from the script's character and revision names, CheckPanel passes on
 * the tab's verdict on its ranges, and FinishSpec takes the tab back and saves it if the user
 * confirmed. These steps share the tab through a QPointer, which turns null if the panel destroys
 * it first.
 */
#include "app/printing/QKSPPrintDialog.h"

#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "platform/printing/QKPrintSpec.h"
#include "script/document/QSScript.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"

#include <QPrintDialog>

#include <utility>

QKSPPrintDialog::QKSPPrintDialog(QSSPDocument& document, PanelRunner runner)
    : QKGenericPrintDialog(std::move(runner)), mDocument(document) {}

// After FinishSpec the tab has no parent, so nothing else would free it. If a parent has already
// destroyed it, the QPointer is null and the delete does nothing.
QKSPPrintDialog::~QKSPPrintDialog() {
    delete mAccessory.data();
}

std::string QKSPPrintDialog::MakeJobName(const std::string& fileName) {
    // Only the last dot counts: "Draft.2.xml" gives "Draft.2", and a name whose only dot comes
    // first gives an empty job name.
    const size_t lastDot = fileName.rfind('.');
    return lastDot == std::string::npos ? fileName : fileName.substr(0, lastDot);
}

void QKSPPrintDialog::PrepareSpec(const QSPrintSpec& spec) {
    auto* platformSpec = dynamic_cast<QKPrintSpec*>(spec.GetImp());
    if (platformSpec == nullptr)
        return;
    LPrintSpec& record = *platformSpec->GetRecord();
    record.mJobName = MakeJobName(mDocument.GetFileName());
    // The panel's page limits are the script's pages.
    if (QSSPText* text = mDocument.GetSPText()) {
        LPrintSpec::PrintSettings settings =
            record.mPrintSettings.value_or(LPrintSpec::PrintSettings{});
        settings.mMinPage = 1;
        // At least 1, so that the range never ends before its first page: a count of 0 gives pages
        // 1 to 1.
        settings.mMaxPage = static_cast<uint32_t>(std::max(text->Pages().GetPageCount(true), 1));
        settings.mFirstPage = settings.mMinPage;
        settings.mLastPage = settings.mMaxPage;
        record.mPrintSettings = settings;
    }
}

std::vector<std::string> QKSPPrintDialog::GetCharacterNames() const {
    std::vector<std::string> names;
    QSSPText* text = mDocument.GetSPText();
    if (text == nullptr)
        return names;
    for (const QSCharacter& character : text->GetTextData().GetRavuzArazLists().mCharacters) {
        std::string name = character.GetName();
        QSStringUtils::ToUpper(name);
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> QKSPPrintDialog::GetRevisionNames() const {
    std::vector<std::string> names;
    QSSPText* text = mDocument.GetSPText();
    if (text == nullptr)
        return names;
    for (const QSRevisionObject& revision : *text->GetTextData().GetRevisionMgr().GetRevisions())
        names.push_back(revision.GetName());
    return names;
}

std::string QKSPPrintDialog::GetActiveRevisionName() const {
    QSSPText* text = mDocument.GetSPText();
    if (text == nullptr)
        return {};
    QSRevisionMgr& revisions = text->GetTextData().GetRevisionMgr();
    const int active = revisions.GetActiveRevisionIndex();
    // A negative index becomes 0: with active 1 and full -1, entry 1 is chosen. With an empty
    // list, index 0 fails the check below and the name is empty.
    const int full = std::max(revisions.GetLatestFullRevisionIndex(), 0);
    const auto& list = *revisions.GetRevisions();
    const int later = std::max(active, full);
    return later >= 0 && later < static_cast<int>(list.size())
               ? list[static_cast<size_t>(later)].GetName()
               : std::string();
}

void QKSPPrintDialog::SetupPanel(QPrintDialog& panel) {
    // The tab of an earlier panel goes first, since its only pointer is about to be overwritten.
    delete mAccessory.data();
    mAccessory = new QKScreenplayPrintAccessory(GetCharacterNames(), GetRevisionNames(),
                                                GetActiveRevisionName());
    panel.setOptionTabs({mAccessory.data()});
}

std::string QKSPPrintDialog::CheckPanel() {
    return mAccessory ? mAccessory->CheckRanges(mDocument.GetScript()) : std::string();
}

void QKSPPrintDialog::FinishSpec(const QSPrintSpec& spec, bool confirmed) {
    if (!mAccessory)
        return;
    // The tab outlives the panel, which would delete it with its other children.
    mAccessory->setParent(nullptr);
    if (confirmed)
        mAccessory->Save(mDocument.GetScript(), spec);
}
