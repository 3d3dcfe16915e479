#pragma once

#include "VeskerAutomation/Session/SessionDocument.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class ChannelLabelStore;
class LocatorStore;
class ManualSettingsStore;
class MasterSectionStore;
class PassStore;
class SnapshotStore;

// Owns the session as a whole: starts a new one, opens a file and hands each part to its store
// without the stores reporting the load as an edit, writes the session back, tracks whether it
// has unsaved changes and names it for the window title. Main thread only.
class SessionController final : public QObject {
    Q_OBJECT

public:
    // The texts of the window's alerts and open panel around these operations.
    static inline const QString openFailedTitle = QStringLiteral("Couldn't open session");
    static inline const QString saveFailedTitle = QStringLiteral("Couldn't save session");
    static inline const QString openPanelMessage = QStringLiteral("Open a Vesker session");
    static inline const QString fileExtension = QStringLiteral("vesker");

    // Sets every store's onChange to mark the session as changed (while the controller lives).
    SessionController(SnapshotStore* snapshotStore, PassStore* passStore, ManualSettingsStore* manualSettingsStore,
                      ChannelLabelStore* channelLabelStore, MasterSectionStore* masterSectionStore,
                      LocatorStore* locatorStore, QObject* parent = nullptr);

    SnapshotStore* snapshotStore() const { return snapshotStore_; }
    PassStore* passStore() const { return passStore_; }
    ManualSettingsStore* manualSettingsStore() const { return manualSettingsStore_; }
    ChannelLabelStore* channelLabelStore() const { return channelLabelStore_; }
    MasterSectionStore* masterSectionStore() const { return masterSectionStore_; }
    LocatorStore* locatorStore() const { return locatorStore_; }

    // The open session's file; absent for a session never opened or saved.
    const std::optional<QUrl>& fileURL() const { return fileURL_; }
    bool hasUnsavedChanges() const { return hasUnsavedChanges_; }
    // The session's creation date: the file's after an open, else that of the last new session
    // (or of start-up).
    const QDateTime& createdAt() const { return createdAt_; }
    // "Untitled", or the file's name without its extension.
    QString displayName() const;

    // Where the controller takes the current time (whole seconds, UTC); tests set their own.
    void setClock(std::function<QDateTime()> clock);

    // "New Session": empties every store, forgets the file, clears the flag. Acts at once.
    void newSession();

    // Reads the file at `path` and applies it. A file that cannot be read, holds no JSON or no
    // JSON object at its top level changes nothing and returns false with the reason. Keys
    // that fell back to their defaults are each reported on standard error, and the session
    // then counts as changed, since saving it would replace what the file held there.
    bool open(const QString& path, QString* errorDescription = nullptr);

    // "Save Session": writes to the session's file. Without one the command is "Save Session
    // As…" instead, and this returns false.
    bool save(QString* errorDescription = nullptr);
    // "Save Session As…": writes to `path`, adding ".vesker" unless the name ends in it (so
    // "Mix 1.5" becomes "Mix 1.5.vesker");
    // that file becomes the session's. On failure nothing changes and the reason is returned.
    bool saveAs(const QString& path, QString* errorDescription = nullptr);

    // The session as the stores hold it now, with this controller's creation date.
    SessionDocument currentDocument() const;

signals:
    // The last step of applying a session (the main window recalls the default snapshot
    // there). The edited flag is cleared after it, whatever was done.
    void sessionLoaded();
    void fileURLChanged();
    void hasUnsavedChangesChanged();
    void createdAtChanged();

private:
    void apply(SessionDocument document);
    void setFileURL(const std::optional<QUrl>& url);
    void setHasUnsavedChanges(bool value);
    void setCreatedAt(const QDateTime& date);
    bool write(const QString& path, QString* errorDescription);

    SnapshotStore* snapshotStore_;
    PassStore* passStore_;
    ManualSettingsStore* manualSettingsStore_;
    ChannelLabelStore* channelLabelStore_;
    MasterSectionStore* masterSectionStore_;
    LocatorStore* locatorStore_;

    std::optional<QUrl> fileURL_;
    bool hasUnsavedChanges_ = false;
    std::function<QDateTime()> clock_;
    QDateTime createdAt_;
};
