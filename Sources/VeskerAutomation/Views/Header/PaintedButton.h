#pragma once

#include "VeskerAutomation/Views/Controls/CachedLayer.h"

#include <QAbstractButton>

#include <functional>

// What the header's painted buttons share: they never take focus (Space and Return stay with
// the window), keep the size they ask for, and repaint when the palette or their enabled state
// changes.
class PaintedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PaintedButton(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override { return sizeHint(); }

    // How often its cached drawing was made (for the tests of the cache).
    int layerBuilds() const { return layer_.builds(); }

protected:
    void changeEvent(QEvent* event) override;

    // Paints the button from a drawing kept while its size, the palette, its pressed and enabled
    // states and `key` (whatever else `paint` draws from) stay the same: its antialiased outline
    // costs more than the rest of a full repaint of the header.
    void paintCached(const QString& key, const std::function<void(QPainter&)>& paint);

private:
    CachedLayer layer_;
    QString layerKey_;
};
