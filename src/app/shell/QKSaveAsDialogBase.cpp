/*
 * Runs a save panel over a list of formats and hands the confirmed file to the subclass's Save.
 * Format names and extensions are parallel lists: an index into one is used on the other, both to
 * build the filters and to turn the chosen filter back into a format. Run loops until a name is
 * accepted or the panel is cancelled, records the choice, then shows the format's notice and
 * saves. Only Run's result tells the caller whether the save went through, as exceptions derived
 * from std::exception end in an alert.
 */
#include "app/shell/QKSaveAsDialogBase.h"

#include "app/shell/NoSlashDelegate1.h"

#include "app/shell/QSFileNameFilter.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSDocument.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"
#include "formats/notice/QSSaveAsFormatPrompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

constexpr int kOneButtonAlert = 0;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Without a dialog factory nothing is shown, and the caller carries on as if the alert had been
// dismissed.
void AlertFailure(const std::string& message, const std::string& reason) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return;
    const QSDialogType kind(std::make_unique<QSDialogTypeImp>(kOneButtonAlert));
    factory->Alert(message, reason, 0, kind, nullptr, {}, {});
}

} // namespace

QKSaveAsDialogBase::QKSaveAsDialogBase(QSDocument& document, std::vector<std::string> formatNames,
                                       std::vector<std::string> extensions, std::string title,
                                       std::string proposedName, QWidget* parent)
    : mDocument(document), mFormatNames(std::move(formatNames)),
      mExtensions(std::move(extensions)), mTitle(std::move(title)),
      mProposedName(std::move(proposedName)), mParent(parent) {
    // Keeps the two lists the same length, so that an index valid for the names is valid for the
    // extensions. Missing extensions become empty and surplus ones are dropped: three names with
    // one extension leave two empty ones.
    mExtensions.resize(mFormatNames.size());
}

std::string QKSaveAsDialogBase::NameFilter(const std::string& formatName,
                                           const std::string& extension) {
    return formatName + " (*." + extension + ")";
}

bool QKSaveAsDialogBase::Run() {
    // ChosenFormat falls back on the first name, so there must be at least one before the panel
    // opens.
    if (mFormatNames.empty())
        return false;
    QFileDialog panel(mParent);
    // Qt's own dialog is a widget that SetUpAccessoryView can add controls to, which a native
    // panel is not.
    panel.setOption(QFileDialog::DontUseNativeDialog);
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    if (!mTitle.empty())
        panel.setWindowTitle(Text(mTitle));
    QStringList filters;
    for (size_t i = 0; i < mFormatNames.size(); ++i)
        filters.append(Text(NameFilter(mFormatNames[i], mExtensions[i])));
    panel.setNameFilters(filters);
    // A document that has a file is saved beside it unless the writer goes elsewhere.
    const std::shared_ptr<QSFileSpec> file = mDocument.GetFileSpec();
    // For a document at /home/plays/act.qsx the panel opens in /home/plays.
    if (file && !file->GetPath().empty())
        panel.setDirectory(Text(file->GetFilesystemPath().parent_path().string()));
    std::string proposed = mProposedName.empty() ? mDocument.GetDisplayName() : mProposedName;
    // A name never holds the folder separator: the panel would read it as a folder.
    std::replace(proposed.begin(), proposed.end(), '/', '-');
    panel.selectFile(Text(proposed));
    SetUpAccessoryView(panel);
    std::string formatName;
    std::string path;
    // A refused name is alerted and the panel shown again with it.
    for (;;) {
        if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
            return false;
        formatName = ChosenFormat(panel.selectedNameFilter().toStdString());
        // The extension goes on before the checks, so they judge the name the file will really
        // have.
        path = WithExtension(panel.selectedFiles().first().toStdString(), formatName);
        const std::string fileName = QFileInfo(Text(path)).fileName().toStdString();
        if (!QSFileNameFilter::IsAcceptable(fileName)) {
            AlertFailure("“" + fileName + "” cannot be the name of a file.",
                         "A file's name must not be empty, nor hold “/”.");
            continue;
        }
        // The delegate is asked twice, about the bare name and then about the whole path. If
        // either answer is no, the loop shows the panel again with the name filled in, extension
        // included.
        const NoSlashDelegate1& delegate = NoSlashDelegate1::defaultDelegate();
        if (delegate.IsValidFilename(fileName) && delegate.UserEnteredFilename(path))
            break;
        panel.selectFile(Text(fileName));
    }
    // Recorded before the save is tried, so the getters report the confirmed choice even when Run
    // answers false because saving failed.
    mChosenFormat = formatName;
    mChosenFile = std::make_shared<QSFileSpec>(path);
    try {
        // Inside the try, so a notice that throws is alerted like a failed save and Save is not
        // reached.
        QSRunSaveAsFormatNotice(formatName);
        Save(QSFileSpec(path), formatName, false);
        return true;
    } catch (const std::exception& failure) {
        AlertFailure("“" + mDocument.GetDisplayName() + "” could not be saved as " + formatName +
                         ".",
                     failure.what());
        return false;
    }
}

// Filters are rebuilt and compared whole. Two formats sharing a name and an extension can't be
// told apart, and the earlier one wins.
std::string QKSaveAsDialogBase::ChosenFormat(const std::string& filter) const {
    for (size_t i = 0; i < mFormatNames.size(); ++i)
        if (NameFilter(mFormatNames[i], mExtensions[i]) == filter)
            return mFormatNames[i];
    return mFormatNames.front();
}

std::string QKSaveAsDialogBase::WithExtension(const std::string& path,
                                              const std::string& formatName) const {
    // The name must be one of mFormatNames, as ChosenFormat guarantees; an unknown one would index
    // past the end of mExtensions.
    const auto found = std::find(mFormatNames.begin(), mFormatNames.end(), formatName);
    const std::string& extension = mExtensions[static_cast<size_t>(found - mFormatNames.begin())];
    if (extension.empty())
        return path;
    // The suffix is what follows the last dot. With the extension "txt", "Draft.v2" has the suffix
    // "v2" and becomes "Draft.v2.txt", while "Draft.TXT" is kept because case is ignored.
    const QString suffix = QFileInfo(Text(path)).suffix();
    if (suffix.compare(Text(extension), Qt::CaseInsensitive) == 0)
        return path;
    return path + "." + extension;
}
