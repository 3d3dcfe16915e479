/*
 * Checks that the master section panel and its store agree, field by field. One table,
 * controlRows(), describes each control together with the gesture a user makes on it and the
 * change of the record that gesture must cause; the tests apply that change to a copy and compare
 * it with what the store holds. The opposite direction is tested by replacing the store's record
 * and reading texts, switch states and paints from the controls. Panel ties a store, a window and
 * the view together and counts the store's callbacks, so a test can tell an edit from a mere
 * replacement.
 */
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/FaderTrackView.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripSectionLabel.h"
#include "VeskerAutomation/Views/Master/EffectsReturnStripView.h"
#include "VeskerAutomation/Views/Master/MasterSectionView.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <functional>
#include <limits>

namespace {

using S = MasterSectionSettings;
using E = EffectsReturnSettings;

// These two feed the oscillator and pan text tables. Converting either to an int is undefined in
// C++, so a label has to deal with them before it picks a step.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A record where every field has a value of its own, none of them what a gesture writes, with
// `returns` effects returns.
MasterSectionSettings busyRecord(int returns = 6)
{
    MasterSectionSettings record;
    int i = 0;
    // One running index serves both kinds of field. A double gets 7.25 + 3 * i and a bool is on at
    // every third index, so a double at index 2 is 13.25 and a bool at index 3 is true. With 37
    // fields the largest possible value is 115.25, still below the 127 of the level knobs;
    // oscFrequencyPosition always lands past its travel of 0 to 5.
    auto next = [&i](auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, double>)
            field = 7.25 + 3 * i;
        else
            field = i % 3 == 0;
        ++i;
    };
// The field list macro calls this once for each master field, so a field added to that list is
// filled here without further work. The type argument goes unused because the lambda deduces it.
#define VESKER_BUSY(type, field) next(record.field);
    VESKER_MASTER_SECTION_FIELDS(VESKER_BUSY)
#undef VESKER_BUSY
    record.effectsReturns.clear();
    // With six returns the levels run from 20 to 37.5 and the pans from -0.6 to 0.65 without
    // touching 0. A drag to 127 or a return to the centre therefore always changes something. The
    // switch patterns differ between the first four returns, so a strip bound to the wrong element
    // shows up.
    for (int k = 0; k < returns; ++k) {
        E each;
        each.level = 20 + 3.5 * k;
        each.pan = -0.6 + 0.25 * k;
        each.assignGroup1_2 = k % 2 == 0;
        each.assignGroup3_4 = k % 3 == 0;
        each.assignGroup5_6 = k % 2 == 1;
        each.assignGroup7_8 = k % 3 == 1;
        each.assignStereo = k % 3 == 2;
        each.solo = k % 4 == 0;
        each.mute = k % 4 == 1;
        record.effectsReturns << each;
    }
    return record;
}

// The panel in a shown window, on its own store, counting the store's reports and notices.
struct Panel {
    // Declared before the window, so it is destroyed after it: the view is a child of the window
    // and refers to the store until it is deleted.
    MasterSectionStore store;
    TestWindow window{QSize(700, 560)};
    MasterSectionView* view;
    // Counts calls of the store's change callback, while notices counts its settingsChanged
    // signal. The two can part: writing an equal value raises only the first.
    int reports = 0;
    int notices = 0;

    explicit Panel(const MasterSectionSettings& settings = MasterSectionSettings())
    {
        // The record goes in before the callback and the signal are connected, so the starting
        // values count as neither a report nor a notice.
        store.setSettings(settings);
        store.setOnChange([this] { ++reports; });
        QObject::connect(&store, &MasterSectionStore::settingsChanged, &window, [this] { ++notices; });
        view = new MasterSectionView(store, &window);
        view->resize(684, view->sizeHint().height());
        window.showAndWait();
    }

    // The index starts at 0, one below the number printed on the strip, and must be below the
    // number of strips.
    EffectsReturnStripView* strip(int index) const { return view->effectsReturnStrips().at(index); }

    // A control by the name of its field: of the master record, or of return `strip`.
    template <typename Control>
    Control* control(const char* field, int strip = -1) const
    {
        // The search goes through all descendants. Names such as "mute" occur once in each strip,
        // so those need a strip index; without one the whole view is searched, which suits the
        // master fields because their names are unique. The parameter hides the method of the same
        // name, hence this->.
        QWidget* owner = strip < 0 ? static_cast<QWidget*>(view) : this->strip(strip);
        return owner->findChild<Control*>(QLatin1String(field));
    }
};

// Sends two ordinary clicks at the same spot. They make a double click only if both fall within
// the interval that initTestCase sets.
void doubleClick(RotaryKnob* knob)
{
    const QPointF centre = knob->faceRect().center();
    ControlInput::click(knob, centre);
    ControlInput::click(knob, centre);
}

// One control of the panel and the one change of the record its gesture makes.
struct ControlRow {
    // A click flips a switch, a double click brings a knob to its centre, and a drag to the top
    // gives a fader its maximum. The edit function below does the same to a plain record and so
    // predicts the store's content.
    enum Gesture { Click, DoubleClick, DragToTop };
    QString name;
    int strip; // -1: the master record
    // Both the field's name and the object name by which Panel::control finds the widget.
    const char* field;
    QString caption;
    Gesture gesture;
    std::function<void(MasterSectionSettings&)> edit;
    // What the control is: for a switch its colour and LED, for a knob its range and tint.
    QColor color;
    bool showsLED = false;
    double upper = 0;
};

// A double click must put the member at the given centre, half the upper end in every master row:
// 63.5 of 127, or 2.5 of 5.
ControlRow knobRow(const char* field, const char* caption, double S::*member, double centre, double upper,
                   const QColor& tint)
{
    return {QLatin1String(field),
            -1,
            field,
            QLatin1String(caption),
            ControlRow::DoubleClick,
            [member, centre](S& record) { record.*member = centre; },
            tint,
            false,
            upper};
}

// The edit flips the field instead of setting it, so a row works whether the starting record has
// it on or off. The knob's upper end stays at 0, as the switch checks don't read it.
ControlRow switchRow(const char* field, const char* caption, bool S::*member,
                     const QColor& color = SystemColors::lampGreen(), bool showsLED = false)
{
    return {QLatin1String(field),
            -1,
            field,
            QLatin1String(caption),
            ControlRow::Click,
            [member](S& record) { record.*member = !(record.*member); },
            color,
            showsLED};
}

const QList<ControlRow>& controlRows()
{
    // Built once, on the first call. The data functions pass only an index, and it names the same
    // row in the test because the list never changes afterwards.
    static const QList<ControlRow> rows = [] {
        const QColor aux = colorFromHex(QStringLiteral("ACA18E"));
        // QColor compares its stored components, not what is drawn. A grey made from the 8-bit
        // value 128 is stored slightly differently and would not equal this one.
        const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
        // The master record's part: 13 knobs and 24 switches, the 37 rows that
        // theTableCoversTheRecord expects.
        QList<ControlRow> list{
            knobRow("aux1Level", "AUX 1", &S::aux1Level, 63.5, 127, aux),
            knobRow("aux2Level", "AUX 2", &S::aux2Level, 63.5, 127, aux),
            knobRow("aux3Level", "AUX 3", &S::aux3Level, 63.5, 127, aux),
            knobRow("aux4Level", "AUX 4", &S::aux4Level, 63.5, 127, aux),
            knobRow("aux5Level", "AUX 5", &S::aux5Level, 63.5, 127, aux),
            knobRow("aux6Level", "AUX 6", &S::aux6Level, 63.5, 127, aux),
            knobRow("controlRoomSoloLevel", "SOLO", &S::controlRoomSoloLevel, 63.5, 127, grey),
            knobRow("controlRoomPflLevel", "PFL", &S::controlRoomPflLevel, 63.5, 127, grey),
            switchRow("pflEngaged", "PFL", &S::pflEngaged),
            switchRow("crSourceAux1", "AUX 1", &S::crSourceAux1),
            switchRow("crSourceAux2", "AUX 2", &S::crSourceAux2),
            switchRow("crSourceAux3", "AUX 3", &S::crSourceAux3),
            switchRow("crSourceAux4", "AUX 4", &S::crSourceAux4),
            switchRow("crSourceAux5", "AUX 5", &S::crSourceAux5),
            switchRow("crSourceAux6", "AUX 6", &S::crSourceAux6),
            switchRow("crSourceExt7", "EXT", &S::crSourceExt7),
            switchRow("crSource2TB", "2 TR", &S::crSource2TB),
            switchRow("crSourceStereo", "STEREO", &S::crSourceStereo),
            knobRow("controlRoomLevel", "CR", &S::controlRoomLevel, 63.5, 127, grey),
            switchRow("crMono", "MONO", &S::crMono),
            switchRow("crDim", "DIM", &S::crDim),
            switchRow("crSpeakerA", "A", &S::crSpeakerA),
            switchRow("crSpeakerB", "B", &S::crSpeakerB),
            switchRow("meterStudio", "STUDIO", &S::meterStudio),
            switchRow("meterCR", "CR", &S::meterCR),
            switchRow("meterStereo", "STEREO", &S::meterStereo),
            switchRow("studioCR", "CR", &S::studioCR),
            switchRow("studioMono", "MONO", &S::studioMono),
            knobRow("phonesLevel", "PHONES", &S::phonesLevel, 63.5, 127, grey),
            knobRow("studioLevel", "STUDIO", &S::studioLevel, 63.5, 127, grey),
            switchRow("studioOn", "ON", &S::studioOn, SystemColors::lampGreen(), true),
            switchRow("talkbackAux1_4", "AUX 1-4", &S::talkbackAux1_4),
            switchRow("talkbackSlate", "SLATE", &S::talkbackSlate),
            switchRow("talkbackTB", "TB", &S::talkbackTB),
            knobRow("talkbackMicLevel", "MIC", &S::talkbackMicLevel, 63.5, 127, grey),
            knobRow("oscFrequencyPosition", "FREQ", &S::oscFrequencyPosition, 2.5, 5, grey),
            switchRow("oscTone", "TONE", &S::oscTone, SystemColors::lampYellow(), true),
        };
        // Every return, every field: the strip labelled n edits element n - 1.
        const struct {
            const char* field;
            const char* caption;
            // A pointer to member lets a single loop body below serve all seven switches.
            bool E::*member;
            QColor color;
            bool showsLED;
        } switches[] = {{"assignGroup1_2", "1-2", &E::assignGroup1_2, SystemColors::lampGreen(), false},
                        {"assignGroup3_4", "3-4", &E::assignGroup3_4, SystemColors::lampGreen(), false},
                        {"assignGroup5_6", "5-6", &E::assignGroup5_6, SystemColors::lampGreen(), false},
                        {"assignGroup7_8", "7-8", &E::assignGroup7_8, SystemColors::lampGreen(), false},
                        {"assignStereo", "L-R", &E::assignStereo, SystemColors::lampGreen(), false},
                        {"solo", "SOLO", &E::solo, SystemColors::lampYellow(), true},
                        {"mute", "MUTE", &E::mute, SystemColors::lampRed(), true}};
        // Adds nine rows for each strip: level, pan and the seven switches.
        for (int k = 0; k < MasterSectionView::effectsReturnCount; ++k) {
            const QString prefix = QStringLiteral("return %1 ").arg(k + 1);
            // The colour is left invalid because the fader checks don't compare one.
            list << ControlRow{prefix + "level",
                               k,
                               "level",
                               QString(),
                               ControlRow::DragToTop,
                               [k](S& record) { record.effectsReturns[k].level = 127; },
                               {},
                               false,
                               127};
            // The upper end of 1 is also how the test recognises a pan: from it follows a lower
            // end of -1, where the other knobs start at 0.
            list << ControlRow{prefix + "pan",
                               k,
                               "pan",
                               QStringLiteral("PAN"),
                               ControlRow::DoubleClick,
                               [k](S& record) { record.effectsReturns[k].pan = 0; },
                               colorFromHex(QStringLiteral("3D71A8")),
                               false,
                               1};
            for (const auto& each : switches) {
                // The edit outlives this loop and the local switches table, so it copies the index
                // and the member pointer. The field name points to a string literal, which lasts
                // as long as the program.
                list << ControlRow{prefix + QLatin1String(each.field),
                                   k,
                                   each.field,
                                   QLatin1String(each.caption),
                                   ControlRow::Click,
                                   [k, member = each.member](S& record) {
                                       // Needs a record with more than k returns. busyRecord()
                                       // supplies six by default.
                                       E& element = record.effectsReturns[k];
                                       element.*member = !(element.*member);
                                   },
                                   each.color,
                                   each.showsLED};
            }
        }
        return list;
    }();
    return rows;
}

// Derived from the same field list as busyRecord. A new field thus appears here at once, and
// theTableCoversTheRecord fails until it has a control and a row.
QStringList masterFieldNames()
{
    QStringList names;
#define VESKER_NAME(type, field) names << QStringLiteral(#field);
    VESKER_MASTER_SECTION_FIELDS(VESKER_NAME)
#undef VESKER_NAME
    return names;
}

} // namespace

class TestMasterSectionView : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the first test.
    void initTestCase()
    {
        // Clicks are told from double clicks by this interval; keep the tests quick.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(120);
    }

    void aNewSessionReadsZeroAndOff()
    {
        Panel panel;
        const QList<RotaryKnob*> knobs = panel.view->findChildren<RotaryKnob*>();
        // The 13 master knobs and one pan for each strip.
        QCOMPARE(knobs.size(), 13 + 4);
        for (RotaryKnob* knob : knobs) {
            // A zero reads differently depending on the knob: the oscillator's lowest position is
            // off, and a pan of 0 is the centre.
            const QString expected = knob->objectName() == "oscFrequencyPosition" ? QStringLiteral("OFF")
                                     : knob->objectName() == "pan"                ? QStringLiteral("C")
                                                                                  : QStringLiteral("0");
            QCOMPARE(knob->valueText(), expected);
        }
        const QList<ConsoleToggle*> toggles = panel.view->findChildren<ConsoleToggle*>();
        // The 24 master switches and seven for each of the four strips, 52 in all.
        QCOMPARE(toggles.size(), 24 + 4 * 7);
        for (ConsoleToggle* toggle : toggles)
            QVERIFY2(!toggle->isOn(), qPrintable(toggle->objectName()));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(panel.strip(k)->levelFader()->shownFraction(), 0.0);
    }

    // Each field of the record has exactly one control, named after it, and no control is
    // left over.
    void theTableCoversTheRecord()
    {
        Panel panel;
        QStringList named;
        // Only master rows are collected, since the strips repeat the same field names.
        for (const ControlRow& row : controlRows()) {
            if (row.strip < 0)
                named << QLatin1String(row.field);
        }
        QStringList fields = masterFieldNames();
        QCOMPARE(fields.size(), 37);
        // The table follows the order of the panel and the names that of the field list, so both
        // are sorted before they are compared.
        std::sort(named.begin(), named.end());
        std::sort(fields.begin(), fields.end());
        QCOMPARE(named, fields);
        // The search covers the strips too, so a strip control that took a master field's name
        // would be counted as a second one.
        for (const QString& field : fields)
            QCOMPARE(panel.view->findChildren<QWidget*>(field).size(), 1);
        // 37 master rows and nine for each of four strips make 73.
        QCOMPARE(controlRows().size(), 37 + 4 * 9);
    }

    void everyControlEditsItsOwnField_data()
    {
        QTest::addColumn<int>("row");
        // A row is passed by index, with its name serving as the tag that appears in the test
        // output.
        for (int i = 0; i < controlRows().size(); ++i)
            QTest::newRow(qPrintable(controlRows().at(i).name)) << i;
    }

    void everyControlEditsItsOwnField()
    {
        QFETCH(int, row);
        const ControlRow& each = controlRows().at(row);
        // Starting from distinct values instead of zeros means that a write to a neighbouring
        // field alters the record and fails the whole-record comparison.
        const MasterSectionSettings before = busyRecord();
        Panel panel(before);
        MasterSectionSettings expected = before;
        each.edit(expected);
        // Makes sure the gesture has something to change. A row whose edit did nothing would pass
        // even with a dead control.
        QVERIFY(expected != before);

        switch (each.gesture) {
        case ControlRow::Click: {
            auto* toggle = panel.control<ConsoleToggle>(each.field, each.strip);
            QVERIFY(toggle);
            QCOMPARE(toggle->label(), each.caption);
            QCOMPARE(toggle->color(), each.color);
            QCOMPARE(toggle->showsLED(), each.showsLED);
            ControlInput::click(toggle, QPointF(6, 6));
            break;
        }
        case ControlRow::DoubleClick: {
            auto* knob = panel.control<RotaryKnob>(each.field, each.strip);
            QVERIFY(knob);
            QCOMPARE(knob->label(), each.caption);
            QCOMPARE(knob->options().tint, each.color);
            QCOMPARE(knob->options().diameter, 26.0);
            QCOMPARE(knob->travel().upper, each.upper);
            // Only the pans have an upper end of 1, and they run from -1. The other knobs start at
            // 0.
            QCOMPARE(knob->travel().lower, each.upper == 1 ? -1.0 : 0.0);
            // The pan is the one knob of a strip, so a strip index is enough to expect the detent.
            QCOMPARE(knob->travel().hasCenterDetent, each.strip >= 0);
            QVERIFY(!knob->options().polarized && !knob->options().showsPositionScale && !knob->options().logarithmic);
            doubleClick(knob);
            break;
        }
        case ControlRow::DragToTop: {
            auto* fader = panel.control<FaderTrackView>(each.field, each.strip);
            QVERIFY(fader && fader->isEditable());
            QCOMPARE(fader->size(), QSize(46, 150));
            // Moves along the middle of the 46 wide fader and ends one point below its top edge.
            // That must already give exactly 127, because the expected record holds that value.
            ControlInput::drag(fader, QPointF(23, 100), QPointF(23, 1));
            break;
        }
        }
        // One write of the whole record per step: a drag writes on each step, every other
        // gesture once.
        QCOMPARE(panel.store.settings(), expected);
        QVERIFY(panel.reports >= 1);
        if (each.gesture != ControlRow::DragToTop)
            QCOMPARE(panel.reports, 1);
        // The panel shows four returns, yet the two it doesn't show have to survive a write of the
        // whole record.
        QCOMPARE(panel.store.settings().effectsReturns.size(), 6);
    }

    // The same rows, used in the other direction: here the store changes and the control has to
    // follow.
    void everyControlIsDrawnAgainWhenItsFieldChanges_data() { everyControlEditsItsOwnField_data(); }

    // Also when the field goes back to its first value (Zero Console, an opened session): a
    // control that compared with the value it was first shown would stay as it was drawn.
    void everyControlIsDrawnAgainWhenItsFieldChanges()
    {
        QFETCH(int, row);
        const ControlRow& each = controlRows().at(row);
        const MasterSectionSettings first = busyRecord();
        Panel panel(first);
        MasterSectionSettings changed = first;
        each.edit(changed);
        // Fetched as a plain QWidget, since only its paints matter and the row may describe a
        // switch, a knob or a fader.
        QWidget* control = panel.control<QWidget>(each.field, each.strip);
        QVERIFY(control);
        PaintWatch paints(control);
        // The second round repeats the change after the control has been back at its first value,
        // so each direction is seen twice.
        for (int round = 0; round < 2; ++round) {
            // Cleared before every write, so that earlier paints, including those from showing the
            // window, aren't mistaken for a reaction. The paint itself comes later from the event
            // loop, hence the waiting check.
            paints.count = 0;
            panel.store.setSettings(changed);
            QTRY_VERIFY2(paints.count > 0, "changed");
            paints.count = 0;
            panel.store.setSettings(first);
            QTRY_VERIFY2(paints.count > 0, "back to the first value");
        }
        // Four replacements and no report: setSettings is not an edit.
        QCOMPARE(panel.reports, 0);
    }

    void anEqualWriteStillReports()
    {
        MasterSectionSettings record;
        // Exactly the value a double click writes, which makes the gesture below a write without a
        // change.
        record.controlRoomLevel = 63.5;
        Panel panel(record);
        // Drops whatever was counted while the panel was being set up.
        panel.notices = 0;
        auto* cr = panel.control<RotaryKnob>("controlRoomLevel");
        // Levels are rounded for display, 63.5 to 64, while the stored value keeps its fraction.
        QCOMPARE(cr->valueText(), QStringLiteral("64"));
        doubleClick(cr);
        QCOMPARE(panel.reports, 1);
        QCOMPARE(panel.notices, 0);
        QCOMPARE(panel.store.settings(), record);

        // The same for a return's pan at its centre.
        doubleClick(panel.control<RotaryKnob>("pan", 2));
        // A default record has the pan at 0 already, so this is again an equal write: one more
        // report and still no notice.
        QCOMPARE(panel.reports, 2);
        QCOMPARE(panel.notices, 0);
    }

    // None of the three groups behaves like radio buttons. Two meters, three sources and both
    // speakers stay on together, and the switches that weren't clicked stay off.
    void switchesAreIndependent()
    {
        Panel panel;
        for (const char* field : {"meterStudio", "meterStereo", "crSourceAux3", "crSourceExt7", "crSourceStereo",
                                  "crSpeakerA", "crSpeakerB"})
            ControlInput::click(panel.control<ConsoleToggle>(field), QPointF(6, 6));
        const S& now = panel.store.settings();
        QVERIFY(now.meterStudio && now.meterStereo && !now.meterCR);
        QVERIFY(now.crSourceAux3 && now.crSourceExt7 && now.crSourceStereo && !now.crSourceAux1);
        QVERIFY(now.crSpeakerA && now.crSpeakerB);
        // One report for each click. A switch that turned off its neighbours through writes of its
        // own would raise the count.
        QCOMPARE(panel.reports, 7);
    }

    // The position is rounded to the nearest of six steps: OFF, 40, 100, 1k, 10k and 16k for 0 to
    // 5. Halves go up, so 0.5 already reads 40 and 2.5 reads 1k; rounding halves to the even step
    // would give 100 there.
    void oscillatorText_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "OFF";
        QTest::newRow("0.49") << 0.49 << "OFF";
        QTest::newRow("0.5") << 0.5 << "40";
        QTest::newRow("1.5") << 1.5 << "100";
        QTest::newRow("2.5") << 2.5 << "1k";
        QTest::newRow("3.2") << 3.2 << "1k";
        QTest::newRow("3.49") << 3.49 << "1k";
        QTest::newRow("3.5") << 3.5 << "10k";
        QTest::newRow("4.5") << 4.5 << "16k";
        QTest::newRow("5") << 5.0 << "16k";
        // From a file: any distance outside the range reads as the nearer end.
        QTest::newRow("-0.5") << -0.5 << "OFF";
        QTest::newRow("-3") << -3.0 << "OFF";
        QTest::newRow("7") << 7.0 << "16k";
        QTest::newRow("1e300") << 1e300 << "16k";
        QTest::newRow("-1e300") << -1e300 << "OFF";
        // Larger than the 2147483647 a 32-bit int can hold, so the range has to be applied while
        // the value is still a double.
        QTest::newRow("3e9, past int") << 3e9 << "16k";
        QTest::newRow("inf") << infinity << "16k";
        QTest::newRow("-inf") << -infinity << "OFF";
        // NaN compares false with both ends of the range, so limiting the value doesn't catch it
        // and it needs an answer of its own.
        QTest::newRow("nan") << notANumber << "OFF";
    }

    void oscillatorText()
    {
        QFETCH(double, position);
        QFETCH(QString, text);
        QCOMPARE(MasterSectionView::oscFrequencyLabel(position), text);
        // The knob shows it, and leaves the stored position alone.
        MasterSectionSettings record;
        record.oscFrequencyPosition = position;
        Panel panel(record);
        QCOMPARE(panel.control<RotaryKnob>("oscFrequencyPosition")->valueText(), text);
        // Painting reads the position only. The report count after it shows that neither building
        // nor drawing the panel writes a corrected value back.
        renderWidget(panel.view);
        QCOMPARE(panel.reports, 0);
        // Out-of-range positions stay in the store as they came, and only the text is limited. NaN
        // is left out because it doesn't equal itself.
        if (!std::isnan(position))
            QCOMPARE(panel.store.settings().oscFrequencyPosition, position);
    }

    // Distances below 0.03 from the middle read as C. Beyond that the percentage is cut off, not
    // rounded: -0.999 gives L99, and 0.29 * 100 is slightly under 29 in floating point and so
    // gives R28. Values past either end read as 100 on that side.
    void panText_data()
    {
        QTest::addColumn<double>("pan");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "C";
        QTest::newRow("0.029") << 0.029 << "C";
        QTest::newRow("0.03") << 0.03 << "R3";
        QTest::newRow("-0.5") << -0.5 << "L50";
        QTest::newRow("1") << 1.0 << "R100";
        QTest::newRow("-0.999") << -0.999 << "L99";
        QTest::newRow("0.29 truncates") << 0.29 << "R28";
        QTest::newRow("1e300") << 1e300 << "R100";
        QTest::newRow("-7") << -7.0 << "L100";
        QTest::newRow("inf") << infinity << "R100";
        QTest::newRow("nan") << notANumber << "C";
    }

    void panText()
    {
        QFETCH(double, pan);
        QFETCH(QString, text);
        QCOMPARE(EffectsReturnStripView::pan(pan), text);
        MasterSectionSettings record;
        record.effectsReturns[1].pan = pan;
        Panel panel(record);
        QCOMPARE(panel.control<RotaryKnob>("pan", 1)->valueText(), text);
        // The neighbouring strip still reads centre, so the value went to its own strip only.
        QCOMPARE(panel.control<RotaryKnob>("pan", 0)->valueText(), QStringLiteral("C"));
    }

    void theStripsReadOneToFour()
    {
        Panel panel;
        const QList<EffectsReturnStripView*>& strips = panel.view->effectsReturnStrips();
        QCOMPARE(strips.size(), 4);
        for (int k = 0; k < 4; ++k) {
            // Labels count from 1 and the list from 0, so the strip labelled 4 edits element 3.
            QCOMPARE(strips[k]->label(), QString::number(k + 1));
            // With a width of 56 and a gap of 6, each strip starts 62 further right than the one
            // before it.
            QCOMPARE(strips[k]->width(), 56);
            if (k > 0)
                QCOMPARE(strips[k]->x(), strips[k - 1]->x() + 56 + 6);
        }
    }

    void returnsBeyondTheFourthAreKept()
    {
        // Six returns against four strips leave two elements that no control reaches.
        const MasterSectionSettings before = busyRecord(6);
        Panel panel(before);
        QCOMPARE(panel.view->effectsReturnStrips().size(), 4);
        ControlInput::click(panel.control<ConsoleToggle>("assignStereo", 2), QPointF(6, 6));
        panel.control<RotaryKnob>("controlRoomLevel");
        doubleClick(panel.control<RotaryKnob>("talkbackMicLevel"));
        MasterSectionSettings expected = before;
        expected.effectsReturns[2].assignStereo = !expected.effectsReturns[2].assignStereo;
        expected.talkbackMicLevel = 63.5;
        // Compares the complete record after one strip edit and one master edit, so each must have
        // kept the other.
        QCOMPARE(panel.store.settings(), expected);
        QCOMPARE(panel.store.settings().effectsReturns.mid(4), before.effectsReturns.mid(4));
    }

    // Only code (not a session file, which is completed when read) can hand the store fewer
    // than four returns: the missing ones show as zeroed and the first edit completes the list.
    void aShortListIsCompletedOnTheFirstEdit()
    {
        MasterSectionSettings record = busyRecord(2);
        Panel panel(record);
        QCOMPARE(panel.control<RotaryKnob>("pan", 3)->valueText(), QStringLiteral("C"));
        QVERIFY(!panel.control<ConsoleToggle>("mute", 3)->isOn());
        // Draws the strips that have no element behind them. Together with the single report at
        // the end this shows that painting doesn't complete the list.
        renderWidget(panel.view);
        ControlInput::click(panel.control<ConsoleToggle>("mute", 3), QPointF(6, 6));
        const S& now = panel.store.settings();
        QCOMPARE(now.effectsReturns.size(), 4);
        QCOMPARE(now.effectsReturns.mid(0, 2), record.effectsReturns);
        // The gap between the two given returns and the edited fourth is filled with a default
        // element.
        QCOMPARE(now.effectsReturns[2], E());
        // The new fourth element must differ from a default one in the clicked switch alone.
        E muted;
        muted.mute = true;
        QCOMPARE(now.effectsReturns[3], muted);
        QCOMPARE(panel.reports, 1);
    }

    // Zero Console and opening a session replace the record without reporting; every control
    // shows the new record at once.
    void aReplacedRecordShowsAtOnce()
    {
        Panel panel;
        MasterSectionSettings opened;
        opened.aux3Level = 41.37;
        opened.studioOn = true;
        // Rounds to step 4, which reads 10k.
        opened.oscFrequencyPosition = 3.7;
        opened.effectsReturns[3].pan = -0.25;
        opened.effectsReturns[3].solo = true;
        opened.effectsReturns[0].level = 127;
        panel.store.setSettings(opened);
        // Read directly after the write, without running the event loop, so the controls must have
        // taken the new record by the time setSettings returns.
        QCOMPARE(panel.control<RotaryKnob>("aux3Level")->valueText(), QStringLiteral("41"));
        QVERIFY(panel.control<ConsoleToggle>("studioOn")->isOn());
        QCOMPARE(panel.control<RotaryKnob>("oscFrequencyPosition")->valueText(), QStringLiteral("10k"));
        QCOMPARE(panel.control<RotaryKnob>("pan", 3)->valueText(), QStringLiteral("L25"));
        QVERIFY(panel.control<ConsoleToggle>("solo", 3)->isOn());
        QCOMPARE(panel.strip(0)->levelFader()->shownFraction(), 1.0);

        // Going back to defaults checks that values can also be taken away, not just added.
        panel.store.setSettings(MasterSectionSettings());
        QCOMPARE(panel.control<RotaryKnob>("aux3Level")->valueText(), QStringLiteral("0"));
        QVERIFY(!panel.control<ConsoleToggle>("studioOn")->isOn());
        QCOMPARE(panel.control<RotaryKnob>("pan", 3)->valueText(), QStringLiteral("C"));
        QCOMPARE(panel.reports, 0);
    }

    void dragsStoreFractions()
    {
        Panel panel;
        auto* freq = panel.control<RotaryKnob>("oscFrequencyPosition");
        const QPointF centre = freq->faceRect().center();
        // 150 points sweep 0…5: 96 points up make 3.2.
        ControlInput::drag(freq, centre, centre - QPointF(0, 96), 8);
        // 96 / 150 * 5 = 3.2. The stored position keeps its fraction although the text shows the
        // nearest step, 1k.
        QCOMPARE(panel.store.settings().oscFrequencyPosition, 3.2);
        QCOMPARE(freq->valueText(), QStringLiteral("1k"));
        // A fader dragged past its bottom writes 0.
        auto* level = panel.strip(1)->levelFader();
        ControlInput::drag(level, QPointF(23, 100), QPointF(23, 60));
        QVERIFY(panel.store.settings().effectsReturns[1].level > 0);
        // Starts at the height where the first drag ended and finishes on the last row of the 150
        // high fader.
        ControlInput::drag(level, QPointF(23, 60), QPointF(23, 149));
        // For doubles QCOMPARE allows a relative difference, which is none at all against zero.
        // The bottom must therefore write exactly 0.
        QCOMPARE(panel.store.settings().effectsReturns[1].level, 0.0);
    }

    // The returns and the columns stand on one bottom line, the panel at the left of its width;
    // the AUX MASTER knobs fill their grid row by row.
    void layout()
    {
        Panel panel;
        MasterSectionView* view = panel.view;
        const QSize natural = view->sizeHint();
        QVERIFY2(natural.width() <= 684, qPrintable(QString::number(natural.width())));
        QCOMPARE(view->size(), QSize(684, natural.height()));
        // The panel keeps a margin of 10 below its contents.
        const int bottom = natural.height() - 10;
        // Maps the point just under a widget into the panel's coordinates, so widgets with
        // different parents can be compared on one line.
        auto bottomOf = [view](QWidget* w) { return w->mapTo(view, QPoint(0, w->height())).y(); };
        QCOMPARE(bottomOf(panel.strip(3)), bottom);
        QCOMPARE(panel.strip(0)->x(), 10);
        // The knob's parent is measured, not the knob, because it is the column that has to stand
        // on the bottom line.
        QCOMPARE(bottomOf(panel.control<RotaryKnob>("talkbackMicLevel")->parentWidget()), bottom);
        QCOMPARE(bottomOf(panel.control<ConsoleToggle>("studioOn")->parentWidget()), bottom);
        // The tallest stands 10 from the top.
        int top = natural.height();
        // Only direct children count: a nested widget's y is relative to its own parent and would
        // distort the minimum.
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            top = std::min(top, child->y());
        QCOMPARE(top, 10);

        auto at = [view](QWidget* w) { return w->mapTo(view, QPoint(0, 0)); };
        const QPoint aux1 = at(panel.control<RotaryKnob>("aux1Level"));
        const QPoint aux2 = at(panel.control<RotaryKnob>("aux2Level"));
        const QPoint aux3 = at(panel.control<RotaryKnob>("aux3Level"));
        const QPoint aux5 = at(panel.control<RotaryKnob>("aux5Level"));
        QCOMPARE(aux1.y(), aux2.y());
        // Grid cells are 37 wide with 6 between them. AUX 1 and 2 share the first row, and 3 and 5
        // begin the next two.
        QCOMPARE(aux2.x() - aux1.x(), 37 + 6);
        QCOMPARE(aux3.x(), aux1.x());
        QVERIFY(aux3.y() > aux1.y() && aux5.y() > aux3.y());
        // The speaker switches stand apart from the sources: 8 and the spacing on both sides.
        const QPoint stereo = at(panel.control<ConsoleToggle>("crSourceStereo"));
        const QPoint speakerA = at(panel.control<ConsoleToggle>("crSpeakerA"));
        // A switch is 13 high, so the first part is the bottom edge of STEREO. The gap below it is
        // 16.
        QCOMPARE(speakerA.y() - (stereo.y() + 13), 4 + 8 + 4);
        // Each strip's caption, then its fader 6 below it, centred in the 56.
        FaderTrackView* fader = panel.strip(0)->levelFader();
        // (56 - 46) / 2 = 5 centres the 46 wide fader in its strip.
        QCOMPARE(fader->x(), 5);
        // The caption is as high as a line of the bold 11 font, rounded up to whole pixels. It is
        // computed from the font because that height varies with the platform.
        QCOMPARE(fader->y(), int(std::ceil(QFontMetricsF(ViewFonts::ui(11, QFont::Bold)).height())) + 6);
        const QRect pan = panel.control<RotaryKnob>("pan", 0)->geometry();
        QCOMPARE(pan.x() + pan.width() / 2, 28);
    }

    // A frame lower than the panel keeps its bottom edge in view and loses the top first.
    void aLowFrameCutsTheTopOff()
    {
        Panel panel;
        const int natural = panel.view->sizeHint().height();
        // Makes the panel 100 lower than it wants to be. Its contents keep their size, so the
        // missing height has to come off one end.
        panel.view->resize(684, natural - 100);
        auto* mute = panel.control<ConsoleToggle>("mute", 0);
        // The same 10 above the bottom edge as at full height.
        QCOMPARE(mute->mapTo(panel.view, QPoint(0, mute->height())).y(), natural - 100 - 10);
        auto* label = panel.view->findChildren<StripSectionLabel*>().first();
        QVERIFY(label->mapTo(panel.view, QPoint(0, 0)).y() < 0);
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        {
            // Scoped, so the first window is gone before the second panel is built.
            Panel panel;
            QCOMPARE(renderScreenshots(panel.view, QStringLiteral("MasterSection")).size(), 4);
        }
        MasterSectionSettings record = busyRecord(4);
        // Replaces the generated value, which lies past the knob's range, with one that shows a
        // position between two steps.
        record.oscFrequencyPosition = 3.2;
        record.effectsReturns[1].level = 106;
        record.effectsReturns[2].pan = 0.5;
        Panel panel(record);
        QCOMPARE(renderScreenshots(panel.view, QStringLiteral("MasterSection-edited")).size(), 4);
    }
};

// The test class is defined in a .cpp, so the .moc file below must follow it to supply the code
// Q_OBJECT declares.
QTEST_MAIN(TestMasterSectionView)
#include "tst_MasterSectionView.moc"
