/*
 * Checks what the saved preferences read and write, how ThemeStore turns the saved theme into a
 * palette, and how colour texts become colours. Each test starts on a fresh settings file made by
 * init, and stored() reaches the same settings object that SavedSettings uses. Tests can therefore
 * plant raw values behind the typed setters, or look at what those setters left. A ThemeStore
 * takes its theme at construction, so a value meant for it has to be planted first.
 */
#include "VeskerAutomation/Appearance/ColorHex.h"
#include "VeskerAutomation/Appearance/Palette.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Persistence/ThemeStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPersistence : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    // Returned by reference, so writes made here are what the SavedSettings readers see next.
    QSettings& stored() { return SavedSettings::defaults(); }

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous directory with its file, so the settings must
        // be pointed at the new one straight after.
        dir_ = std::make_unique<QTemporaryDir>();
        SavedSettings::useFile(dir_->filePath("preferences.ini"));
    }

    void absentKeysReadAsAbsentAndNothingIsWritten()
    {
        QVERIFY(!SavedSettings::appTheme());
        QVERIFY(!SavedSettings::mmcDeviceID());
        QVERIFY(!SavedSettings::midiChannel());
        QVERIFY(!SavedSettings::uniqueID(SavedSettings::Key::consoleSourceID));
        // With nothing saved the store falls back to dark, and building it must not write that
        // fallback into the preferences.
        const ThemeStore themes;
        QCOMPARE(themes.theme(), AppTheme::dark);
        QVERIFY(stored().allKeys().isEmpty());
    }

    void storedNumbersReadAsTheyAre_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("deviceID");
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<qint64>("uniqueID");
        QTest::addColumn<bool>("uniqueIDPresent");
        QTest::newRow("zero is a value") << QVariant(0) << 0 << qint64(0) << qint64(0) << true;
        QTest::newRow("in range") << QVariant(127) << 127 << qint64(127) << qint64(127) << true;
        // The three readers treat one value differently: the device ID is held to the 0 to 255 of
        // its byte, so 300 reads as 255 and -5 as 0, while the channel and the unique ID keep the
        // number.
        QTest::newRow("above 255") << QVariant(300) << 255 << qint64(300) << qint64(300) << true;
        QTest::newRow("negative") << QVariant(-5) << 0 << qint64(-5) << qint64(-5) << true;
        // Two to the power of 40 fits the 64-bit channel but not a unique ID, which reads as
        // absent rather than cut short. The 0 in that column is not compared.
        QTest::newRow("beyond 32 bits") << QVariant(qint64(1) << 40) << 255 << (qint64(1) << 40) << qint64(0) << false;
        // Text that is no number reads as a present 0, not as an absent value.
        QTest::newRow("not a number") << QVariant("abc") << 0 << qint64(0) << qint64(0) << true;
    }

    void storedNumbersReadAsTheyAre()
    {
        QFETCH(QVariant, value);
        QFETCH(int, deviceID);
        QFETCH(qint64, channel);
        QFETCH(qint64, uniqueID);
        QFETCH(bool, uniqueIDPresent);
        // The values go in under their raw keys, because the typed setters could not store a text
        // or a device ID beyond their own parameter type.
        stored().setValue("mmcDeviceID", value);
        stored().setValue("midiChannel", value);
        stored().setValue("timecodeSourceID", value);
        QCOMPARE(SavedSettings::mmcDeviceID(), std::optional<std::uint8_t>(deviceID));
        QCOMPARE(SavedSettings::midiChannel(), std::optional<std::int64_t>(channel));
        const auto id = SavedSettings::uniqueID(SavedSettings::Key::timecodeSourceID);
        QCOMPARE(id.has_value(), uniqueIDPresent);
        if (id)
            QCOMPARE(qint64(*id), uniqueID);
    }

    void writersStoreUnderTheirKeysAndNoneRemoves()
    {
        // Unique IDs are signed, so a negative one must survive the round trip.
        SavedSettings::setUniqueID(SavedSettings::Key::midiOutDestinationID, -123456);
        SavedSettings::setMidiChannel(16);
        SavedSettings::setMmcDeviceID(3);
        SavedSettings::setLastSessionPath("/tmp/a b.vesker");
        QCOMPARE(SavedSettings::uniqueID(SavedSettings::Key::midiOutDestinationID), -123456);
        QCOMPARE(stored().value("midiChannel").toInt(), 16);
        QCOMPARE(SavedSettings::mmcDeviceID(), std::uint8_t(3));
        QCOMPARE(stored().value("lastSessionPath").toString(), QStringLiteral("/tmp/a b.vesker"));
        SavedSettings::removeUniqueID(SavedSettings::Key::midiOutDestinationID);
        QVERIFY(!stored().contains("midiOutDestinationID"));

        // Written to the file at once: another reader of it sees the values.
        QSettings file(dir_->filePath("preferences.ini"), QSettings::IniFormat);
        QCOMPARE(file.value("mmcDeviceID").toInt(), 3);
        QCOMPARE(SavedSettings::keyText(SavedSettings::Key::transportDestinationID),
                 QStringLiteral("transportDestinationID"));
    }

    void themeIsReadCaseSensitivelyAndSavedOnEveryAssignment()
    {
        stored().setValue("appTheme", "Dark");
        // The capital letter makes the text unknown, and an unknown theme reads as absent.
        QVERIFY(!SavedSettings::appTheme());
        stored().setValue("appTheme", "light");
        ThemeStore themes;
        QCOMPARE(themes.theme(), AppTheme::light);
        QSignalSpy changed(&themes, &ThemeStore::themeChanged);
        // Removing the key makes the next write visible: assigning the theme already in use
        // signals nothing but must put "light" back.
        stored().remove("appTheme");
        themes.setTheme(AppTheme::light);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(stored().value("appTheme").toString(), QStringLiteral("light"));
        themes.setTheme(AppTheme::system);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored().value("appTheme").toString(), QStringLiteral("system"));
        QCOMPARE(appThemeTitle(AppTheme::system), QStringLiteral("System"));
    }

    void paletteFollowsTheThemeOrTheWindow()
    {
        ThemeStore themes;
        themes.setTheme(AppTheme::light);
        // Addresses are compared, not colours, so the store has to hand out the shared palette
        // itself. A fixed theme wins over the scheme passed in; with the system theme the scheme
        // decides.
        QCOMPARE(&themes.palette(ColorScheme::dark), &Palette::light());
        themes.setTheme(AppTheme::dark);
        QCOMPARE(&themes.palette(ColorScheme::light), &Palette::dark());
        themes.setTheme(AppTheme::system);
        QCOMPARE(&themes.palette(ColorScheme::dark), &Palette::dark());
        QCOMPARE(&themes.palette(ColorScheme::light), &Palette::light());
    }

    void palettesHoldTheirColours()
    {
        const Palette& dark = Palette::dark();
        const Palette& light = Palette::light();
        QCOMPARE(dark.masterPanelBackground, QColor::fromRgbF(0.09f, 0.11f, 0.15f));
        // The fourth number is the opacity, so this border is white at six percent.
        QCOMPARE(dark.stripBorder, QColor::fromRgbF(1, 1, 1, 0.06f));
        QCOMPARE(dark.knobStroke, QColor::fromRgbF(0, 0, 0, 0.7f));
        QCOMPARE(light.masterPanelBackground, QColor(124, 120, 117));
        QCOMPARE(light.channelStripBackground, QColor(124, 120, 117));
        QCOMPARE(light.faderBankBackground, QColor(193, 188, 182));
        QCOMPARE(light.switchOffFill, QColor::fromRgbF(0.78f, 0.78f, 0.78f));
        QCOMPARE(light.faderTickColor, QColor::fromRgbF(0, 0, 0, 0.15f));
    }

    void hexTextsReadAsTheScannerReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const QColor red(0xE0, 0x55, 0x3F);
        QTest::newRow("grey") << "8A8A8A" << QColor(138, 138, 138);
        QTest::newRow("lower case") << "e0553f" << red;
        // A number sign is not skipped as 0x is; reading stops there with no digit found, which
        // gives black.
        QTest::newRow("number sign") << "#E0553F" << QColor(Qt::black);
        QTest::newRow("0x") << "0xE0553F" << red;
        QTest::newRow("0X and blanks") << " \n\t0XE0553F" << red;
        QTest::newRow("trailing letters") << "E0553Fzz" << red;
        // The digits are read as one number, 0x000FFF, so red is 0x00, green 0x0F and blue 0xFF.
        QTest::newRow("no shorthand") << "FFF" << QColor(0, 15, 255);
        // The number may be longer than a colour: the leading 12 lies above the low 24 bits and is
        // dropped.
        QTest::newRow("low 24 bits") << "12E0553F" << red;
        QTest::newRow("empty") << "" << QColor(Qt::black);
        QTest::newRow("no digit") << "G0553F" << QColor(Qt::black);
        QTest::newRow("0x alone") << "0x" << QColor(Qt::black);
        // These 17 digits need more than 64 bits. The result is white, not the 0xCDEF01 that the
        // last six digits would give, so an overflow counts as all bits set.
        QTest::newRow("too large for 64 bits") << "123456789ABCDEF01" << QColor(Qt::white);
    }

    void hexTextsReadAsTheScannerReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(colorFromHex(text), color);
        // The colour is opaque for each row, including the eight-digit text, whose extra digits
        // are not taken as an alpha value.
        QCOMPARE(colorFromHex(text).alpha(), 255);
    }
};

QTEST_GUILESS_MAIN(TestPersistence)
#include "tst_Persistence.moc"
