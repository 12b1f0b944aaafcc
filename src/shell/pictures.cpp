// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QCoreApplication>

#include <QPainterPath>
#include <array>
#include <cmath>

namespace zelmo {
namespace {

// A teal tile with a white Z under an acute accent: the program's mark.
void paintZelmo(QPainter& painter, const QRectF& area)
{
    // The mark keeps its square shape in an area of another ratio by taking the shorter edge and
    // centring on it: an area 40 by 20 at the origin gives side 20 and a tile from x = 10 to 30.
    const qreal side = std::min(area.width(), area.height());
    const QRectF tile(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRoundedRect(tile.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03),
                            side * 0.18, side * 0.18);
    QPen pen(Qt::white, side * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath z;
    z.moveTo(tile.left() + side * 0.28, tile.top() + side * 0.38);
    z.lineTo(tile.left() + side * 0.72, tile.top() + side * 0.38);
    z.lineTo(tile.left() + side * 0.28, tile.top() + side * 0.78);
    z.lineTo(tile.left() + side * 0.72, tile.top() + side * 0.78);
    painter.drawPath(z);
    // The painter holds its own copy of the pen, so the new colour and width take effect only with
    // the setPen below.
    pen.setColor(QColor(255, 210, 80));
    pen.setWidthF(side * 0.09);
    painter.setPen(pen);
    painter.drawLine(QPointF(tile.left() + side * 0.47, tile.top() + side * 0.25),
                     QPointF(tile.left() + side * 0.60, tile.top() + side * 0.12));
}

// A book whose pages turn: frame 0, 1 and 2 show the turning page at three angles.
void paintBook(QPainter& painter, const QRectF& area, int frame)
{
    // Both edges scale separately here, so the book stretches with its area where the mark and the
    // information disc stay square.
    const qreal w = area.width();
    const qreal h = area.height();
    const QPointF spineTop(area.left() + w / 2, area.top() + h * 0.2);
    const QPointF spineBottom(area.left() + w / 2, area.top() + h * 0.85);
    // Below a width of 25 the scaled line would be thinner than 1, so it is held there: 16 * 0.04
    // = 0.64 becomes 1.
    painter.setPen(QPen(QColor(0, 0, 128), std::max(1.0, w * 0.04)));
    painter.setBrush(QColor(255, 255, 224));
    painter.drawPolygon(QPolygonF{{spineTop,
                                   {area.left() + w * 0.06, area.top() + h * 0.28},
                                   {area.left() + w * 0.06, area.top() + h * 0.93},
                                   spineBottom}});
    painter.drawPolygon(QPolygonF{{spineTop,
                                   {area.left() + w * 0.94, area.top() + h * 0.28},
                                   {area.left() + w * 0.94, area.top() + h * 0.93},
                                   spineBottom}});
    // Sideways reach of the turning page from the spine, as a part of the width. Frame 0 puts its
    // outer edge at 0.9, level with the spine (0.08 + 0.4 * 0.3 = 0.2); frame 2 mirrors that at
    // 0.1. In frame 1 all four corners lie at 0.5, so the page is seen edge-on and only its
    // outline shows. The frame must not be negative, or the index leaves the array.
    const std::array<qreal, 3> reach{0.40, 0.0, -0.40};
    const qreal tip = reach[std::size_t(frame % 3)];
    painter.setBrush(QColor(200, 40, 40));
    // Drawn last, so that the turning page covers the still page beneath it.
    painter.drawPolygon(
        QPolygonF{{spineTop,
                   {area.left() + w * (0.5 + tip), area.top() + h * (0.08 + std::abs(tip) * 0.3)},
                   {area.left() + w * (0.5 + tip), area.top() + h * (0.73 + std::abs(tip) * 0.3)},
                   spineBottom}});
}

void paintInfo(QPainter& painter, const QRectF& area)
{
    const qreal side = std::min(area.width(), area.height());
    const QRectF disc(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    painter.setPen(QPen(Qt::white, side * 0.06));
    painter.setBrush(QColor(0, 64, 192));
    painter.drawEllipse(disc.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04));
    // The dot ends at 0.36 and the stem starts at 0.42; the disc's outline pen would add 0.03 to
    // each and close the gap.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(disc.center().x(), disc.top() + side * 0.28), side * 0.08,
                        side * 0.08);
    painter.drawRoundedRect(
        QRectF(disc.center().x() - side * 0.07, disc.top() + side * 0.42, side * 0.14, side * 0.36),
        side * 0.04, side * 0.04);
}

// A pencil writing a wave: the wave grows over the frames.
void paintPencil(QPainter& painter, const QRectF& area, int frame)
{
    const qreal w = area.width();
    const qreal h = area.height();
    QPainterPath wave;
    // The wave ends at 0.15, 0.35, 0.55 and 0.75 of the width. The pencil reaches 0.22 further, to
    // 0.97 in the last frame, so a fifth frame at this step would run past the right edge.
    const qreal end = 0.15 + 0.2 * (frame % buttonFrameCount);
    wave.moveTo(area.left() + w * 0.1, area.top() + h * 0.8);
    // The small tolerance keeps the last point when repeated adding of 0.05 lands just above the
    // end.
    for (qreal x = 0.1; x <= end + 0.001; x += 0.05)
        wave.lineTo(area.left() + w * x, area.top() + h * (0.8 - 0.08 * std::sin(x * 25)));
    painter.setPen(QPen(QColor(0, 0, 160), std::max(1.0, h * 0.06)));
    // An open path is still filled if a brush is set, so the caller's brush must go first.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    // The same formula as the wave's, taken at its end, keeps the nib on the line.
    const QPointF nib(area.left() + w * end, area.top() + h * (0.8 - 0.08 * std::sin(end * 25)));
    painter.setPen(QPen(Qt::black, std::max(1.0, h * 0.03)));
    painter.setBrush(QColor(240, 200, 40));
    painter.drawPolygon(
        QPolygonF{{nib, nib + QPointF(w * 0.12, -h * 0.5), nib + QPointF(w * 0.22, -h * 0.42)}});
}

} // namespace

const Picture& zelmoPicture()
{
    static const Picture picture{paintZelmo};
    return picture;
}

QIcon zelmoIcon()
{
    // One icon for every window, so that its sizes are drawn once.
    static const QIcon icon = paintedIcon(zelmoPicture());
    return icon;
}

// The about box hands the addresses of these frames to its picture boxes and compares pictures by
// pointer to find the next one, so each frame has to be one lasting object.
const Picture& aboutFrame(int index)
{
    static const std::array<Picture, aboutFrameCount> frames{
        Picture{[](QPainter& p, const QRectF& r) { paintBook(p, r, 0); }},
        Picture{[](QPainter& p, const QRectF& r) { paintBook(p, r, 1); }},
        Picture{[](QPainter& p, const QRectF& r) { paintBook(p, r, 2); }},
    };
    return frames[std::size_t(index % aboutFrameCount)];
}

const Picture& infoPicture()
{
    // The name is given as a function, so the translation is looked up when that is called; a
    // finished string would keep the language of the first use.
    static const Picture picture{paintInfo, [] {
                                     //: Spoken name of the small picture of the about box.
                                     return QCoreApplication::translate("Pictures",
                                                                        "More information");
                                 }};
    return picture;
}

const Picture& buttonFrame(int index)
{
    static const std::array<Picture, buttonFrameCount> frames{
        Picture{[](QPainter& p, const QRectF& r) { paintPencil(p, r, 0); }},
        Picture{[](QPainter& p, const QRectF& r) { paintPencil(p, r, 1); }},
        Picture{[](QPainter& p, const QRectF& r) { paintPencil(p, r, 2); }},
        Picture{[](QPainter& p, const QRectF& r) { paintPencil(p, r, 3); }},
    };
    // The index wraps, so 5 gives frame 1; it must not be negative, as the remainder would be too.
    return frames[std::size_t(index % buttonFrameCount)];
}

} // namespace zelmo
