#pragma once

// What the window's floods on the real MIDI systems share: counts of the strips' paints and of
// the order the faders showed their values in.

#include "VeskerAutomation/Views/Strips/ChannelStripFader.h"
#include "VeskerKit/Models/ChannelState.h"
#include "VeskerKit/Models/ConsoleModel.h"
#include "VeskerKit/Models/MIDIChannelMapping.h"

#include <QEvent>
#include <QObject>

#include <map>

namespace FloodTestSupport {

// Counts the paints of the strips' fader sections.
class FaderPaints : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<ChannelStripFader*>(watched))
            ++count;
        return false;
    }
    long count = 0;
};

// What each fader channel of the model showed, against the flood's numbering: controller c gets
// the values 0, 1, ..., 127 in a row, so every change a fader shows is one up (modulo 128) from
// the last unless messages were lost (a few up) or came out of order (back).
class FaderOrder {
public:
    explicit FaderOrder(ConsoleModel& model)
    {
        for (std::int64_t cc = 0; cc < 120; ++cc) {
            const std::optional<ChannelKind> kind = MIDIChannelMapping::channelKindForFaderCC(cc);
            if (!kind)
                continue;
            ChannelState* channel = model.channelState(*kind);
            last_[channel] = channel->faderValue();
            QObject::connect(channel, &ChannelState::faderValueChanged, channel, [this, channel] {
                const std::int64_t value = channel->faderValue();
                const std::int64_t step = ((value - last_[channel]) % 128 + 128) % 128;
                if (step == 0 || step > 64)
                    ++backwards;
                else
                    skipped += step - 1;
                last_[channel] = value;
                ++changes;
            });
        }
    }
    long changes = 0;
    long skipped = 0;
    long backwards = 0;

private:
    std::map<ChannelState*, std::int64_t> last_;
};

} // namespace FloodTestSupport
