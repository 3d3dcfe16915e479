/*
 * Keeps the entries, the chosen ID and its remembered name as state, and rebuilds the combo box
 * from them after each update. Calls from code stay silent; a user's pick goes through
 * userActivated, which updates the state before it reports.
 */
#include "VeskerAutomation/Views/Settings/EndpointPicker.h"

#include <QSignalBlocker>

EndpointPicker::EndpointPicker(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    // `activated` comes only from the user; filling the list emits other signals.
    connect(this, &QComboBox::activated, this, &EndpointPicker::userActivated);
    rebuild();
}

QString EndpointPicker::unlistedTitle(std::int32_t uniqueID, const std::optional<QString>& name)
{
    if (name && !name->isEmpty())
        return QStringLiteral("%1 (not available)").arg(*name);
    return QStringLiteral("Endpoint %1 (not available)").arg(uniqueID);
}

void EndpointPicker::setSelection(std::optional<std::int32_t> uniqueID, const std::optional<QString>& name)
{
    selection_ = uniqueID;
    selectionName_ = uniqueID ? name : std::nullopt;
    rebuild();
}

void EndpointPicker::setEntries(std::vector<Entry> entries)
{
    entries_ = std::move(entries);
    rebuild();
}

void EndpointPicker::rebuild()
{
    const QSignalBlocker blocker(this);
    clear();
    addItem(noneTitle, QVariant());
    int current = 0;
    for (const Entry& entry : entries_) {
        // Index 0 is None, so current == 0 also means "not found yet", and the first of two
        // entries with the same ID wins. With IDs 7 and 9 listed and 9 selected, count() is 2 when
        // 9 is reached, the index it is about to get.
        if (selection_ && entry.uniqueID == *selection_ && current == 0)
            current = count();
        addItem(entry.name, QVariant::fromValue(qint32(entry.uniqueID)));
    }
    if (selection_ && current == 0) {
        current = count();
        addItem(unlistedTitle(*selection_, selectionName_), QVariant::fromValue(qint32(*selection_)));
    }
    setCurrentIndex(current);
}

void EndpointPicker::userActivated(int index)
{
    const QVariant data = itemData(index);
    const std::optional<std::int32_t> picked = data.isValid() ? std::optional<std::int32_t>(data.value<qint32>())
                                                              : std::nullopt;
    if (picked == selection_)
        return;
    selection_ = picked;
    selectionName_.reset();
    for (const Entry& entry : entries_)
        if (picked && entry.uniqueID == *picked)
            selectionName_ = entry.name;
    // Drops the extra entry of an unlisted endpoint that is no longer chosen. It runs before the
    // signal, so a slot already sees the new selection and list.
    rebuild();
    emit chosen(picked);
}
