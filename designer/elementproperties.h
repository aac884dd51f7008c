#pragma once

#include "common/formlayout.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <optional>

namespace Quillet2 {

// The element property list, whose slots, names and keep marker are the form file's layout;
// the commands, the property dialogs and the form-definition file share it.
namespace ElementProperties {

using namespace FormLayout;

bool isKeep(const QVariant &value);

// A list of 21 keep markers, for callers that change one or two slots.
QVariantList keepAll();

// The runtime's conversions of a slot: a number, or a text holding one ("," or "." as the
// decimal separator, blanks around it); halves round to the even neighbour; out of range or not
// a number gives no value.
std::optional<std::int16_t> toInteger(const QVariant &value);
std::optional<std::int32_t> toLong(const QVariant &value);
// A flag is true when its integer is not 0.
std::optional<bool> toFlag(const QVariant &value);

} // namespace ElementProperties

} // namespace Quillet2
