#pragma once

#include "app/AppConstants.h"

#include <QColor>

namespace vx {

inline QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

inline QColor classBackground(int winClass)
{
    return toColor(winClassColours(winClass).background);
}

inline QColor classText(int winClass)
{
    return toColor(winClassColours(winClass).text);
}

} // namespace vx
