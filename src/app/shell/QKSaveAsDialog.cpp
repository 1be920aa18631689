/*
 * Saves a document to the file that the base class's panel has settled on. The format name decides
 * the path in QKSaveAsDialog: the document's own format goes to its platform document, and any
 * other name is looked up among the document's save-as formats. The template panel makes no such
 * choice and writes with the template format directly. Failures leave both paths as exceptions.
 */
#include "app/shell/QKSaveAsDialog.h"

#include "core/base/QSException.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/files/QSFileSpec.h"
#include "document/QSRozavDocument.h"
#include "formats/QSSaveAsFormatImp.h"
#include "formats/saveas/QSQuillstoneTemplateFormat.h"
#include "formats/saveas/QSXMLFormat.h"

std::shared_ptr<QKSaveAsDialog> QKSaveAsDialog::Clone() const {
    return std::make_shared<QKSaveAsDialog>(*this);
}

std::string QKSaveAsDialog::OwnFormatName() {
    return QSXMLFormat().GetFormatName();
}

void QKSaveAsDialog::Save(const QSFileSpec& destination, const std::string& formatName,
                          bool flag) {
    // The own format is settled before the lookup, so its name never reaches GetSaveAsFormat.
    if (formatName == OwnFormatName()) {
        QSPlatformDocument* platform = GetDocument().GetPlatformDocument();
        if (platform == nullptr)
            throw QSException("The document has no file to save to.", 0);
        // SaveTo gets a local copy, so the caller's destination stays as it was passed.
        QSFileSpec file(destination);
        platform->SaveTo(file);
        return;
    }
    // A document of another class gives null here and ends in the same exception as a format name
    // the document doesn't know.
    auto* document = dynamic_cast<QSRozavDocument*>(&GetDocument());
    const std::shared_ptr<QSSaveAsFormatImp> format =
        document != nullptr ? document->GetSaveAsFormat(formatName) : nullptr;
    if (!format)
        throw QSException("The document cannot be saved as " + formatName + ".", 0);
    format->Save(GetDocument(), destination, flag);
}

// One name paired with one extension gives the panel a single filter, "*.qsxt (*.qsxt)".
QKSaveScriptAsTemplateDialog::QKSaveScriptAsTemplateDialog(QSDocument& document,
                                                           std::string title,
                                                           std::string proposedName,
                                                           QWidget* parent)
    : QKSaveAsDialogBase(document, {kFormatName}, {kExtension}, std::move(title),
                         std::move(proposedName), parent) {}

std::shared_ptr<QKSaveScriptAsTemplateDialog> QKSaveScriptAsTemplateDialog::Clone() const {
    return std::make_shared<QKSaveScriptAsTemplateDialog>(*this);
}

void QKSaveScriptAsTemplateDialog::Save(const QSFileSpec& destination,
                                        const std::string& /*formatName*/, bool flag) {
    QSQuillstoneTemplateFormat().Save(GetDocument(), destination, flag);
}
