// The watermark dialog's model: the document whose watermark the writer types, and the one
// Apply that writes the text into it. The platform's subclass shows the sheet and keeps itself
// (shared_from_this) until the sheet ends; this one's Run shows nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class QSRozavDocument;

class QSWatermarkDialog : public std::enable_shared_from_this<QSWatermarkDialog> {
public:
    // The most UTF-16 units the field holds.
    static constexpr size_t kMaxLength = 57;

    // The document must outlive the dialog; it is not owned.
    explicit QSWatermarkDialog(QSRozavDocument& document) : mDocument(&document) {}
    virtual ~QSWatermarkDialog() = default;
    QSWatermarkDialog(const QSWatermarkDialog&) = delete;
    QSWatermarkDialog& operator=(const QSWatermarkDialog&) = delete;

    // Held by a shared pointer while it runs.
    virtual void Run() {}

    // Null once applied.
    QSRozavDocument* GetDocument() const { return mDocument; }
    // The document's current watermark; empty once applied.
    std::string GetWatermark() const;
    // Replaces the document's watermark as a whole (empty clears it), announces the change and
    // marks the document edited, once: the dialog forgets its document afterwards.
    void Apply(const std::string& watermark);

private:
    QSRozavDocument* mDocument;
};

// Held in its QSAbstractSingleton holder; the platform installs one whose dialogs show a sheet.
class QSWatermarkDialogFactory {
public:
    virtual ~QSWatermarkDialogFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<QSWatermarkDialog>
    NewWatermarkDialog(QSRozavDocument& document) {
        return std::make_unique<QSWatermarkDialog>(document);
    }
};
