/*
 * Keeps the identity of the strip being edited and steps it along an order rebuilt from the
 * console model on each call, so a change in visible inputs counts at once.
 */
#include "VeskerAutomation/Views/Strips/ScribbleFocusCoordinator.h"

#include "VeskerKit/Models/ConsoleModel.h"

void ScribbleFocusCoordinator::setEditingID(const std::optional<QString>& id)
{
    if (editingID_ == id)
        return;
    editingID_ = id;
    emit editingIDChanged();
}

QStringList ScribbleFocusCoordinator::order() const
{
    QStringList ids;
    if (!consoleModel_)
        return ids;
    for (const ChannelState* input : consoleModel_->visibleInputs())
        ids << input->id();
    ids << consoleModel_->stereo()->id();
    for (const ChannelState* group : consoleModel_->groups())
        ids << group->id();
    return ids;
}

void ScribbleFocusCoordinator::advance(const QString& fromID, bool forward)
{
    const QStringList ids = order();
    const qsizetype index = ids.indexOf(fromID);
    if (index < 0)
        return;
    const qsizetype next = forward ? index + 1 : index - 1;
    if (next < 0 || next >= ids.size())
        return;
    // editingIDChanged goes out before moved, so directly connected strips have already switched
    // editors when the window reacts.
    setEditingID(ids.at(next));
    emit moved(int(next));
}
