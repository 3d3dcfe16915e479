// Event lists as a MIDI system delivers them (any stated word counts, SysEx in any chunks, past
// the size cap) read by the input connections of the console and the timecode clock, whose
// models take what comes through.

#include "FuzzInput.h"
#include "PlatformMIDI/VirtualSystem.h"
#include "VeskerKit/MIDI/DiagnosticLog.h"
#include "VeskerKit/MIDI/MIDIManager.h"
#include "VeskerKit/MIDI/MTCClock.h"
#include "VeskerKit/MIDI/MainQueue.h"
#include "VeskerKit/Models/ConsoleModel.h"

#include <QCoreApplication>

#include <memory>

namespace {

constexpr std::int32_t sourceID = 7;

struct Rig {
    std::shared_ptr<PlatformMIDI::VirtualSystem> system = std::make_shared<PlatformMIDI::VirtualSystem>();
    PlatformMIDI::EndpointRef source = system->addSource(sourceID, std::string("Console"));
    ConsoleModel console;
    MIDIManager manager{&console, QStringLiteral("VeskerAutomation"), system};
    std::uint64_t uptime = 0;
    MTCClock clock{QStringLiteral("VeskerAutomation Timecode"), system, [this] { return uptime; }};

    Rig()
    {
        manager.connection()->selectSource(sourceID);
        clock.connection()->selectSource(sourceID);
        MainQueue::drain();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    // The connections' lines (a SysEx over the cap, say) are not what is looked at here.
    DiagnosticLog::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Rig rig;
    FuzzInput input(data, size);
    // Lists of packets: a byte of packet count, then per packet a stated count and that many
    // words (up to the 64 slots); a large SysEx is made by repeating a packet.
    while (!input.empty()) {
        PlatformMIDI::EventList list;
        const int packets = input.take<std::uint8_t>() % 8;
        for (int p = 0; p < packets && !input.empty(); ++p) {
            PlatformMIDI::EventPacket& packet = list.packets.emplace_back();
            const std::uint8_t stated = input.take<std::uint8_t>();
            const std::size_t present = std::min<std::size_t>(stated % 65, PlatformMIDI::EventPacket::maxWords);
            for (std::size_t w = 0; w < present; ++w)
                packet.words[w] = input.take<std::uint32_t>();
            packet.wordCount = stated;
        }
        const int repeats = 1 + input.take<std::uint8_t>() % 4 * 400;
        for (int r = 0; r < repeats; ++r)
            rig.system->inject(rig.source, list);
        rig.uptime += input.take<std::uint8_t>() * 10'000'000ull;
        MainQueue::drain();
        rig.clock.watchdogTick();
    }
    MainQueue::drain();
    return 0;
}
