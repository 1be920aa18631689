// Reads, merges and writes a traits element: the traits with their values ("Traits") and which
// value each holder has ("Holders"). A derived node names the element and the traits model.
#pragma once

#include <string>

class QSTraitManager;
class QSXML;

class QSXMLTraitsDataNode {
public:
    // The tree must outlive the node.
    explicit QSXMLTraitsDataNode(QSXML& xml) : mXML(xml) {}
    QSXMLTraitsDataNode(const QSXMLTraitsDataNode&) = delete;
    QSXMLTraitsDataNode& operator=(const QSXMLTraitsDataNode&) = delete;
    virtual ~QSXMLTraitsDataNode() = default;

    // Adds what the cursor's child of the element's name holds to the model, which keeps what
    // it has; nothing without the child. The cursor ends where it began.
    void Read();
    // The same, mapping the other script's identifiers onto the model's own.
    void ReadForMerge();
    // Adds the element below the cursor's element: empty for a model without traits.
    void Write();

protected:
    virtual std::string GetElementName() const = 0;
    virtual QSTraitManager& GetTraits() const = 0;

private:
    void ReadTraits(bool merge);
    void ReadHolders(bool merge);

    QSXML& mXML;
};
