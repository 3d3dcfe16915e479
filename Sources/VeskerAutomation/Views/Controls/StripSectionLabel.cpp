#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"

#include "VeskerAutomation/Persistence/ViewFonts.h"
#include "VeskerAutomation/Views/Controls/ControlStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

QFont titleFont()
{
    QFont font = ViewFonts::ui(6.5, QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

} // namespace

StripSectionLabel::StripSectionLabel(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StripSectionLabel::sizeHint() const
{
    const QFontMetricsF metrics(titleFont());
    return QSize(int(std::ceil(metrics.horizontalAdvance(title_))), int(std::ceil(metrics.height())));
}

void StripSectionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(ControlStyle::secondaryText(this));
    ControlStyle::drawFittedText(painter, QRectF(rect()), title_, titleFont(), Qt::AlignLeft | Qt::AlignVCenter, 1.0);
}
