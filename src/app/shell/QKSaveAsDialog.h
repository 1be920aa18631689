// The save panels a document's commands run: Save As with the formats the document offers, the
// chosen filter naming the format; and the template panel, which always writes the template
// format.
#pragma once

#include "app/shell/QKSaveAsDialogBase.h"

#include <memory>
#include <string>

class QKSaveAsDialog : public QKSaveAsDialogBase {
public:
    using QKSaveAsDialogBase::QKSaveAsDialogBase;

    // The document's own file format, which File ▸ Save As offers: saving in it makes the chosen
    // file the document's own, where the other formats write a copy.
    static std::string OwnFormatName();

    // A panel of the same document, formats, title and name.
    std::shared_ptr<QKSaveAsDialog> Clone() const;

protected:
    // Through the document's format of that name, the first offered when none was chosen; a
    // document that offers no formats raises.
    void Save(const QSFileSpec& destination, const std::string& formatName, bool flag) override;
};

class QKSaveScriptAsTemplateDialog : public QKSaveAsDialogBase {
public:
    static constexpr const char* kFormatName = "*.qsxt";
    static constexpr const char* kExtension = "qsxt";

    QKSaveScriptAsTemplateDialog(QSDocument& document, std::string title,
                                 std::string proposedName, QWidget* parent = nullptr);

    std::shared_ptr<QKSaveScriptAsTemplateDialog> Clone() const;

protected:
    // The template format, whatever the panel chose.
    void Save(const QSFileSpec& destination, const std::string& formatName, bool flag) override;
};
