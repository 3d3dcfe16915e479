/*
 * Keeps the kind and name of one item as a pair, storing both before changed() goes out.
 */
#include "VeskerAutomation/Session/LoadedItem.h"

void LoadedItem::set(Type type, const QString& name)
{
    if (type_ == type && name_ == name)
        return;
    type_ = type;
    name_ = name;
    emit changed();
}

QString LoadedItem::typeTitle(Type type)
{
    return type == Type::snapshot ? QStringLiteral("Snapshot") : QStringLiteral("Pass");
}
