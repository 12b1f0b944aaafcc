// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "person_pictures.h"

#include "d1_texts.h"
#include "units.h"

#include <array>

namespace zelmo::conjugation {
namespace {

// Paints the person pictures in code at whatever size is asked for. personPicture hands out
// entries of one static table, whose paint callbacks run drawPerson; that maps the grid onto the
// target area and calls drawFigure, which relies on the pen and scaling already set.
constexpr qreal grid = 32.0; // the pictures are drawn on a 32 x 32 grid, scaled to the box

// A stick figure standing with its feet at the bottom of the grid, centred on x.
void drawFigure(QPainter& painter, qreal x, qreal size)
{
    // y grows downwards: size 19 gives top 13, just below the digit's strip, which ends at 12.
    const qreal top = grid - size;
    const qreal head = size * 0.16;
    painter.drawEllipse(QPointF(x, top + head), head, head);
    const QPointF neck(x, top + 2 * head);
    const QPointF hip(x, top + size * 0.68);
    painter.drawLine(neck, hip);
    painter.drawLine(QPointF(x - size * 0.26, top + size * 0.46),
                     QPointF(x + size * 0.26, top + size * 0.46));
    // Raised by 0.75 so that the round cap, 0.7 in radius, stays inside the grid.
    painter.drawLine(hip, QPointF(x - size * 0.2, grid - 0.75));
    painter.drawLine(hip, QPointF(x + size * 0.2, grid - 0.75));
}

void drawPerson(QPainter& painter, const QRectF& area, int person)
{
    painter.save();
    const qreal side = std::min(area.width(), area.height());
    // Centres the largest square that fits, so a non-square area doesn't distort the picture.
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side / grid, side / grid);

    // Person 5 gives digit 2 and plural true.
    const int digit = (person - 1) % 3 + 1;
    const bool plural = person > 3;
    QFont font = historicFont(QStringLiteral("MS Sans Serif"), 8);
    // In grid units, so the digit scales with the picture.
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(vbColor(0x00000080));
    painter.drawText(QRectF(0, 0, grid, 12), Qt::AlignCenter, QString::number(digit));

    QPen pen(vbColor(0x00400000));
    pen.setWidthF(1.4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (plural) {
        // Arms reach 4.68 each way, ending at 15.18 and starting at 16.82, so the figures don't
        // touch.
        drawFigure(painter, 10.5, 18);
        drawFigure(painter, 21.5, 18);
    } else {
        drawFigure(painter, 16, 19);
    }
    painter.restore();
}

} // namespace

const Picture& personPicture(int person)
{
    static const std::array<Picture, 6> pictures = [] {
        std::array<Picture, 6> made;
        for (int index = 0; index < 6; ++index) {
            // Captured by value, because the callbacks outlive the loop.
            made[static_cast<std::size_t>(index)].meaning = [person = index + 1] {
                return conjugation::texts::person(person);
            };
            made[static_cast<std::size_t>(index)].paint = [person = index + 1](QPainter& painter,
                                                                               const QRectF& area) {
                drawPerson(painter, area, person);
            };
        }
        return made;
    }();
    // Out-of-range persons are clamped: 0 yields person 1's picture, 9 yields person 6's.
    return pictures[static_cast<std::size_t>(std::clamp(person, 1, 6) - 1)];
}

} // namespace zelmo::conjugation
