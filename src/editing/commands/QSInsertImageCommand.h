// Edit ▸ Insert Image…: an image file, chosen in the open panel unless one was given, put into
// an engine text at its selection as a picture fitted to the paragraph, as one undo step.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <memory>
#include <string>

class QSEmbeddedImage;
class QSRozavText;

class QSInsertImageCommand : public QSCommandImp {
public:
    // The undo step's action: "Insert".
    static constexpr int32_t kInsertImageAction = 7;
    // The command token a script text's delegate is asked for before a picture goes in.
    static constexpr const char* kInsertImageToken = "InsertImage";

    // Without a path the writer chooses the file when the command runs.
    explicit QSInsertImageCommand(std::weak_ptr<QSRozavText> text, std::string path = {});

    // The path given, else the one chosen in the panel "Insert Image" of the image files;
    // empty when the writer cancelled.
    std::string GetImageFile() const;

    // Enabled for a writable text.
    bool IsEnabled() override;
    // False when nothing was inserted: the writer cancelled, or the file is too large, cannot be
    // read or holds no picture, which an alert naming the file says.
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

    // The range's content replaced by the image, or the image put at the range's start when it
    // is empty.
    static void WriteImage(QSRozavText& text, const QSEmbeddedImage& image,
                           const QSGenericRange<int>& range);
    // WriteImage as one undo step; in a script text once its command delegate grants the
    // "InsertImage" token (the picture with its data, and the range).
    static void InsertImage(QSRozavText& text, const QSEmbeddedImage& image,
                            const QSGenericRange<int>& range);

private:
    std::weak_ptr<QSRozavText> mText;
    std::string mPath;
};
