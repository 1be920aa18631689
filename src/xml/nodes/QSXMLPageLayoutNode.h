// Reads and writes the "PageLayout" element: the margins, leading, smart quotes, colours and
// paper of a paged text.
#pragma once

class QSMultiPageText;
class QSXML;

// Every value the element leaves out, or gives in a form that does not read, takes its
// default; nothing in it makes reading fail.
class QSXMLPageLayoutNode {
public:
    virtual ~QSXMLPageLayoutNode() = default;
    QSXMLPageLayoutNode(const QSXMLPageLayoutNode&) = delete;
    QSXMLPageLayoutNode& operator=(const QSXMLPageLayoutNode&) = delete;

    // Reads the cursor's first "PageLayout" child. Without one the cursor's own element is read,
    // which holds none of the values, so that every value takes its default and the paper stays
    // as it is. The cursor ends where it began.
    void ReadElement();
    // Adds "PageLayout" below the cursor's element.
    void WriteElement();

    // Both act on the cursor's element.
    virtual void Read();
    virtual void Write();
    virtual QSMultiPageText& GetText() = 0;

    // The defaults of missing or unreadable margins, in points.
    static constexpr int kDefaultTopMargin = 72;
    static constexpr int kDefaultBottomMargin = 72;
    static constexpr int kDefaultHeaderMargin = 36;
    static constexpr int kDefaultFooterMargin = 36;

protected:
    // The tree must outlive the node.
    explicit QSXMLPageLayoutNode(QSXML& xml) : mXML(xml) {}

    QSXML& GetXML() const { return mXML; }

private:
    void ReadPageSize();

    QSXML& mXML;
};

// The node of a rich-text document's text.
class QSXMLTextPageLayoutNode : public QSXMLPageLayoutNode {
public:
    // The text must outlive the node.
    QSXMLTextPageLayoutNode(QSXML& xml, QSMultiPageText& text)
        : QSXMLPageLayoutNode(xml), mText(text) {}

    QSMultiPageText& GetText() override { return mText; }

private:
    QSMultiPageText& mText;
};
