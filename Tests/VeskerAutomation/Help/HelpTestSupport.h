#pragma once

#include <QPalette>
#include <QStringList>

struct Palette;
class QWidget;

// The application palette the window sets for a theme, built here as the window builds it, so
// that the manual can be rendered in both themes without the window's libraries.
QPalette applicationPalette(const Palette& palette);

// Renders a widget to PNG files in the build folder's screenshots/: NAME-dark@1x.png,
// NAME-light@2x.png, … with each palette set on the application in turn (dark again at the end).
// Returns the files written.
QStringList renderHelpScreenshots(QWidget* widget, const QString& name);
