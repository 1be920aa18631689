// Format ▸ Watermark…: the watermark dialog of a document, made through its factory and run.
// Disabled while the document is read-only.
#pragma once

#include "core/commands/QSCommand.h"

class QSRozavDocument;

class QSWatermarkCommand : public QSCommandImp {
public:
    // The document must outlive the command; it is not owned.
    explicit QSWatermarkCommand(QSRozavDocument& document) : mDocument(document) {}

    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    QSRozavDocument& mDocument;
};
