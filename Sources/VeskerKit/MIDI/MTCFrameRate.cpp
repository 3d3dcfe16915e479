/*
 * Maps each rate to a fixed label; a value outside the four enumerators falls through to an empty
 * string.
 */
#include "VeskerKit/MIDI/MTCFrameRate.h"

QString MTCFrameRate::description() const
{
    switch (value_) {
    case fps24:
        return QStringLiteral("24 fps");
    case fps25:
        return QStringLiteral("25 fps");
    case fps30Drop:
        return QStringLiteral("29.97 fps (drop)");
    case fps30:
        return QStringLiteral("30 fps");
    }
    return QString();
}
