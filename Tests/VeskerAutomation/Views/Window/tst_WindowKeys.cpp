/*
 * Checks which keys the window takes for itself and which it leaves to a text field, a dialog, a
 * menu or a name being edited. The key table and the focus cases run on KeyRig, a small window
 * whose handler signals are written to a list of names. The cases about the transport run on
 * TransportRig, the whole application, where the proof is whether MIDI words reach the recorder.
 * Those tests clear the sent words just before the key in question, so that earlier traffic does
 * not count.
 */
#include "VeskerAutomation/Views/Controls/ControlTestSupport.h"
#include "VeskerAutomation/Views/Window/WindowTestSupport.h"

#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Views/Strips/ChannelScribbleBar.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Strips/ScribbleStrip.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"
#include "VeskerAutomation/Views/Window/ContentView.h"
#include "VeskerAutomation/Views/Window/KeyboardArrowHandler.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using PlatformMIDI::VirtualSystem;

namespace {

// A window with a push button and a text field, and the handler counting its callbacks.
struct KeyRig {
    // The connections capture this, so the rig has to stay where it was built. The button reports
    // its clicks to the same list, which shows when a key got past the handler.
    KeyRig()
    {
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Button"), &window);
        field = new QLineEdit(&window);
        layout->addWidget(button);
        layout->addWidget(field);
        handler = std::make_unique<KeyboardArrowHandler>(&window);
        QObject::connect(handler.get(), &KeyboardArrowHandler::leftPressed, [this] { calls << "left"; });
        QObject::connect(handler.get(), &KeyboardArrowHandler::rightPressed, [this] { calls << "right"; });
        QObject::connect(handler.get(), &KeyboardArrowHandler::playStopPressed, [this] { calls << "playStop"; });
        QObject::connect(handler.get(), &KeyboardArrowHandler::returnToStartPressed,
                         [this] { calls << "returnToStart"; });
        QObject::connect(button, &QPushButton::clicked, [this] { calls << "button"; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus goes to the button because a focused button answers Space with a click. A Space
        // the handler takes must therefore log playStop and no button.
        button->setFocus();
    }

    // Declared before the handler, so the handler built on it is destroyed first. The button and
    // the field are its children and are deleted with it.
    QWidget window;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    std::unique_ptr<KeyboardArrowHandler> handler;
    QStringList calls;
};

// The whole application with a recorder chosen as the transport destination.
struct TransportRig : WindowRig {
    // The saved destination ID must equal the ID of the destination added beside it. Nothing is
    // selected by hand, and the tests check that the transport is connected before they rely on
    // it.
    TransportRig()
        : WindowRig([](VirtualSystem& midi) {
            midi.addDestination(33, "Recorder");
            SavedSettings::setUniqueID(SavedSettings::Key::transportDestinationID, 33);
        })
    {
        for (PlatformMIDI::EndpointRef endpoint : midi->destinations())
            recorder = endpoint;
    }

    // The last destination listed; the setup adds one.
    PlatformMIDI::EndpointRef recorder = 0;
};

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT

private slots:
    // For a row without repeat, the last column is the whole list one key click must produce. For
    // a row with repeat, it names what each repeated press triggers, and an empty list means that
    // holding the key adds nothing.
    void theWindowsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << false << QStringList{"left"};
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << false << QStringList{"right"};
        QTest::newRow("right repeats") << int(Qt::Key_Right) << 0 << true << QStringList{"right"};
        // The keypad flag does not count as a held modifier, unlike Control, Alt and Meta below.
        // Qt sets it on the arrow keys of macOS.
        QTest::newRow("keypad arrow") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << false << QStringList{"left"};
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << false << QStringList{"playStop"};
        QTest::newRow("shift space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << false
                                     << QStringList{"playStop"};
        QTest::newRow("held space") << int(Qt::Key_Space) << 0 << true << QStringList{};
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << QStringList{"returnToStart"};
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false
                                      << QStringList{"returnToStart"};
        QTest::newRow("held return") << int(Qt::Key_Return) << 0 << true << QStringList{};
        // Held keys with Control, Alt or Meta pass on: Space then presses the focused button.
        QTest::newRow("control left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << false << QStringList{};
        QTest::newRow("alt space") << int(Qt::Key_Space) << int(Qt::AltModifier) << false << QStringList{"button"};
        QTest::newRow("control return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << QStringList{};
        QTest::newRow("meta right") << int(Qt::Key_Right) << int(Qt::MetaModifier) << false << QStringList{};
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << false << QStringList{};
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << false << QStringList{};
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false << QStringList{};
    }

    // Plays one row on a fresh rig. The local list holds the expected names, the rig's list the
    // actual ones.
    void theWindowsKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        QFETCH(QStringList, calls);
        KeyRig rig;
        if (repeat) {
            // The first press acts; its repeats follow.
            QTest::sendKeyEvent(QTest::Press, rig.window.windowHandle(), Qt::Key(key), QString(),
                                Qt::KeyboardModifiers(modifiers));
            // Drops what the first press logged, so the list below holds the repeats alone. For a
            // held Space that removes the one playStop the press was allowed.
            rig.calls.clear();
            // The last argument marks the event as an auto-repeat. It is sent to the button
            // because that widget has the focus, as a real repeated key would be.
            QKeyEvent again(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
            for (int i = 0; i < 3; ++i)
                QApplication::sendEvent(rig.button, &again);
            // Three repeats of an arrow must log three calls, so holding it keeps moving. Held
            // Space or Return must log none, or the transport would flip for as long as the key is
            // down.
            QCOMPARE(rig.calls.size(), calls.isEmpty() ? 0 : 3);
            if (!calls.isEmpty())
                QCOMPARE(rig.calls.constFirst(), calls.constFirst());
            // The key was never released in this branch, so the plain click below must not follow.
            return;
        }
        // Sent to the window's handle, so the key travels by focus as it does for a user.
        // Comparing the full list also catches a key that acts twice.
        QTest::keyClick(rig.window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(rig.calls, calls);
    }

    void typingInATextFieldEditsTheText()
    {
        KeyRig rig;
        rig.field->setFocus();
        QTest::keyClicks(rig.field, QStringLiteral("a b"));
        QTest::keyClick(rig.field, Qt::Key_Left);
        QTest::keyClick(rig.field, Qt::Key_Return);
        QCOMPARE(rig.field->text(), QStringLiteral("a b"));
        // Typing leaves the cursor at 3 and Left moves it to 2, which proves that the arrow
        // reached the field and was not merely ignored.
        QCOMPARE(rig.field->cursorPosition(), 2);
        QVERIFY(rig.calls.isEmpty());
        // A read-only field does not hold the keys back.
        rig.field->setReadOnly(true);
        QTest::keyClick(rig.field, Qt::Key_Space);
        // The field still has the focus here, so being editable is what decides, not the class of
        // the focused widget.
        QCOMPARE(rig.calls, QStringList{"playStop"});
    }

    // The dialog and the menu are locals with the window as parent. Declared after the rig, they
    // are destroyed before it, so the window does not delete them a second time.
    void aDialogOrAMenuTakesTheKeysAway()
    {
        KeyRig rig;
        QDialog dialog(&rig.window);
        dialog.setWindowModality(Qt::WindowModal);
        auto* done = new QPushButton(QStringLiteral("Done"), &dialog);
        done->setDefault(true);
        QObject::connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.open();
        // The keys should be tried once the dialog is the active window, as that is the state
        // under test.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Space);
        QTest::keyClick(&dialog, Qt::Key_Right);
        QVERIFY(rig.calls.isEmpty());
        // Return is the dialog's: its default button closes it.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(rig.calls.isEmpty());

        // The dialog has just closed. The window must be active again before the menu opens, or
        // the menu's part would start from a different state.
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QMenu menu(&rig.window);
        menu.addAction(QStringLiteral("Item"));
        menu.popup(rig.window.mapToGlobal(QPoint(10, 10)));
        // Waits until the menu is the popup that takes the keys; before that, a silent handler
        // would prove nothing about menus.
        QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
        QTest::keyClick(&menu, Qt::Key_Right);
        QTest::keyClick(&menu, Qt::Key_Space);
        QVERIFY(rig.calls.isEmpty());
        menu.close();
    }

    // Both keys that end a name are also the window's return-to-start keys, so each gets a row.
    void returnThatEndsANameLeavesTheTransportAlone_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("return") << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    // The name's field ends editing on Return and hides, so the focus has left it while the
    // key is still on its way up: the key stays the field's all the same.
    void returnThatEndsANameLeavesTheTransportAlone()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TransportRig rig;
        const PlatformMIDI::EndpointRef& recorder = rig.recorder;
        QVERIFY(rig.showWindow());
        // Without a connected destination nothing would be sent, and the check for silence further
        // down would pass for the wrong reason.
        QVERIFY(rig.app->transportManager->connectedDestinationID());
        auto* bar = qobject_cast<ChannelScribbleBar*>(rig.window->content()->channelArea()->inputScribbleBars().at(0));
        ScribbleStrip* strip = bar->scribbleStrip();
        ControlInput::click(strip, QPointF(1, 1));
        QVERIFY(strip->isEditing());
        QTRY_VERIFY(strip->textField()->hasFocus());
        // Forgets whatever was sent while the window opened, so the checks below see just what the
        // keys cause.
        rig.midi->clearSent();

        for (char c : std::string("Kick"))
            QTest::keyClick(rig.window->windowHandle(), c);
        QTest::keyClick(rig.window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Checked without retries: editing has to end within the key click itself.
        QVERIFY(!strip->isEditing());
        QVERIFY(!strip->textField()->isVisible());
        QCOMPARE(rig.window->content()->scribbleFocus().editingID(), std::nullopt);
        QCOMPARE(rig.app->channelLabelStore->labelsByChannelID().value(QStringLiteral("input-1")).name,
                 QStringLiteral("Kick"));
        // Lets events still queued run first, so that a message sent late would be caught too.
        WindowRig::settle();
        QVERIFY(rig.midi->sentWordsTo(recorder).empty());

        // The next Return, typed into no field, is the window's again.
        QTest::keyClick(rig.window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Shows that the silence above came from the field having had the key, and not from a
        // transport that cannot send.
        QVERIFY(!rig.midi->sentWordsTo(recorder).empty());
    }

    // Space and Return must each send something to the recorder, and not the same thing. The bytes
    // themselves are not compared.
    void spaceAndReturnDriveTheTransport()
    {
        TransportRig rig;
        const PlatformMIDI::EndpointRef& recorder = rig.recorder;
        QVERIFY(rig.showWindow());
        QVERIFY(rig.app->transportManager->connectedDestinationID());
        rig.midi->clearSent();
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Space);
        // Stopped timecode: play (F0 7F 7F 06 02 F7).
        const std::vector<std::uint32_t> play = rig.midi->sentWordsTo(recorder);
        QVERIFY(!play.empty());
        // Without this the second list would still begin with the play message and would differ
        // from it even if Return sent nothing.
        rig.midi->clearSent();
        QTest::keyClick(rig.window->windowHandle(), Qt::Key_Return);
        const std::vector<std::uint32_t> locate = rig.midi->sentWordsTo(recorder);
        QVERIFY(!locate.empty());
        QVERIFY(locate != play);
        // With a settings sheet open the keys do nothing.
        rig.window->showSettings();
        QVERIFY(QTest::qWaitForWindowActive(rig.window->settingsSheet()));
        // Comes after the sheet has opened, so that nothing sent before counts against the Space
        // below.
        rig.midi->clearSent();
        QTest::keyClick(rig.window->settingsSheet(), Qt::Key_Space);
        QVERIFY(rig.midi->sentWordsTo(recorder).empty());
    }
};

VESKER_WINDOW_TEST_MAIN(TestWindowKeys)
#include "tst_WindowKeys.moc"
