/*
 * Defines the two fixed colour sets and translates either one into a QPalette. Each set is a
 * function-local static, built on the first call and returned by reference, so the reference stays
 * valid while the program runs. applicationPalette is not told which scheme it gets: it judges
 * that from the panel background and picks the text colours to match.
 */
#include "VeskerAutomation/Appearance/Palette.h"

#include "VeskerAutomation/Appearance/ColorHex.h"

namespace {

// Levels run from 0, black, to 1, white; the alpha is left at its default, opaque.
QColor grey(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}
QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}
// Only the alpha varies, so what lies underneath shows through: 0.03 over a grey of 0.11 comes to
// 0.03 + 0.97 * 0.11, about 0.14.
QColor whiteAt(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}
QColor blackAt(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, float(opacity));
}

} // namespace

const Palette& Palette::dark()
{
    // Designated initialisers must follow the order in which the fields are declared. A field left
    // out would still compile and hold an invalid QColor, so a new colour has to be added to both
    // sets.
    static const Palette palette{
        .appBackground = grey(0.11),
        .panelBackground = grey(0.11),
        .inputPanelBackground = whiteAt(0.02),
        .masterPanelBackground = rgb(0.09, 0.11, 0.15),
        .stripBackground = whiteAt(0.03),
        .channelStripBackground = whiteAt(0.03),
        .faderBankBackground = whiteAt(0.03),
        .stripBorder = whiteAt(0.06),
        .panelBorder = whiteAt(0.08),
        .dividerColor = whiteAt(0.12),
        .switchOffFill = grey(0.15),
        .switchStroke = grey(0.55),
        .tickColor = grey(0.55),
        .knurlColor = blackAt(0.35),
        .knobStroke = blackAt(0.7),
        .grooveColor = blackAt(0.55),
        .faderTickColor = whiteAt(0.15),
    };
    return palette;
}

// The hex texts are red, green and blue bytes: 7C7875 is 124, 120, 117.
const Palette& Palette::light()
{
    // Not the dark palette inverted: three backgrounds are opaque warm greys.
    static const Palette palette{
        .appBackground = grey(0.88),
        .panelBackground = grey(0.88),
        .inputPanelBackground = blackAt(0.02),
        .masterPanelBackground = colorFromHex(QStringLiteral("7C7875")),
        .stripBackground = blackAt(0.03),
        .channelStripBackground = colorFromHex(QStringLiteral("7C7875")),
        .faderBankBackground = colorFromHex(QStringLiteral("C1BCB6")),
        .stripBorder = blackAt(0.12),
        .panelBorder = blackAt(0.15),
        .dividerColor = blackAt(0.15),
        .switchOffFill = grey(0.78),
        .switchStroke = grey(0.4),
        .tickColor = grey(0.35),
        .knurlColor = blackAt(0.25),
        .knobStroke = blackAt(0.5),
        .grooveColor = blackAt(0.35),
        .faderTickColor = blackAt(0.15),
    };
    return palette;
}

QPalette applicationPalette(const Palette& p)
{
    // The built-in panel greys, 0.11 and 0.88, fall clearly on either side of the limit. Lightness
    // ignores alpha, so a translucent white panel background would count as light.
    const bool dark = p.panelBackground.lightnessF() < 0.5;
    const QColor text = dark ? QColor(235, 235, 235) : QColor(28, 28, 28);
    // Placeholders and the manual's markers read at 4.5:1 on either palette's fields.
    const QColor dimText = dark ? QColor(150, 150, 150) : QColor(92, 92, 92);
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
    // setColor without a group writes the role for every group, Disabled included. This loop
    // therefore has to come after the calls above, or they would overwrite the dimmed text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        q.setColor(QPalette::Disabled, role, dimText);
    return q;
}
