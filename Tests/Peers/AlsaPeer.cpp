// An ALSA sequencer client of another process for the tests on a real sequencer, speaking
// JackPeer's commands (Tests/Peers/JackPeer.cpp) so that the same tests drive either: it plays
// scripted MIDI through its port "NAME:out" and prints what its port "NAME:in" receives.
//
//   AlsaPeer CLIENT_NAME
//
// It prints "ready" once its ports exist, then reads commands from standard input, one a line:
//   send HEX...         one message, e.g. "send B0 07 40"; prints "sent"
//   burst N CC          N Control Changes on controller CC (values 0..127 in turn); prints "sent"
//   flood N GAP_US      N numbered Control Changes, one every GAP_US microseconds: message i is
//                       controller (i / 128) % 120, value i % 128; prints "sent" when all are out
//   stamp-input         from now on prints what "in" receives as "at T HEX...", T being the
//                       moment it reached the sequencer, in microseconds of the monotonic clock
//   mtc RATE START N    MIDI Time Code quarter frames at the exact times of rate code RATE (0 24,
//                       1 25, 2 29.97 drop-frame, 3 30 fps), scheduled on a sequencer queue of the
//                       peer's own, from the frame START (counted without gaps) for N frames,
//                       starting about 100 ms from now; prints "mtc T0 1000000" with the
//                       monotonic microsecond at which frame START begins, and "mtc-done" after
//                       the last one
//   wait-connected [N]  prints "connected" once N subscribers (default 1) read from "out"
//   quit                (or the end of standard input) closes the client
// Lines that "in" receives are printed as "in HEX...". Errors go to standard error.

#include "Peers/PeerSchedules.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex outputMutex;

void say(const std::string& line)
{
    std::lock_guard lock(outputMutex);
    std::cout << line << '\n' << std::flush;
}

std::int64_t monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

struct Peer {
    snd_seq_t* seq = nullptr;
    int out = -1;
    int in = -1;
    int queue = -1;
    snd_midi_event_t* encoder = nullptr;
    std::atomic<bool> stampInput{false};
    std::atomic<std::int64_t> queueToMonotonic{0}; // microseconds, set before stampInput

    // One whole message to the subscribers of "out", now or at a time on the queue.
    void send(const std::uint8_t* bytes, std::size_t size, const snd_seq_real_time_t* at = nullptr)
    {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        snd_midi_event_reset_encode(encoder);
        if (snd_midi_event_encode(encoder, bytes, long(size), &event) <= 0 || event.type == SND_SEQ_EVENT_NONE) {
            std::fprintf(stderr, "AlsaPeer: cannot encode a message of %zu bytes\n", size);
            return;
        }
        snd_seq_ev_set_source(&event, out);
        snd_seq_ev_set_subs(&event);
        if (at)
            snd_seq_ev_schedule_real(&event, queue, 0, at);
        else
            snd_seq_ev_set_direct(&event);
        // Blocking: waits while the kernel's pool is full.
        const int result = snd_seq_event_output_direct(seq, &event);
        if (result < 0)
            std::fprintf(stderr, "AlsaPeer: output failed: %s\n", snd_strerror(result));
    }

    void sendControlChange(int controller, int value)
    {
        const std::uint8_t bytes[3] = {0xB0, std::uint8_t(controller & 0x7F), std::uint8_t(value & 0x7F)};
        send(bytes, 3);
    }

    int subscribers()
    {
        snd_seq_port_info_t* info;
        snd_seq_port_info_alloca(&info);
        if (snd_seq_get_port_info(seq, out, info) < 0)
            return 0;
        return snd_seq_port_info_get_read_use(info);
    }

    // The queue's real time now, and the monotonic microsecond that goes with it.
    std::pair<std::int64_t, std::int64_t> queueAndMonotonic()
    {
        snd_seq_queue_status_t* status;
        snd_seq_queue_status_alloca(&status);
        const std::int64_t before = monotonicMicroseconds();
        snd_seq_get_queue_status(seq, queue, status);
        const std::int64_t after = monotonicMicroseconds();
        const snd_seq_real_time_t* time = snd_seq_queue_status_get_real_time(status);
        return {std::int64_t(time->tv_sec) * 1'000'000 + time->tv_nsec / 1000, (before + after) / 2};
    }
};

void readInput(Peer& peer)
{
    snd_midi_event_t* decoder = nullptr;
    snd_midi_event_new(256, &decoder);
    snd_midi_event_no_status(decoder, 1);
    std::vector<unsigned char> bytes(256);
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int result = snd_seq_event_input(peer.seq, &event);
        if (result == -ENOSPC) {
            std::fprintf(stderr, "AlsaPeer: input overrun\n");
            continue;
        }
        if (result < 0 || !event)
            continue;
        const std::int64_t at = peer.queueToMonotonic.load() + std::int64_t(event->time.time.tv_sec) * 1'000'000
                                + event->time.time.tv_nsec / 1000;
        if (event->dest.port != peer.in)
            continue;
        snd_midi_event_reset_decode(decoder);
        const long size = snd_midi_event_decode(decoder, bytes.data(), long(bytes.size()), event);
        if (size <= 0)
            continue;
        std::ostringstream line;
        if (peer.stampInput.load())
            line << "at " << at;
        else
            line << "in";
        for (long i = 0; i < size; ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02X", bytes[std::size_t(i)]);
            line << hex;
        }
        say(line.str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: AlsaPeer CLIENT_NAME\n");
        return 2;
    }
    const std::string name = argv[1];
    Peer peer;
    if (snd_seq_open(&peer.seq, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) {
        std::fprintf(stderr, "AlsaPeer: cannot open the sequencer\n");
        return 1;
    }
    snd_seq_set_client_name(peer.seq, name.c_str());
    snd_seq_set_client_pool_output(peer.seq, 2000);
    // The most the kernel allows: what arrives faster than the peer prints it waits there.
    snd_seq_set_client_pool_input(peer.seq, 2000);
    peer.out = snd_seq_create_simple_port(peer.seq, (name + ":out").c_str(),
                                          SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                          SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    peer.queue = snd_seq_alloc_named_queue(peer.seq, (name + " timecode").c_str());
    // What reaches "in" is stamped by the sequencer with the queue's time at arrival.
    snd_seq_port_info_t* in;
    snd_seq_port_info_alloca(&in);
    snd_seq_port_info_set_name(in, (name + ":in").c_str());
    snd_seq_port_info_set_capability(in, SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
    snd_seq_port_info_set_type(in, SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    snd_seq_port_info_set_timestamping(in, 1);
    snd_seq_port_info_set_timestamp_real(in, 1);
    snd_seq_port_info_set_timestamp_queue(in, peer.queue);
    if (peer.queue >= 0 && snd_seq_create_port(peer.seq, in) >= 0)
        peer.in = snd_seq_port_info_get_port(in);
    if (peer.out < 0 || peer.in < 0 || peer.queue < 0 || snd_midi_event_new(256, &peer.encoder) < 0) {
        std::fprintf(stderr, "AlsaPeer: cannot make its ports\n");
        return 1;
    }
    snd_seq_start_queue(peer.seq, peer.queue, nullptr);
    snd_seq_drain_output(peer.seq);
    std::thread(readInput, std::ref(peer)).detach();

    say("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "quit")
            break;
        if (command == "send") {
            std::vector<std::uint8_t> bytes;
            unsigned int byte = 0;
            while (words >> std::hex >> byte)
                bytes.push_back(std::uint8_t(byte));
            peer.send(bytes.data(), bytes.size());
            say("sent");
        } else if (command == "burst") {
            int count = 0;
            int controller = 0;
            words >> count >> controller;
            for (int i = 0; i < count; ++i)
                peer.sendControlChange(controller, i);
            say("sent");
        } else if (command == "flood") {
            long count = 0;
            long gapMicroseconds = 0;
            words >> count >> gapMicroseconds;
            PeerSchedules::forEachFloodMessage(count, gapMicroseconds, [&](int controller, int value) {
                peer.sendControlChange(controller, value);
            });
            say("sent");
        } else if (command == "stamp-input") {
            const auto [queueNow, monotonicNow] = peer.queueAndMonotonic();
            peer.queueToMonotonic.store(monotonicNow - queueNow);
            peer.stampInput.store(true);
            say("stamping");
        } else if (command == "mtc") {
            int rate = 1;
            std::int64_t start = 0;
            std::int64_t count = 0;
            words >> rate >> start >> count;
            const auto [queueNow, monotonicNow] = peer.queueAndMonotonic();
            const std::int64_t t0 = monotonicNow + 100'000;
            const std::int64_t t0OnQueue = queueNow + 100'000;
            say("mtc " + std::to_string(t0) + " 1000000");
            std::int64_t last = t0;
            PeerSchedules::forEachQuarterFrame(
                rate, start, count, 1'000'000, [&](std::int64_t offset, std::uint8_t data) {
                    const std::int64_t onQueue = t0OnQueue + offset;
                    const snd_seq_real_time_t at{unsigned(onQueue / 1'000'000), unsigned(onQueue % 1'000'000 * 1000)};
                    const std::uint8_t bytes[2] = {0xF1, data};
                    peer.send(bytes, 2, &at);
                    last = t0 + offset;
                });
            while (monotonicMicroseconds() < last + 5'000)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            say("mtc-done");
        } else if (command == "wait-connected") {
            int wanted = 1;
            words >> wanted;
            while (peer.subscribers() < wanted)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            say("connected");
        }
    }
    // The reading thread sleeps in the sequencer: leave without waiting for it (the kernel
    // closes the client).
    std::fflush(stdout);
    std::_Exit(0);
}
