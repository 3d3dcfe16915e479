#pragma once

#include <QList>
#include <QWidget>

class HorizontalOnlyScrollView;
class QScrollBar;
class HorizontalScrollController;
class ScribbleFocusCoordinator;
class VerticalOnlyScrollView;
class VeskerAutomationApp;

// The channel area under the header: the visible input strips side by side in a sideways
// scroller (their upper sections in a vertical scroller of their own, with a scroll bar beside
// the visible strips while they do not fit, then the scribble strips, then the faders), a black separator, and the
// fixed master column (the master section, the BYPASS row, the scribble strips and faders of the stereo channel and the
// eight groups). All strips are built once; inputs hidden by a 24-channel console are hidden, not destroyed.
class ChannelAreaView : public QWidget {
    Q_OBJECT

public:
    static constexpr int separatorWidth = 3;
    static constexpr int bypassRowHeight = 20;
    static constexpr int bypassPadding = 6;
    static constexpr int masterPaddingBelow = 18;

    // The figures of the layout for an area of a given size.
    struct Metrics {
        int upperHeight;         // U = max(H - 52 - 244 - 18, 80)
        int inputRowWidth;       // I = 78 * n
        int scrollerWidth;       // S = max(W - 684 - 3, 200)
        int masterSectionHeight; // max(U - 20, 40)
    };
    static Metrics metrics(QSize area, int visibleInputCount);

    ChannelAreaView(VeskerAutomationApp& app, HorizontalScrollController& scrollController,
                    ScribbleFocusCoordinator& scribbleFocus, QWidget* parent = nullptr);

    HorizontalOnlyScrollView* inputScroller() const { return inputScroller_; }
    VerticalOnlyScrollView* upperScroller() const { return upperScroller_; }
    // Shown at the right edge of the visible strips while their upper sections do not fit:
    // it moves with them (wheel included) and moves them.
    QScrollBar* upperScrollBar() const { return upperScrollBar_; }
    // The frame that holds the master section, clipping what lies outside it.
    QWidget* masterSectionFrame() const { return masterFrame_; }
    QWidget* masterSection() const { return masterSection_; }
    QWidget* masterColumn() const { return masterColumn_; }
    // Per input 1-32 (hidden ones included), and per master channel (stereo, then G1-G8).
    const QList<QWidget*>& upperStrips() const { return upperStrips_; }
    const QList<QWidget*>& inputScribbleBars() const { return inputScribbleBars_; }
    const QList<QWidget*>& inputFaders() const { return inputFaders_; }
    const QList<QWidget*>& bypassCells() const { return bypassCells_; }
    const QList<QWidget*>& masterScribbleBars() const { return masterScribbleBars_; }
    const QList<QWidget*>& masterFaders() const { return masterFaders_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void relayout();
    void followUpperScroller();
    int visibleInputCount() const;

    VeskerAutomationApp& app_;
    HorizontalScrollController& scrollController_;
    ScribbleFocusCoordinator& scribbleFocus_;

    HorizontalOnlyScrollView* inputScroller_ = nullptr;
    QWidget* inputContent_ = nullptr;
    VerticalOnlyScrollView* upperScroller_ = nullptr;
    QWidget* upperRow_ = nullptr;
    QScrollBar* upperScrollBar_ = nullptr;
    QWidget* masterColumn_ = nullptr;
    QWidget* masterFrame_ = nullptr;
    QWidget* masterSection_ = nullptr;
    QWidget* bypassRow_ = nullptr;

    QList<QWidget*> upperStrips_;
    QList<QWidget*> inputScribbleBars_;
    QList<QWidget*> inputFaders_;
    QList<QWidget*> bypassCells_;
    QList<QWidget*> masterScribbleBars_;
    QList<QWidget*> masterFaders_;
};
