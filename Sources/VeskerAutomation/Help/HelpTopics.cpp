/*
 * Holds the text of the manual and answers which topics a search lists and which one is displayed.
 * The table is converted once, on the first call of all(), and the search functions read that
 * shared list without changing it. matching() narrows it by a query, and its result is what
 * shown() expects as its list, together with the reader's selection. Both searches and selection
 * work on plain strings, so nothing here depends on a window. The order of the table is the order
 * that readers see.
 */
#include "VeskerAutomation/Help/HelpTopics.h"

#include <QLocale>

namespace HelpTopics {

namespace {

// One entry as it stands in the source. The pointers refer to string literals, which live as long
// as the program, so the table owns nothing and frees nothing. The conversion to HelpTopic happens
// in buildTopics(), and the rest of the program sees only that form.
struct TopicText {
    // Identifies the topic as well as naming it. shown() stops at the first topic whose title
    // equals the selection, so a second topic with the same title could be listed but not
    // displayed. Other bodies also refer to topics by title, in plain words such as "as the topic
    // "Setting Up MIDI" explains"; those mentions have to be changed by hand when a title changes.
    const char* title;
    // Raw string literals, so a line break in the source is a line break in the body, and the
    // markup makes a block of each line. A long paragraph therefore has to stay on one source
    // line: wrapping it would split it in two. Leading spaces are part of the text as well, but
    // the block parser trims them, so the indented `scripts/run.sh` line becomes a paragraph of
    // its own. The sequence )" ends a literal and cannot appear inside a body.
    const char* body;
};

// The bodies are written in the manual's markup: "### " headings, "- " bullets, "1. " steps,
// "> " notes, "|" table lines; **bold**, *italic* and `code` inside a line.
const TopicText topicTexts[] = {
    {"Overview",
     R"(Vesker Automation turns an analog in-line recording console with VCA fader automation into a recallable, automatable mixer. The console and the program are linked by MIDI alone.

The console sends only a few Control Change messages: one per channel for its fader, and one switch byte per channel that carries its four automated switches, monitor mute, aux mute, EQ on and channel mute. Its trims, EQ, aux sends, routing, pans and the whole master section send nothing.

The program does three jobs:

- **Mirror and record the automated part.** Every fader and automated switch is shown as it moves, and the automation modes record those moves against timecode as passes and play them back to the console.
- **Remember the manual part.** The knobs and switches that send no MIDI are kept as a written record of every channel and of the master section, so that a snapshot or a session holds the whole console.
- **Drive the recorder.** The transport buttons send MIDI Machine Control (MMC) to a recorder, and the MIDI Time Code (MTC) that it sends back runs the timecode counter and the automation.

> The manual record is never sent to the console: the console cannot receive it. It is there for you to read when you set the console's knobs by hand.)"},

    {"What You Need",
     R"(- A Linux computer with the ALSA sequencer, or with a running JACK server. The program uses the ALSA sequencer when it can open it, else JACK.
- A MIDI interface wired both ways to the console: the console's MIDI OUT to an input of the interface, and an output of the interface to the console's MIDI IN.
- The console, with 32 or 24 inputs.
- Optionally, a recorder that speaks MMC and sends MTC, for the transport buttons, the timecode counter and the automation.

The console must be in **SNAPSHOT mode** to transmit its faders and switches. In any other mode it sends nothing, and the strips on screen stay where they are.)"},

    {"Installing and First Launch", R"(1. Put the program's folder on the computer and open a terminal in it.
2. Start the run script. It installs the packages that are missing (through sudo when you are not root), builds the program and starts it:
    `scripts/run.sh`
3. If the program does not start, read the last lines that the script printed. The program needs a graphical desktop for its window. When it finds neither the ALSA sequencer nor a JACK server, it still starts, and the Status row in Settings says that there is no MIDI system: load the sequencer with `sudo modprobe snd-seq`, or start a JACK server, and start the program again. `scripts/test.sh` builds and runs every test, if you want to check the build itself.

After the first launch the session is empty and titled "Untitled", and no MIDI port is connected yet: choose the ports in Settings, as the topic "Setting Up MIDI" explains.)"},

    {"Setting Up MIDI",
     R"(Open the settings sheet with the gear button at the right end of the header, or with Ctrl+, (comma). Every change takes effect at once; Done closes the sheet. The sheet has four groups.

**Console**

- *MIDI In*: the port that the console's MIDI OUT arrives on. Fader, mute and EQ moves come in here.
- *MIDI Out*: the port wired to the console's MIDI IN. Snapshot recall, automation playback and Zero Console go out here.
- *MIDI Channel*: must match the console's own Basic Channel setting.
- *Model*: 24-Channel or 32-Channel. It sets how many input strips the window shows and is not a MIDI connection.
- *Status*: whether the MIDI In port is connected, and to what.

**Timecode**: *MTC Source* is the port that the recorder's MIDI Time Code arrives on. It is deliberately separate from MIDI In, as timecode often comes from another device on its own cable.

**Transport (MMC Out)**: *Send To* is the port of the device that receives Play, Stop and Locate, usually the recorder rather than the console. *Device ID* addresses that device. This program sends to *All (broadcast)*, ID 127, until you choose another ID. Many machines ignore the broadcast ID and answer only when addressed directly, some hard-disk recorders only to their own ID: then set Device ID to the ID in the unit's own MIDI setup, which on such recorders is usually 0 by default.

**Appearance**: *Theme* chooses System, Dark or Light.

The lists show the ports of the ALSA sequencer, or of JACK when the program runs on JACK. Choosing a port connects it: there is no need to connect it yourself with *aconnect* or *jack_connect*. To see which ports the computer offers, *aconnect -l* lists the sequencer's and *jack_lsp* lists JACK's.

Your port choices, the MIDI channel, the device ID and the theme are remembered between launches; the model is not.)"},

    {"Sessions, Snapshots and Passes", R"(Your work is kept in three nested things.

**The session** is one document: a file with the extension `.vesker`, kept wherever you like, for example in the folder of your recording software's project. It holds the snapshots and the passes, the channel names and colours, the manual-control record of every channel, the master-section record and the START and END locators.

**Snapshots** are named console states: every fader and automated switch, with the manual record of every input. One snapshot can be marked as the session's default; it is recalled, and sent to the console, each time the session opens.

**Passes** are automation takes: a starting state, and the timed fader and switch moves that follow it, stamped against timecode.

**Not in the session**: the MIDI ports and the MMC device ID belong to the computer. They stay as they are when you open another session.)"},

    {"Getting Your Console State Into the App",
     R"(The console cannot be asked for its state: no message makes it report where its faders and switches stand. It does, however, transmit every fader and switch at once when one of its scene memories is recalled.

**To bring the console's state into a session:**

1. Set up the mix on the console and store it in one of the console's scene memories.
2. Make sure the console is in SNAPSHOT mode and that its MIDI OUT reaches the port chosen as MIDI In.
3. Recall that scene memory on the console. Every strip on screen jumps to the console's positions.
4. Set the manual controls of the strips to match the console's knobs and switches, then save a snapshot from the Snapshots menu and give it a name.
5. Mark the new snapshot as the session's default, so that it is recalled each time the session opens, and save the session.

> The program recognises such a burst of fader messages, from 16 or more channels within half a second, as a state load rather than as moves: each channel's value also becomes its NULL target.)"},

    {"The Main Window",
     R"(The window is laid out like the console: a header along the top holds the transport and the program's own controls, and the console area below it holds one strip per channel.

- The timecode counter shows the MTC that arrives from the recorder, with a lock indicator and the frame rate.
- The START and END locators hold two timecode positions; each has a button that captures the counter's position and a button that clears it.
- The transport buttons go to START, rewind, fast forward, go to END, stop, play and record.
- The automation modes WRITE, UPDATE and READ, with NULL beside them, choose what the program does with the automation.
- Zero Console, Snapshots and Passes open their menus, and the gear button opens Settings.
- The input strips scroll left and right as one block. The master section, the STEREO strip and the eight group strips stay fixed at the right.
- Across every strip runs the aluminium strip with the channel numbers and the scribble strips, and the faders stay locked to the bottom edge of the window.)"},

    {"Channel Strips",
     R"(Each input strip is laid out like a module of the console. Its upper part holds, from top to bottom:

- **Input**: phantom power, PAD, the MIC and LINE trims, the LINE input switch, FLIP and the high-pass filter.
- **Equalizer**: the 10K and 100 shelves, the HI MID and LO MID bands with their frequencies, and the EQ switch.
- **Auxiliary Sends**: sends 1/3 and 2/4 with the 3-4, MON and POST switches, sends 5 and 6, and the aux MUTE.
- **In-Line Monitor**: the sources INP, PRE and GRP, the LEVEL fader, the monitor MUTE and its PAN.
- **Output**: the assignments 1-2, 3-4, 5-6, 7-8 and L-R, PAN, SOLO and MUTE.
- **BYPASS**, at the foot.

Below the scribble strip stands the long fader, with the automated channel **MUTE**, the NULL row with its arrows and the dB readout of the fader position.

The fader, the channel MUTE, EQ, the aux MUTE and the monitor MUTE are the console's automated controls: they follow the console, a click on one of these switches changes it on the console too, and the automation records and plays them. Everything else is a record that you keep by hand. The **MUTE** of the Output section is such a manual mute: it is stored with the session but is never sent, unlike the automated channel MUTE beside the fader.

Drag a knob up or down to turn it, double-click it to centre it, or click it once and turn it with the scroll wheel. The text below each knob shows its value:

- MIC and LINE show their position along their travel, from 0 to 127.
- The EQ gains 10K, HI MID, LO MID and 100 show decibels, from -15 to +15.
- HM FREQ and LM FREQ show their frequency in hertz, K meaning kilohertz: 400 to 13.0K, and 40 to 1.3K.
- The aux sends show their level, from 0 to 127.
- The two pans show C at the centre, else L or R with how far, up to 100.)"},

    {"The Master Section",
     R"(The master column at the right of the window holds the console's master section. None of it sends MIDI: like the manual controls of the input strips, it is a record that you set by hand to match the console, stored with the session as one record.

From left to right it holds these modules:

- four effects returns, each with its level fader, its assignments to the groups and the stereo bus, pan, solo and mute;
- Aux Master, the masters of the six aux sends;
- Control Room, with its sources, the solo and PFL levels, mono, dim, the speaker switches and the control room level;
- Meter Select;
- Studio, the feed to the studio, with its sources, the headphone and studio levels and its ON switch;
- Oscillator, with its frequency (OFF, 40, 100, 1k, 10k or 16k) and the TONE switch;
- Talk Back, with its destinations and the microphone level.

Below the master section, the STEREO strip and the eight group strips each carry a BYPASS switch. These are manual too, and are kept with the record of their channel.)"},

    {"Scribble Strips and Channel Names",
     R"(Every strip carries a scribble strip: the channel's name on the channel's colour, above its number.

Click a scribble strip to edit it in place: type a name, and pick one of its nine colour swatches. **Return** commits the name.

**Tab** moves the editing on to the next strip and **Shift+Tab** back to the previous one, across the inputs from left to right, then STEREO, then the groups. The input strips scroll so that the strip being edited comes into view.

Names and colours are saved with the session. Zero Console clears them.)"},

    {"Transport and Timecode",
     R"(The program and the recorder talk over two separate paths. MIDI Machine Control (MMC) goes out to the port chosen as Send To in Settings, and MIDI Time Code (MTC) comes back on the port chosen as MTC Source. They may be separate cables, or even separate devices.

- Play and Stop start and stop the recorder. Space plays, or stops while timecode is running.
- Rewind and Fast Forward wind it.
- Go to START locates to the START locator, or to zero when START is not set. Return does the same.
- Go to END locates to the END locator, or else to the end of the selected pass.

MMC is not acknowledged: the recorder never confirms a command. The incoming MTC, shown by the counter and its lock indicator, is the only sign that the machine rolls.)"},

    {"Recording Automation (WRITE and UPDATE)",
     R"(**WRITE** records a new pass. When timecode rolls, the program takes the console's state as the pass's starting state, then records every fader and switch move against timecode.

**UPDATE** plays the selected pass and records your fader moves on top of it: from the moment you touch a fader, the pass keeps the offset between your fader and the recorded move, so the shape of the move stays and its level follows you.

Stopping the recorder ends the take. The mode returns to **READ** and the program asks for a name for the new pass: save it, or discard it. A new take waits until the last one is saved or discarded.

Selecting a pass from the Passes menu makes it the pass that **READ** and **UPDATE** play, and recalls its starting state to the console.)"},

    {"Playing Back Automation (READ)",
     R"(READ plays the selected pass back to the console. Choose a pass in the Passes menu, engage READ and start the recorder.

At the first timecode frame that arrives, the program sends the state the pass calls for at that frame: its starting state, or the session's default snapshot when the pass has none, with every move recorded up to that frame. From then on it sends each recorded move as its timecode arrives, to the MIDI Out port on the console's MIDI channel. After a locate it sends the state at the new position.

The starting state is asserted because the console keeps whatever it was last set to. Without it, a channel that the pass never moves would stay wherever it was left, and the mix would not be the one you recorded.)"},

    {"Nulling Faders (NULL)",
     R"(The console's faders are not motorised. During playback the program sets the console's VCAs, but the fader knobs stay where you left them. To take a channel over by hand without a jump, its fader must first stand where the automation has it.

With NULL on, each channel's NULL row shows which way to move its fader to match the automation: the up arrow lights when it must go up, the down arrow when it must go down, and both turn green when it matches. The arrows follow the timecode, also with the transport parked, so you can null every fader before you roll.

NULL combines with READ or UPDATE; without one of them it is not available.)"},

    {"Zeroing the Console",
     R"(Zero Console, in the header, resets the program's picture of the console to a known starting point. It has three levels. Each asks for confirmation first, and none can be undone.

1. "Zero Channels" resets every channel: its manual controls, the faders and automated switches as shown, and the scribble strips. Nothing is sent.
2. "Zero Channels + Master Section" does the same, and also resets the master section and the four effects returns. Nothing is sent.
3. "Zero Channels + Master Section + Send to Console" does the same, and also sends the zeroed faders and switches to the console: on a powered-on console in SNAPSHOT mode the faders go to minimum and the mutes are cleared.)"},

    {"Keyboard Shortcuts", R"(| Key | Action |
| --- | --- |
| Space | Play / Stop |
| Return | Go to START locator (or zero) |
| ← / → | Nudge the channel view left / right |
| Tab / Shift+Tab | Next / previous scribble strip while editing |
| Ctrl+N | New session |
| Ctrl+O | Open session |
| Ctrl+S | Save session |
| Ctrl+Shift+S | Save session as |
| Ctrl+, | Settings |
| Ctrl+? / F1 | Open this manual |
| Ctrl+Q | Quit |)"},

    {"Troubleshooting",
     R"(**No fader moves on screen.** Check that the console is in SNAPSHOT mode and that MIDI In, in Settings, names the port that the console's MIDI OUT is wired to; the Status row shows whether it is connected. *aconnect -l* or *jack_lsp* shows whether the computer sees the interface at all.

**The console and the computer stopped hearing each other, though nothing was unplugged.** Some multi-port MIDI interfaces fall into a standalone patchbay mode when they lose the computer, after it slept for example, and then route their ports to each other only. Unplug the interface and plug it in again, then check its ports in Settings.

**The transport buttons do nothing.** Check Send To in Settings, then the Device ID: many recorders ignore the broadcast ID and answer only to their own ID, set in their own MIDI setup.

**A port shows None after a reboot.** The MIDI system may give an interface another identity after a restart. Choose its ports again in Settings. While no JACK server runs, the timecode counter reads NO MIDI SYSTEM; once one runs again, the program finds it within a second or two and connects the chosen ports again.

**The counter stands still while the recorder winds.** Many recorders send no timecode while rewinding or fast-forwarding. The counter follows again as soon as the machine plays.

**Opening a session does not restore the console.** The session's default snapshot is sent when the session opens: make sure that the session has one and that MIDI Out is connected, and set the manual controls by hand, as they cannot be sent. See *Getting Your Console State Into the App*.)"},

    {"Limitations and Known Issues",
     R"(- **The manual controls are a record, not a remote.** The program cannot read or set the console's knobs and manual switches; it only remembers what you enter.
- **The console cannot be asked for its state.** Only a scene recall on the console, or a move, tells the program where a fader stands.
- **Updates sent to the console are assumed to land.** The console does not echo what it receives, so the program cannot confirm that a recall or a playback move arrived.
- **MMC is not acknowledged.** Incoming timecode is the only sign that the recorder obeyed.
- **Some controllers stay unmapped.** The console also transmits on CC 40–47 and 104–111; the program ignores these.)"},
};

// Makes the list in table order. It copies and converts the whole manual, so it is meant to run
// once, through the static in all(), and not for each search.
QList<HelpTopic> buildTopics()
{
    QList<HelpTopic> topics;
    // The loop takes its length from the array, so a new entry in the table needs no count to be
    // updated. fromUtf8() matters because the bodies hold characters outside ASCII, such as the
    // arrows in the keyboard table and the dash in "40–47"; read as Latin-1, each of them would
    // turn into several wrong characters.
    for (const TopicText& each : topicTexts)
        topics << HelpTopic{QString::fromUtf8(each.title), QString::fromUtf8(each.body)};
    return topics;
}

// The form in which texts are compared, so that case and the way an accent is typed do not matter.
// It is for comparison only: folding can change the length of a string, so a position found in the
// folded text must not be used in the original.
QString folded(const QString& text)
{
    // Composing comes first, so an "e" followed by a combining acute accent equals the single
    // character "é". Lower-casing follows the default QLocale, and case folding then evens out
    // what is still different: the two lower-case sigmas, "ς" and "σ", become equal only in that
    // last step. Both sides of a comparison need the same three steps in the same order, which is
    // why contains() calls this function for each of them.
    return QLocale().toLower(text.normalized(QString::NormalizationForm_C)).toCaseFolded();
}

} // namespace

// Gives a reference to the one shared list, valid until the program's static objects are
// destroyed. Callers can keep it or copy it: a QList copy shares its data until one of the copies
// is changed.
const QList<HelpTopic>& all()
{
    // Built on the first call, not at program start, so code that does not open the manual pays
    // nothing for it. The language guarantees that a local static is initialised once, even when
    // two threads make the first call together.
    static const QList<HelpTopic> topics = buildTopics();
    return topics;
}

// A plain substring test, with no splitting into words and no wildcards. "mid" is found in "MIDI",
// and a query of two words must occur with the same space between them. The query is not trimmed,
// so a space at its end has to match too. An empty query is contained in every text.
bool contains(const QString& text, const QString& query)
{
    // Both strings are folded afresh on each call, so matching() folds the same query again for
    // each title and body it tests. With a manual of this size that is simple and cheap enough; a
    // much longer list would be a reason to fold the query once outside the loop.
    return folded(text).contains(folded(query));
}

// Returns the topics whose title or body contains the query, in the order of the manual. There is
// no ranking: a hit in a title does not move a topic ahead of one with a hit in its body.
// "jack_lsp", for example, occurs in two bodies, so the result is "Setting Up MIDI" followed by
// "Troubleshooting".
QList<HelpTopic> matching(const QString& query)
{
    // The loop would give the same result, as every text contains the empty string; this avoids
    // folding the whole manual when the search field is empty. A query of one space is not empty
    // and goes through the search.
    if (query.isEmpty())
        return all();
    QList<HelpTopic> found;
    // The title is tested first and a hit there skips the much longer body. The body is searched
    // as written, with its markup, so asterisks and backquotes count as characters: in "**WRITE**
    // records" the text "write**" is found, while "write records" is not.
    for (const HelpTopic& topic : all())
        if (contains(topic.title, query) || contains(topic.body, query))
            found << topic;
    // Can be empty when nothing matches, a case that shown() answers with no topic.
    return found;
}

// Chooses the topic to display from those listed: the selected one while it is listed, else the
// first. With "jack_lsp" as the query, a selection of "Troubleshooting" stays, whereas "Keyboard
// Shortcuts" is not in the list and "Setting Up MIDI" is returned in its place. The selection
// itself is not changed, so a caller that keeps it gets the selected topic back once a wider query
// lists it again. The result is a copy and does not depend on the lifetime of `listed`.
std::optional<HelpTopic> shown(const QList<HelpTopic>& listed, const std::optional<QString>& selection)
{
    // A selection that is not listed falls through to the same code as no selection, so the caller
    // need not clear it when the query changes.
    if (selection) {
        // The comparison is exact, unlike the search: a selection is expected to hold a title
        // taken from a topic, not something typed by the reader.
        for (const HelpTopic& topic : listed)
            if (topic.title == *selection)
                return topic;
    }
    // This test must come before first(), which may not be called on an empty list. It is also the
    // only way to get no topic: any list with an entry yields one, whatever the selection.
    if (listed.isEmpty())
        return std::nullopt;
    return listed.first();
}

} // namespace HelpTopics
