/*
 * Keeps one pointer to the palette in use: the built-in dark and light palettes are pointed at
 * directly, any other is copied first, so the caller's object need not outlive apply().
 */
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>

namespace {

const Palette* currentPalette = &Palette::dark();
Palette appliedCopy;

} // namespace

namespace ViewPalette {

const Palette& current()
{
    return *currentPalette;
}

void apply(const Palette& palette)
{
    if (&palette == &Palette::dark() || &palette == &Palette::light()) {
        currentPalette = &palette;
    } else {
        appliedCopy = palette;
        currentPalette = &appliedCopy;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setPalette(applicationPalette(*currentPalette));
}

} // namespace ViewPalette
