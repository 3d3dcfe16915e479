// A JACK client of another process for the integration tests and the benchmark: it plays
// scripted MIDI through its output port "out" and prints what its input port "in" receives.
//
//   JackPeer CLIENT_NAME [--inactive]      (the server is the one JACK_DEFAULT_SERVER names)
//
// It prints "ready" once its ports exist (and, without --inactive, its client is active), then
// reads commands from standard input, one a line:
//   activate            activates the client started with --inactive; prints "active"
//   send HEX...         one message, e.g. "send B0 07 40"; prints "sent" once a cycle wrote it
//   burst N CC          N Control Changes on controller CC (values 0..127 in turn), as fast as
//                       the port buffer takes them; prints "sent" when all are out
//   timed N CC GAP_US   N Control Changes, one every GAP_US microseconds; prints "sent", then
//                       for each one "t QUEUED_NS WRITTEN_NS" (steady clock): when it was queued
//                       and when the process callback wrote it
//   stamp-input         from now on prints what "in" receives as "at FRAME HEX...", FRAME being
//                       the JACK frame time of the event
//   mtc RATE START N    MIDI Time Code quarter frames at the exact times of rate code RATE (0 24,
//                       1 25, 2 29.97 drop-frame, 3 30 fps) on the peer's JACK frame clock, from the
//                       frame START (counted without gaps, as frames pass) for N frames, starting
//                       about 100 ms from now; prints "mtc T0 RATE" with the frame time at which
//                       frame START begins and the sample rate, and "mtc-done" after the last one
//   flood N GAP_US      N numbered Control Changes, one every GAP_US microseconds: message i is
//                       controller (i / 128) % 120, value i % 128; prints "sent" when all are out
//   mtc-steady SECONDS  MIDI Time Code at 25 fps from 01:00:00:00, a quarter frame every 10 ms,
//                       for SECONDS (or until the server goes); prints "sent"
//   wait-connected [N]  prints "connected" once N ports (default 1) are connected to "out" and
//                       two cycles have run with them (the first ones may not carry them yet)
//   stall MS            the next process cycle takes MS milliseconds: the server runs late, as
//                       on a busy machine; prints "stalled" once that cycle has ended
//   quit                (or the end of standard input) closes the client
// Lines that "in" receives are printed as "in HEX...".

#include "Peers/PeerSchedules.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Message {
    std::uint32_t index; // into the timing table, or UINT32_MAX
    std::uint8_t size;
    std::uint8_t bytes[13];
};

struct Scheduled {
    jack_nframes_t frame; // JACK frame time
    std::uint8_t data;    // quarter-frame data byte
};

struct Peer {
    jack_client_t* client = nullptr;
    jack_port_t* out = nullptr;
    jack_port_t* in = nullptr;
    jack_ringbuffer_t* toProcess = nullptr;   // Message records
    jack_ringbuffer_t* fromProcess = nullptr; // received bytes: size byte, then the bytes
    std::atomic<std::uint64_t> written{0};
    std::atomic<std::uint64_t> cycles{0};
    std::vector<std::int64_t> writtenAt; // sized before a timed run, filled by the process callback
    std::atomic<bool> stampInput{false};
    std::atomic<int> stallMs{0};
    std::atomic<bool> stalled{false};
    // Timecode: filled before `schedulePublished`, then read by the process callback only.
    std::vector<Scheduled> schedule;
    std::atomic<bool> schedulePublished{false};
    std::atomic<std::size_t> scheduleNext{0};
};

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int process(jack_nframes_t frames, void* argument)
{
    auto* peer = static_cast<Peer*>(argument);
    void* outBuffer = jack_port_get_buffer(peer->out, frames);
    jack_midi_clear_buffer(outBuffer);
    Message message;
    while (jack_ringbuffer_read_space(peer->toProcess) >= sizeof message) {
        jack_ringbuffer_peek(peer->toProcess, reinterpret_cast<char*>(&message), sizeof message);
        if (jack_midi_max_event_size(outBuffer) < message.size)
            break;
        jack_midi_event_write(outBuffer, 0, message.bytes, message.size);
        jack_ringbuffer_read_advance(peer->toProcess, sizeof message);
        if (message.index != UINT32_MAX && message.index < peer->writtenAt.size())
            peer->writtenAt[message.index] = nowNs();
        peer->written.fetch_add(1);
    }
    const jack_nframes_t cycleStart = jack_last_frame_time(peer->client);
    if (peer->schedulePublished.load()) {
        std::size_t next = peer->scheduleNext.load();
        while (next < peer->schedule.size()) {
            const Scheduled& item = peer->schedule[next];
            const auto offset = static_cast<std::int32_t>(item.frame - cycleStart);
            if (offset >= static_cast<std::int32_t>(frames))
                break;
            // Events go in time order; one already due (a late start) goes at the cycle's start.
            const jack_nframes_t at = offset < 0 ? 0 : static_cast<jack_nframes_t>(offset);
            const jack_midi_data_t bytes[2] = {0xF1, item.data};
            jack_midi_event_write(outBuffer, at, bytes, 2);
            ++next;
        }
        peer->scheduleNext.store(next);
    }
    void* inBuffer = jack_port_get_buffer(peer->in, frames);
    const jack_nframes_t count = jack_midi_get_event_count(inBuffer);
    const bool stamp = peer->stampInput.load();
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, inBuffer, i) != 0 || event.size > 251)
            continue;
        const std::size_t extra = stamp ? sizeof(jack_nframes_t) : 0;
        if (jack_ringbuffer_write_space(peer->fromProcess) < event.size + extra + 1)
            continue;
        const auto size = static_cast<std::uint8_t>(event.size + extra);
        jack_ringbuffer_write(peer->fromProcess, reinterpret_cast<const char*>(&size), 1);
        if (stamp) {
            const jack_nframes_t at = cycleStart + event.time;
            jack_ringbuffer_write(peer->fromProcess, reinterpret_cast<const char*>(&at), sizeof at);
        }
        jack_ringbuffer_write(peer->fromProcess, reinterpret_cast<const char*>(event.buffer), event.size);
    }
    if (const int stall = peer->stallMs.exchange(0); stall > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(stall));
        peer->stalled.store(true);
    }
    peer->cycles.fetch_add(1);
    return 0;
}

std::mutex outputMutex;

void say(const std::string& line)
{
    std::lock_guard lock(outputMutex);
    std::cout << line << '\n' << std::flush;
}

void queue(Peer& peer, const Message& message)
{
    while (jack_ringbuffer_write_space(peer.toProcess) < sizeof message)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    jack_ringbuffer_write(peer.toProcess, reinterpret_cast<const char*>(&message), sizeof message);
}

void waitWritten(Peer& peer, std::uint64_t target)
{
    while (peer.written.load() < target)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

Message controlChange(std::uint32_t index, int controller, int value)
{
    Message message{};
    message.index = index;
    message.size = 3;
    message.bytes[0] = 0xB0;
    message.bytes[1] = static_cast<std::uint8_t>(controller & 0x7F);
    message.bytes[2] = static_cast<std::uint8_t>(value & 0x7F);
    return message;
}

} // namespace

int main(int argc, char** argv)
{
    const bool startInactive = argc == 3 && std::string(argv[2]) == "--inactive";
    if (argc != 2 && !startInactive) {
        std::fprintf(stderr, "usage: JackPeer CLIENT_NAME [--inactive]\n");
        return 2;
    }
    Peer peer;
    jack_status_t status{};
    peer.client = jack_client_open(argv[1], static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
    if (!peer.client) {
        std::fprintf(stderr, "JackPeer: cannot open client %s (status 0x%x)\n", argv[1], static_cast<unsigned>(status));
        return 1;
    }
    peer.toProcess = jack_ringbuffer_create(sizeof(Message) * 16384);
    peer.fromProcess = jack_ringbuffer_create(1 << 16);
    peer.out = jack_port_register(peer.client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    peer.in = jack_port_register(peer.client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(peer.client, process, &peer);
    if (!peer.out || !peer.in || (!startInactive && jack_activate(peer.client) != 0)) {
        std::fprintf(stderr, "JackPeer: cannot register ports\n");
        return 1;
    }

    std::atomic<bool> running{true};
    std::thread printer([&] {
        std::vector<std::uint8_t> bytes;
        while (running.load()) {
            std::uint8_t size = 0;
            if (jack_ringbuffer_read_space(peer.fromProcess) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            jack_ringbuffer_read(peer.fromProcess, reinterpret_cast<char*>(&size), 1);
            while (jack_ringbuffer_read_space(peer.fromProcess) < size)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            bytes.resize(size);
            jack_ringbuffer_read(peer.fromProcess, reinterpret_cast<char*>(bytes.data()), size);
            std::ostringstream line;
            std::size_t first = 0;
            if (peer.stampInput.load() && bytes.size() >= sizeof(jack_nframes_t)) {
                jack_nframes_t at = 0;
                std::memcpy(&at, bytes.data(), sizeof at);
                line << "at " << at;
                first = sizeof at;
            } else {
                line << "in";
            }
            for (std::size_t b = first; b < bytes.size(); ++b) {
                const std::uint8_t byte = bytes[b];
                char hex[4];
                std::snprintf(hex, sizeof hex, " %02X", byte);
                line << hex;
            }
            say(line.str());
        }
    });

    say("ready");
    std::uint64_t queued = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "quit")
            break;
        if (command == "activate") {
            say(jack_activate(peer.client) == 0 ? "active" : "activate failed");
            continue;
        }
        if (command == "send") {
            Message message{};
            message.index = UINT32_MAX;
            unsigned int byte = 0;
            while (message.size < sizeof message.bytes && words >> std::hex >> byte)
                message.bytes[message.size++] = static_cast<std::uint8_t>(byte);
            queue(peer, message);
            waitWritten(peer, ++queued);
            say("sent");
        } else if (command == "burst") {
            int count = 0;
            int controller = 0;
            words >> count >> controller;
            for (int i = 0; i < count; ++i)
                queue(peer, controlChange(UINT32_MAX, controller, i));
            queued += static_cast<std::uint64_t>(count);
            waitWritten(peer, queued);
            say("sent");
        } else if (command == "timed") {
            int count = 0;
            int controller = 0;
            long gapMicroseconds = 0;
            words >> count >> controller >> gapMicroseconds;
            std::vector<std::int64_t> queuedAt(static_cast<std::size_t>(count), 0);
            peer.writtenAt.assign(static_cast<std::size_t>(count), 0);
            auto next = std::chrono::steady_clock::now();
            for (int i = 0; i < count; ++i) {
                std::this_thread::sleep_until(next);
                next += std::chrono::microseconds(gapMicroseconds);
                queuedAt[static_cast<std::size_t>(i)] = nowNs();
                queue(peer, controlChange(static_cast<std::uint32_t>(i), controller, i));
            }
            queued += static_cast<std::uint64_t>(count);
            waitWritten(peer, queued);
            say("sent");
            std::ostringstream table;
            for (int i = 0; i < count; ++i)
                table << "t " << queuedAt[static_cast<std::size_t>(i)] << ' '
                      << peer.writtenAt[static_cast<std::size_t>(i)] << '\n';
            std::lock_guard lock(outputMutex);
            std::cout << table.str() << std::flush;
        } else if (command == "stamp-input") {
            peer.stampInput.store(true);
            say("stamping");
        } else if (command == "mtc") {
            int rate = 1;
            std::int64_t start = 0;
            std::int64_t count = 0;
            words >> rate >> start >> count;
            // Frame k (from START) begins at T0 + k * rate / fps frames, exactly.
            const std::int64_t sampleRate = jack_get_sample_rate(peer.client);
            const jack_nframes_t t0 = jack_frame_time(peer.client) + static_cast<jack_nframes_t>(sampleRate / 10);
            peer.schedulePublished.store(false);
            // The process callback lets go of the last schedule within a cycle.
            const std::uint64_t cycle = peer.cycles.load();
            while (peer.cycles.load() < cycle + 2)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            peer.schedule.clear();
            peer.scheduleNext.store(0);
            PeerSchedules::forEachQuarterFrame(
                rate, start, count, sampleRate, [&](std::int64_t offset, std::uint8_t data) {
                    peer.schedule.push_back({t0 + static_cast<jack_nframes_t>(offset), data});
                });
            peer.schedulePublished.store(true);
            say("mtc " + std::to_string(t0) + " " + std::to_string(sampleRate));
            while (peer.scheduleNext.load() < peer.schedule.size())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            say("mtc-done");
        } else if (command == "flood") {
            long count = 0;
            long gapMicroseconds = 0;
            words >> count >> gapMicroseconds;
            PeerSchedules::forEachFloodMessage(count, gapMicroseconds, [&](int controller, int value) {
                queue(peer, controlChange(UINT32_MAX, controller, value));
            });
            queued += static_cast<std::uint64_t>(count);
            waitWritten(peer, queued);
            say("sent");
        } else if (command == "mtc-steady") {
            long seconds = 0;
            words >> seconds;
            auto next = std::chrono::steady_clock::now();
            const long frames = seconds * 25;
            for (long frame = 0; frame < frames; frame += 2) {
                const long h = 1, m = frame / 25 / 60 % 60, s = frame / 25 % 60, f = frame % 25;
                const long values[8] = {f & 0xF, (f >> 4) & 1, s & 0xF, (s >> 4) & 3,
                                        m & 0xF, (m >> 4) & 3, h & 0xF, ((h >> 4) & 1) | (1 << 1)};
                for (int piece = 0; piece < 8; ++piece) {
                    std::this_thread::sleep_until(next);
                    next += std::chrono::milliseconds(10);
                    Message message{};
                    message.index = UINT32_MAX;
                    message.size = 2;
                    message.bytes[0] = 0xF1;
                    message.bytes[1] = static_cast<std::uint8_t>((piece << 4) | values[piece]);
                    queue(peer, message);
                }
            }
            say("sent");
        } else if (command == "stall") {
            int milliseconds = 0;
            words >> milliseconds;
            peer.stalled.store(false);
            peer.stallMs.store(milliseconds);
            while (!peer.stalled.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            say("stalled");
        } else if (command == "wait-connected") {
            int wanted = 1;
            words >> wanted;
            while (jack_port_connected(peer.out) < wanted)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::uint64_t cycle = peer.cycles.load();
            while (peer.cycles.load() < cycle + 2)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            say("connected");
        }
    }
    running.store(false);
    printer.join();
    jack_client_close(peer.client);
    return 0;
}
