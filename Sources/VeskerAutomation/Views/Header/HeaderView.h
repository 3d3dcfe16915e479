#pragma once

#include <QList>
#include <QWidget>

class BorderedButton;

// The header row of the main window. Its timecode counter and transport buttons keep their
// size at every window width; what cannot fit gives way in a fixed order, each step taken only
// when the one before does not fit:
//   1. one row: transport panel, divider, captioned automation group, and at the right end the
//      menus and the settings button;
//   2. the group's caption goes, and the right-hand buttons stand above the automation panel,
//      within the height of the transport panel;
//   3. the automation panel moves to a second row under the transport panel;
//   4. the right-hand buttons show only their symbols (their texts become their tooltips).
// Nothing is hidden that can be clicked.
class HeaderView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int padding = 10;
    static constexpr int spacing = 16;
    static constexpr int tierSpacing = 6;
    static constexpr int rowSpacing = 8;

    enum class Arrangement { oneRow, stacked, twoRows, twoRowsSymbols };

    // `group` holds `caption` over `panel` (the automation mode panel), `captionSpacing` apart;
    // the header takes the transport panel, divider, group and buttons as its children.
    HeaderView(QWidget* transport, QWidget* divider, QWidget* group, QWidget* caption, QWidget* panel,
               int captionSpacing, const QList<BorderedButton*>& rightButtons, QWidget* parent = nullptr);

    Arrangement arrangement() const { return arrangement_; }
    // The narrowest width each arrangement needs now.
    int widthNeeded(Arrangement arrangement) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    int buttonsWidth(bool symbolsOnly) const;
    QSize groupSize(bool withCaption) const;

    QWidget* transport_;
    QWidget* divider_;
    QWidget* group_;
    QWidget* caption_;
    QWidget* panel_;
    int captionSpacing_;
    QList<BorderedButton*> rightButtons_;
    Arrangement arrangement_ = Arrangement::oneRow;
    bool placing_ = false;
};
