// The platform-neutral half of Compare Scripts: opens the file the writer chose as a script
// document to compare the current script with. The platform half asks for the file, makes the
// result document and shows or discards it.
#pragma once

#include <memory>
#include <string>

class QSFile;
class QSSPDocument;

class QSScriptCompareController {
public:
    // The document is not owned; its script is the old script of the comparison.
    explicit QSScriptCompareController(QSSPDocument& document) : mDocument(document) {}
    QSScriptCompareController(const QSScriptCompareController&) = delete;
    QSScriptCompareController& operator=(const QSScriptCompareController&) = delete;
    virtual ~QSScriptCompareController() = default;

    // The whole command.
    void Compare() { ChooseAndCompare(); }
    QSSPDocument& GetDocument() const { return mDocument; }

    // A new script document read from the file: an XML script (.qsx) or an older binary script
    // (.qsr); none for any other kind of file or an XML document that is not a script. A file
    // that cannot be read raises the reader's QSException with the reason.
    [[nodiscard]] std::unique_ptr<QSSPDocument> OpenScript(const QSFile& file);
    [[nodiscard]] std::unique_ptr<QSSPDocument> OpenXMLScript(const QSFile& file);
    [[nodiscard]] std::unique_ptr<QSSPDocument> OpenBinaryScript(const QSFile& file);

    // The result's name: the title without its last extension, and " Changes". A title whose
    // only "." is its first character gives " Changes" alone.
    static std::string MakeResultName(const std::string& title);

protected:
    // A new, empty script document that the caller owns.
    [[nodiscard]] virtual std::unique_ptr<QSSPDocument> CreateDocument() = 0;
    virtual void ChooseAndCompare() = 0;

private:
    QSSPDocument& mDocument;
};
