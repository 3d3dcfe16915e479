/*
 * Moves a session between the stores and its file. Opening reads and decodes the whole file before
 * apply() touches a store, so a failure up to there leaves the running session alone. Saving goes
 * the other way: the stores are gathered into one document, which is encoded into a SafeFileWriter
 * and counts as saved only once that commits. The edited flag ties the two together: store
 * callbacks raise it, and each finished load or save lowers it after the file URL is set.
 */
#include "VeskerAutomation/Session/SessionController.h"

#include "VeskerAutomation/Automation/PassStore.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/ManualSettings/ChannelLabelStore.h"
#include "VeskerAutomation/ManualSettings/ManualSettingsStore.h"
#include "VeskerAutomation/ManualSettings/MasterSectionStore.h"
#include "VeskerAutomation/Persistence/SavedSettings.h"
#include "VeskerAutomation/Session/LocatorStore.h"
#include "VeskerAutomation/Session/SafeFileWriter.h"
#include "VeskerAutomation/Snapshots/SnapshotStore.h"

#include "VeskerKit/MIDI/DiagnosticLog.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <simdjson.h>

namespace {

// The whole file, with the spare bytes past its end that the parser reads over.
bool readFile(const QString& path, QByteArray& contents, QString* errorDescription)
{
    QFile file(path);
    const auto failed = [&] {
        if (errorDescription)
            *errorDescription = QStringLiteral("The file “%1” couldn't be read: %2.")
                                    .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return failed();
    // Reserving before resizing leaves the padding as spare capacity, which decode() looks for to
    // parse in place: a file of 1000 bytes reserves 1064 and keeps 64 spare.
    const qint64 size = file.size();
    contents.reserve(size + qsizetype(simdjson::SIMDJSON_PADDING));
    contents.resize(size);
    qint64 done = 0;
    // One read may deliver less than asked for, so it repeats until the size is reached; 0 (end of
    // file) and -1 (error) both stop it.
    while (done < size) {
        const qint64 got = file.read(contents.data() + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    // A file that became shorter after its size was taken ends the loop without a read error, so
    // the length is compared as well.
    if (done != size || file.error() != QFileDevice::NoError)
        return failed();
    return true;
}

} // namespace

// createdAt_ calls clock_ while being initialised, so clock_ must stay declared before it in the
// class.
SessionController::SessionController(SnapshotStore* snapshotStore, PassStore* passStore,
                                     ManualSettingsStore* manualSettingsStore, ChannelLabelStore* channelLabelStore,
                                     MasterSectionStore* masterSectionStore, LocatorStore* locatorStore,
                                     QObject* parent)
    : QObject(parent)
    , snapshotStore_(snapshotStore)
    , passStore_(passStore)
    , manualSettingsStore_(manualSettingsStore)
    , channelLabelStore_(channelLabelStore)
    , masterSectionStore_(masterSectionStore)
    , locatorStore_(locatorStore)
    , clock_(&SessionDocument::now)
    , createdAt_(clock_())
{
    // The stores keep this callback and may outlive the controller; the QPointer then turns null
    // and the callback does nothing.
    const QPointer<SessionController> self(this);
    const auto markChanged = [self] {
        if (self)
            self->setHasUnsavedChanges(true);
    };
    snapshotStore_->setOnChange(markChanged);
    passStore_->setOnChange(markChanged);
    manualSettingsStore_->setOnChange(markChanged);
    channelLabelStore_->setOnChange(markChanged);
    masterSectionStore_->setOnChange(markChanged);
    locatorStore_->setOnChange(markChanged);
}

QString SessionController::displayName() const
{
    if (!fileURL_)
        return QStringLiteral("Untitled");
    const QString name = QFileInfo(fileURL_->toLocalFile()).fileName();
    // Only the last extension goes; a name that starts with its only dot keeps it.
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Mix 1.5.vesker" has its last dot at 7 and gives "Mix 1.5"; ".vesker" (0) and a name without
    // a dot (-1) stay whole.
    return dot > 0 ? name.left(dot) : name;
}

// The clock must be callable, since an empty function throws when called. The creation date
// already taken stays until the next new session or open.
void SessionController::setClock(std::function<QDateTime()> clock)
{
    clock_ = std::move(clock);
}

void SessionController::setFileURL(const std::optional<QUrl>& url)
{
    if (fileURL_ == url)
        return;
    fileURL_ = url;
    emit fileURLChanged();
}

// Signals only when the flag flips, so a run of edits after the first one notifies nobody.
void SessionController::setHasUnsavedChanges(bool value)
{
    if (hasUnsavedChanges_ == value)
        return;
    hasUnsavedChanges_ = value;
    emit hasUnsavedChangesChanged();
}

void SessionController::setCreatedAt(const QDateTime& date)
{
    if (createdAt_ == date)
        return;
    createdAt_ = date;
    emit createdAtChanged();
}

// sessionLoaded() comes last so that its listeners find every store filled. The file URL and
// creation date are still those of the previous session then, as the callers set them afterwards.
void SessionController::apply(SessionDocument document)
{
    snapshotStore_->load(std::move(document.snapshots), document.defaultSnapshotID);
    passStore_->load(std::move(document.passes));
    channelLabelStore_->setLabelsByChannelID(document.channelLabels);
    manualSettingsStore_->load(document.manualSettings);
    masterSectionStore_->setSettings(document.masterSection);
    // The locator store reports every assignment, so it is detached while it loads.
    SessionStore::Callback kept = locatorStore_->onChange();
    locatorStore_->setOnChange({});
    locatorStore_->setStart(document.startLocator);
    locatorStore_->setEnd(document.endLocator);
    // Put back before the signal, so that a locator set by a listener reports again.
    locatorStore_->setOnChange(std::move(kept));
    emit sessionLoaded();
}

void SessionController::newSession()
{
    SessionDocument empty;
    empty.createdAt = empty.modifiedAt = clock_();
    apply(std::move(empty));
    setFileURL(std::nullopt);
    setCreatedAt(clock_());
    setHasUnsavedChanges(false);
}

bool SessionController::open(const QString& path, QString* errorDescription)
{
    QByteArray contents;
    if (!readFile(path, contents, errorDescription))
        return false;
    SessionDocument::Decoding decoding = SessionDocument::decode(contents);
    // Frees the file's text before the stores are filled; the decoded document no longer needs it.
    contents = QByteArray();
    if (!decoding.document) {
        if (errorDescription)
            *errorDescription = QStringLiteral("The file “%1” couldn't be opened. %2")
                                    .arg(QFileInfo(path).fileName(), decoding.error);
        return false;
    }
    // Taken out first, because the document is moved into apply().
    const QDateTime created = decoding.document->createdAt;
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    apply(std::move(*decoding.document));
    setFileURL(QUrl::fromLocalFile(absolutePath));
    setCreatedAt(created);
    // Has to come before the loops below, which raise the flag again for data the next save would
    // drop.
    setHasUnsavedChanges(false);
    SavedSettings::setLastSessionPath(absolutePath);

    // What could not be read is replaced by its default on the next save: say so, and keep the
    // session marked as changed where that loses user data. The save keeps the file as it was
    // in its ".bak". The format version and the two dates hold none.
    static const QStringList keysWithoutUserData{QStringLiteral("formatVersion"), QStringLiteral("createdAt"),
                                                 QStringLiteral("modifiedAt")};
    // An unreadable "createdAt" is only logged, while an unreadable "passes" is logged and also
    // marks the session as changed.
    for (const SessionDocument::FallenBackKey& key : std::as_const(decoding.fallenBack)) {
        DiagnosticLog::write(
            QStringLiteral("[SessionController] \"%1\" of %2 couldn't be read and was left at its default: %3")
                .arg(key.key, absolutePath, key.reason));
        if (!keysWithoutUserData.contains(key.key))
            setHasUnsavedChanges(true);
    }
    // A key written twice: what its earlier occurrences held is not kept by the next save.
    for (const SessionDocument::RepeatedKey& key : std::as_const(decoding.repeatedKeys))
        DiagnosticLog::write(QStringLiteral("[SessionController] \"%1\" of %2 stands %3 times; the last one was read")
                                 .arg(key.key, absolutePath, QString::number(key.count)));
    if (!decoding.repeatedKeys.isEmpty())
        setHasUnsavedChanges(true);
    return true;
}

// modifiedAt is the time of this call, so two calls can give documents that differ in it alone.
SessionDocument SessionController::currentDocument() const
{
    SessionDocument document;
    document.createdAt = createdAt_;
    document.modifiedAt = clock_();
    document.snapshots = snapshotStore_->snapshots();
    document.defaultSnapshotID = snapshotStore_->defaultSnapshotID();
    document.passes = passStore_->passes();
    document.channelLabels = channelLabelStore_->labelsByChannelID();
    document.manualSettings = manualSettingsStore_->allSettings();
    document.masterSection = masterSectionStore_->settings();
    document.startLocator = locatorStore_->start();
    document.endLocator = locatorStore_->end();
    return document;
}

// If the file can't be opened, encoding is skipped but commit() still runs: it returns false with
// the reason open() stored, so every failure leaves through one path.
bool SessionController::write(const QString& path, QString* errorDescription)
{
    SafeFileWriter file(path);
    if (file.open()) {
        std::string buffer;
        JsonWriter writer(
            buffer, [&](std::string_view text) { file.write(text); }, 1 << 20);
        currentDocument().encode(writer);
        // Must precede commit(), as text handed over later would miss the file. A write that
        // failed on the way is remembered by the file and shows up there.
        writer.finish();
    }
    if (!file.commit()) {
        if (errorDescription)
            *errorDescription = file.errorDescription();
        return false;
    }
    // Reached only after the commit, so a failed save keeps the former file and the edited flag.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    setFileURL(QUrl::fromLocalFile(absolutePath));
    setHasUnsavedChanges(false);
    SavedSettings::setLastSessionPath(absolutePath);
    return true;
}

bool SessionController::save(QString* errorDescription)
{
    if (!fileURL_) {
        if (errorDescription)
            *errorDescription = QStringLiteral("The session has no file yet.");
        return false;
    }
    return write(fileURL_->toLocalFile(), errorDescription);
}

// The test is case-sensitive: "Mix.vesker" stays as it is, but "Mix.VESKER" becomes
// "Mix.VESKER.vesker".
bool SessionController::saveAs(const QString& path, QString* errorDescription)
{
    QString target = path;
    if (!target.endsWith(u'.' + fileExtension))
        target += u'.' + fileExtension;
    return write(target, errorDescription);
}
