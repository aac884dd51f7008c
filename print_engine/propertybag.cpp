/*
 * Reads and writes named properties, where a value that was never stored reads as the given
 * default and writing a value equal to its default removes the stored entry instead of storing it.
 */
#include "print_engine/propertybag.h"

namespace Quilprn {

QVariant PropertyBag::readProperty(const QString &name, const QVariant &defaultValue) const
{
    const QVariant value = storedValue(name);
    return value.isValid() ? value : defaultValue;
}

void PropertyBag::writeProperty(const QString &name, const QVariant &value,
                                const QVariant &defaultValue)
{
    if (value == defaultValue)
        removeValue(name);
    else
        storeValue(name, value);
}

} // namespace Quilprn
