#pragma once

#include <QList>

#include <algorithm>

// The order of the snapshot and pass lists: later createdAt first; items of equal time keep the
// order they had.
template <typename T>
void sortNewestFirst(QList<T>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.createdAt > b.createdAt; });
}
