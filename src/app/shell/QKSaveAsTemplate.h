// Saving a document as a template: asked whether to a file the writer chooses or among the
// writer's own templates, under a name the writer gives. The document itself stays as it was:
// its file, its name and its unsaved changes.
#pragma once

#include <string>

class QKRozavDocument;
class QSFileSpec;

class QKSaveAsTemplate {
public:
    // The answers of the first question, by its buttons.
    static constexpr int kSaveToFile = 111;
    static constexpr int kAddToMyTemplates = 222;
    static constexpr int kCancel = 333;

    // The document is not owned.
    explicit QKSaveAsTemplate(QKRozavDocument& document) : mDocument(document) {}

    // The whole flow; true when a template was written. Cancelling at any step writes nothing;
    // a failed write alerts with its reason and leaves a file the target held as it was.
    bool Run();

    // The document as a template in the target, which a file there gives way to only once the
    // new one is whole; failures raise.
    void WriteTemplate(const QSFileSpec& target);

private:
    bool SaveToChosenFile();
    bool AddToMyTemplates();
    // Writes, or alerts with the reason; true when written.
    bool WriteOrAlert(const QSFileSpec& target);

    QKRozavDocument& mDocument;
};
