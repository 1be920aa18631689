/*
 * Brings an image file into a text: GetImageFile finds the path, Execute reads the file and fits
 * the picture, InsertImage asks a script's delegate and opens the undo step, and WriteImage
 * changes the text. Reading and fitting come before the step is opened, so a file that is refused
 * leaves neither a change nor an undo step.
 */
#include "editing/commands/QSInsertImageCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/files/QSFileKind.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/embedded/QSEmbeddedImageToText.h"
#include "enginetext/text/QSImageFileInsertion.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSImageDecoder.h"
#include "text/ranges/QSPositionSpec.h"

#include <utility>

QSInsertImageCommand::QSInsertImageCommand(std::weak_ptr<QSRozavText> text, std::string path)
    : mText(std::move(text)), mPath(std::move(path)) {}

std::string QSInsertImageCommand::GetImageFile() const {
    if (!mPath.empty())
        return mPath;
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return {};
    const std::vector<std::string> chosen = dialogs->RunTitledOpenPanel(
        {QSFileKind::kImageExtensions.begin(), QSFileKind::kImageExtensions.end()}, "Insert Image",
        "OK", nullptr);
    // Only the first chosen file counts. No choice gives an empty path, as a missing dialog
    // factory does, and Execute ends on it without an alert.
    return chosen.empty() ? std::string() : chosen.front();
}

bool QSInsertImageCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    return text && !text->IsReadOnly();
}

bool QSInsertImageCommand::Execute() {
    // This shared pointer keeps the text alive while the open panel is up.
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text || !IsEnabled())
        return false;
    const std::string path = GetImageFile();
    if (path.empty())
        return false;
    // Read after the panel has closed, so the picture goes to the selection as it is then.
    const QSGenericRange<int> selection = text->GetSelection();
    try {
        const QSEmbeddedImage read = QSImageFileInsertion::ReadImageFile(
            path, QSAbstractSingleton<QSImageDecoder>::Instance());
        // The fitted image keeps the id of the one read and differs in size alone; the room is
        // measured at the start of the selection.
        const QSEmbeddedImage fitted(read.GetId(), QSImageFileInsertion::FitImageSize(
                                                       read.GetSize(), *text, selection.start));
        InsertImage(*text, fitted, selection);
    } catch (const QSException& refusal) {
        // Without a dialog factory the refusal is silent but still answered with false. Exceptions
        // of other kinds than QSException are not caught here and reach the caller.
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
            dialogs->Alert(refusal.GetMessage(), std::string(), 0, standard, nullptr, std::string(),
                           std::string());
        }
        return false;
    }
    return true;
}

bool QSInsertImageCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

void QSInsertImageCommand::WriteImage(QSRozavText& text, const QSEmbeddedImage& image,
                                      const QSGenericRange<int>& range) {
    // The insertion below is given only a position, so the content to be replaced is named by
    // selecting it first.
    text.Selection().SetSelection(QSRangeSpec(range), false);
    text.Embedded().InsertEmbeddedRefAt(image, QSPositionSpec(range.start), true);
}

void QSInsertImageCommand::InsertImage(QSRozavText& text, const QSEmbeddedImage& image,
                                       const QSGenericRange<int>& range) {
    // The step is opened inside the lambda, so a picture that the delegate refuses leaves no empty
    // undo step.
    const auto insert = [&] {
        const QSUndoRecordingScope step(text, kInsertImageAction);
        WriteImage(text, image, range);
    };
    auto* script = dynamic_cast<QSSPText*>(&text);
    // A text that is no script text, or a script text without a delegate, has nobody to ask, and
    // the picture goes in at once.
    if (script == nullptr || script->GetCommandDelegate() == nullptr) {
        insert();
        return;
    }
    // The script text's command delegate hears of the picture with its data first, and may
    // refuse it.
    const QSEmbeddedImageToText carried(image);
    // The token takes the picture by reference, so it is a named local that outlives the token.
    QSObjectDelegateToken<QSSPText, const QSEmbeddedImageToText&, QSGenericRange<int>> token(
        script, kInsertImageToken, true, carried, range);
    if (token.TryAcquire())
        insert();
}
