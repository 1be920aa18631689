// The save panel of a document in one of several formats: a file dialog with one name filter per
// format, whose chosen filter names the format. A subclass may add its own controls to the
// panel and does the saving.
#pragma once

#include "core/ui/QSSaveAsDialog.h"

#include <memory>
#include <string>
#include <vector>

class QFileDialog;
class QSDocument;
class QSFileSpec;
class QWidget;

class QKSaveAsDialogBase : public QSSaveAsDialog {
public:
    // The names and extensions pair up, one format each. An empty title keeps the panel's own;
    // an empty proposed name proposes the document's title. The document and the parent are not
    // owned.
    QKSaveAsDialogBase(QSDocument& document, std::vector<std::string> formatNames,
                       std::vector<std::string> extensions, std::string title,
                       std::string proposedName, QWidget* parent = nullptr);

    // The panel; after OK the chosen format's notice, then Save. A failed save alerts with its
    // reason and answers false, as does Cancel.
    bool Run() override;

    // What the last confirmed panel chose; empty before.
    const std::string& GetChosenFormat() const { return mChosenFormat; }
    const std::shared_ptr<QSFileSpec>& GetChosenFile() const { return mChosenFile; }

    // The name filter the panel shows for a format: "Text with Layout (*.txt)".
    static std::string NameFilter(const std::string& formatName, const std::string& extension);

protected:
    QSDocument& GetDocument() { return mDocument; }

    // Adds the subclass's own controls to the panel before it is shown.
    virtual void SetUpAccessoryView(QFileDialog& /*panel*/) {}
    // Saves the document to the file in the named format; failures raise.
    virtual void Save(const QSFileSpec& destination, const std::string& formatName,
                      bool flag) = 0;

private:
    // The format whose filter the panel chose; the first when none matches.
    std::string ChosenFormat(const std::string& filter) const;
    // The path with the chosen format's extension appended unless it ends with it already.
    std::string WithExtension(const std::string& path, const std::string& formatName) const;

    QSDocument& mDocument;
    std::vector<std::string> mFormatNames;
    std::vector<std::string> mExtensions;
    std::string mTitle;
    std::string mProposedName;
    QWidget* mParent;
    std::string mChosenFormat;
    std::shared_ptr<QSFileSpec> mChosenFile;
};
