#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

#include "VeskerKit/Models/ConsoleModel.h"

// The Tab order of the scribble strips: the visible inputs, then the stereo channel, then the
// groups. The strip being edited is `editingID`; Tab moves it to the next strip in that order and
// tells the window (`moved`, with the new strip's index) so that it can bring the strip into view.
class ScribbleFocusCoordinator final : public QObject {
    Q_OBJECT

public:
    explicit ScribbleFocusCoordinator(QObject* parent = nullptr) : QObject(parent) {}

    const std::optional<QString>& editingID() const { return editingID_; }
    void setEditingID(const std::optional<QString>& id);

    // Held weakly: the order is empty once the model is gone.
    ConsoleModel* consoleModel() const { return consoleModel_; }
    void setConsoleModel(ConsoleModel* model) { consoleModel_ = model; }

    // The channel ids in Tab order.
    QStringList order() const;

    // Moves the editing to the next (forward) or previous strip after `fromID`; nothing when
    // `fromID` is not in the order or the move would leave it.
    void advance(const QString& fromID, bool forward);

signals:
    void editingIDChanged();
    void moved(int index);

private:
    std::optional<QString> editingID_;
    QPointer<ConsoleModel> consoleModel_;
};
