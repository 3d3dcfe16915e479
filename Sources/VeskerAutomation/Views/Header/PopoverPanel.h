#pragma once

#include <QFrame>
#include <QList>

class PaintedText;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The list a header button opens under itself: a popup 260 wide that closes on a click outside
// it or on Escape, with a title line, then either a line saying the list is empty or the rows
// in a scroller at most 400 high.
class PopoverPanel final : public QFrame {
    Q_OBJECT

public:
    static constexpr int listWidth = 260;
    static constexpr int maximumListHeight = 400;

    PopoverPanel(const QString& title, const QString& emptyText, QWidget* parent = nullptr);

    PaintedText* title() const { return title_; }
    PaintedText* emptyText() const { return emptyText_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    // A widget at the right end of the title line.
    void setTitleAccessory(QWidget* accessory);

    // Replaces the rows (the old ones are deleted once control returns to the event loop, as a
    // row's own button may be what replaced them).
    void setRows(const QList<QWidget*>& rows);
    const QList<QWidget*>& rows() const { return rows_; }

    // Centred under the anchor, kept on the anchor's screen.
    void showUnder(QWidget* anchor);

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();

    QHBoxLayout* titleLine_ = nullptr;
    PaintedText* title_ = nullptr;
    PaintedText* emptyText_ = nullptr;
    QWidget* emptyBox_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listColumn_ = nullptr;
    QList<QWidget*> rows_;
};
