#pragma once

#include "VeskerAutomation/Help/HelpTopic.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The manual: a search field and the list of matching topic titles on the left, the shown topic
// rendered block by block on the right, and "Done". Starts with no selection and an empty query,
// showing the first topic. Reads nothing of the rest of the program; colours come from its
// palette (the application's). Main thread only.
class HelpView : public QWidget {
    Q_OBJECT

public:
    explicit HelpView(QWidget* parent = nullptr);

    QString query() const;
    void setQuery(const QString& query);

    // The title last chosen in the list; kept while a search hides it.
    std::optional<QString> selection() const { return selection_; }
    void setSelection(const std::optional<QString>& title);

    QStringList listedTitles() const;
    // The topic the detail pane shows; none while nothing matches the query.
    std::optional<HelpTopic> shownTopic() const;

    QLineEdit* searchField() const { return search_; }
    QListWidget* topicList() const { return list_; }
    QScrollArea* detailArea() const { return detail_; }
    QPushButton* doneButton() const { return done_; }
    // The shown topic's title label (the place the pane scrolls back to), or null.
    QLabel* titleLabel() const { return title_; }

    QSize sizeHint() const override;

signals:
    void doneClicked();

private:
    void refreshList();
    void refreshDetail();
    void showTopic(const std::optional<HelpTopic>& topic);
    void scrollToTitle();

    std::optional<QString> selection_;
    // What the detail pane shows now: a topic's title, or the query that found nothing.
    std::optional<QString> shownTitle_;
    QString shownEmptyQuery_;
    bool detailBuilt_ = false;

    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QScrollArea* detail_ = nullptr;
    QWidget* page_ = nullptr;
    QWidget* column_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* done_ = nullptr;
};
