/*
 * Builds every strip once and afterwards only moves, sizes, shows or hides it. The constructor
 * runs build() and then relayout(), which runs again on each resize and whenever the console model
 * changes size. The input strips sit in two nested scrollers: the sideways one carries all three
 * rows, the vertical one inside it only the upper sections. A second vertical bar, a direct child
 * of this view, mirrors the inner scroller's bar in both directions. The strip lists are filled in
 * step, so one index means the same channel in each list of its side.
 */
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/Views/Controls/CachedScrollBar.h"
#include "VeskerAutomation/Views/Style/StripMetrics.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/Window/ConsoleViewFactory.h"
#include "VeskerAutomation/Views/Window/HorizontalOnlyScrollView.h"
#include "VeskerAutomation/Views/Window/VerticalOnlyScrollView.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

using namespace ConsoleViewFactory;
using namespace StripMetrics;

// A plain widget filled with one colour of the palette, followed on every palette change.
class PaletteFill : public QWidget {
public:
    PaletteFill(QColor Palette::*colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ViewPalette::current().*colour_); }

private:
    // Names a member of Palette instead of holding a colour. It is looked up at each paint, so a
    // repaint is enough to show a newly applied palette.
    QColor Palette::*colour_;
};

} // namespace

// The lower limits keep a very small window from producing zero or negative sizes. An area of 1400
// x 900 with 32 inputs gives an upper height of 900 - 52 - 244 - 18 = 586, a row width of 78 * 32
// = 2496 and a scroller width of 1400 - 684 - 3 = 713. At a height of 350 the upper height would
// be 36 and becomes 80.
ChannelAreaView::Metrics ChannelAreaView::metrics(QSize area, int visibleInputCount)
{
    Metrics m{};
    m.upperHeight = std::max(area.height() - scribbleBarHeight - faderSectionHeight - masterPaddingBelow, 80);
    m.inputRowWidth = inputStripWidth * visibleInputCount;
    m.scrollerWidth = std::max(area.width() - masterSectionWidth - separatorWidth, 200);
    // The 20 taken off equals bypassRowHeight: section and BYPASS row together are as high as the
    // input upper sections (566 + 20 = 586), which puts the scribble strips and faders of both
    // sides on the same lines.
    m.masterSectionHeight = std::max(m.upperHeight - 20, 40);
    return m;
}

ChannelAreaView::ChannelAreaView(VeskerAutomationApp& app, HorizontalScrollController& scrollController,
                                 ScribbleFocusCoordinator& scribbleFocus, QWidget* parent)
    : QWidget(parent)
    , app_(app)
    , scrollController_(scrollController)
    , scribbleFocus_(scribbleFocus)
{
    // Must come first, since relayout() uses the widgets made here without checking them for null.
    build();
    connect(app_.consoleModel.get(), &ConsoleModel::modelSizeChanged, this, &ChannelAreaView::relayout);
    relayout();
}

int ChannelAreaView::visibleInputCount() const
{
    return int(app_.consoleModel->visibleInputs().size());
}

void ChannelAreaView::build()
{
    ConsoleModel& console = *app_.consoleModel;
    ManualSettingsStore& manual = *app_.manualSettingsStore;
    MIDIOutputManager& output = *app_.midiOutputManager;

    inputScroller_ = new HorizontalOnlyScrollView(&scrollController_, true, this);
    inputContent_ = new QWidget;
    upperScroller_ = new VerticalOnlyScrollView(inputContent_);
    upperRow_ = new QWidget;
    // Goes over all inputs, not just the visible ones, so a change of console size needs no new
    // widgets. The upper strip goes into the vertically scrolled row, the other two into the
    // content around it, which is why they stay put when the upper sections scroll.
    for (ChannelState* input : console.inputs()) {
        upperStrips_ << channelStripUpper(*input, manual, output, inputStripWidth, upperRow_);
        inputScribbleBars_ << channelScribbleBar(*input, *app_.channelLabelStore, scribbleFocus_, inputStripWidth,
                                                 inputContent_);
        inputFaders_ << channelStripFader(*input, inputAccentTint(), output, inputStripWidth, inputContent_);
    }
    upperScroller_->setWidget(upperRow_);
    inputScroller_->setWidget(inputContent_);
    // A scroll area fills the widget it holds with the window colour, which is the channel area's
    // own: painted once, beneath. An opaque widget is also painted apart from the rest of a full
    // repaint, and its children then once more with the rest.
    upperRow_->setAutoFillBackground(false);
    // Both calls have to follow setWidget(), which turns auto-fill on for the widget it takes
    // over.
    inputContent_->setAutoFillBackground(false);

    // The upper sections' own bar lies at the far end of the row of strips, mostly out of view.
    upperScrollBar_ = new CachedScrollBar(Qt::Vertical, this);
    upperScrollBar_->setFocusPolicy(Qt::NoFocus);
    QScrollBar* inner = upperScroller_->verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, this, &ChannelAreaView::followUpperScroller);
    // The two bars drive each other. This does not loop, because setValue() emits valueChanged
    // only when the value really differs.
    connect(inner, &QScrollBar::valueChanged, upperScrollBar_, &QScrollBar::setValue);
    connect(upperScrollBar_, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);

    masterColumn_ = new QWidget(this);
    masterFrame_ = new QWidget(masterColumn_);
    masterSection_ = masterSectionView(*app_.masterSectionStore, masterFrame_);
    bypassRow_ = new PaletteFill(&Palette::masterPanelBackground, masterColumn_);
    // Stereo first, then the groups: the index in this list sets the column in which relayout()
    // places each channel.
    QList<ChannelState*> master{console.stereo()};
    master << console.groups();
    for (ChannelState* channel : std::as_const(master)) {
        // The result of box() is dereferenced at once, so the store must have a box for every
        // master channel.
        bypassCells_ << bypassToggle(*manual.box(channel->id()), manual, bypassRow_);
        masterScribbleBars_ << channelScribbleBar(*channel, *app_.channelLabelStore, scribbleFocus_, masterStripWidth,
                                                  masterColumn_);
        const QColor tint = channel == console.stereo() ? stereoAccentTint() : groupAccentTint();
        masterFaders_ << channelStripFader(*channel, tint, output, masterStripWidth, masterColumn_);
    }
}

void ChannelAreaView::relayout()
{
    const int n = visibleInputCount();
    const Metrics m = metrics(size(), n);
    const int u = m.upperHeight;
    const int contentHeight = u + scribbleBarHeight + faderSectionHeight;

    // Inputs: three rows sharing one sideways scroller, so they stay aligned. The upper
    // sections' bar takes its width from the scroller when they do not fit.
    int upperHeight = 0;
    // Hidden strips count too, so the row height does not depend on how many inputs are shown.
    for (const QWidget* upper : std::as_const(upperStrips_))
        upperHeight = std::max(upperHeight, upper->height());
    const bool upperFits = upperHeight <= u;
    const int barWidth = upperFits ? 0 : upperScrollBar_->sizeHint().width();
    // The bar's width comes out of the scroller, so the master column stays where it is. With 713
    // available and a bar 14 wide, the scroller gets 699 and the column starts at 699 + 14 + 3 =
    // 716, the same as without the bar.
    const int scrollerWidth = std::max(m.scrollerWidth - barWidth, 0);
    inputScroller_->setGeometry(0, 0, scrollerWidth, height());
    inputContent_->resize(m.inputRowWidth, contentHeight);
    for (int i = 0; i < upperStrips_.size(); ++i) {
        // Goes by position: the first n strips are shown, so the visible inputs have to be the
        // leading ones.
        const bool visible = i < n;
        QWidget* upper = upperStrips_.at(i);
        upper->setVisible(visible);
        upper->move(inputStripWidth * i, 0);
        QWidget* bar = inputScribbleBars_.at(i);
        bar->setVisible(visible);
        bar->move(inputStripWidth * i, u + (scribbleBarHeight - bar->height()) / 2);
        QWidget* fader = inputFaders_.at(i);
        fader->setVisible(visible);
        fader->move(inputStripWidth * i, u + scribbleBarHeight);
    }
    // The row keeps the full height of the tallest strip while its scroller below is only u high;
    // the difference is what can be scrolled.
    upperRow_->resize(m.inputRowWidth, upperHeight);
    upperScroller_->setGeometry(0, 0, m.inputRowWidth, u);
    upperScrollBar_->setGeometry(scrollerWidth, 0, barWidth, u);
    upperScrollBar_->setVisible(!upperFits);
    // Called directly as well, since a page step can change while the range stays the same, and
    // then no rangeChanged arrives.
    followUpperScroller();

    // The master column never scrolls.
    const int masterX = scrollerWidth + barWidth + separatorWidth;
    const int sectionHeight = m.masterSectionHeight;
    const int columnHeight = sectionHeight + bypassRowHeight + scribbleBarHeight + faderSectionHeight;
    masterColumn_->setGeometry(masterX, 0, masterSectionWidth, columnHeight);
    masterFrame_->setGeometry(0, 0, masterSectionWidth, sectionHeight);
    // Bottom-aligned in its frame; the frame clips the rest.
    masterSection_->move((masterSectionWidth - masterSection_->width()) / 2, sectionHeight - masterSection_->height());
    bypassRow_->setGeometry(0, sectionHeight, masterSectionWidth, bypassRowHeight);
    for (int i = 0; i < bypassCells_.size(); ++i) {
        QWidget* cell = bypassCells_.at(i);
        const int width = masterStripWidth - 2 * bypassPadding;
        // Limited to the row height so that the centring offset cannot go negative: a hint of 16
        // gives y = 2, a hint of 26 is cut to 20 and gives y = 0.
        const int cellHeight = std::min(bypassRowHeight, cell->sizeHint().height());
        cell->setGeometry(masterStripWidth * i + bypassPadding, (bypassRowHeight - cellHeight) / 2, width, cellHeight);
    }
    const int scribbleY = sectionHeight + bypassRowHeight;
    for (int i = 0; i < masterScribbleBars_.size(); ++i) {
        QWidget* bar = masterScribbleBars_.at(i);
        bar->move(masterStripWidth * i, scribbleY + (scribbleBarHeight - bar->height()) / 2);
        masterFaders_.at(i)->move(masterStripWidth * i, scribbleY + scribbleBarHeight);
    }
    update();
}

void ChannelAreaView::followUpperScroller()
{
    const QScrollBar* inner = upperScroller_->verticalScrollBar();
    // The range goes before the value, because setValue() clamps to the range in force. A value of
    // 150 set against an old maximum of 114 would become 114 and be sent back to the inner bar.
    upperScrollBar_->setRange(inner->minimum(), inner->maximum());
    upperScrollBar_->setPageStep(inner->pageStep());
    upperScrollBar_->setSingleStep(inner->singleStep());
    upperScrollBar_->setValue(inner->value());
}

void ChannelAreaView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ChannelAreaView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewPalette::current().panelBackground);
    // Taken from the column's actual position, so the line follows whatever relayout() last
    // decided.
    const int separatorX = masterColumn_->x() - separatorWidth;
    painter.fillRect(QRect(separatorX, 0, separatorWidth, height()), Qt::black);
}
