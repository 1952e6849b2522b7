#pragma once
// A picture drawn pixel by pixel, without antialiasing: every shape covers the
// pixels whose centres lie inside it, so the same call always paints the same
// pixels. A canvas starts transparent (or filled); a character is drawn part by
// part on canvases of its own, each part outlined, and stacked onto the scene.

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <initializer_list>

namespace gen {

inline constexpr QRgb kClear = 0x00000000;

class Canvas {
public:
    Canvas(int width, int height, QRgb fill = kClear);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Painting outside the canvas is ignored; reading outside it gives kClear.
    void set(int x, int y, QRgb c);
    QRgb at(int x, int y) const;
    bool painted(int x, int y) const { return qAlpha(at(x, y)) != 0; }

    void rect(int x, int y, int w, int h, QRgb c);
    void frame(int x, int y, int w, int h, QRgb c);  // the rectangle's border only
    // A filled ellipse centred on (cx, cy) in pixel-edge coordinates: the ellipse
    // over pixels 0..9 has its centre at 5.
    void ellipse(double cx, double cy, double rx, double ry, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    void thickLine(double x0, double y0, double x1, double y1, double width, QRgb c);
    void polygon(std::initializer_list<QPointF> points, QRgb c);
    // Rings every painted area with c on the unpainted pixels next to it
    // (4-neighbours; with corners, 8-neighbours).
    void outline(QRgb c, bool corners = false);
    // Paints c over the pixels already painted (keeps the silhouette).
    void tint(QRgb c);
    void replace(QRgb from, QRgb to);

    // Paints the other canvas's painted pixels with their top-left corner at (x, y).
    void draw(const Canvas& other, int x, int y);
    Canvas rotatedRight() const;  // a quarter turn clockwise

    // The finished picture: painted pixels over the given ground.
    QImage opaque(QRgb ground) const;
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace gen
