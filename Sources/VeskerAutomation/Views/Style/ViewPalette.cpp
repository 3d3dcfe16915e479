#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QApplication>
#include <QPalette>

namespace {

const Palette* currentPalette = &Palette::dark();
Palette appliedCopy;

// The standard widgets (menus, dialogs, text fields) in the window's own colours.
QPalette qtPalette(const Palette& p)
{
    const bool dark = p.panelBackground.lightnessF() < 0.5;
    const QColor text = dark ? QColor(235, 235, 235) : QColor(28, 28, 28);
    const QColor dimText = dark ? QColor(150, 150, 150) : QColor(120, 120, 120);
    QPalette q;
    q.setColor(QPalette::Window, p.appBackground);
    q.setColor(QPalette::WindowText, text);
    q.setColor(QPalette::Base, p.inputPanelBackground);
    q.setColor(QPalette::AlternateBase, p.stripBackground);
    q.setColor(QPalette::Text, text);
    q.setColor(QPalette::Button, p.switchOffFill);
    q.setColor(QPalette::ButtonText, text);
    q.setColor(QPalette::ToolTipBase, p.panelBackground);
    q.setColor(QPalette::ToolTipText, text);
    q.setColor(QPalette::PlaceholderText, dimText);
    q.setColor(QPalette::Mid, p.dividerColor);
    q.setColor(QPalette::Dark, p.panelBorder);
    q.setColor(QPalette::Light, p.stripBorder);
    q.setColor(QPalette::Highlight, QColor(10, 132, 255));
    q.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        q.setColor(QPalette::Disabled, role, dimText);
    return q;
}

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
        QApplication::setPalette(qtPalette(*currentPalette));
}

} // namespace ViewPalette
