// A dynamic label of a header or footer: an embedded object that stands for a value computed
// per page (QSHeaderDisplayObject's label kinds), shown as its text when the page is drawn.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <cstdint>
#include <string>

class QSEmbeddedHeaderObject : public QSEmbeddedRef {
public:
    static constexpr int kHeaderFieldKind = 2;

    explicit QSEmbeddedHeaderObject(int32_t fieldType = 0)
        : QSEmbeddedRef(kHeaderFieldKind), mFieldType(fieldType) {}

    // The label's kind, as QSHeaderDisplayObject names them.
    int32_t GetFieldType() const { return mFieldType; }

    // The object's part, then the field type.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The field type of the label an engine embed record holds; 0 for a record that holds no
    // label, or whose data does not read as one.
    static int32_t ReadFieldType(mem_reference embed);
    // The name a label of the kind shows while its text is edited ("Page #", "Date", "Scene #",
    // "Label", "Active Revision", "Collated Revisions", "File Name" for kinds 1 to 7); empty
    // for any other kind.
    static std::string GetLabelName(int32_t fieldType);

private:
    int32_t mFieldType;
};
