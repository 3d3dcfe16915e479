#pragma once

#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"
#include "VeskerAutomation/Views/Controls/ConsoleToggle.h"
#include "VeskerAutomation/Views/Controls/ControlBinding.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class EffectsReturnStripView;
class RotaryKnob;

// The console's master module as one panel: the four effects returns side by side, then the
// AUX MASTER and CONTROL ROOM column, the METER SELECT and STUDIO column and the OSCILLATOR and
// TALK BACK column, each after a rule. None of it has MIDI on the console: every control shows
// one field of the store's record, and every edit writes the whole record back to the store
// and then reports the change (also when the record did not change), so the session is marked
// as changed. Whoever replaces the record (Zero Console, opening a session) is shown at once.
//
// The panel's content starts at the left and stands at the bottom edge of the widget, with 10
// of padding around it; sizeHint() is its natural size. A widget lower than that loses the top
// of the content first. Always four returns, for elements 0 to 3 of the record's list; returns
// beyond the fourth are kept as they are by every edit.
class MasterSectionView : public QWidget {
    Q_OBJECT

public:
    static constexpr int effectsReturnCount = 4;

    explicit MasterSectionView(MasterSectionStore& store, QWidget* parent = nullptr);

    MasterSectionStore* store() const { return store_; }

    // The oscillator's frequency text of a knob position: the nearest whole position (halves
    // away from zero), limited to 0…5, as "OFF", "40", "100", "1k", "10k" or "16k". Any position
    // reads as one of them: below the range (and NaN) "OFF", above it "16k".
    static QString oscFrequencyLabel(double position);

    const QList<EffectsReturnStripView*>& effectsReturnStrips() const { return strips_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The whole record: a write assigns it to the store, then reports the change.
    ControlBinding<MasterSectionSettings> settings() const;
    // Element `index` of the record's effects returns (the default return while the record has
    // fewer; a write then completes the list to four first).
    ControlBinding<EffectsReturnSettings> effectsReturn(int index) const;

    QWidget* column1();
    QWidget* column2();
    QWidget* column3();

    RotaryKnob* knob(QWidget* parent, const char* field, const QString& label, double MasterSectionSettings::*member,
                     double upper, const QColor& tint, std::function<QString(double)> formatter = nullptr) const;
    ConsoleToggle* toggle(QWidget* parent, const char* field, const QString& label, bool MasterSectionSettings::*member,
                          const QColor& color, ConsoleToggle::LED led) const;

    QSize contentSize() const;
    void placeContent();

    QPointer<MasterSectionStore> store_;
    QList<EffectsReturnStripView*> strips_;
    QWidget* column1_;
    QWidget* column2_;
    QWidget* column3_;
    // The rules between the returns and the columns, as x positions in the widget.
    QList<int> ruleX_;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};
