// The screenplay template as the source of a new script's elements: read once, on the first new
// script, from the template file among the program's data.
#pragma once

#include "core/files/QSFileSpec.h"
#include "script/elements/QSDefaultElementsSource.h"
#include "script/elements/QSElementList.h"
#include "script/elements/QSRavuzArazLists.h"

#include <optional>

class QSXMLScriptTemplate : public QSDefaultElementsSource {
public:
    explicit QSXMLScriptTemplate(QSFileSpec file) : mFile(std::move(file)) {}

    // A template that cannot be read raises each time it is asked, so that no script starts
    // without elements.
    const QSElementList& GetDefaultElements() override;
    // From "Multi-Camera.qsxt" beside the screenplay template.
    const QSElementList& GetMultiCameraElements() override;
    const QSRavuzArazLists& GetDefaultLists() override;

    // The "ElementSettings" of the script template file, in file order. Raises QSException
    // naming the file when it is no script file of the program or holds no element.
    static QSElementList ReadElements(const QSFileSpec& file);
    // Its "RavuzAraz" lists; empty ones when it has none. Raises as ReadElements does.
    static QSRavuzArazLists ReadLists(const QSFileSpec& file);

private:
    QSFileSpec mFile;
    std::optional<QSElementList> mElements;
    std::optional<QSElementList> mMultiCameraElements;
    std::optional<QSRavuzArazLists> mLists;
};

// Installs the template "Script/Screenplay.qsxt" of the program's templates folder as the source
// of new scripts' elements, once at start-up, after the platform's folders.
void QSInstallScriptTemplate();
