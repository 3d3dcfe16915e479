/*
 * Checks the upper part of a channel strip, where the knobs, switches and monitor level edit the
 * channel's manual record and three of the switches edit the automated state instead. A table with
 * one row per control ties each control to its field, and helpers read or write a row from either
 * side, so one test can run over all of them and compare what is shown with what is held. Manual
 * edits are counted through the store's change callback, automated ones through the bytes sent.
 * The table order is the order of the strip's knobs() and toggles(), and both have to change
 * together.
 */
#include "StripTestSupport.h"
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/MiniFader.h"
#include "VeskerAutomation/Views/Controls/RotaryKnob.h"
#include "VeskerAutomation/Views/Controls/StripDivider.h"
#include "VeskerAutomation/Views/Strips/AutomatedSwitchBinding.h"
#include "VeskerAutomation/Views/Strips/ChannelStripUpper.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QHBoxLayout>
#include <QMetaEnum>
#include <QScrollArea>
#include <QTest>

#include <limits>
#include <optional>

namespace {

using CS = ManualChannelSettings;

// One control of the section and what it shows: a field of the channel's manual record, or one
// of the channel's automated switches.
struct UpperRow {
    // Level is the single monitor fader. It is not in a list, so its row carries index 0 and
    // controlOf() does not read it.
    enum Kind { Knob, Toggle, Level };
    const char* name;
    Kind kind;
    int index; // in knobs() or toggles()
    // Exactly one of number, flag and automated is set in a row. fieldValue() and setField() test
    // the two pointers in turn and then dereference automated without asking, so a row with none
    // of them would be undefined behaviour.
    double CS::*number = nullptr;
    bool CS::*flag = nullptr;
    std::optional<AutomatedSwitch> automated;
    double value = 0; // for a number: one other than its default, inside its range
};

UpperRow knob(const char* name, int index, double CS::*number, double value)
{
    return {name, UpperRow::Knob, index, number, nullptr, std::nullopt, value};
}

UpperRow level(const char* name, double CS::*number, double value)
{
    return {name, UpperRow::Level, 0, number, nullptr, std::nullopt, value};
}

UpperRow toggle(const char* name, int index, bool CS::*flag)
{
    return {name, UpperRow::Toggle, index, nullptr, flag, std::nullopt, 0};
}

UpperRow automated(const char* name, int index, AutomatedSwitch which)
{
    return {name, UpperRow::Toggle, index, nullptr, nullptr, which, 0};
}

// The table is built once and lives until the program ends, so a test can keep a reference to a
// row. The number values are picked to differ from the defaults, or setting one would change
// nothing and the test of that row would prove nothing.
const QList<UpperRow>& upperRows()
{
    static const QList<UpperRow> rows{
        knob("micTrim", 0, &CS::micTrim, -50),
        knob("lineTrim", 1, &CS::lineTrim, 5),
        knob("eq10kGain", 2, &CS::eq10kGain, 3),
        knob("eqHiMidFreq", 3, &CS::eqHiMidFreq, 5000),
        knob("eqHiMidGain", 4, &CS::eqHiMidGain, -4),
        knob("eqLoMidFreq", 5, &CS::eqLoMidFreq, 500),
        knob("eqLoMidGain", 6, &CS::eqLoMidGain, 6),
        knob("eq100Gain", 7, &CS::eq100Gain, -7),
        knob("aux1_3Level", 8, &CS::aux1_3Level, 30),
        knob("aux2_4Level", 9, &CS::aux2_4Level, 40),
        knob("aux5Level", 10, &CS::aux5Level, 50),
        knob("aux6Level", 11, &CS::aux6Level, 60),
        knob("monitorPan", 12, &CS::monitorPan, -0.5),
        knob("mainPan", 13, &CS::mainPan, 0.25),
        level("monitorFaderLevel", &CS::monitorFaderLevel, 70),
        toggle("phantomPower", 0, &CS::phantomPower),
        toggle("pad", 1, &CS::pad),
        toggle("lineSource", 2, &CS::lineSource),
        toggle("flip", 3, &CS::flip),
        toggle("hpfOn", 4, &CS::hpfOn),
        automated("eqOn", 5, AutomatedSwitch::eqOn),
        toggle("aux3_4Select", 6, &CS::aux3_4Select),
        toggle("auxMonSource", 7, &CS::auxMonSource),
        toggle("auxPostFader", 8, &CS::auxPostFader),
        automated("auxMuted", 9, AutomatedSwitch::auxMuted),
        toggle("monitorSourceInput", 10, &CS::monitorSourceInput),
        toggle("monitorSourcePre", 11, &CS::monitorSourcePre),
        toggle("monitorSourceGroup", 12, &CS::monitorSourceGroup),
        automated("monMuted", 13, AutomatedSwitch::monMuted),
        toggle("assignGroup1_2", 14, &CS::assignGroup1_2),
        toggle("assignGroup3_4", 15, &CS::assignGroup3_4),
        toggle("assignGroup5_6", 16, &CS::assignGroup5_6),
        toggle("assignGroup7_8", 17, &CS::assignGroup7_8),
        toggle("assignStereo", 18, &CS::assignStereo),
        toggle("solo", 19, &CS::solo),
        toggle("manualMute", 20, &CS::manualMute),
        toggle("bypass", 21, &CS::bypass),
    };
    return rows;
}

// The index goes through at(), which asserts in a debug build if the table and the strip disagree
// on how many controls there are. The switch names every kind and has no default, so a compiler
// can warn when a new kind is added.
QWidget* controlOf(const ChannelStripUpper& upper, const UpperRow& row)
{
    switch (row.kind) {
    case UpperRow::Knob:
        return upper.knobs().at(row.index);
    case UpperRow::Toggle:
        return upper.toggles().at(row.index);
    case UpperRow::Level:
        break;
    }
    return upper.monitorLevel();
}

// Covers the main mute too, though no row of the table uses it: that switch belongs to the fader
// part of the strip.
bool automatedFlag(const ChannelState& channel, AutomatedSwitch which)
{
    switch (which) {
    case AutomatedSwitch::monMuted:
        return channel.monMuted();
    case AutomatedSwitch::auxMuted:
        return channel.auxMuted();
    case AutomatedSwitch::eqOn:
        return channel.eqOn();
    case AutomatedSwitch::chanMuted:
        break;
    }
    return channel.chanMuted();
}

// Sets the state directly, as opposed to a click on the switch: nothing is sent by this function
// itself, it only changes the model that the controls follow.
void setAutomatedFlag(ChannelState& channel, AutomatedSwitch which, bool on)
{
    switch (which) {
    case AutomatedSwitch::monMuted:
        return channel.setMonMuted(on);
    case AutomatedSwitch::auxMuted:
        return channel.setAuxMuted(on);
    case AutomatedSwitch::eqOn:
        return channel.setEqOn(on);
    case AutomatedSwitch::chanMuted:
        break;
    }
    channel.setChanMuted(on);
}

// What the row's field holds now.
double fieldValue(const UpperRow& row, const ManualChannelSettings& record, const ChannelState& channel)
{
    // Switches come back as 0 or 1, so that one number type serves knobs, faders and switches
    // alike.
    if (row.number)
        return record.*row.number;
    if (row.flag)
        return record.*row.flag;
    return automatedFlag(channel, *row.automated);
}

// The row's field set to its row value (a number) or on (a switch), or back to its default.
void setField(const UpperRow& row, ManualChannelSettingsBox& box, ChannelState& channel, bool changed)
{
    // The default is read from a fresh record, because it is not zero for every number: the mic
    // trim starts at -67. A switch needs no such lookup, since off is its default.
    if (row.number)
        box.setValue(row.number, changed ? row.value : ManualChannelSettings().*row.number);
    else if (row.flag)
        box.setValue(row.flag, changed);
    else
        setAutomatedFlag(channel, *row.automated, changed);
}

// "field=value" for every row: as the controls show it, or as the fields hold it.
QStringList shownByControls(const ChannelStripUpper& upper)
{
    // Reads the controls themselves and not the record behind them. The concrete type is found by
    // cast: a knob, then a switch, and what is left must be the level fader, which is why the last
    // cast is unchecked.
    QStringList shown;
    for (const UpperRow& row : upperRows()) {
        QWidget* control = controlOf(upper, row);
        double value = 0;
        if (auto* knob = qobject_cast<RotaryKnob*>(control))
            value = knob->value();
        else if (auto* toggle = qobject_cast<ConsoleToggle*>(control))
            value = toggle->isOn();
        else
            value = static_cast<MiniFader*>(control)->value();
        shown << QStringLiteral("%1=%2").arg(QLatin1String(row.name)).arg(value);
    }
    return shown;
}

// Same rows, order and number format as shownByControls(), so the two lists can be compared as
// they are. Each entry carries its field name, so a mismatch points at the field: with the EQ on,
// both lists hold "eqOn=1".
QStringList heldByFields(const ManualChannelSettings& record, const ChannelState& channel)
{
    QStringList held;
    for (const UpperRow& row : upperRows())
        held << QStringLiteral("%1=%2").arg(QLatin1String(row.name)).arg(fieldValue(row, record, channel));
    return held;
}

// Two clicks on a knob's face within the double-click interval.
void doubleClick(RotaryKnob* knob)
{
    // The first click writes nothing and the second puts the knob at its centre, so the pair
    // counts as one change. The change counts in the tests below depend on that.
    ControlInput::click(knob, knob->faceRect().center());
    ControlInput::click(knob, knob->faceRect().center());
}

} // namespace

class TestChannelStripUpper : public QObject {
    Q_OBJECT

private slots:
    // Magnitudes under 0.03 read as centre, the rest as a side and a percentage. The percentage is
    // cut, not rounded: 0.29 * 100 is slightly under 29 in binary floating point and gives R28.
    // The last four rows lie outside what a 64-bit integer can hold, so the value has to be
    // limited to 100 before it is turned into an integer.
    void panText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "C";
        QTest::newRow("+0.0299") << 0.0299 << "C";
        QTest::newRow("-0.0299") << -0.0299 << "C";
        QTest::newRow("0.03") << 0.03 << "R3";
        QTest::newRow("-0.03") << -0.03 << "L3";
        QTest::newRow("-0.5") << -0.5 << "L50";
        QTest::newRow("1") << 1.0 << "R100";
        QTest::newRow("-1") << -1.0 << "L100";
        QTest::newRow("0.29 just below 29") << 0.29 << "R28";
        QTest::newRow("far out of range") << 1e300 << "R100";
        QTest::newRow("far below") << -1e19 << "L100";
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << "R100";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "L100";
    }

    void panText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ChannelStripUpper::pan(value), text);
    }

    // The unit is chosen from the value before rounding: 999.6 is under 1000, so it is rounded to
    // a whole number and reads "1000", while 1000 itself reads "1.0K". From there on one decimal
    // is kept, so 12960 and 13000 share a text.
    void frequencyText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("40") << 40.0 << "40";
        QTest::newRow("400") << 400.0 << "400";
        QTest::newRow("999.4") << 999.4 << "999";
        QTest::newRow("999.6 below 1000") << 999.6 << "1000";
        QTest::newRow("1000") << 1000.0 << "1.0K";
        QTest::newRow("2200") << 2200.0 << "2.2K";
        QTest::newRow("12960") << 12960.0 << "13.0K";
        QTest::newRow("13000") << 13000.0 << "13.0K";
        // 2280.35 is the square root of 400 * 13000, where the middle of the knob's travel lies on
        // a logarithmic scale.
        QTest::newRow("geometric centre of HM") << 2280.35 << "2.3K";
        QTest::newRow("geometric centre of LM") << 228.04 << "228";
    }

    void frequencyText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ChannelStripUpper::eqFrequencyText(value), text);
    }

    void aFirstShownStripHasTheDefaults()
    {
        StripRig rig;
        ChannelStripUpper upper(rig.console.inputs().at(6), &rig.manualSettings, rig.output.get(), 78);
        QCOMPARE(upper.width(), 78);
        // Building the strip asks the store for the channel's box, and that alone must not count
        // as a change, or merely showing a strip would mark the session as edited.
        QCOMPARE(rig.manualChanges, 0);
        // The box is found by a key made of the kind and the number counted from 1, so index 6 in
        // inputs() is "input-7".
        QVERIFY(upper.box() == rig.manualSettings.box(QStringLiteral("input-7")));
        QCOMPARE(upper.knobs().size(), 14);
        QCOMPARE(upper.toggles().size(), 22);
        QCOMPARE(upper.dividers().size(), 5);
        QVERIFY(upper.monitorLevel());

        QStringList texts;
        // Most knobs show their position on a scale and not the stored value: the mic trim is -67
        // and reads 0. The two frequency knobs and the two pans show the value itself.
        for (RotaryKnob* knob : upper.knobs())
            texts << knob->label() + '=' + knob->valueText();
        QCOMPARE(texts, (QStringList{"MIC=0", "LINE=0", "10K=0", "HM FREQ=2.2K", "HI MID=0", "LM FREQ=220", "LO MID=0",
                                     "100=0", "1/3=0", "2/4=0", "5=0", "6=0", "PAN=C", "PAN=C"}));
        QStringList labels;
        for (ConsoleToggle* toggle : upper.toggles()) {
            labels << toggle->label();
            QVERIFY(!toggle->isOn());
            QCOMPARE(toggle->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(labels,
                 (QStringList{"PWR", "PAD", "LINE", "FLIP", "HPF", "EQ",  "3-4", "MON", "POST", "MUTE", "INP",
                              "PRE", "GRP", "MUTE", "1-2",  "3-4", "5-6", "7-8", "L-R", "SOLO", "MUTE", "BYPASS"}));
        QCOMPARE(upper.monitorLevel()->value(), 0.0);
        // The column from top to bottom, inside the paddings.
        int previousBottom = 0;
        // The children come in the order they were created, which must also be their order down
        // the column. Each one has to start at or below the end of the one before, so overlaps
        // fail here as well. Children that are not widgets have no place in the column and are
        // passed over.
        for (QObject* child : upper.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget)
                continue;
            QVERIFY(widget->y() >= previousBottom);
            // right() is the last column inside the widget, so on a strip 78 wide it may be at
            // most 71 to leave the padding of 6 free.
            QVERIFY(widget->x() >= 6 && widget->geometry().right() < 78 - 6);
            previousBottom = widget->geometry().bottom() + 1;
        }
        QCOMPARE(upper.height(), previousBottom + 10);
    }

    void everyManualSwitchMarksTheSession()
    {
        StripRig rig;
        TestWindow window(QSize(90, 1400));
        auto* upper = new ChannelStripUpper(rig.console.inputs().at(0), &rig.manualSettings, rig.output.get(), 78,
                                            &window);
        window.showAndWait();
        ManualChannelSettingsBox* box = upper->box();
        int fieldSignals = 0;
        connect(box, &ManualChannelSettingsBox::fieldChanged, this, [&] { ++fieldSignals; });

        int manual = 0;
        for (ConsoleToggle* toggle : upper->toggles()) {
            // These three write to the channel state and not to the record, so the loop expects
            // the opposite of them: the switch lights, but the record and the change count stay as
            // they were.
            const bool automated = toggle == upper->eqSwitch() || toggle == upper->auxMuteSwitch()
                                   || toggle == upper->monitorMuteSwitch();
            // A copy taken before the click, to compare with the record after it.
            const ManualChannelSettings before = box->settings();
            const int changes = rig.manualChanges;
            ControlInput::click(toggle, QPointF(6, 6));
            QVERIFY2(toggle->isOn(), qPrintable(toggle->label()));
            if (automated) {
                QCOMPARE(box->settings(), before);
                QCOMPARE(rig.manualChanges, changes);
            } else {
                ++manual;
                QVERIFY(!(box->settings() == before));
                // Exactly one more: a click that wrote twice would also be caught.
                QCOMPARE(rig.manualChanges, changes + 1);
            }
        }
        // 22 switches less the 3 automated ones. The field signals add up to the same number, one
        // for each manual click.
        QCOMPARE(manual, 19);
        QCOMPARE(fieldSignals, 19);
        const ManualChannelSettings settings = box->settings();
        // All 19 flags are on after 19 clicks, so no two switches share a field: a shared one
        // would have been switched off again by the second click, and another would still be off.
        QVERIFY(settings.phantomPower && settings.pad && settings.lineSource && settings.flip && settings.hpfOn);
        QVERIFY(settings.aux3_4Select && settings.auxMonSource && settings.auxPostFader);
        QVERIFY(settings.monitorSourceInput && settings.monitorSourcePre && settings.monitorSourceGroup);
        QVERIFY(settings.assignGroup1_2 && settings.assignGroup3_4 && settings.assignGroup5_6 && settings.assignGroup7_8
                && settings.assignStereo);
        QVERIFY(settings.solo && settings.manualMute && settings.bypass);
    }

    void theAutomatedSwitchesSendAndLeaveTheRecord()
    {
        StripRig rig;
        rig.output->setMidiChannel(3);
        ChannelState* channel = rig.console.inputs().at(9);
        TestWindow window(QSize(90, 1400));
        auto* upper = new ChannelStripUpper(channel, &rig.manualSettings, rig.output.get(), 78, &window);
        window.showAndWait();
        QVERIFY(channel->neverUpdated());

        ControlInput::click(upper->eqSwitch(), QPointF(6, 6));
        QVERIFY(channel->eqOn());
        QVERIFY(!channel->neverUpdated());
        // MIDI channel 3 gives the status 0xB2, and index 9, the tenth input, gives controller 64
        // + 9 = 73. EQ on clears bit 2: 0x3F - 0x04 = 0x3B.
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{0xB2, 73, 0x3B}}));
        ControlInput::click(upper->auxMuteSwitch(), QPointF(6, 6));
        QVERIFY(channel->auxMuted());
        // Each byte holds the state of all the switches, so the bits add up over the three clicks:
        // AUX mute clears bit 1 for 0x39, and monitor mute then clears bit 0 for 0x38.
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{0xB2, 73, 0x39}}));
        ControlInput::click(upper->monitorMuteSwitch(), QPointF(6, 6));
        QVERIFY(channel->monMuted());
        QCOMPARE(rig.sent(), (std::vector<StripRig::ControlChange>{{0xB2, 73, 0x38}}));
        QCOMPARE(rig.sessionChanges(), 0);
        QCOMPARE(upper->box()->settings(), ManualChannelSettings());
        // The console's own switch byte shows on them.
        rig.consoleSends(73, 0x3F);
        QVERIFY(!upper->eqSwitch()->isOn() && !upper->auxMuteSwitch()->isOn() && !upper->monitorMuteSwitch()->isOn());
    }

    void knobsAndTheLevelWriteTheirFields()
    {
        StripRig rig;
        TestWindow window(QSize(90, 1400));
        auto* upper = new ChannelStripUpper(rig.console.inputs().at(0), &rig.manualSettings, nullptr, 78, &window);
        window.showAndWait();
        ManualChannelSettingsBox* box = upper->box();

        // A double click puts each knob at its centre.
        const QStringList centres{"MIC=-46", "LINE=0", "10K=0",  "HM FREQ=2.3K", "HI MID=0", "LM FREQ=228", "LO MID=0",
                                  "100=0",   "1/3=64", "2/4=64", "5=64",         "6=64",     "PAN=C",       "PAN=C"};
        QStringList texts;
        for (RotaryKnob* knob : upper->knobs()) {
            // The centre is not the default. The mic trim goes from -67 to -46, the middle of its
            // travel, and the aux levels go to 63.5, shown as 64.
            doubleClick(knob);
            // The position-scale knobs show the position; their values are the centres.
            texts << knob->label() + '=' + knob->travel().defaultValueText(knob->value());
            // The text from the travel would be a position for these too, so the real value text
            // replaces it: a frequency, or C for a centred pan.
            if (knob->label() == "HM FREQ" || knob->label() == "LM FREQ" || knob->label() == "PAN")
                texts.last() = knob->label() + '=' + knob->valueText();
        }
        QCOMPARE(texts, centres);
        QCOMPARE(box->micTrim(), -46.0);
        QVERIFY(qAbs(box->eqHiMidFreq() - 2280.35) < 0.01);
        QCOMPARE(box->aux1_3Level(), 63.5);
        // One change for each of the 14 knobs, including those such as LINE that were at their
        // centre already.
        QCOMPARE(rig.manualChanges, 14);

        // The level's drag writes every step.
        const int before = rig.manualChanges;
        // A drag of 30 pixels upwards in 3 steps. Each step writes the field and counts as a
        // change of its own, not just the last one on release.
        ControlInput::drag(upper->monitorLevel(), QPointF(20, 50), QPointF(20, 20), 3);
        QVERIFY(box->monitorFaderLevel() > 0);
        QCOMPARE(rig.manualChanges, before + 3);
    }

    // Every field of the manual record has exactly one control in the table.
    void theTableCoversTheRecord()
    {
        QStringList fields;
        const QMetaEnum names = QMetaEnum::fromType<ManualChannelSettingsBox::Field>();
        // The names come from the Field enum of the box, so a field added to the record and the
        // enum but not to the table makes this test fail.
        for (int i = 0; i < names.keyCount(); ++i)
            fields << QLatin1String(names.key(i));
        QCOMPARE(fields.size(), 34);
        QStringList named;
        int automated = 0;
        for (const UpperRow& row : upperRows()) {
            if (row.automated)
                ++automated;
            else
                named << QLatin1String(row.name);
            // Checks the member pointer against the row's name. A row that named one field and
            // pointed to another would pass the comparison of names below, but not this one.
            if (row.number)
                QCOMPARE(QLatin1String(names.valueToKey(int(ManualChannelSettingsBox::fieldOf(row.number)))),
                         QLatin1String(row.name));
            if (row.flag)
                QCOMPARE(QLatin1String(names.valueToKey(int(ManualChannelSettingsBox::fieldOf(row.flag)))),
                         QLatin1String(row.name));
        }
        // The table follows the strip and the enum has an order of its own, so both lists are
        // sorted first. A field listed twice or left out still makes them differ.
        std::sort(named.begin(), named.end());
        std::sort(fields.begin(), fields.end());
        QCOMPARE(named, fields);
        QCOMPARE(automated, 3);
        StripRig rig;
        ChannelStripUpper upper(rig.console.inputs().at(0), &rig.manualSettings, nullptr, 78);
        // 14 knobs, 22 switches and the one level fader make 37 rows: the 34 fields of the record
        // and the 3 automated switches.
        QCOMPARE(upperRows().size(), upper.knobs().size() + upper.toggles().size() + 1);
    }

    void everyControlShowsAndEditsItsOwnField_data()
    {
        QTest::addColumn<int>("row");
        // The column carries only the index, and the test looks the row up again. The row's name
        // becomes the data tag, so a failure names the control.
        for (int i = 0; i < upperRows().size(); ++i)
            QTest::newRow(upperRows().at(i).name) << i;
    }

    // The row's field changed alone shows on its control and on no other, and the control is
    // drawn again, also when the field goes back to its first value (Zero Console, an opened
    // session); the control's gesture changes that field alone.
    void everyControlShowsAndEditsItsOwnField()
    {
        QFETCH(int, row);
        const UpperRow& each = upperRows().at(row);
        StripRig rig;
        ChannelState* channel = rig.console.inputs().at(4);
        TestWindow window(QSize(90, 1400));
        auto* upper = new ChannelStripUpper(channel, &rig.manualSettings, rig.output.get(), 78, &window);
        window.showAndWait();
        ManualChannelSettingsBox* box = upper->box();
        QWidget* control = controlOf(*upper, each);
        // Counts the paint events of this one control, as a value can be right in the control and
        // still not be drawn.
        PaintWatch paints(control);
        const QStringList first = heldByFields(box->settings(), *channel);
        QCOMPARE(shownByControls(*upper), first);

        setField(each, *box, *channel, true);
        // Makes sure that the change was a real one. With a row value equal to the default, the
        // comparisons that follow would hold without testing anything.
        QVERIFY(heldByFields(box->settings(), *channel) != first);
        QCOMPARE(shownByControls(*upper), heldByFields(box->settings(), *channel));
        QTRY_VERIFY(paints.count > 0);

        // Counted from zero again, so the way back to the default needs a repaint of its own.
        paints.count = 0;
        setField(each, *box, *channel, false);
        QCOMPARE(shownByControls(*upper), first);
        QTRY_VERIFY(paints.count > 0);

        // The gesture: a click on a switch, a drag up on a knob or the level.
        if (each.kind == UpperRow::Toggle) {
            ControlInput::click(control, QPointF(6, 6));
        } else {
            // A knob is taken at the middle of its face, since the widget also has a label and a
            // value text. The level is taken at a fixed point with room for 30 pixels upwards.
            const QPointF from = each.kind == UpperRow::Knob ? static_cast<RotaryKnob*>(control)->faceRect().center()
                                                             : QPointF(20, 50);
            ControlInput::drag(control, from, from - QPointF(0, 30), 3);
        }
        // A fresh record with only this row's field changed. Where a drag ends depends on the
        // control's travel, so a number is copied from the box, while a clicked switch must be on.
        // For an automated switch the record stays at its defaults.
        ManualChannelSettings expected;
        if (each.number)
            expected.*each.number = box->settings().*each.number;
        else if (each.flag)
            expected.*each.flag = true;
        // The field must have left its default. For an automated switch both sides read the same
        // channel and are always equal, so those rows are excused here and checked by the loop
        // below.
        QVERIFY(fieldValue(each, box->settings(), *channel) != fieldValue(each, ManualChannelSettings(), *channel)
                || each.automated);
        QCOMPARE(box->settings(), expected);
        // An empty optional equals no switch, so for a manual row all three must be off, and for
        // an automated row only its own may be on.
        for (AutomatedSwitch which : {AutomatedSwitch::eqOn, AutomatedSwitch::auxMuted, AutomatedSwitch::monMuted})
            QCOMPARE(automatedFlag(*channel, which), each.automated == which);
        QCOMPARE(shownByControls(*upper), heldByFields(box->settings(), *channel));
    }

    void aWriteOfTheSameValueStillMarksTheSession()
    {
        StripRig rig;
        TestWindow window(QSize(90, 1400));
        auto* upper = new ChannelStripUpper(rig.console.inputs().at(0), &rig.manualSettings, nullptr, 78, &window);
        window.showAndWait();
        int fieldSignals = 0;
        connect(upper->box(), &ManualChannelSettingsBox::fieldChanged, this, [&] { ++fieldSignals; });
        RotaryKnob* mic = upper->knobs().at(0);
        QCOMPARE(mic->value(), -67.0);
        // Moves the trim from -67 to its centre of -46: the value changes, so there is both a
        // field signal and a counted change.
        doubleClick(mic);
        QCOMPARE(fieldSignals, 1);
        QCOMPARE(rig.manualChanges, 1);
        // The trim is at -46 already. The box emits no signal for an equal value, but the store
        // still reports the write, so the session is marked by the gesture and not by the
        // difference.
        doubleClick(mic);
        QCOMPARE(fieldSignals, 1);
        QCOMPARE(rig.manualChanges, 2);
    }

    void withoutAStoreItIsABlankPanel()
    {
        StripRig rig;
        ChannelStripUpper upper(rig.console.inputs().at(0), nullptr, nullptr, 78);
        QCOMPARE(upper.width(), 78);
        QVERIFY(!upper.box());
        // The strip itself is never shown, so isVisible() would be false for every child whatever
        // its state. isHidden() asks whether the child was hidden explicitly.
        for (QObject* child : upper.children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                QVERIFY(widget->isHidden());
        // The palette is set through a static call and applies to every view, so the test sets the
        // dark one again before it goes on.
        ViewPalette::apply(Palette::light());
        const QImage image = renderWidget(&upper);
        // The light strip background is opaque; the border darkens its last column.
        const QColor background = Palette::light().channelStripBackground;
        // On a strip 78 wide, column 76 is the last one of plain background and column 77 is the
        // border. The border is only required to be clearly darker, by more than 10 steps of
        // lightness, not to have an exact colour.
        QCOMPARE(image.pixelColor(40, 100).rgba(), background.rgba());
        QCOMPARE(image.pixelColor(76, 100).rgba(), background.rgba());
        QVERIFY(image.pixelColor(77, 100).lightness() < background.lightness() - 10);
        ViewPalette::apply(Palette::dark());
        // Given a store, the controls come up bound to it.
        upper.setManualSettingsStore(&rig.manualSettings);
        // A strip may get its store after it was built. It then takes the box for its channel and
        // shows the controls it had hidden.
        QVERIFY(upper.box());
        QVERIFY(!upper.knobs().first()->isHidden());
    }

    void renders()
    {
        VESKER_RENDER_STEP_ONLY();
        StripRig rig;
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setAlignment(Qt::AlignTop);
        // Three strips with a store and a fourth without one, so that the blank panel is in the
        // same picture. The first stays at its defaults.
        for (int i = 0; i < 3; ++i)
            layout->addWidget(new ChannelStripUpper(rig.console.inputs().at(i), &rig.manualSettings, nullptr, 78), 0,
                              Qt::AlignTop);
        layout->addWidget(new ChannelStripUpper(rig.console.inputs().at(3), nullptr, nullptr, 78), 0, Qt::AlignTop);
        // The box of the second strip, found by its key. It is filled after the strips were built,
        // so the picture also depends on the controls following their box.
        ManualChannelSettingsBox* box = rig.manualSettings.box(QStringLiteral("input-2"));
        box->setPhantomPower(true);
        box->setMicTrim(-40);
        box->setEqHiMidFreq(6000);
        box->setEq10kGain(9);
        box->setAux1_3Level(100);
        box->setMonitorFaderLevel(90);
        box->setMonitorPan(-0.5);
        box->setMainPan(0.75);
        box->setSolo(true);
        box->setAssignStereo(true);
        box->setBypass(true);
        // The automated switches have no field in the box and are set on the channel.
        rig.console.inputs().at(1)->setEqOn(true);
        rig.console.inputs().at(1)->setAuxMuted(true);
        // Values only a session file brings: knobs at their end stops, the pan text clamped.
        ManualChannelSettingsBox* wild = rig.manualSettings.box(QStringLiteral("input-3"));
        // Main pan 1e300 and monitor pan -7 must read R100 and L100, and a mic trim of 500 lies
        // beyond the end of its knob.
        wild->setMainPan(1e300);
        wild->setMonitorPan(-7);
        wild->setMicTrim(500);
        row.adjustSize();
        QCOMPARE(renderScreenshots(&row, QStringLiteral("channel-strip-uppers")).size(), 4);
    }
};

QTEST_MAIN(TestChannelStripUpper)
#include "tst_ChannelStripUpper.moc"
