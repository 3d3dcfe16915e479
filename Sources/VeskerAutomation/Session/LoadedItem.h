#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The item last loaded into the console, named in the window title: the snapshot last recalled
// or the pass last selected. Nothing clears it; a new session or a deletion leaves it.
class LoadedItem final : public QObject {
    Q_OBJECT

public:
    enum class Type { snapshot, pass };

    explicit LoadedItem(QObject* parent = nullptr) : QObject(parent) {}

    const std::optional<QString>& name() const { return name_; }
    const std::optional<Type>& type() const { return type_; }

    // Both together; notifies only when either differs.
    void set(Type type, const QString& name);

    // "Snapshot" or "Pass".
    static QString typeTitle(Type type);

signals:
    void changed();

private:
    std::optional<QString> name_;
    std::optional<Type> type_;
};
