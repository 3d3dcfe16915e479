/*
 * Lays out the main window's header by hand, without a QLayout. place() takes the first
 * arrangement whose widthNeeded() fits the current width, switches captions and button texts to
 * suit it, positions the children and fixes the header's height. It runs at construction, on each
 * resize and when a child's size hint changes. widthNeeded() adds up the same parts that place()
 * puts side by side, so the two must be kept in step.
 */
#include "VeskerAutomation/Views/Header/HeaderView.h"

#include "VeskerAutomation/Views/Header/BorderedButton.h"

#include <QEvent>

#include <algorithm>

namespace {

// In order of preference: place() stops at the first that fits, so the order here decides which
// one wins.
constexpr HeaderView::Arrangement order[] = {HeaderView::Arrangement::oneRow, HeaderView::Arrangement::stacked,
                                             HeaderView::Arrangement::twoRows, HeaderView::Arrangement::twoRowsSymbols};

bool hasCaption(HeaderView::Arrangement arrangement)
{
    return arrangement == HeaderView::Arrangement::oneRow;
}

bool symbolsOnly(HeaderView::Arrangement arrangement)
{
    return arrangement == HeaderView::Arrangement::twoRowsSymbols;
}

} // namespace

HeaderView::HeaderView(QWidget* transport, QWidget* divider, QWidget* group, QWidget* caption, QWidget* panel,
                       int captionSpacing, const QList<BorderedButton*>& rightButtons, QWidget* parent)
    : QWidget(parent)
    , transport_(transport)
    , divider_(divider)
    , group_(group)
    , caption_(caption)
    , panel_(panel)
    , captionSpacing_(captionSpacing)
    , rightButtons_(rightButtons)
{
    // The caption and the panel are not adopted, since they belong inside the group.
    for (QWidget* child : {transport_, divider_, group_})
        child->setParent(this);
    for (BorderedButton* button : rightButtons_)
        button->setParent(this);
    // With its width hint ignored, a layout may make the header narrower than one row needs, which
    // is what brings the other arrangements into play. The height comes from place().
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    place();
}

// Asks for the size in the given form, not the one now shown, so arrangements can be compared
// without touching the buttons. Three buttons of 60 need 180 + 32 = 212. With no buttons the
// result is -16, which cancels the spacing callers add before the row.
int HeaderView::buttonsWidth(bool symbols) const
{
    int width = 0;
    for (BorderedButton* button : rightButtons_)
        width += button->sizeHintFor(symbols).width();
    return width + spacing * int(rightButtons_.size() - 1);
}

// Worked out from the caption and panel rather than asked of the group, whose own hint could
// reflect the caption's present visibility instead of the arrangement being tried.
QSize HeaderView::groupSize(bool withCaption) const
{
    const QSize panel = panel_->sizeHint();
    if (!withCaption)
        return panel;
    const QSize caption = caption_->sizeHint().expandedTo(caption_->minimumSize());
    return {std::max(panel.width(), caption.width()), caption.height() + captionSpacing_ + panel.height()};
}

// With a transport panel of 200, a divider of 1, a group of 400 in either form and buttons of 212,
// one row needs 881, stacked 653 and two rows 448; a header 700 wide is therefore stacked.
int HeaderView::widthNeeded(Arrangement arrangement) const
{
    const int transport = transport_->sizeHint().width();
    const int divider = spacing + divider_->sizeHint().width() + spacing;
    const int group = groupSize(hasCaption(arrangement)).width();
    switch (arrangement) {
    case Arrangement::oneRow:
        return 2 * padding + transport + divider + group + spacing + buttonsWidth(false);
    case Arrangement::stacked:
        return 2 * padding + transport + divider + std::max(group, buttonsWidth(false));
    case Arrangement::twoRows:
    case Arrangement::twoRowsSymbols:
        return 2 * padding + std::max(transport + spacing + buttonsWidth(symbolsOnly(arrangement)), group);
    }
    return 0;
}

QSize HeaderView::sizeHint() const
{
    // The height is the one place() fixed for the present arrangement, not the one a single row
    // would have.
    return {widthNeeded(Arrangement::oneRow), height()};
}

QSize HeaderView::minimumSizeHint() const
{
    return {widthNeeded(Arrangement::twoRowsSymbols), height()};
}

void HeaderView::place()
{
    // Moving children and fixing the height can cause a resize that calls place() again before
    // this pass is done; the flag turns such calls away.
    if (placing_)
        return;
    placing_ = true;
    // Kept when even the narrowest arrangement does not fit; the contents then need more width
    // than there is.
    arrangement_ = Arrangement::twoRowsSymbols;
    for (Arrangement each : order) {
        if (widthNeeded(each) <= width()) {
            arrangement_ = each;
            break;
        }
    }
    // Has to come before any button's sizeHint() is read below, as that depends on whether the
    // text is shown.
    for (BorderedButton* button : rightButtons_)
        button->setSymbolOnly(symbolsOnly(arrangement_));
    caption_->setVisible(hasCaption(arrangement_));
    const QSize group = groupSize(hasCaption(arrangement_));
    const QSize transport = transport_->sizeHint();
    // The first button stands for the height of the whole row.
    const int buttonHeight = rightButtons_.isEmpty() ? 0 : rightButtons_.first()->sizeHint().height();

    // The right-hand buttons, right-aligned, their row centred on `centreY`.
    const auto placeButtons = [&](int centreY) {
        // Runs from the last button to the first, with x as the right edge of the next: at width
        // 900 a last button of 60 starts at 830, and the one before it ends at 814.
        int x = width() - padding;
        for (auto it = rightButtons_.crbegin(); it != rightButtons_.crend(); ++it) {
            const QSize size = (*it)->sizeHint();
            x -= size.width();
            (*it)->setGeometry(x, centreY - size.height() / 2, size.width(), size.height());
            x -= spacing;
        }
    };

    int height = 0;
    const int transportX = padding;
    const int afterDivider = transportX + transport.width() + spacing + divider_->sizeHint().width() + spacing;
    // The divider is needed only where the transport panel and the group stand side by side.
    divider_->setVisible(arrangement_ == Arrangement::oneRow || arrangement_ == Arrangement::stacked);
    if (arrangement_ == Arrangement::oneRow) {
        const int row = std::max({transport.height(), group.height(), buttonHeight});
        const int centre = padding + row / 2;
        transport_->setGeometry(transportX, centre - transport.height() / 2, transport.width(), transport.height());
        const QSize divider = divider_->sizeHint();
        divider_->setGeometry(transportX + transport.width() + spacing, centre - divider.height() / 2, divider.width(),
                              divider.height());
        group_->setGeometry(afterDivider, centre - group.height() / 2, group.width(), group.height());
        placeButtons(centre);
        height = 2 * padding + row;
    } else if (arrangement_ == Arrangement::stacked) {
        // With buttons 20 high, a group of 40 and a transport panel of 60, the column is 66 and
        // sets the row: it starts at y = 10, the group at 36, and the header is 86 high.
        const int column = buttonHeight + tierSpacing + group.height();
        const int row = std::max(transport.height(), column);
        const int centre = padding + row / 2;
        transport_->setGeometry(transportX, centre - transport.height() / 2, transport.width(), transport.height());
        const QSize divider = divider_->sizeHint();
        divider_->setGeometry(transportX + transport.width() + spacing, centre - divider.height() / 2, divider.width(),
                              divider.height());
        const int top = centre - column / 2;
        placeButtons(top + buttonHeight / 2);
        group_->setGeometry(afterDivider, top + buttonHeight + tierSpacing, group.width(), group.height());
        height = 2 * padding + row;
    } else {
        const int row = std::max(transport.height(), buttonHeight);
        const int centre = padding + row / 2;
        transport_->setGeometry(transportX, centre - transport.height() / 2, transport.width(), transport.height());
        placeButtons(centre);
        // The group starts at the left padding here, as nothing stands beside it in the second
        // row.
        group_->setGeometry(padding, padding + row + rowSpacing, group.width(), group.height());
        height = 2 * padding + row + rowSpacing + group.height();
    }
    // An unchanged height is left alone, so a pass that alters nothing does not set off another
    // layout.
    if (this->height() != height)
        setFixedHeight(height);
    placing_ = false;
}

bool HeaderView::event(QEvent* event)
{
    // A child asked for another size (a menu's count, the sync warning).
    if (event->type() == QEvent::LayoutRequest)
        place();
    // The event still goes to QWidget, because place() adds to the normal handling and does not
    // replace it.
    return QWidget::event(event);
}

void HeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}
