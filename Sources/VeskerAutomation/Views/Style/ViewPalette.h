#pragma once

#include "VeskerAutomation/Appearance/Palette.h"

// The palette every view draws with. The window applies the theme's palette here; applying one
// also sets the application's QPalette, so every widget gets a QEvent::PaletteChange and can
// rebuild what it caches. Main thread only.
namespace ViewPalette {

// The palette applied last; the dark one before any.
const Palette& current();

// Stores it and hands the matching QPalette to the application (when one exists).
void apply(const Palette& palette);

} // namespace ViewPalette
