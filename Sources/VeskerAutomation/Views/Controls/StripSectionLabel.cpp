/*
 * Shows a section title on one line, left-aligned and centred vertically, with the size hint and
 * the painting both based on titleFont().
 */
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"

#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"

#include <QPainter>

#include <cmath>

namespace {

ViewFonts::Exact titleFont()
{
    ViewFonts::Exact title = ViewFonts::exactUi(6.5, QFont::Black);
    // The spacing is divided by the font's scale so that multiplying by it gives 0.5 again; at a
    // scale of 0.5 it is set to 1.
    title.font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5 / title.scale);
    return title;
}

} // namespace

StripSectionLabel::StripSectionLabel(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StripSectionLabel::sizeHint() const
{
    const ViewFonts::Exact font = titleFont();
    // Rounding up keeps a fraction of a point from cutting the text.
    return QSize(int(std::ceil(font.horizontalAdvance(title_))), int(std::ceil(font.height())));
}

void StripSectionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(SystemColors::controlText(this));
    ControlStyle::drawFittedText(painter, QRectF(rect()), title_, titleFont(), Qt::AlignLeft | Qt::AlignVCenter, 1.0);
}
