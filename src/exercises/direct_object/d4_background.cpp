// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d4_background.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zelmo::direct_object {
namespace {

void paintBackground(QPainter& painter, const QRectF& area)
{
    // The window colour &H00808000& at the top, a little deeper at the bottom.
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0.0, QColor(0, 136, 136));
    shade.setColorAt(1.0, QColor(0, 104, 112));
    painter.fillRect(area, shade);

    // Faint diagonal lines, like ruled paper turned aslant.
    const qreal step = std::max(area.height() / 14.0, 4.0);
    painter.setPen(QPen(QColor(255, 255, 255, 14), std::max(area.height() / 400.0, 1.0)));
    for (qreal x = area.left() - area.height(); x < area.right(); x += step)
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));

    // The target: rings around a centre, below the sentence and left of the hint.
    const qreal unit = std::min(area.width() / 9225.0, area.height() / 5880.0) * 15.0;
    const QPointF centre(area.left() + area.width() * 0.26, area.top() + area.height() * 0.83);
    const qreal radius = 34 * unit;
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 3; ++ring) {
        painter.setPen(QPen(QColor(255, 255, 255, 70 + ring * 30), 3.2 * unit));
        const qreal r = radius * (1.0 - ring * 0.32);
        painter.drawEllipse(centre, r, r);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 210, 80, 190));
    painter.drawEllipse(centre, radius * 0.16, radius * 0.16);

    // The arrow, from the left edge into the centre.
    const QPointF tail(area.left() + area.width() * 0.04, centre.y() - radius * 0.9);
    const QPointF dir = (centre - tail) / std::hypot(centre.x() - tail.x(), centre.y() - tail.y());
    const QPointF normal(-dir.y(), dir.x());
    const QPointF tip = centre - dir * radius * 0.12;
    painter.setPen(QPen(QColor(255, 255, 255, 180), 3 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tail, tip - dir * 10 * unit);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - dir * 12 * unit + normal * 6 * unit);
    head.lineTo(tip - dir * 12 * unit - normal * 6 * unit);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawPath(head);
    // Its feathers.
    painter.setPen(QPen(QColor(255, 210, 80, 200), 2.4 * unit, Qt::SolidLine, Qt::RoundCap));
    for (int feather = 0; feather < 3; ++feather) {
        const QPointF at = tail + dir * (4 + feather * 5) * unit;
        painter.drawLine(at, at - dir * 6 * unit + normal * 6 * unit);
        painter.drawLine(at, at - dir * 6 * unit - normal * 6 * unit);
    }
}

} // namespace

const Picture& d4Background()
{
    static const Picture picture{paintBackground};
    return picture;
}

} // namespace zelmo::direct_object
