// Joins the current script and other script files into one new document: the whole base file,
// then each file to append in order, every one from a new page, and a contents line per file
// (its name and first page) at the end of the title page. The source files stay as they are.
#pragma once

#include "core/files/QSFileSpec.h"

#include <memory>
#include <vector>

class QSMultiPageText;
class QSSPDocument;
class QSSPText;

class QSFileCombiner : public std::enable_shared_from_this<QSFileCombiner> {
public:
    // The contents line's tab stop and right indent, in inches.
    static constexpr double kContentsTabInches = 7.5;
    static constexpr double kContentsIndentInches = 8.0;

    explicit QSFileCombiner(QSFileSpec baseFile) : mBaseFile(std::move(baseFile)) {}
    QSFileCombiner(const QSFileCombiner&) = delete;
    QSFileCombiner& operator=(const QSFileCombiner&) = delete;
    virtual ~QSFileCombiner() = default;

    // Makes the combined document and fills it.
    virtual void Combine() = 0;

    const QSFileSpec& GetBaseFile() const { return mBaseFile; }
    const std::vector<QSFileSpec>& GetFiles() const { return mFiles; }
    void AddFile(QSFileSpec file) { mFiles.push_back(std::move(file)); }

    // Fills the document, which the caller made from the script template: nothing for none. A
    // file that cannot be read as a script raises QSFileException naming the file and the
    // reason; the document is then half filled, for the caller to discard.
    void CombineInto(QSSPDocument* document);
    // Appends the file's contents line to the title page: its name without the last extension,
    // a tab drawn as a dotted leader, and the page of the script text that holds the position.
    static void AddContentsLine(QSMultiPageText& titlePage, QSSPText& script,
                                const QSFileSpec& file, int position);

private:
    QSFileSpec mBaseFile;
    std::vector<QSFileSpec> mFiles;
};
