#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace Quilprn {

// Where a host keeps the control's properties between sessions, one value per key.
// A value equal to its default is never stored, so an unchanged control leaves no keys, and
// saving a value back to its default drops what an earlier save kept.
class PropertyBag
{
public:
    virtual ~PropertyBag() = default;

    QVariant readProperty(const QString &name, const QVariant &defaultValue) const;
    void writeProperty(const QString &name, const QVariant &value, const QVariant &defaultValue);

protected:
    // An invalid QVariant means the key is absent.
    virtual QVariant storedValue(const QString &name) const = 0;
    virtual void storeValue(const QString &name, const QVariant &value) = 0;
    virtual void removeValue(const QString &name) = 0;
};

// A bag held in memory, for hosts that persist the map themselves.
class MemoryPropertyBag : public PropertyBag
{
public:
    MemoryPropertyBag() = default;
    explicit MemoryPropertyBag(const QVariantMap &values) : m_values(values) {}

    QVariantMap values() const { return m_values; }

protected:
    QVariant storedValue(const QString &name) const override { return m_values.value(name); }
    void storeValue(const QString &name, const QVariant &value) override { m_values.insert(name, value); }
    void removeValue(const QString &name) override { m_values.remove(name); }

private:
    QVariantMap m_values;
};

} // namespace Quilprn
