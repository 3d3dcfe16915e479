// Opening and saving a large session: 10 passes of 100,000 events each. Opening (read, decode
// and apply to the stores) is measured side by side with the parser's bare parse of the same
// file; saving is measured as throughput. Run by hand: build/Benchmarks/bench_SessionFile [FOLDER]
// (the file is written to FOLDER and kept there, else to a temporary folder).

#include "../Tests/Support/SessionStores.h"

#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes its own copy to sort, and needs at least one value. Five values give the third smallest;
// an even count gives the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One draw picks among 41 channels with nearly equal odds: 0 to 31 are inputs 1 to 32, 32 to 39
// are groups 1 to 8, and 40 is the stereo master.
ChannelKind someKind(std::mt19937& random)
{
    const int n = int(random() % 41);
    if (n < 32)
        return ChannelKind::input(n + 1);
    if (n < 40)
        return ChannelKind::group(n - 31);
    return ChannelKind::stereo();
}

QList<AutomationPass> generatedPasses(int passCount, int eventsPerPass)
{
    // A fixed seed keeps the generated moves alike between runs, though the pass ids and creation
    // times still differ.
    std::mt19937 random(7);
    QList<AutomationPass> passes;
    for (int p = 0; p < passCount; ++p) {
        AutomationPass pass;
        pass.id = QUuid::createUuid();
        pass.name = QStringLiteral("Take %1").arg(p + 1);
        pass.createdAt = SessionDocument::now().addSecs(-p * 60);
        pass.frameRate = MTCFrameRate::fps25;
        pass.startTimecode = TimecodePosition(MTCFrameRate::fps25, 1, 0, 0, 0);
        pass.events.reserve(eventsPerPass);
        std::int64_t offset = 0;
        for (int e = 0; e < eventsPerPass; ++e) {
            // Steps of 0, 1 or 2 keep the offsets in ascending order and let several events share
            // a frame. At one frame on average, 100,000 events cover about 4,000 seconds at 25
            // fps.
            offset += std::int64_t(random() % 3);
            // About seven events in eight are fader moves; the rest set four switches, each from a
            // draw of its own that tests one bit.
            const bool fader = random() % 8 != 0;
            pass.events.append(
                {offset, someKind(random),
                 fader ? PassEventValue::fader(std::int64_t(random() % 128))
                       : PassEventValue::switches(random() & 1, random() & 2, random() & 4, random() & 8)});
        }
        QList<ChannelSnapshot> start;
        for (int c = 1; c <= 32; ++c)
            start.append({ChannelKind::input(c), 100, false, false, true, false, ManualChannelSettings{}});
        pass.initialState = start;
        passes.append(pass);
    }
    return passes;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Done before the stores exist, so that settings used from here on go to a file in the
    // temporary folder, which is deleted when dir goes out of scope.
    SavedSettings::useFile(dir.filePath("preferences.ini"));

    SessionStores stores;
    PassStore& passes = stores.passes;
    // Declared after the stores so that it is destroyed before them.
    const std::unique_ptr<SessionController> controllerOwner = stores.makeController();
    SessionController& controller = *controllerOwner;
    passes.load(generatedPasses(10, 100000));
    for (int c = 1; c <= 32; ++c) {
        const QString id = QStringLiteral("input-%1").arg(c);
        stores.labels.update({QStringLiteral("Channel %1").arg(c), QStringLiteral("8A8A8A")}, id);
        stores.manual.box(id);
    }

    const QString path = (argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).filePath("large.vesker")
                                   : dir.filePath("large.vesker"));
    const int rounds = 5;
    std::vector<double> saveTimes, parseTimes, openTimes;
    QString error;
    for (int round = 0; round < rounds; ++round) {
        // Each round writes to the same path, so from the second round on a save meets the file
        // left by the one before.
        const Clock::time_point start = Clock::now();
        if (!controller.saveAs(path, &error)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        saveTimes.push_back(secondsSince(start));
    }
    const double megabytes = double(QFileInfo(path).size()) / 1e6;

    for (int round = 0; round < rounds; ++round) {
        // Parse and open take turns on the same file within a round, so that a change in the
        // machine's load or file cache affects both series alike.
        Clock::time_point start = Clock::now();
        {
            // The parser owns the document that root points into, so it has to outlive root. The
            // inner block ends before the time is taken, which counts freeing the text and the
            // document too.
            simdjson::dom::parser parser;
            simdjson::padded_string text;
            simdjson::dom::element root;
            // Both calls yield an error code, where nonzero means failure; a failed load skips the
            // parse. The loader also adds the padding that simdjson needs behind the text.
            if (simdjson::padded_string::load(path.toStdString()).get(text) || parser.parse(text).get(root))
                return 1;
        }
        parseTimes.push_back(secondsSince(start));

        start = Clock::now();
        if (!controller.open(path, &error)) {
            std::fprintf(stderr, "open failed: %s\n", qPrintable(error));
            return 1;
        }
        openTimes.push_back(secondsSince(start));
    }
    // Guards the figures against an open that lost passes or piled them up: after five opens there
    // must still be exactly ten, and the first must have all its events.
    if (passes.passes().size() != 10 || passes.passes()[0].events.size() != 100000)
        return 1;

    // Medians keep one slow round, such as a first read from disk, from shifting the result. The
    // goals are only printed: missing one does not change the exit code.
    const double parse = median(parseTimes), open = median(openTimes), save = median(saveTimes);
    std::printf("session file: 10 passes x 100,000 events, %.1f MB\n", megabytes);
    std::printf("bare parse (read + parse):        %.3f s (median of %d)\n", parse, rounds);
    std::printf("open (read, decode, apply):       %.3f s = %.2f x bare parse (goal: at most 3)\n", open, open / parse);
    std::printf("save (encode, write, sync, rename, backup): %.3f s = %.0f MB/s (goal: at least 200)\n", save,
                megabytes / save);
    return 0;
}
