// Painting the console controls: every control of 32 input strips and the master section in one
// 1920x1080 frame (the counts of the strips and the master section, packed into a grid), warm
// and with caches rebuilt; and the paints of a fader for a burst of 1,000 console moves.
// Run: build/Benchmarks/bench_ConsoleControls

#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Controls/MiniFader.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripDivider.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int inputs = 32;
// Per input strip: 14 knobs, a mini fader, 22 switches, 5 rules, a fader.
// Master column: 9 faders and BYPASS switches; master section: 17 knobs, 38 switches, 4
// effects-return faders, 7 section labels and 3 rules.
constexpr int knobs = inputs * 14 + 17;
constexpr int switches = inputs * 22 + 9 + 38;
// 32 + 9 + 4 = 45. The order matters to Surface: indices 0 to 40 are the strip and master column
// faders, and the last four are the shorter effects returns.
constexpr int faders = inputs + 9 + 4;
constexpr int miniFaders = inputs;
constexpr int dividers = inputs * 5 + 3;
constexpr int labels = 7;

// A fader that counts its paint events and then paints as usual, so the count comes with the real
// drawing cost. It declares no constructor, so a parent has to be given afterwards with setParent.
class CountingFader : public FaderTrackView {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        FaderTrackView::paintEvent(event);
    }
};

// Every control, placed on shelves (tallest first) within 1920 x 1080.
struct Surface {
    // Parent of the controls made below, which it therefore deletes. It is never shown; render()
    // draws it straight into an image.
    QWidget frame;
    // Held by pointer because the bindings take the raw address of a box, which has to stay put
    // when the vector grows.
    std::vector<std::unique_ptr<ManualChannelSettingsBox>> boxes;

    Surface()
    {
        frame.resize(1920, 1080);
        frame.setAutoFillBackground(true);
        for (int i = 0; i < inputs; ++i) {
            auto box = std::make_unique<ManualChannelSettingsBox>();
            // 32 boxes give levels 0, 4, ... 124, inside the knobs' 0 to 127 range, so the knobs
            // are drawn at many different angles.
            box->setAux1_3Level(i * 4);
            box->setSolo(i % 3 == 0);
            box->setMonitorFaderLevel(i * 3);
            boxes.push_back(std::move(box));
        }
        std::vector<QWidget*> controls;
        for (int i = 0; i < faders; ++i) {
            auto* fader = new FaderTrackView(&frame);
            fader->resize(46, i < inputs + 9 ? 174 : 150);
            // Steps through 0.0 to 0.9; the divisor is a double because an integer division would
            // put every fader at 0.
            fader->setNormalizedValue((i % 10) / 10.0);
            controls.push_back(fader);
        }
        for (int i = 0; i < miniFaders; ++i) {
            auto* mini = new MiniFader(QStringLiteral("LEVEL"), 0, 127, {}, &frame);
            mini->bindValue(
                ControlBinding<double>::field(boxes[std::size_t(i)].get(), &ManualChannelSettings::monitorFaderLevel));
            mini->resize(mini->sizeHint());
            controls.push_back(mini);
        }
        for (int i = 0; i < knobs; ++i) {
            auto* knob = new RotaryKnob(QStringLiteral("AUX"), 0, 127,
                                        {.polarized = i % 4 == 0, .tint = QColor(172, 161, 142)}, &frame);
            // There are 465 knobs but 32 boxes, so the index wraps: knob 32 shares box 0 with knob
            // 0.
            knob->bindValue(ControlBinding<double>::field(boxes[std::size_t(i % inputs)].get(),
                                                          &ManualChannelSettings::aux1_3Level));
            knob->resize(36, knob->sizeHint().height());
            controls.push_back(knob);
        }
        for (int i = 0; i < switches; ++i) {
            auto* toggle = new ConsoleToggle(QStringLiteral("SOLO"), QColor(255, 214, 10),
                                             i % 2 == 0 ? ConsoleToggle::LED::shown : ConsoleToggle::LED::none, &frame);
            toggle->bindIsOn(
                ControlBinding<bool>::field(boxes[std::size_t(i % inputs)].get(), &ManualChannelSettings::solo));
            toggle->resize(40, 13);
            controls.push_back(toggle);
        }
        for (int i = 0; i < labels; ++i) {
            auto* label = new StripSectionLabel(QStringLiteral("CONTROL ROOM"), &frame);
            label->resize(66, 9);
            controls.push_back(label);
        }
        for (int i = 0; i < dividers; ++i) {
            auto* divider = new StripDivider(&frame);
            divider->resize(40, 1);
            controls.push_back(divider);
        }
        // Shelf packing: a control that would cross the right edge starts a new row below the
        // tallest one of the current row. The 41 tall faders take 41 * 46 = 1886 pixels; the next
        // would end at 1932, so the first short fader opens the second row at y = 174.
        int x = 0, y = 0, shelf = 0;
        for (QWidget* control : controls) {
            if (x + control->width() > 1920) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            control->move(x, y);
            x += control->width();
            shelf = std::max(shelf, control->height());
        }
        // y is the top of the last row, so its height is still to be added. A control below the
        // edge would be clipped and the frame would cost less than the reported number of controls
        // implies.
        if (y + shelf > 1080)
            qFatal("the controls do not fit the frame: %d", y + shelf);
        frame.ensurePolished();
    }

    void render(QImage& image)
    {
        QPainter painter(&image);
        frame.render(&painter);
    }
};

void BM_PaintEveryControl(benchmark::State& state)
{
    // At ratio 2 the image has 3840x2160 pixels while the layout stays 1920x1080, so the same
    // controls cover four times the pixels.
    const qreal ratio = qreal(state.range(0));
    Surface surface;
    QImage image(QSize(1920, 1080) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    surface.render(image); // warm the caches
    for (auto _ : state) {
        surface.render(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // 465 + 751 + 45 + 32 + 163 + 7 = 1463 controls in one frame.
    state.counters["controls"] = knobs + switches + faders + miniFaders + dividers + labels;
}
BENCHMARK(BM_PaintEveryControl)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first frame after a theme change, when every cache is rebuilt.
void BM_PaintEveryControlAfterPaletteChange(benchmark::State& state)
{
    Surface surface;
    QImage image(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
    bool light = false;
    for (auto _ : state) {
        // The palette switch and the events it queues are handled off the clock, which leaves the
        // render alone in the measured time.
        state.PauseTiming();
        // Alternating means that no iteration applies the palette of the one before, which would
        // leave nothing to rebuild.
        light = !light;
        ViewPalette::apply(light ? Palette::light() : Palette::dark());
        QApplication::processEvents();
        state.ResumeTiming();
        surface.render(image);
    }
    // The palette outlives this function, so benchmarks that run later in the same process would
    // otherwise depend on whether the iteration count was odd.
    ViewPalette::apply(Palette::dark());
}
BENCHMARK(BM_PaintEveryControlAfterPaletteChange)->Unit(benchmark::kMillisecond);

// 1,000 fader moves, at once or one per millisecond (a busy console cable): paints of the
// fader that moves and of its neighbour.
void BM_FaderBurstPaints(benchmark::State& state)
{
    const bool spread = state.range(0) != 0;
    // Declared before the window, so it is destroyed after the fader that is bound to it.
    ChannelState channel(ChannelKind::input(1), QStringLiteral("1"));
    QWidget window;
    window.resize(120, 200);
    auto* fader = new CountingFader;
    auto* neighbour = new CountingFader;
    fader->setParent(&window);
    neighbour->setParent(&window);
    fader->setGeometry(10, 10, 46, 174);
    // Starts at x = 60, four pixels right of the fader's edge at 56, and has no binding: its
    // paints show how far a move's repaint spreads.
    neighbour->setGeometry(60, 10, 46, 174);
    fader->bindNormalizedValue(
        ControlBinding<double>::readOnly(&channel, &ChannelState::normalizedFader, &ChannelState::faderValueChanged));
    window.show();
    // Showing the window causes paints of its own. They are let through here, before the counts
    // are reset in the loop.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QApplication::processEvents();
    int paints = 0, neighbourPaints = 0;
    double seconds = 0;
    for (auto _ : state) {
        fader->paints = neighbour->paints = 0;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 1000; ++i) {
            // Steps of 7 modulo 128 give 0, 7, ... 126, 5, ..., so two moves in a row never carry
            // the same value.
            channel.setFaderValue((i * 7) % 128);
            if (spread) {
                // The deadline counts from the start of the burst, not from the last move, so a
                // slow repaint delays one move without shifting the whole schedule. Events run
                // while waiting; in the at-once case none run until all 1,000 moves are made.
                while (clock.nsecsElapsed() < (i + 1) * 1000000LL)
                    QApplication::processEvents();
            }
        }
        // Let the last ease-out finish.
        const qint64 end = clock.elapsed() + 100;
        while (clock.elapsed() < end)
            QApplication::processEvents();
        // Includes the 100 ms tail, so a spread burst is divided by about 1.1 s rather than 1 s in
        // the paint rate.
        seconds = clock.nsecsElapsed() / 1e9;
        paints = fader->paints;
        neighbourPaints = neighbour->paints;
    }
    state.counters["fader paints"] = paints;
    state.counters["neighbour paints"] = neighbourPaints;
    state.counters["paints per second"] = paints / seconds;
}
// One iteration, because the counters describe a single burst and the spread one takes over a
// second of real time.
BENCHMARK(BM_FaderBurstPaints)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
