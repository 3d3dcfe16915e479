/*
 * Stacks the header, a divider and the channel area in one column, and joins them to the app's
 * clock, transport, MIDI and snapshot objects. The constructor builds the widgets and starts
 * saving MIDI sources chosen from outside. Each showing of the window then runs firstAppearance,
 * which restores the saved endpoints once and sets up the Tab order and snapshot recall. Paging
 * and Tab reveals move the strips through the same scroll controller, and the play and start keys
 * read the clock before they command the transport.
 */
#include "VeskerAutomation/Views/Window/ContentView.h"

#include "VeskerAutomation/App/VeskerAutomationApp.h"
#include "VeskerAutomation/Appearance/ViewFonts.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Session/LocateTargets.h"
#include "VeskerAutomation/Snapshots/SnapshotRecall.h"
#include "VeskerAutomation/Views/Header/AutomationModeView.h"
#include "VeskerAutomation/Views/Header/HeaderView.h"
#include "VeskerAutomation/Views/Header/PassesMenu.h"
#include "VeskerAutomation/Views/Header/SettingsButton.h"
#include "VeskerAutomation/Views/Header/SnapshotsMenu.h"
#include "VeskerAutomation/Views/Header/TransportPanelView.h"
#include "VeskerAutomation/Views/Header/ZeroConsoleMenu.h"
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"
#include "VeskerAutomation/Views/Style/BandFill.h"
#include "VeskerAutomation/Views/Style/SystemColors.h"
#include "VeskerAutomation/Views/Style/ViewPalette.h"
#include "VeskerAutomation/Views/Window/ChannelAreaView.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int headerCaptionSpacing = 3;

// A header group's caption: small heavy capitals, spaced out, in the secondary text colour.
class HeaderCaption : public QWidget {
public:
    // The size is measured once, here, so the letter spacing has to be on the font before the
    // metrics are taken; otherwise the width would leave out 1.2 pixels per letter and the end of
    // the text would be cut off.
    HeaderCaption(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
    {
        font_ = ViewFonts::ui(9, QFont::ExtraBold);
        font_.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        const QFontMetrics metrics(font_);
        setFixedSize(metrics.horizontalAdvance(text_) + 2, metrics.height());
    }

    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(SystemColors::secondary());
        painter.setFont(font_);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
    QFont font_;
};

// A line in the palette's divider colour: 1 wide and `length` high, or as wide as its row.
class Divider : public QWidget {
public:
    // A horizontal divider ignores `length`: only its height is fixed, and the layout stretches it
    // to the full width. That is why the one under the header is made with 0.
    Divider(Qt::Orientation orientation, int length, QWidget* parent) : QWidget(parent)
    {
        if (orientation == Qt::Vertical)
            setFixedSize(1, length);
        else
            setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        BandFill::fillRect(painter, rect(), ViewPalette::current().dividerColor);
    }
};

// Calls `select` with the saved ID only if an endpoint listed now has it. With 42 saved and 7 and
// 42 listed, `select(42)` runs once; with only 7 listed nothing is selected, and the saved ID is
// left as it is for a later start.
void selectSaved(SavedSettings::Key key, const auto& listed, const auto& select)
{
    const std::optional<std::int32_t> saved = SavedSettings::uniqueID(key);
    if (!saved)
        return;
    for (const auto& endpoint : listed) {
        if (endpoint.uniqueID == *saved) {
            select(*saved);
            return;
        }
    }
}

} // namespace

// The focus coordinator is made in the initialiser list because the channel area takes a reference
// to it below.
ContentView::ContentView(VeskerAutomationApp& app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
    , scribbleFocus_(new ScribbleFocusCoordinator(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Sets `header_`, so it has to run before the next line adds that to the column.
    buildHeader();
    column->addWidget(header_);
    column->addWidget(new Divider(Qt::Horizontal, 0, this));
    channelArea_ = new ChannelAreaView(app_, allInputsScrollController_, *scribbleFocus_, this);
    // The stretch of 1 gives the channel area all the height that the header and divider leave
    // over.
    column->addWidget(channelArea_, 1);

    // A source connected from a patchbay is the user's choice, saved as one made in Settings.
    const auto saveOutsideChoice = [this](MIDIInputConnection* connection, SavedSettings::Key key) {
        // With no source connected at that moment nothing is written, and the ID saved earlier
        // stays.
        connect(connection, &MIDIInputConnection::sourceChosenFromOutside, this, [connection, key] {
            if (const std::optional<std::int32_t> id = connection->connectedSourceID())
                SavedSettings::setUniqueID(key, *id);
        });
    };
    saveOutsideChoice(app_.midiManager->connection(), SavedSettings::Key::consoleSourceID);
    saveOutsideChoice(app_.mtcClock->connection(), SavedSettings::Key::timecodeSourceID);
}

ContentView::~ContentView() = default;

void ContentView::buildHeader()
{
    // The menus get the window this view was constructed in, so the parent has to be passed to the
    // constructor; without one, window() is this view itself.
    QWidget* mainWindow = window();
    auto* transport = new TransportPanelView(*app_.mtcClock, *app_.transportManager, *app_.locatorStore,
                                             *app_.passEngine);
    transportPanel_ = transport;
    automationModeView_ = new AutomationModeView(*app_.passEngine);
    auto* reset = new ZeroConsoleMenu(app_, mainWindow);
    auto* snapshots = new SnapshotsMenu(app_, mainWindow);
    auto* passes = new PassesMenu(app_, mainWindow);
    auto* settings = new SettingsButton;
    resetMenu_ = reset;
    snapshotsMenu_ = snapshots;
    passesMenu_ = passes;
    settingsButton_ = settings;

    connect(settings, &SettingsButton::clicked, this, &ContentView::settingsRequested);

    // headerGroup gives the mode view a new parent, the group, which from then on owns it.
    QWidget* group = headerGroup(automationCaption, automationModeView_, this);
    header_ = new HeaderView(transportPanel_, new Divider(Qt::Vertical, 34, this), group,
                             group->findChild<QWidget*>(QStringLiteral("headerCaption")), automationModeView_,
                             headerCaptionSpacing, {reset, snapshots, passes, settings}, this);
}

QWidget* ContentView::headerGroup(const QString& caption, QWidget* content, QWidget* parent)
{
    auto* group = new QWidget(parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(headerCaptionSpacing);
    auto* captionText = new HeaderCaption(caption, group);
    // buildHeader finds the caption by this name to hand it to the header view; a change here has
    // to be made there too, or the lookup gives null.
    captionText->setObjectName(QStringLiteral("headerCaption"));
    column->addWidget(captionText, 0, Qt::AlignLeft);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    content->setParent(group);
    row->addWidget(content, 0, Qt::AlignVCenter);
    // Takes up the spare width, so that the content stays at the left under its caption.
    row->addStretch(1);
    column->addLayout(row);
    return group;
}

void ContentView::paintEvent(QPaintEvent* event)
{
    // The channel area fills all of itself, in the same colour.
    QRegion area = event->region();
    // The geometry is in this widget's coordinates, as the event's region is, so the two can be
    // subtracted directly. A hidden channel area paints nothing, and its place is then filled
    // here.
    if (channelArea_ && channelArea_->isVisible())
        area -= channelArea_->geometry();
    QPainter painter(this);
    for (const QRect& each : area)
        painter.fillRect(each, ViewPalette::current().appBackground);
}

QString ContentView::windowTitle() const
{
    QString title = app_.sessionController->displayName();
    const LoadedItem& item = *app_.loadedItem;
    // The suffix needs both the name and the type; with either missing, the title is the session's
    // name alone.
    if (item.name() && item.type())
        title += QStringLiteral("  \u2014  ") + LoadedItem::typeTitle(*item.type()) + QStringLiteral(": ")
                 + *item.name();
    return title;
}

void ContentView::firstAppearance()
{
    // Runs at each show of the window. The restore guards itself with a flag, and the two
    // connections with Qt::UniqueConnection, without which a second show would make each reveal
    // and each recall run twice. That flag works for member functions but not for lambdas, so the
    // slots have to stay members.
    restoreSavedMIDIConnections();
    scribbleFocus_->setConsoleModel(app_.consoleModel.get());
    connect(scribbleFocus_, &ScribbleFocusCoordinator::moved, this, &ContentView::revealInput, Qt::UniqueConnection);
    connect(app_.sessionController.get(), &SessionController::sessionLoaded, this, &ContentView::recallDefaultSnapshot,
            Qt::UniqueConnection);
}

// Indexes from the count of visible inputs upwards are not input strips and scroll nothing: with
// 24 visible inputs, 23 is the last one that can move the view.
void ContentView::revealInput(int index)
{
    // The master column is always in view.
    if (index < app_.consoleModel->visibleInputs().size())
        allInputsScrollController_.reveal(StripMetrics::inputStripWidth * index, StripMetrics::inputStripWidth, true);
}

void ContentView::restoreSavedMIDIConnections()
{
    if (hasRestoredMIDI_)
        return;
    // Set before anything is selected and whatever is found, so an endpoint that is not listed at
    // the first show is not picked up by a later one.
    hasRestoredMIDI_ = true;
    MIDIInputConnection* console = app_.midiManager->connection();
    MIDIInputConnection* timecode = app_.mtcClock->connection();
    selectSaved(SavedSettings::Key::consoleSourceID, console->availableSources(),
                [console](std::int32_t id) { console->selectSource(id); });
    selectSaved(SavedSettings::Key::midiOutDestinationID, app_.midiOutputManager->availableDestinations(),
                [this](std::int32_t id) { app_.midiOutputManager->selectDestination(id); });
    selectSaved(SavedSettings::Key::timecodeSourceID, timecode->availableSources(),
                [timecode](std::int32_t id) { timecode->selectSource(id); });
    selectSaved(SavedSettings::Key::transportDestinationID, app_.transportManager->availableDestinations(),
                [this](std::int32_t id) { app_.transportManager->selectDestination(id); });
    // A channel the console cannot have is not applied.
    const std::optional<std::int64_t> channel = SavedSettings::midiChannel();
    // A saved 0 or 17 leaves the output manager on the channel it already has.
    if (channel && *channel >= 1 && *channel <= 16)
        app_.midiOutputManager->setMidiChannel(*channel);
}

void ContentView::recallDefaultSnapshot()
{
    // Runs after each loaded session; one without a default snapshot recalls nothing.
    const std::optional<Snapshot> snapshot = app_.snapshotStore->defaultSnapshot();
    if (!snapshot)
        return;
    SnapshotRecall::recall(*snapshot, *app_.consoleModel, nullptr, app_.midiOutputManager.get(), app_.loadedItem.get());
}

void ContentView::pageInputs(bool forward)
{
    // The target may lie outside the content: near the left end x - pageStep is negative. The
    // controller holds it to the range, so the last page in either direction is simply shorter.
    const int x = allInputsScrollController_.visibleX();
    allInputsScrollController_.scroll(forward ? x + pageStep : x - pageStep, true);
}

void ContentView::playOrStop()
{
    // Whether to stop is read from the incoming timecode, not from the last command sent, so a
    // recorder started by hand is stopped by the first press.
    app_.transportManager->send(app_.mtcClock->isRunning() ? MMCCommand::stop : MMCCommand::play);
}

// Where the go-to-start button goes.
void ContentView::returnToStart()
{
    app_.transportManager->locate(LocateTargets::start(*app_.locatorStore, app_.mtcClock->currentPosition()));
}
