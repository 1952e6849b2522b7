#pragma once
// The layouts' &H00BBGGRR colours as Qt colours.

#include "common/color.h"

#include <QColor>

namespace qtview {

inline QColor toQColor(qb::Color c) { return QColor(c.red(), c.green(), c.blue()); }

}  // namespace qtview
