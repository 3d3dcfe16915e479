/*
 * Checks the stores that hold manual channel settings, the master section and channel labels,
 * together with the JSON form of their records. The record tests encode a value to one-line text,
 * sometimes alter that text, then decode it and compare the result or the failure message. The
 * store tests count Qt signals and calls of the onChange callback separately, because the two
 * differ: loading can signal a change without calling the callback, while edits and resets may do
 * both.
 */
#include "VeskerAutomation/SessionTestSupport.h"

#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The key must be present, and its first occurrence is the one removed. From {"a":1,"b":2},
// dropping "a" leaves {"b":2} and dropping "b" leaves {"a":1}.
QByteArray withoutKey(QByteArray json, const char* key)
{
    // Drops `"key":value,` (or the last `,"key":value`) from one-line JSON of scalars.
    const QByteArray quoted = QByteArray("\"") + key + "\":";
    const qsizetype at = json.indexOf(quoted);
    qsizetype end = at + quoted.size();
    // The value is taken to end at the first comma or closing brace, so a nested object or a text
    // holding a comma would be cut in the middle.
    while (json[end] != ',' && json[end] != '}')
        ++end;
    // The comma after the value goes with it. A last value has none, so the other branch starts
    // one character earlier and takes the comma before the key, which keeps the JSON valid.
    if (json[end] == ',')
        json.remove(at, end + 1 - at);
    else
        json.remove(at - 1, end - at + 1);
    return json;
}

} // namespace

class TestManualSettings : public QObject {
    Q_OBJECT

private slots:
    void theDefaultRecordIsWrittenInFieldOrder()
    {
        // The comparison is on the whole text, so a reordered field, a changed default or a
        // different number format fails it, even where a decoder would read the same record.
        QCOMPARE(encodeText(ManualChannelSettings{}),
                 QByteArray(
                     R"({"phantomPower":false,"pad":false,"micTrim":-67,"lineTrim":-20,"lineSource":false,)"
                     R"("flip":false,"hpfOn":false,"eq10kGain":0,"eqHiMidGain":0,"eqHiMidFreq":2200,"eqLoMidGain":0,)"
                     R"("eqLoMidFreq":220,"eq100Gain":0,"aux1_3Level":0,"aux2_4Level":0,"aux3_4Select":false,)"
                     R"("auxMonSource":false,"auxPostFader":false,"aux5Level":0,"aux6Level":0,)"
                     R"("monitorSourceInput":false,"monitorSourcePre":false,"monitorSourceGroup":false,)"
                     R"("monitorFaderLevel":0,"monitorPan":0,"assignGroup1_2":false,"assignGroup3_4":false,)"
                     R"("assignGroup5_6":false,"assignGroup7_8":false,"assignStereo":false,"mainPan":0,"solo":false,)"
                     R"("manualMute":false,"bypass":false})"));
    }

    void aManualRecordNeedsEveryKey_data()
    {
        QTest::addColumn<QByteArray>("key");
        // The sample holds the first key and the last one, so both removal branches of withoutKey
        // are used.
        for (const char* key : {"phantomPower", "micTrim", "eqLoMidFreq", "aux3_4Select", "monitorPan", "bypass"})
            QTest::newRow(key) << QByteArray(key);
    }

    void aManualRecordNeedsEveryKey()
    {
        QFETCH(QByteArray, key);
        const QByteArray json = withoutKey(encodeText(ManualChannelSettings{}), key.constData());
        QCOMPARE(decodeFailure(json, ManualChannelSettings::decode),
                 QStringLiteral("No value for key \"%1\".").arg(QString::fromLatin1(key)));
    }

    void aManualRecordIgnoresOtherKeysAndReadsNumbersOfEitherForm()
    {
        QByteArray json = encodeText(ManualChannelSettings{});
        // An unknown key is slipped in behind micTrim, so one text covers both a key to ignore and
        // a fractional number.
        json.replace(R"("micTrim":-67)", R"("micTrim":-52.5,"futureKnob":3)");
        // 2.2e3 has to read as 2200, although the encoder writes that number without an exponent.
        json.replace(R"("eqHiMidFreq":2200)", R"("eqHiMidFreq":2.2e3)");
        const ManualChannelSettings read = decodeText(json, ManualChannelSettings::decode);
        QCOMPARE(read.micTrim, -52.5);
        QCOMPARE(read.eqHiMidFreq, 2200.0);
    }

    void aBoxNotifiesOnlyTheFieldsThatChange()
    {
        ManualChannelSettingsBox box;
        QSignalSpy micTrim(&box, &ManualChannelSettingsBox::micTrimChanged);
        QSignalSpy solo(&box, &ManualChannelSettingsBox::soloChanged);
        QSignalSpy bypass(&box, &ManualChannelSettingsBox::bypassChanged);

        // -67 is already the default, so this assignment changes nothing and must stay silent.
        box.setMicTrim(-67.0);
        QCOMPARE(micTrim.count(), 0);
        // The generic setter takes a member pointer and must raise the same signal as the named
        // one.
        box.setValue(&ManualChannelSettings::micTrim, -30.0);
        QCOMPARE(box.micTrim(), -30.0);
        QCOMPARE(micTrim.count(), 1);

        ManualChannelSettings next = box.settings();
        next.solo = true;
        // The whole record is compared field by field: solo differs and is signalled, while
        // micTrim, already -30 in the copy, is not signalled a second time.
        box.setSettings(next);
        QCOMPARE(solo.count(), 1);
        QCOMPARE(micTrim.count(), 1);
        QCOMPARE(bypass.count(), 0);
        QVERIFY(box.value(&ManualChannelSettings::solo));
        box.setSettings(next);
        QCOMPARE(solo.count(), 1);
    }

    void aBoxNamesEachChangedFieldInOneSignal()
    {
        using Field = ManualChannelSettingsBox::Field;
        QCOMPARE(ManualChannelSettingsBox::fieldOf(&ManualChannelSettings::micTrim), Field::micTrim);
        QCOMPARE(ManualChannelSettingsBox::fieldOf(&ManualChannelSettings::bypass), Field::bypass);
        QCOMPARE(ManualChannelSettingsBox::fieldOf(&ManualChannelSettings::phantomPower), Field::phantomPower);

        ManualChannelSettingsBox box;
        QSignalSpy fields(&box, &ManualChannelSettingsBox::fieldChanged);
        box.setEqLoMidFreq(220.0);
        QCOMPARE(fields.count(), 0);
        box.setEqLoMidFreq(300.0);
        // This field has no signal of its own in the test; fieldChanged must name it from the
        // member pointer alone.
        box.setValue(&ManualChannelSettings::assignGroup7_8, true);
        ManualChannelSettings next = box.settings();
        // mainPan is assigned before pad on purpose of the check below: the signals follow the
        // record's order, not the order in which the copy was edited.
        next.mainPan = 0.5;
        next.pad = true;
        box.setSettings(next);
        // The four are one from setEqLoMidFreq(300), one from setValue and two from setSettings;
        // the assignment of the default 220 added none.
        QCOMPARE(fields.count(), 4);
        const QList<Field> named{fields.at(0).at(0).value<Field>(), fields.at(1).at(0).value<Field>(),
                                 fields.at(2).at(0).value<Field>(), fields.at(3).at(0).value<Field>()};
        // setSettings goes through the fields in record order.
        QCOMPARE(named, (QList<Field>{Field::eqLoMidFreq, Field::assignGroup7_8, Field::pad, Field::mainPan}));
    }

    void theStoreMakesBoxesOnDemandAndKeepsThem()
    {
        ManualSettingsStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        QSignalSpy boxes(&store, &ManualSettingsStore::boxesChanged);

        // Asking for the settings of an unknown channel gives defaults without making a box, which
        // is why allSettings is still empty afterwards.
        QCOMPARE(store.settings("input-1"), ManualChannelSettings{});
        QVERIFY(store.allSettings().isEmpty());
        ManualChannelSettingsBox* box = store.box("input-1");
        // The second call must return the same pointer and signal nothing, so a caller can hold on
        // to a box and stay connected to it.
        QCOMPARE(store.box("input-1"), box);
        QCOMPARE(boxes.count(), 1);
        box->setSolo(true);
        QVERIFY(store.settings("input-1").solo);

        // Loading resets boxes the session does not name and makes those it does.
        ManualChannelSettings loaded;
        loaded.pad = true;
        store.load({{"group-3", loaded}});
        // The box for input-1 survives a load that leaves it out. It goes back to defaults in
        // place, so pointers taken earlier remain valid.
        QCOMPARE(store.box("input-1"), box);
        QCOMPARE(box->settings(), ManualChannelSettings{});
        QCOMPARE(store.settings("group-3"), loaded);
        QCOMPARE(boxes.count(), 2);
        store.load({});
        QCOMPARE(store.settings("group-3"), ManualChannelSettings{});
        // Loading an empty map resets values but removes no box: input-1 and group-3 are both
        // still there.
        QCOMPARE(store.allSettings().size(), 2);
        // Neither the edit through the box nor the two loads called the callback.
        QCOMPARE(reported, 0);

        store.box("group-3")->setPad(true);
        store.resetAll();
        QCOMPARE(store.settings("group-3"), ManualChannelSettings{});
        // The box edit and the reset together add one call.
        QCOMPARE(reported, 1);
        ManualSettingsStore empty;
        int emptyReported = 0;
        empty.setOnChange([&] { ++emptyReported; });
        // A reset reports even when there is no box to reset.
        empty.resetAll();
        QCOMPARE(emptyReported, 1);
    }

    void masterSectionDefaultsAndForm()
    {
        const MasterSectionSettings defaults;
        QCOMPARE(defaults.effectsReturns.size(), 4);
        const QByteArray text = encodeText(defaults);
        QVERIFY(text.startsWith(R"({"aux1Level":0,"aux2Level":0,)"));
        QVERIFY(text.endsWith(
            R"("oscFrequencyPosition":0,"oscTone":false,"effectsReturns":[{"level":0,"pan":0,)"
            R"("assignGroup1_2":false,"assignGroup3_4":false,"assignGroup5_6":false,"assignGroup7_8":false,)"
            R"("assignStereo":false,"solo":false,"mute":false},)"
            R"({"level":0,"pan":0,"assignGroup1_2":false,"assignGroup3_4":false,"assignGroup5_6":false,)"
            R"("assignGroup7_8":false,"assignStereo":false,"solo":false,"mute":false},)"
            R"({"level":0,"pan":0,"assignGroup1_2":false,"assignGroup3_4":false,"assignGroup5_6":false,)"
            R"("assignGroup7_8":false,"assignStereo":false,"solo":false,"mute":false},)"
            R"({"level":0,"pan":0,"assignGroup1_2":false,"assignGroup3_4":false,"assignGroup5_6":false,)"
            R"("assignGroup7_8":false,"assignStereo":false,"solo":false,"mute":false}]})"));
        // Counting colons counts keys, since no value here contains one: 38 at the top level,
        // effectsReturns included, and nine in each of the four returns, 74 in total.
        QCOMPARE(text.count(':'), 38 + 4 * 9);
        QCOMPARE(decodeText(text, MasterSectionSettings::decode), defaults);

        MasterSectionSettings muted;
        // The change lies inside a list element, so this also proves that equality looks into the
        // returns.
        muted.effectsReturns[2].mute = true;
        QVERIFY(!(muted == defaults));
        QVERIFY(decodeFailure(withoutKey(text, "oscTone"), MasterSectionSettings::decode).contains("oscTone"));
    }

    void fewerThanFourEffectsReturnsArePaddedNeverCut_data()
    {
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("read");
        QTest::newRow("none") << 0 << 4;
        QTest::newRow("two") << 2 << 4;
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("six") << 6 << 6;
    }

    void fewerThanFourEffectsReturnsArePaddedNeverCut()
    {
        QFETCH(int, inFile);
        QFETCH(int, read);
        MasterSectionSettings settings;
        // Level 99 and mute differ from the defaults, so an entry that was read can be told from
        // one added as padding.
        settings.effectsReturns = QList<EffectsReturnSettings>(inFile,
                                                               EffectsReturnSettings{.level = 99, .mute = true});
        const MasterSectionSettings decoded = decodeText(encodeText(settings), MasterSectionSettings::decode);
        QCOMPARE(decoded.effectsReturns.size(), read);
        // With two in the file, entries 0 and 1 must match what was written and 2 and 3 must be
        // defaults; with six, the extra two are kept.
        for (int i = 0; i < read; ++i)
            QCOMPARE(decoded.effectsReturns[i], i < inFile ? settings.effectsReturns[i] : EffectsReturnSettings{});
    }

    void masterSectionStoreNotifiesOnlyOnChange()
    {
        MasterSectionStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        QSignalSpy changed(&store, &MasterSectionStore::settingsChanged);
        // The store starts out with defaults, so assigning them is no change.
        store.setSettings(MasterSectionSettings{});
        QCOMPARE(changed.count(), 0);
        MasterSectionSettings edited;
        edited.effectsReturns[0].pan = -1;
        store.setSettings(edited);
        QCOMPARE(changed.count(), 1);
        // Assigning through setSettings signals the change but does not call the callback, even
        // for a real edit.
        QCOMPARE(reported, 0);
    }

    void labelsAreReadStrictly()
    {
        QCOMPARE(encodeText(ChannelLabel{"Kick \"In\"", "E0553F"}),
                 QByteArray("{\"name\":\"Kick \\\"In\\\"\",\"colorHex\":\"E0553F\"}"));
        // Key order does not matter, an unknown key is passed over, and neither an empty name nor
        // a colour text that is no hex number is refused.
        QCOMPARE(decodeText(R"({"colorHex":"x","name":"","extra":1})", ChannelLabel::decode), (ChannelLabel{"", "x"}));
        QCOMPARE(decodeFailure(R"({"name":"a"})", ChannelLabel::decode),
                 QStringLiteral("No value for key \"colorHex\"."));
        // A number is not converted to text; the message names the key and both types.
        QCOMPARE(decodeFailure(R"({"name":"a","colorHex":8})", ChannelLabel::decode),
                 QStringLiteral("colorHex: Expected a string but found a number instead."));
        QCOMPARE(ChannelLabel{}.colorHex, QStringLiteral("8A8A8A"));
    }

    void labelStoreNotifiesEditsAlwaysAndLoadsOnlyOnChange()
    {
        ChannelLabelStore store;
        int reported = 0;
        store.setOnChange([&] { ++reported; });
        QSignalSpy changed(&store, &ChannelLabelStore::labelsByChannelIDChanged);
        const QMap<QString, ChannelLabel> labels{{"input-30", {"Vox", "E0553F"}}};
        store.setLabelsByChannelID(labels);
        // The second assignment holds an equal map, so the count below stays at 1.
        store.setLabelsByChannelID(labels);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reported, 0);

        // The label equals the stored one, yet an edit signals regardless of whether the value
        // differs.
        store.update(labels["input-30"], "input-30");
        QCOMPARE(changed.count(), 2);
        store.resetAll();
        store.resetAll();
        // One load, one update and two resets make four signals. The callback ran for the last
        // three only, and the second reset counted although the store was already empty.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(reported, 3);
        QVERIFY(store.labelsByChannelID().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestManualSettings)
#include "tst_ManualSettings.moc"
