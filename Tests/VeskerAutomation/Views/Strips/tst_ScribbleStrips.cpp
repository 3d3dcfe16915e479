/*
 * Drives scribble bars and strips with synthetic clicks and keys, then checks the stored labels,
 * which strip is editing and where the keyboard focus went. An edit goes from the text field or a
 * swatch through the strip's label binding into the store, and a change in the store comes back to
 * the strips that show it. With a shared coordinator one strip at a time edits and Tab moves along
 * its order; without one a strip keeps its editing state to itself. Tests that depend on keyboard
 * focus show their window first.
 */
#include "StripTestSupport.h"
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/ViewTestSupport.h"

#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/Views/Controls/ClickOutsideDetector.h"
#include "VeskerAutomation/Views/Strips/ChannelScribbleBar.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Strips/ScribbleStrip.h"
#include "VeskerAutomation/Views/Strips/ScribbleTabHandler.h"

#include "VeskerKit/Models/ChannelState.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

namespace {

// Bars for every channel in Tab order (visible inputs, stereo, groups) side by side in a window.
struct BarRow {
    // The window is the parent of the bars and deletes them. They are handed pointers into the rig
    // and to the coordinator, so callers declare both before the row, which is then destroyed
    // first. The bars take 32 * 78 + 9 * 76 = 3180 pixels of the window's 3198, so each lies
    // inside it and can be clicked.
    BarRow(StripRig& rig, ScribbleFocusCoordinator* focus) : window(QSize(41 * 78, 52))
    {
        int x = 0;
        for (ChannelState* input : rig.console.inputs()) {
            auto* bar = new ChannelScribbleBar(input, &rig.labels, focus, 78, &window);
            bar->move(x, 0);
            x += 78;
            inputs << bar;
        }
        // Stereo has to come first: it takes index 0 of masters, so that group n sits at index n
        // and group() needs no offset.
        QList<ChannelState*> master{rig.console.stereo()};
        master += rig.console.groups();
        for (ChannelState* channel : master) {
            auto* bar = new ChannelScribbleBar(channel, &rig.labels, focus, 76, &window);
            bar->move(x, 0);
            x += 76;
            masters << bar;
        }
    }

    // Numbers count from 1 as in the channel IDs, so input(3) is the strip of "input-3" at index
    // 2.
    ScribbleStrip* input(int number) const { return inputs.at(number - 1)->scribbleStrip(); }
    ScribbleStrip* stereo() const { return masters.at(0)->scribbleStrip(); }
    ScribbleStrip* group(int number) const { return masters.at(number)->scribbleStrip(); }

    TestWindow window;
    QList<ChannelScribbleBar*> inputs;
    QList<ChannelScribbleBar*> masters;
};

void clickStrip(ScribbleStrip* strip)
{
    // The padding at the strip's left edge, away from the field and the swatches.
    ControlInput::click(strip, QPointF(1, 1));
}

} // namespace

class TestScribbleStrips : public QObject {
    Q_OBJECT

private slots:
    void aChannelWithoutLabelShowsTheDefault()
    {
        StripRig rig;
        ChannelScribbleBar bar(rig.console.inputs().at(11), &rig.labels, nullptr, 78);
        QCOMPARE(bar.size(), QSize(78, 52));
        QCOMPARE(bar.scribbleStrip()->label(), ChannelLabel());
        QCOMPARE(bar.scribbleStrip()->label().colorHex, QStringLiteral("8A8A8A"));
        QCOMPARE(bar.scribbleStrip()->placeholder(), QStringLiteral("\u2014"));
        // Index 11 holds the channel numbered 12.
        QCOMPARE(bar.plateText(), QStringLiteral("12"));
        QVERIFY(!bar.plateIsBadge());
        // Showing the default must not write it: a channel nobody has labelled gets no entry in
        // the store.
        QVERIFY(rig.labels.labelsByChannelID().isEmpty());
        ChannelScribbleBar group(rig.console.groups().at(2), &rig.labels, nullptr, 76);
        QCOMPARE(group.plateText(), QStringLiteral("3"));
        QVERIFY(group.plateIsBadge());
        ChannelScribbleBar stereo(rig.console.stereo(), &rig.labels, nullptr, 76);
        QCOMPARE(stereo.plateText(), QStringLiteral("STEREO"));
        // Without a store: the default label, edits dropped, editing still possible.
        ChannelScribbleBar loose(rig.console.inputs().at(0), nullptr, nullptr, 78);
        loose.scribbleStrip()->setEditing(true);
        QVERIFY(loose.scribbleStrip()->isEditing());
        QTest::keyClicks(loose.scribbleStrip()->textField(), QStringLiteral("Kick"));
        // label() reports the bound value and not the field's text, so the dropped letters do not
        // appear in it.
        QCOMPARE(loose.scribbleStrip()->label(), ChannelLabel());
    }

    // Each key writes to the store, and that change comes back to the strip while its field is
    // still in use. Setting the field's text again at that point would send the cursor to the end,
    // which goes unnoticed while typing at the end of a name. The test therefore also types in the
    // middle.
    void typingStoresEveryKeystrokeWithoutMovingTheCursor()
    {
        StripRig rig;
        ScribbleFocusCoordinator focus;
        focus.setConsoleModel(&rig.console);
        BarRow row(rig, &focus);
        row.window.showAndWait();
        ScribbleStrip* strip = row.input(3);

        clickStrip(strip);
        QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("input-3")));
        QVERIFY(strip->textField()->isVisible());
        // Focus may arrive only once events have been processed, so it is waited for instead of
        // checked once.
        QTRY_VERIFY(strip->textField()->hasFocus());
        QCOMPARE(strip->textField()->placeholderText(), QStringLiteral("\u2014"));

        QTest::keyClicks(strip->textField(), QStringLiteral("Vox"));
        QCOMPARE(rig.labels.labelsByChannelID().value(QStringLiteral("input-3")).name, QStringLiteral("Vox"));
        // One change for each key: three for "Vox", and a fourth for the letter inserted below.
        QCOMPARE(rig.labelChanges, 3);
        // Typing in the middle keeps the cursor where the user put it.
        strip->textField()->setCursorPosition(1);
        // From "V|ox" the key gives "Vx|ox", cursor 2. A field that was filled again would have
        // its cursor at 4.
        QTest::keyClick(strip->textField(), Qt::Key_X);
        QCOMPARE(strip->textField()->text(), QStringLiteral("Vxox"));
        QCOMPARE(strip->textField()->cursorPosition(), 2);
        QCOMPARE(rig.labelChanges, 4);
        // Another channel's edit leaves this field alone.
        rig.labels.update({QStringLiteral("Bass"), QStringLiteral("E0553F")}, QStringLiteral("input-4"));
        QCOMPARE(strip->textField()->cursorPosition(), 2);

        // Return ends editing; the display shows the stored name.
        QTest::keyClick(strip->textField(), Qt::Key_Return);
        QVERIFY(!strip->isEditing());
        QVERIFY(!strip->textField()->isVisible());
        QCOMPARE(focus.editingID(), std::nullopt);
        QCOMPARE(strip->label().name, QStringLiteral("Vxox"));
    }

    // The widths BarRow uses for inputs and for stereo and groups. The narrower one is the tighter
    // fit for the nine swatches.
    void swatchesFitAndSetTheColour_data()
    {
        QTest::addColumn<int>("barWidth");
        QTest::newRow("input") << 78;
        QTest::newRow("master") << 76;
    }

    void swatchesFitAndSetTheColour()
    {
        QFETCH(int, barWidth);
        StripRig rig;
        TestWindow window(QSize(100, 60));
        auto* bar = new ChannelScribbleBar(rig.console.inputs().at(0), &rig.labels, nullptr, barWidth, &window);
        window.showAndWait();
        ScribbleStrip* strip = bar->scribbleStrip();
        clickStrip(strip);
        QVERIFY(strip->isEditing());
        rig.labels.update({QStringLiteral("Gtr"), QStringLiteral("8A8A8A")}, QStringLiteral("input-1"));
        // Discards the change made by the setup, so that the total further down counts swatch
        // clicks alone.
        rig.labelChanges = 0;

        const QStringList& colors = ScribbleStrip::swatchColors();
        QCOMPARE(colors.size(), 9);
        QCOMPARE(colors.first(), QStringLiteral("8A8A8A"));
        for (int i = 0; i < colors.size(); ++i) {
            const QRectF swatch = strip->swatchRect(i);
            // Swatches stay at least 3 pixels away from the left and right edges. That margin also
            // keeps the point clickStrip() uses, at x = 1, off the first swatch.
            QVERIFY2(QRectF(strip->rect()).adjusted(3, 0, -3, 0).contains(swatch), qPrintable(QString::number(i)));
            QVERIFY(swatch.width() >= 5);
            if (i > 0)
                QVERIFY(swatch.left() > strip->swatchRect(i - 1).right());
        }
        // Each one, the grey last; the ringed one again.
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}) {
            ControlInput::click(strip, strip->swatchRect(i).center());
            // A swatch replaces the colour alone: the name already in the store has to survive,
            // and editing goes on so that another colour can be tried.
            QCOMPARE(strip->label(), (ChannelLabel{QStringLiteral("Gtr"), colors.at(i)}));
            QVERIFY(strip->isEditing());
        }
        // Ten clicks give ten changes. The last one picks the grey that is already set and is
        // still written.
        QCOMPARE(rig.labelChanges, 10);
        // Two palettes at two pixel ratios make four files; a smaller number means that one could
        // not be saved.
        QCOMPARE(renderScreenshots(bar, QStringLiteral("scribble-bar-editing-%1").arg(barWidth)).size(), 4);
        // Lower-case hex draws the colour and rings nothing.
        rig.labels.update({QStringLiteral("Gtr"), QStringLiteral("e0553f")}, QStringLiteral("input-1"));
        QCOMPARE(colorFromHex(strip->label().colorHex), QColor(0xE0, 0x55, 0x3F));
        QVERIFY(!colors.contains(strip->label().colorHex));
    }

    void clicksElsewhereEndEditing()
    {
        StripRig rig;
        ScribbleFocusCoordinator focus;
        focus.setConsoleModel(&rig.console);
        BarRow row(rig, &focus);
        row.window.showAndWait();

        clickStrip(row.input(1));
        QVERIFY(row.input(1)->isEditing());
        // The strip itself, outside the field: the toggle.
        clickStrip(row.input(1));
        QVERIFY(!row.input(1)->isEditing());
        // Another strip takes over.
        clickStrip(row.input(1));
        // One click has to end one edit and begin another. The coordinator holds a single ID, so
        // "group-2" takes the place of "input-1".
        clickStrip(row.group(2));
        QVERIFY(!row.input(1)->isEditing());
        QVERIFY(row.group(2)->isEditing());
        QCOMPARE(focus.editingID(), std::optional<QString>(QStringLiteral("group-2")));
        // A press on the bar's plate, outside every strip.
        ControlInput::click(row.masters.at(2), QPointF(38, 40));
        QCOMPARE(focus.editingID(), std::nullopt);
        // No monitor is left behind once nothing edits.
        for (ChannelScribbleBar* bar : row.inputs + row.masters) {
            QVERIFY(!bar->scribbleStrip()->clickOutsideDetector()->isActive());
            QVERIFY(!bar->scribbleStrip()->tabHandler()->isActive());
        }
        // Ending another strip's editing changes nothing.
        row.input(5)->setEditing(true);
        // The shared ID names input 5 at this point. Input 6 may clear it only if it is its own,
        // or a strip that closes late would end its successor's editing.
        row.input(6)->setEditing(false);
        QVERIFY(row.input(5)->isEditing());
    }

    void tabOrder_data()
    {
        QTest::addColumn<ConsoleModel::ModelSize>("size");
        QTest::addColumn<int>("inputs");
        QTest::newRow("24") << ConsoleModel::ModelSize::ch24 << 24;
        QTest::newRow("32") << ConsoleModel::ModelSize::ch32 << 32;
    }

    void tabOrder()
    {
        QFETCH(ConsoleModel::ModelSize, size);
        QFETCH(int, inputs);
        StripRig rig;
        rig.console.setModelSize(size);
        ScribbleFocusCoordinator focus;
        focus.setConsoleModel(&rig.console);
        QList<int> moves;
        QObject::connect(&focus, &ScribbleFocusCoordinator::moved, [&](int index) { moves << index; });
        BarRow row(rig, &focus);
        // The console still lists 32 input channels at the smaller size, so BarRow makes a bar for
        // each. Those beyond the size are hidden here to match the coordinator's order.
        for (int i = inputs; i < 32; ++i)
            row.inputs.at(i)->hide();
        row.window.showAndWait();
        // Stereo and the eight groups add 9 stops, which gives 33 or 41.
        QCOMPARE(focus.order().size(), inputs + 9);

        // Forward through the whole order: inputs, stereo, groups.
        clickStrip(row.input(1));
        // Keys are sent to a given widget and not to whichever has focus, so the target has to
        // follow the strip that is editing.
        QWidget* keyTarget = row.input(1)->textField();
        QList<ScribbleStrip*> expected;
        for (int i = 1; i <= inputs; ++i)
            expected << row.input(i);
        expected << row.stereo();
        for (int g = 1; g <= 8; ++g)
            expected << row.group(g);
        // The strip at index 0 is already editing, so press i leaves strip i - 1 and has to reach
        // strip i. Checking both shows that the old one closed as the new one opened.
        for (int i = 1; i < expected.size(); ++i) {
            ControlInput::key(keyTarget, Qt::Key_Tab);
            QVERIFY2(expected.at(i)->isEditing(), qPrintable(QString::number(i)));
            QVERIFY(!expected.at(i - 1)->isEditing());
            QTRY_VERIFY(expected.at(i)->textField()->hasFocus());
            keyTarget = expected.at(i)->textField();
        }
        // The click that opened the first input reports no move, so the indices begin at 1 and run
        // to 32 with 24 inputs, or to 40 with 32.
        QList<int> all;
        for (int i = 1; i < expected.size(); ++i)
            all << i;
        QCOMPARE(moves, all);
        // At the end: nothing moves, the key is still taken.
        moves.clear();
        ControlInput::key(keyTarget, Qt::Key_Tab);
        QVERIFY(row.group(8)->isEditing());
        QVERIFY(moves.isEmpty());
        // An empty field shows that the Tab was not typed into it as a character.
        QCOMPARE(row.group(8)->textField()->text(), QString());

        // Back from the stereo strip to the last visible input (Shift-Tab as Backtab).
        row.stereo()->setEditing(true);
        // Qt usually delivers Shift-Tab as Key_Backtab, but it can also come as Key_Tab with the
        // Shift modifier. This press and the next one cover both forms, and each has to go back
        // one stop.
        ControlInput::key(row.stereo()->textField(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(row.input(inputs)->isEditing());
        // The last visible input has index 23 or 31. Opening the stereo strip directly, without
        // Tab, added no move.
        QCOMPARE(moves, QList<int>{inputs - 1});
        ControlInput::key(row.input(inputs)->textField(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(row.input(inputs - 1)->isEditing());
        // Ctrl-Tab is not the strips'.
        moves.clear();
        ControlInput::key(row.input(inputs - 1)->textField(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(row.input(inputs - 1)->isEditing());
        QVERIFY(moves.isEmpty());
        // Shift-Tab on the first input changes nothing.
        row.input(1)->setEditing(true);
        ControlInput::key(row.input(1)->textField(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(row.input(1)->isEditing());
        QVERIFY(moves.isEmpty());
    }

    void removingEveryLabelShowsTheDefaultEverywhere()
    {
        StripRig rig;
        // No window is shown and nothing edits here: labels have to reach the strips through the
        // store's changes alone.
        BarRow row(rig, nullptr);
        rig.labels.update({QStringLiteral("Kick"), QStringLiteral("E0553F")}, QStringLiteral("input-1"));
        rig.labels.update({QStringLiteral("Mix"), QStringLiteral("4EA8CB")}, QStringLiteral("stereo"));
        QCOMPARE(row.input(1)->label().name, QStringLiteral("Kick"));
        QCOMPARE(row.stereo()->label().colorHex, QStringLiteral("4EA8CB"));
        // A single call has to reach every strip that had a label, not just the channel changed
        // last.
        rig.labels.resetAll();
        QCOMPARE(row.input(1)->label(), ChannelLabel());
        QCOMPARE(row.stereo()->label(), ChannelLabel());
        // A store of another session: the bar shows its labels at once.
        ChannelLabelStore other;
        other.setLabelsByChannelID({{QStringLiteral("input-1"), {QStringLiteral("Snare"), QStringLiteral("E0A83F")}}});
        row.inputs.at(0)->setChannelLabelStore(&other);
        QCOMPARE(row.input(1)->label().name, QStringLiteral("Snare"));
        // The first store still changes "input-1", but the bar has moved to the other one. If it
        // still followed the first, it would now show "Old".
        rig.labels.update({QStringLiteral("Old"), QStringLiteral("8A8A8A")}, QStringLiteral("input-1"));
        QCOMPARE(row.input(1)->label().name, QStringLiteral("Snare"));
    }

    // The binding works on local variables instead of a store, so each write can be counted
    // directly and the strip is tested without a bar around it.
    void aStripWithoutCoordinatorEditsOnItsOwn()
    {
        ChannelLabel stored;
        int writes = 0;
        TestWindow window(QSize(100, 40));
        auto* strip = new ScribbleStrip(QStringLiteral("—"), &window);
        strip->setGeometry(4, 4, 70, 25);
        // Both functions capture the locals by reference. These are declared before the window
        // that owns the strip, so they outlive it.
        strip->bindLabel(ControlBinding<ChannelLabel>([&] { return stored; },
                                                      [&](ChannelLabel label) {
                                                          stored = label;
                                                          ++writes;
                                                      },
                                                      {}));
        window.showAndWait();
        clickStrip(strip);
        QVERIFY(strip->isEditing());
        // Spaces are stored as typed, without trimming, and each of the two keys is one write.
        QTest::keyClicks(strip->textField(), QStringLiteral("  "));
        QCOMPARE(stored.name, QStringLiteral("  "));
        QCOMPARE(writes, 2);
        // Tab does nothing without an order, but is still taken.
        ControlInput::key(strip->textField(), Qt::Key_Tab);
        QVERIFY(strip->isEditing());
        // The strip covers x from 4 to 74 and y from 4 to 29, so this point is in the window but
        // outside the strip.
        ControlInput::click(&window, QPointF(90, 35));
        QVERIFY(!strip->isEditing());
    }

    void renders()
    {
        // QSKIP returns from the function, so this has to stay first: nothing below is built
        // unless VESKER_RENDER is set.
        VESKER_RENDER_STEP_ONLY();
        StripRig rig;
        rig.labels.update({QStringLiteral("Kick In"), QStringLiteral("E0553F")}, QStringLiteral("input-1"));
        rig.labels.update({QStringLiteral("A much longer name than fits"), QStringLiteral("4EA8CB")},
                          QStringLiteral("input-2"));
        rig.labels.update({QStringLiteral("Drums"), QStringLiteral("6FCB4E")}, QStringLiteral("group-1"));
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The picks put labelled and unlabelled bars side by side, with one-digit and two-digit
        // plates, the stereo plate and the first and last group. The layout makes the row their
        // parent, which deletes them.
        for (int i = 0; i < 3; ++i)
            layout->addWidget(new ChannelScribbleBar(rig.console.inputs().at(i), &rig.labels, nullptr, 78));
        layout->addWidget(new ChannelScribbleBar(rig.console.inputs().at(31), &rig.labels, nullptr, 78));
        layout->addWidget(new ChannelScribbleBar(rig.console.stereo(), &rig.labels, nullptr, 76));
        layout->addWidget(new ChannelScribbleBar(rig.console.groups().at(0), &rig.labels, nullptr, 76));
        layout->addWidget(new ChannelScribbleBar(rig.console.groups().at(7), &rig.labels, nullptr, 76));
        // The row is never shown, so it has to get its size here: renderWidget() takes the size of
        // the picture from the widget.
        row.adjustSize();
        QCOMPARE(renderScreenshots(&row, QStringLiteral("scribble-bars")).size(), 4);
    }
};

QTEST_MAIN(TestScribbleStrips)
#include "tst_ScribbleStrips.moc"
