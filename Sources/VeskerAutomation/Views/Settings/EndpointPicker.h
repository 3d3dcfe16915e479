#pragma once

#include <QComboBox>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A picker of one MIDI endpoint: "None", then every listed endpoint by name, standing for its
// unique ID. A chosen endpoint that is not listed now (unplugged) stays chosen and shows as an
// entry of its own with its name, or its ID when no name is known. Filling the list again never
// counts as a choice: only the user's picks are reported.
class EndpointPicker : public QComboBox {
    Q_OBJECT

public:
    struct Entry {
        std::int32_t uniqueID;
        QString name;
    };

    static inline const QString noneTitle = QStringLiteral("None");

    explicit EndpointPicker(QWidget* parent = nullptr);

    std::optional<std::int32_t> selection() const { return selection_; }
    // The current choice, named for its entry while it is not listed.
    void setSelection(std::optional<std::int32_t> uniqueID, const std::optional<QString>& name = std::nullopt);
    void setEntries(std::vector<Entry> entries);

    // The entry's text for a chosen endpoint that is not listed.
    static QString unlistedTitle(std::int32_t uniqueID, const std::optional<QString>& name);

signals:
    // The user picked another entry.
    void chosen(std::optional<std::int32_t> uniqueID);

private:
    void rebuild();
    void userActivated(int index);

    std::vector<Entry> entries_;
    std::optional<std::int32_t> selection_;
    std::optional<QString> selectionName_;
};
