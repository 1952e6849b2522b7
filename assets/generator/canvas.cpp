/*
 * Turns shapes into hard-edged pixels. The shapes end in set, which clips, so a caller may draw
 * past the edge. Ellipse, thickLine and polygon work in pixel-edge coordinates and test centres at
 * + 0.5, while rect and line take whole pixels. Nothing is blended: a colour replaces what was
 * there, and painting kClear makes a pixel unpainted again for outline, tint and draw.
 */
#include "assets/generator/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gen {

Canvas::Canvas(int width, int height, QRgb fill) : image_(width, height, QImage::Format_ARGB32)
{
    image_.fill(fill);
}

void Canvas::set(int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < width() && y < height()) image_.setPixel(x, y, c);
}

QRgb Canvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height()) return kClear;
    return image_.pixel(x, y);
}

void Canvas::rect(int x, int y, int w, int h, QRgb c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, QRgb c)
{
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    rect(x, y, 1, h, c);
    rect(x + w - 1, y, 1, h, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, QRgb c)
{
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // With centre 5 and radius 5, pixel 0 gives -0.9 and pixel 9 gives 0.9, both inside,
            // while pixel 10 gives 1.1. A zero radius yields infinity or NaN and paints nothing.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(x, y, c);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, QRgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's steps, in integers only: dy is kept negative so that one error term serves all
    // directions. From (0, 0) to (3, 1) it paints (0, 0), (1, 0), (2, 1) and (3, 1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::thickLine(double x0, double y0, double x1, double y1, double width, QRgb c)
{
    const double r = width / 2.0;
    const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    const int minX = static_cast<int>(std::floor(std::min(x0, x1) - r)), maxX = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    const int minY = static_cast<int>(std::floor(std::min(y0, y1) - r)), maxY = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // The nearest point on the segment, as a fraction of its length. Clamping rounds off
            // the ends; equal ends would divide by zero, so they take 0 and give a disc.
            const double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
            const double ex = px - t * vx, ey = py - t * vy;
            if (ex * ex + ey * ey <= r * r) set(x, y, c);
        }
}

void Canvas::polygon(std::initializer_list<QPointF> points, QRgb c)
{
    // Needs at least one point, because the bounds start from p[0].
    const std::vector<QPointF> p(points);
    double minY = p[0].y(), maxY = p[0].y();
    for (const auto& q : p) { minY = std::min(minY, q.y()); maxY = std::max(maxY, q.y()); }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const QPointF a = p[i], b = p[(i + 1) % p.size()];
            // The half-open test treats a corner shared by two edges consistently, so crossings
            // come in pairs, and it passes over level edges, which would divide by zero.
            if ((a.y() <= sy) != (b.y() <= sy)) xs.push_back(a.x() + (sy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings at 2.3 and 5.6 fill pixels 2 to 5, whose centres lie between them.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) set(x, y, c);
    }
}

void Canvas::outline(QRgb c, bool corners)
{
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as painted and
    // the ring would spread.
    const Canvas before = *this;
    for (int y = -1; y <= height(); ++y)
        for (int x = -1; x <= width(); ++x) {
            if (before.painted(x, y)) continue;
            bool edge = before.painted(x - 1, y) || before.painted(x + 1, y) || before.painted(x, y - 1) ||
                        before.painted(x, y + 1);
            if (corners)
                edge = edge || before.painted(x - 1, y - 1) || before.painted(x + 1, y - 1) ||
                       before.painted(x - 1, y + 1) || before.painted(x + 1, y + 1);
            if (edge) set(x, y, c);
        }
}

void Canvas::tint(QRgb c)
{
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (painted(x, y)) set(x, y, c);
}

void Canvas::replace(QRgb from, QRgb to)
{
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (at(x, y) == from) set(x, y, to);
}

void Canvas::draw(const Canvas& other, int x, int y)
{
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i)
            if (other.painted(i, j)) set(x + i, y + j, other.at(i, j));
}

Canvas Canvas::rotatedRight() const
{
    Canvas r(height(), width());
    // Row y becomes column height - 1 - y: in a canvas two high, (0, 0) moves to (1, 0) and (0, 1)
    // to (0, 0).
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) r.set(height() - 1 - y, x, at(x, y));
    return r;
}

QImage Canvas::opaque(QRgb ground) const
{
    QImage out(width(), height(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) out.setPixel(x, y, painted(x, y) ? (at(x, y) | 0xFF000000u) : (ground | 0xFF000000u));
    return out;
}

}  // namespace gen
