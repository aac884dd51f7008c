#pragma once

#include "element.h"
#include "formdocument.h"

#include <QString>
#include <QVariantList>

namespace Quillet2 {

// What a property dialog edits and calls back on OK: the document in the designers, a recording
// stand-in in tests.
class PropertyTarget
{
public:
    virtual ~PropertyTarget() = default;

    virtual const Element &element(ElementRef ref) const = 0;
    virtual EditResult SetObjProperties(FormDocument::Operation iOperation, const QVariantList &vValue) = 0;
    virtual EditResult SetModProperties(PropertyGroup sType, const QVariantList &vValue) = 0;
};

// A form document as the dialogs' target.
class DocumentTarget final : public PropertyTarget
{
public:
    explicit DocumentTarget(FormDocument &document) : m_document(document) {}

    const Element &element(ElementRef ref) const override { return m_document.element(ref); }
    EditResult SetObjProperties(FormDocument::Operation iOperation, const QVariantList &vValue) override
    {
        return m_document.SetObjProperties(iOperation, vValue);
    }
    EditResult SetModProperties(PropertyGroup sType, const QVariantList &vValue) override
    {
        return m_document.SetModProperties(sType, vValue);
    }

private:
    FormDocument &m_document;
};

} // namespace Quillet2
