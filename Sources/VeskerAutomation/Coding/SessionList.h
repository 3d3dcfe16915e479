#pragma once

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"

#include <QList>
#include <QUuid>

#include <algorithm>

// What the snapshot and pass lists have in common: items with an id, a name and a creation
// date, kept newest first, replaced by identity.
namespace SessionList {

// Later createdAt first; items of equal time keep the order they had.
template <typename T>
void sortNewestFirst(QList<T>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.createdAt > b.createdAt; });
}

// Every item of that id goes, then the item is appended and the list sorted; `changed` runs
// after each of the three steps.
template <typename T, typename Changed>
void save(QList<T>& items, T item, Changed&& changed)
{
    const QUuid id = item.id;
    items.removeIf([&](const T& each) { return each.id == id; });
    changed();
    items.append(std::move(item));
    changed();
    sortNewestFirst(items);
    changed();
}

// The coded form's first keys, "id", "name", "createdAt", of both records.
template <typename T>
void encodeHead(JsonWriter& writer, const T& item)
{
    writer.key("id");
    writer.writeUuid(item.id);
    writer.key("name");
    writer.writeString(item.name);
    writer.key("createdAt");
    writer.writeDate(item.createdAt);
}

template <typename T>
void decodeHead(const JsonRead::Object& object, T& item)
{
    item.id = JsonRead::field(object, "id", JsonRead::uuid);
    item.name = JsonRead::stringField(object, "name");
    item.createdAt = JsonRead::field(object, "createdAt", JsonRead::date);
}

} // namespace SessionList
