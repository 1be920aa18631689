// The base of the nodes of large, self-contained elements (list items, boards, images), which
// write either into the document's tree or, on a thread of their own, into a tree of their own
// that is grafted into the document's tree when the caller waits for it.
#pragma once

#include <functional>
#include <future>
#include <memory>

class QSXML;

class QSXMLAsyncNodeBase {
public:
    using WrittenTree = std::future<std::unique_ptr<QSXML>>;

    // The tree must outlive the node.
    explicit QSXMLAsyncNodeBase(QSXML& xml) : mXML(xml) {}
    QSXMLAsyncNodeBase(const QSXMLAsyncNodeBase&) = delete;
    QSXMLAsyncNodeBase& operator=(const QSXMLAsyncNodeBase&) = delete;
    // Waits for a write still running and discards its tree.
    virtual ~QSXMLAsyncNodeBase() = default;

    // The name of the node's element: a constant, the same from every thread.
    virtual const char* GetNodeName() const = 0;
    // Adds the node's element below the cursor's element, which is current again afterwards,
    // also when the content throws.
    void Write();
    // Reads the node's element among the children of the cursor's element into the model, and
    // leaves the cursor where it was.
    virtual void Read() = 0;

    // Starts writing the element into a new tree on a thread of its own and returns at once. The
    // caller leaves the document's tree and the model alone until WaitForWriteAsync returns. A
    // thread that cannot start throws std::system_error and keeps the write launched before.
    void LaunchWriteAsync();
    // Grafts the launched write's element below the cursor's element, on the calling thread; a
    // failure of the write is thrown here, and then nothing is added. Without a launched write,
    // nothing happens.
    void WaitForWriteAsync();

    // Writes the node's content at the current element of another tree.
    void WriteContentTo(QSXML& tree) const { GetContentWriter()(tree); }

    // The tree a launched write made, once its task has finished; the task's exception is
    // thrown on instead. The future is left empty; null when it was empty already.
    static std::unique_ptr<QSXML> TakeWrittenTree(WrittenTree& written);

protected:
    // Writes the node's content at the current element of another tree. It runs on the task's
    // thread, where the node may already be going away, so it reaches nothing of the node.
    using ContentWriter = std::function<void(QSXML& tree)>;

    QSXML& GetXML() const { return mXML; }
    // Writes the content below the current element of the node's tree, which stays current.
    virtual void WriteContent() {}
    virtual ContentWriter GetContentWriter() const = 0;

private:
    QSXML& mXML;
    // Declared last, so that it is released first: its task waits before the rest goes.
    WrittenTree mPendingWrite;
};

// The base of a node type T that writes without a model object: the copy made for another tree
// gets none. T is made from a tree and a null model pointer.
template <typename T> class QSXMLAsyncNode : public QSXMLAsyncNodeBase {
public:
    using QSXMLAsyncNodeBase::QSXMLAsyncNodeBase;

protected:
    ContentWriter GetContentWriter() const override {
        // Through this base, whose protected members the template may reach in T.
        return [](QSXML& tree) {
            T node(tree, nullptr);
            static_cast<QSXMLAsyncNode&>(node).WriteContent();
        };
    }
};

class QSScript;

// The base of a node type T over a script, which the node keeps and the copy made for another
// tree shares. T is made from a tree and the script.
template <typename T> class QSXMLScriptAsyncNode : public QSXMLAsyncNodeBase {
public:
    QSXMLScriptAsyncNode(QSXML& xml, QSScript* script) : QSXMLAsyncNodeBase(xml), mScript(script) {}

    QSScript* GetScript() const { return mScript; }

protected:
    ContentWriter GetContentWriter() const override {
        return [script = mScript](QSXML& tree) {
            T node(tree, script);
            static_cast<QSXMLScriptAsyncNode&>(node).WriteContent();
        };
    }

private:
    QSScript* mScript;
};
