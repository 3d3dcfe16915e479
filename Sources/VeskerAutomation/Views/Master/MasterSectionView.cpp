/*
 * Shows the master section as one row: the effects return strips, then three columns of knobs and
 * switches, with a thin rule before each column. Controls reach the store through settings(),
 * which binds the whole record; further bindings narrow it to one field or one effects return. The
 * row is placed by hand rather than by a layout: contentSize measures it, placeContent sets the
 * child geometry and records where the rules go, and paintEvent draws from those records. The
 * strips and columns must therefore exist before any of the three runs.
 */
#include "VeskerAutomation/Views/Master/MasterSectionView.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripDivider.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Master/EffectsReturnStripView.h"
#include "VeskerAutomation/Views/Master/RecordBinding.h"
#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/StripMetrics.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Free margin on all four sides of the row. sizeHint adds it twice in each direction and
// placeContent starts from it.
constexpr int padding = 10;
constexpr int rowSpacing = 14; // between the returns, the rules and the columns
// Used between neighbouring strips only; the gap from the last strip to the first rule is
// rowSpacing.
constexpr int returnSpacing = 6;
constexpr int ruleWidth = 1;
constexpr int column1Width = 142;
constexpr int columnWidth = StripMetrics::inputStripWidth; // the second and third columns

QColor neutralKnobTint()
{
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
}

// The layout is returned without an owner. The caller must hand it to a widget or to another
// layout, which then owns it.
QVBoxLayout* stack(int spacing)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A column's own widget: fixed width, as high as its content.
QWidget* columnWidget(QWidget* parent, int width, QVBoxLayout* layout)
{
    // The layout may still be empty here: the column functions fill it afterwards. Only the width
    // is fixed, so the height in sizeHint follows whatever is added.
    auto* column = new QWidget(parent);
    column->setFixedWidth(width);
    column->setLayout(layout);
    return column;
}

} // namespace

// Builds the children first and then sizes and places them, because sizeHint and placeContent walk
// the strips and all three columns.
MasterSectionView::MasterSectionView(MasterSectionStore& store, QWidget* parent) : QWidget(parent), store_(&store)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < effectsReturnCount; ++i) {
        // The visible number counts from 1 but the index and the object name count from 0, so the
        // strip marked "1" is effectsReturn0.
        auto* strip = new EffectsReturnStripView(QString::number(i + 1), effectsReturn(i), this);
        strip->setObjectName(QStringLiteral("effectsReturn%1").arg(i));
        strips_ << strip;
    }
    column1_ = column1();
    column2_ = column2();
    column3_ = column3();
    resize(sizeHint());
    // Qt holds back the resize event of a widget that is not yet shown, so the first placement is
    // made here, at the size just set.
    placeContent();
}

// Turns a knob position into the text of the nearest of six steps. 2.4 rounds to 2 and gives
// "100"; 2.5 rounds away from zero to 3 and gives "1k". Positions below the range give "OFF" and
// those above it "16k". NaN fails both comparisons, so the index stays 0 and the text is "OFF".
QString MasterSectionView::oscFrequencyLabel(double position)
{
    static const std::array<QString, 6> texts{QStringLiteral("OFF"), QStringLiteral("40"),  QStringLiteral("100"),
                                              QStringLiteral("1k"),  QStringLiteral("10k"), QStringLiteral("16k")};
    // Rounded and limited as a double, so no position from a file can overflow the index.
    const double nearest = std::round(position);
    std::size_t index = 0;
    if (nearest >= 5)
        index = 5;
    else if (nearest > 0)
        index = std::size_t(nearest);
    return texts[index];
}

// Binds the store's whole settings record, with a follow-up step that calls reportChange. The step
// holds a QPointer rather than the view or a plain pointer, so it does nothing once the store has
// been destroyed. A new binding is built on each call, and the view keeps none of them.
ControlBinding<MasterSectionSettings> MasterSectionView::settings() const
{
    QPointer<MasterSectionStore> store = store_;
    return ControlBinding<MasterSectionSettings>::property(store.data(), &MasterSectionStore::settings,
                                                           &MasterSectionStore::setSettings,
                                                           &MasterSectionStore::settingsChanged)
        .then([store] {
            if (store)
                store->reportChange();
        });
}

// Narrows the record's binding to one entry of effectsReturns. Reading past the end of the list
// yields a default entry, so a short list still gives the strip something to show. Changes are
// followed on the whole record, so a strip can be notified when only some other field has changed.
ControlBinding<EffectsReturnSettings> MasterSectionView::effectsReturn(int index) const
{
    const ControlBinding<MasterSectionSettings> record = settings();
    return ControlBinding<EffectsReturnSettings>([record, index] { return record.value().effectsReturns.value(index); },
                                                 [record, index](EffectsReturnSettings value) {
                                                     // The record is read again at the moment of writing,
                                                     // not when the binding was made. Only this entry is
                                                     // replaced, so edits made meanwhile through other
                                                     // controls are kept.
                                                     MasterSectionSettings next = record.value();
                                                     if (next.effectsReturns.size() <= index)
                                                         next.effectsReturns.resize(
                                                             std::max<qsizetype>(effectsReturnCount, index + 1));
                                                     next.effectsReturns[index] = value;
                                                     record.write(next);
                                                 },
                                                 [record](QObject* context, std::function<void()> onChange) {
                                                     return record.follow(context, std::move(onChange));
                                                 });
}

// Makes a knob from 0 to upper that edits the field member points to. The field string only names
// the widget; nothing ties it to member, so the two must be changed together. The parent owns the
// knob, and the caller still has to add it to a layout.
RotaryKnob* MasterSectionView::knob(QWidget* parent, const char* field, const QString& label,
                                    double MasterSectionSettings::*member, double upper, const QColor& tint,
                                    std::function<QString(double)> formatter) const
{
    auto* knob = new RotaryKnob(label, 0, upper,
                                {.diameter = 26,
                                 .polarized = false,
                                 .tint = tint,
                                 .hasCenterDetent = false,
                                 .showsPositionScale = false,
                                 .logarithmic = false,
                                 .valueFormatter = std::move(formatter)},
                                parent);
    knob->setObjectName(QLatin1String(field));
    knob->bindValue(RecordBinding::field(settings(), member));
    return knob;
}

// The counterpart of knob for on/off fields, with the same split: member selects what is edited
// and field is just the object name. The led argument says whether the switch shows a lamp.
ConsoleToggle* MasterSectionView::toggle(QWidget* parent, const char* field, const QString& label,
                                         bool MasterSectionSettings::*member, const QColor& color,
                                         ConsoleToggle::LED led) const
{
    auto* toggle = new ConsoleToggle(label, color, led, parent);
    toggle->setObjectName(QLatin1String(field));
    toggle->bindIsOn(RecordBinding::field(settings(), member));
    return toggle;
}

// Fills the widest column from top to bottom: the aux master knobs in a grid, then the control
// room as two narrow stacks side by side. The caller keeps the returned widget and places it,
// since no layout holds the column itself.
QWidget* MasterSectionView::column1()
{
    using S = MasterSectionSettings;
    QVBoxLayout* layout = stack(8);
    QWidget* column = columnWidget(this, column1Width, layout);
    const QColor auxTint = colorFromHex(QStringLiteral("ACA18E"));
    const QColor green = SystemColors::lampGreen();

    layout->addWidget(new StripSectionLabel(QStringLiteral("AUX MASTER"), column));
    // Two columns of 37 in a frame of 80, centred across the column; filled row by row.
    auto* grid = new QWidget(column);
    grid->setFixedWidth(80);
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(6);
    cells->setVerticalSpacing(6);
    for (int c = 0; c < 2; ++c) {
        // Two cells of 37 and the gap of 6 make exactly the 80 of the frame.
        cells->setColumnMinimumWidth(c, 37);
        cells->setColumnStretch(c, 1);
    }
    // One row for each knob, in the order they fill the grid. The pointer to member lets the loop
    // bind them all with the same call.
    const struct {
        const char* field;
        const char* label;
        double S::*member;
    } aux[] = {{"aux1Level", "AUX 1", &S::aux1Level}, {"aux2Level", "AUX 2", &S::aux2Level},
               {"aux3Level", "AUX 3", &S::aux3Level}, {"aux4Level", "AUX 4", &S::aux4Level},
               {"aux5Level", "AUX 5", &S::aux5Level}, {"aux6Level", "AUX 6", &S::aux6Level}};
    for (int i = 0; i < 6; ++i) {
        // i / 2 is the row and i % 2 the cell in it. For i = 3, "AUX 4", that is row 1, cell 1, to
        // the right of "AUX 3".
        cells->addWidget(knob(grid, aux[i].field, QLatin1String(aux[i].label), aux[i].member, 127, auxTint), i / 2,
                         i % 2, Qt::AlignHCenter);
    }
    layout->addWidget(grid, 0, Qt::AlignHCenter);

    layout->addWidget(new StripDivider(column));
    layout->addWidget(new StripSectionLabel(QStringLiteral("CONTROL ROOM"), column));

    // The two stacks and the gap take 62 + 10 + 66 = 138 of the column's 142. The stretch added at
    // the end takes the remaining 4, so both stay at the left.
    auto* room = new QHBoxLayout;
    room->setContentsMargins(0, 0, 0, 0);
    room->setSpacing(10);
    QVBoxLayout* levels = stack(6);
    QWidget* left = columnWidget(column, 62, levels);
    // Left-aligned knobs keep their own width instead of being spread over the stack's 62.
    levels->addWidget(knob(left, "controlRoomSoloLevel", QStringLiteral("SOLO"), &S::controlRoomSoloLevel, 127,
                           neutralKnobTint()),
                      0, Qt::AlignLeft);
    levels->addWidget(knob(left, "controlRoomPflLevel", QStringLiteral("PFL"), &S::controlRoomPflLevel, 127,
                           neutralKnobTint()),
                      0, Qt::AlignLeft);
    levels->addWidget(
        toggle(left, "pflEngaged", QStringLiteral("PFL"), &S::pflEngaged, green, ConsoleToggle::LED::none));
    levels->addWidget(knob(left, "controlRoomLevel", QStringLiteral("CR"), &S::controlRoomLevel, 127,
                           neutralKnobTint()),
                      0, Qt::AlignLeft);
    levels->addWidget(toggle(left, "crMono", QStringLiteral("MONO"), &S::crMono, green, ConsoleToggle::LED::none));
    levels->addWidget(toggle(left, "crDim", QStringLiteral("DIM"), &S::crDim, green, ConsoleToggle::LED::none));

    QVBoxLayout* sources = stack(4);
    QWidget* right = columnWidget(column, 66, sources);
    // The rows run from top to bottom as the switches do. Some captions differ from their fields:
    // "EXT" edits crSourceExt7 and "2 TR" edits crSource2TB.
    const struct {
        const char* field;
        const char* label;
        bool S::*member;
    } source[] = {{"crSourceAux1", "AUX 1", &S::crSourceAux1},     {"crSourceAux2", "AUX 2", &S::crSourceAux2},
                  {"crSourceAux3", "AUX 3", &S::crSourceAux3},     {"crSourceAux4", "AUX 4", &S::crSourceAux4},
                  {"crSourceAux5", "AUX 5", &S::crSourceAux5},     {"crSourceAux6", "AUX 6", &S::crSourceAux6},
                  {"crSourceExt7", "EXT", &S::crSourceExt7},       {"crSource2TB", "2 TR", &S::crSource2TB},
                  {"crSourceStereo", "STEREO", &S::crSourceStereo}};
    // Each source has a flag of its own, and nothing in this loop makes one switch turn off
    // another.
    for (const auto& each : source)
        sources->addWidget(
            toggle(right, each.field, QLatin1String(each.label), each.member, green, ConsoleToggle::LED::none));
    // The speaker switches stand 8 below the sources, with the stack's spacing on both sides.
    sources->addSpacing(8 + 4);
    sources->addWidget(
        toggle(right, "crSpeakerA", QStringLiteral("A"), &S::crSpeakerA, green, ConsoleToggle::LED::none));
    sources->addWidget(
        toggle(right, "crSpeakerB", QStringLiteral("B"), &S::crSpeakerB, green, ConsoleToggle::LED::none));

    // The stacks differ in content and height; aligning both to the top makes their first controls
    // start level.
    room->addWidget(left, 0, Qt::AlignTop);
    room->addWidget(right, 0, Qt::AlignTop);
    room->addStretch(1);
    layout->addLayout(room);
    return column;
}

// Holds the meter and studio sections. Switches that belong together go into inner stacks with a
// spacing of 4, while sections and single controls stand 8 apart in the outer one.
QWidget* MasterSectionView::column2()
{
    using S = MasterSectionSettings;
    QVBoxLayout* layout = stack(8);
    QWidget* column = columnWidget(this, columnWidth, layout);
    const QColor green = SystemColors::lampGreen();

    layout->addWidget(new StripSectionLabel(QStringLiteral("METER SELECT"), column));
    QVBoxLayout* meter = stack(4);
    meter->addWidget(
        toggle(column, "meterStudio", QStringLiteral("STUDIO"), &S::meterStudio, green, ConsoleToggle::LED::none));
    meter->addWidget(toggle(column, "meterCR", QStringLiteral("CR"), &S::meterCR, green, ConsoleToggle::LED::none));
    meter->addWidget(
        toggle(column, "meterStereo", QStringLiteral("STEREO"), &S::meterStereo, green, ConsoleToggle::LED::none));
    layout->addLayout(meter);

    layout->addWidget(new StripDivider(column));
    layout->addWidget(new StripSectionLabel(QStringLiteral("STUDIO"), column));
    QVBoxLayout* feed = stack(4);
    // The caption "CR" is also on the meter switch above and on a control room knob, so the object
    // name is what tells these controls apart.
    feed->addWidget(toggle(column, "studioCR", QStringLiteral("CR"), &S::studioCR, green, ConsoleToggle::LED::none));
    feed->addWidget(
        toggle(column, "studioMono", QStringLiteral("MONO"), &S::studioMono, green, ConsoleToggle::LED::none));
    layout->addLayout(feed);
    layout->addWidget(knob(column, "phonesLevel", QStringLiteral("PHONES"), &S::phonesLevel, 127, neutralKnobTint()), 0,
                      Qt::AlignLeft);
    layout->addWidget(knob(column, "studioLevel", QStringLiteral("STUDIO"), &S::studioLevel, 127, neutralKnobTint()), 0,
                      Qt::AlignLeft);
    layout->addWidget(toggle(column, "studioOn", QStringLiteral("ON"), &S::studioOn, green, ConsoleToggle::LED::shown));
    return column;
}

// Holds the oscillator and talk back sections, built in the same way as the second column.
QWidget* MasterSectionView::column3()
{
    using S = MasterSectionSettings;
    QVBoxLayout* layout = stack(8);
    QWidget* column = columnWidget(this, columnWidth, layout);
    const QColor green = SystemColors::lampGreen();

    layout->addWidget(new StripSectionLabel(QStringLiteral("OSCILLATOR"), column));
    // The field holds a position from 0 to 5, not a frequency. The upper end is the last index of
    // the texts in oscFrequencyLabel, so a longer list there needs a new limit both here and in
    // that function.
    layout->addWidget(knob(column, "oscFrequencyPosition", QStringLiteral("FREQ"), &S::oscFrequencyPosition, 5,
                           neutralKnobTint(), &MasterSectionView::oscFrequencyLabel),
                      0, Qt::AlignLeft);
    layout->addWidget(toggle(column, "oscTone", QStringLiteral("TONE"), &S::oscTone, SystemColors::lampYellow(),
                             ConsoleToggle::LED::shown));

    layout->addWidget(new StripDivider(column));
    layout->addWidget(new StripSectionLabel(QStringLiteral("TALK BACK"), column));
    QVBoxLayout* talkback = stack(4);
    talkback->addWidget(toggle(column, "talkbackAux1_4", QStringLiteral("AUX 1-4"), &S::talkbackAux1_4, green,
                               ConsoleToggle::LED::none));
    talkback->addWidget(
        toggle(column, "talkbackSlate", QStringLiteral("SLATE"), &S::talkbackSlate, green, ConsoleToggle::LED::none));
    talkback->addWidget(
        toggle(column, "talkbackTB", QStringLiteral("TB"), &S::talkbackTB, green, ConsoleToggle::LED::none));
    layout->addLayout(talkback);
    layout->addWidget(knob(column, "talkbackMicLevel", QStringLiteral("MIC"), &S::talkbackMicLevel, 127,
                           neutralKnobTint()),
                      0, Qt::AlignLeft);
    return column;
}

// Measures the row without its padding. Widths are summed and can be read before the view is
// shown, because strips and columns have fixed widths; the height is the largest sizeHint among
// them. Four strips, for instance, take 4 * 56 + 3 * 6 = 242, and the first column adds 14 + 1 +
// 14 + 142 = 171 with its rule.
QSize MasterSectionView::contentSize() const
{
    int width = 0;
    int height = 0;
    for (EffectsReturnStripView* strip : strips_) {
        width += strip->width();
        height = std::max(height, strip->sizeHint().height());
    }
    // There is one gap fewer than there are strips. This relies on the constructor having made
    // exactly effectsReturnCount of them.
    width += returnSpacing * (effectsReturnCount - 1);
    for (QWidget* column : {column1_, column2_, column3_}) {
        // A rule stands before each column with rowSpacing on either side. placeContent steps
        // through the same amounts, so a change in one must be made in the other.
        width += 2 * rowSpacing + ruleWidth + column->width();
        height = std::max(height, column->sizeHint().height());
    }
    return QSize(width, height);
}

QSize MasterSectionView::sizeHint() const
{
    return contentSize() + QSize(2 * padding, 2 * padding);
}

// Sets the geometry of all strips and columns for the current height. With a row 400 high, a view
// of 420 puts rowTop_ at 10, while a view of 380 puts it at -30 and cuts off the top 30.
// Horizontally the row starts at the padding whatever the width, so a narrow view loses its right
// end.
void MasterSectionView::placeContent()
{
    const QSize content = contentSize();
    rowHeight_ = content.height();
    // Bottom-aligned: a lower widget cuts the top off first.
    rowTop_ = height() - padding - rowHeight_;
    const int rowBottom = rowTop_ + rowHeight_;

    int x = padding;
    for (EffectsReturnStripView* strip : strips_) {
        const int h = strip->sizeHint().height();
        // Shorter items also stand on the common bottom line, so spare height is left above them.
        strip->setGeometry(x, rowBottom - h, strip->width(), h);
        x += strip->width() + returnSpacing;
    }
    // Takes back the gap added after the last strip; without this the first rule would stand 20
    // from it instead of 14.
    x -= returnSpacing;
    // This runs again on every resize, so the old positions must go first or the rules would pile
    // up.
    ruleX_.clear();
    for (QWidget* column : {column1_, column2_, column3_}) {
        x += rowSpacing;
        ruleX_ << x;
        x += ruleWidth + rowSpacing;
        const int h = column->sizeHint().height();
        column->setGeometry(x, rowBottom - h, column->width(), h);
        x += column->width();
    }
    // The rules are painted by this widget itself, so moving the children does not by itself
    // redraw them.
    update();
}

// The row hangs from the bottom edge, so a new height moves every child and the rules.
void MasterSectionView::resizeEvent(QResizeEvent* event)
{
    placeContent();
    QWidget::resizeEvent(event);
}

void MasterSectionView::changeEvent(QEvent* event)
{
    // A repaint is enough, since paintEvent fetches its colours each time and none are stored in
    // the view.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

// Fills the background first, as it covers the whole view, and then draws the rules over it. They
// are as high as the row, not the view, and take their places from the last placeContent. The
// constructor has already called that once, so the values are set before the first paint.
void MasterSectionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Palette& palette = ViewPalette::current();
    painter.fillRect(rect(), palette.masterPanelBackground);
    const QColor rule = BandFill::over(palette.masterPanelBackground, palette.dividerColor);
    for (int x : ruleX_)
        painter.fillRect(QRect(x, rowTop_, ruleWidth, rowHeight_), rule);
}
