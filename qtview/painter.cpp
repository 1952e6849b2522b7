/*
 * Walks a window's drawn controls and hands each one whose footprint meets the dirty region to the
 * paint function for its kind. Footprints and paint functions start from the same pixel rounding,
 * so a change to what a control paints may need its footprint changed too. Labels and unstretched
 * images set a clip and restore the painter afterwards. Shapes and lines leave their pen and brush
 * behind, so each paint function sets those it needs before drawing.
 */
#include "qtview/painter.h"

#include "qtview/file_filter.h"
#include "qtview/fonts.h"
#include "qtview/pixels.h"
#include "qtview/qt_color.h"
#include "qtview/qt_pictures.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/shape.h"

#include <QPainter>

#include <algorithm>

namespace qtview {

namespace {

void paintLabel(QPainter& p, const tk::Label& l)
{
    const QRect box = pixelRect(l.rect());
    if (box.isEmpty()) return;
    p.save();
    // Cuts a caption that is too long for its box, which keeps the painting within the footprint.
    p.setClipRect(box);
    if (l.backStyle() == tk::BackStyle::Opaque) p.fillRect(box, toQColor(l.backColor()));
    QRect text = box;
    if (l.border()) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen makes a drawn rectangle one pixel wider and higher than its size, so a
        // 10 by 10 box needs a 9 by 9 rectangle.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        text = box.adjusted(1, 1, -1, -1);
    }
    int align = Qt::AlignTop | Qt::TextWordWrap;
    switch (l.alignment()) {
    case tk::Align::Left: align |= Qt::AlignLeft; break;
    case tk::Align::Right: align |= Qt::AlignRight; break;
    case tk::Align::Center: align |= Qt::AlignHCenter; break;
    }
    p.setFont(qtFont(l.font()));
    p.setPen(toQColor(l.foreColor()));
    p.drawText(text, align, qtLines(l.caption()));
    p.restore();
}

void paintImage(QPainter& p, const tk::Image& img)
{
    const auto* picture = dynamic_cast<const QtPicture*>(img.picture().get());
    // The cast gives null both when no picture is set and when it is of another class; either way
    // nothing is drawn.
    if (!picture) return;
    const QRect box = pixelRect(img.rect());
    if (img.stretch()) {
        p.drawImage(box, picture->image());
        return;
    }
    p.save();
    // An unstretched picture keeps its own size from the top left corner, so a larger one is cut
    // at the box.
    p.setClipRect(box);
    p.drawImage(box.topLeft(), picture->image());
    p.restore();
}

Qt::BrushStyle brushFor(tk::FillStyle s)
{
    switch (s) {
    case tk::FillStyle::Solid: return Qt::SolidPattern;
    case tk::FillStyle::Transparent: return Qt::NoBrush;
    case tk::FillStyle::Horizontal: return Qt::HorPattern;
    case tk::FillStyle::Vertical: return Qt::VerPattern;
    case tk::FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case tk::FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case tk::FillStyle::Cross: return Qt::CrossPattern;
    case tk::FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    // A style not listed above leaves the area unfilled.
    return Qt::NoBrush;
}

void paintShape(QPainter& p, const tk::Shape& s)
{
    QRect box = pixelRect(s.rect());
    const bool round = s.shape() == tk::ShapeKind::Oval || s.shape() == tk::ShapeKind::Circle;
    if (s.shape() == tk::ShapeKind::Square || s.shape() == tk::ShapeKind::Circle) {
        // Takes the shorter side and centres it: a 100 by 60 box becomes 60 by 60, starting 20
        // pixels in from the left.
        const int side = std::min(box.width(), box.height());
        box = QRect(0, 0, side, side);
        box.moveCenter(pixelRect(s.rect()).center());
    }
    if (box.isEmpty()) return;

    const auto fill = [&](const QBrush& brush) {
        // With no pen the fill covers just the box, leaving the outline to the border step.
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        if (round)
            p.drawEllipse(box);
        else
            p.drawRect(box);
    };
    // The back colour goes down first, so it shows between the lines of a hatched fill.
    if (s.backStyle() == tk::BackStyle::Opaque) fill(toQColor(s.backColor()));
    if (s.fillStyle() != tk::FillStyle::Transparent) fill(QBrush(toQColor(s.fillColor()), brushFor(s.fillStyle())));

    const int width = s.borderWidth();
    if (width <= 0) return;
    // The border lies inside the box, however wide it is.
    QPen pen(toQColor(s.borderColor()), width);
    // Qt's default join would bevel the corners of a thick rectangular border.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int inset = width / 2;
    // A pen is centred on its outline. In a 10 by 10 box, width 3 gives an inset of 1 and a 7 by 7
    // rectangle at 1, 1, whose border covers pixels 0 to 2 and 7 to 9.
    const QRect edge = box.adjusted(inset, inset, inset - width, inset - width);
    if (round)
        p.drawEllipse(edge);
    else
        p.drawRect(edge);
}

void paintLine(QPainter& p, const tk::Line& l)
{
    // A width below 1 is drawn as 1; lineFootprint() applies the same floor.
    QPen pen(toQColor(l.color()), std::max(1, l.lineWidth()));
    pen.setStyle(l.style() == tk::LineStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(pixelPoint(l.x1(), l.y1()), pixelPoint(l.x2(), l.y2()));
}

QRect lineFootprint(const tk::Line& l)
{
    // The pen reaches past both ends and to either side by half its width.
    const int reach = std::max(1, l.lineWidth()) / 2 + 1;
    // A line running up or to the left would give a rectangle of negative size; normalized() puts
    // its corners in order.
    return QRect(pixelPoint(l.x1(), l.y1()), pixelPoint(l.x2(), l.y2()))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

}  // namespace

QRect footprint(const tk::Drawn& d)
{
    if (!d.visible()) return {};
    switch (d.kind()) {
    case tk::Kind::Label:
    case tk::Kind::Image:
    case tk::Kind::Shape: return pixelRect(static_cast<const tk::Boxed&>(d).rect());
    case tk::Kind::Line: return lineFootprint(static_cast<const tk::Line&>(d));
    default: return {};
    }
}

void paintWindow(QPainter& p, const tk::Window& w, const QRegion& dirty)
{
    // Ground, picture and points are issued in full on each call; only the controls are tested
    // against the dirty region.
    p.fillRect(p.window(), toQColor(w.backColor()));
    if (const auto* picture = dynamic_cast<const QtPicture*>(w.picture().get())) p.drawImage(0, 0, picture->image());
    for (const auto& [at, color] : w.points()) {
        p.setPen(toQColor(color));
        p.drawPoint(at.first, at.second);
    }
    for (const tk::Drawn* d : w.drawnBackToFront()) {
        // Hidden controls and kinds not painted here have an empty footprint, which meets no
        // region, so they drop out at this test.
        if (!dirty.intersects(footprint(*d))) continue;
        switch (d->kind()) {
        case tk::Kind::Label: paintLabel(p, static_cast<const tk::Label&>(*d)); break;
        case tk::Kind::Image: paintImage(p, static_cast<const tk::Image&>(*d)); break;
        case tk::Kind::Shape: paintShape(p, static_cast<const tk::Shape&>(*d)); break;
        case tk::Kind::Line: paintLine(p, static_cast<const tk::Line&>(*d)); break;
        default: break;  // widgets, and media objects that show nothing
        }
    }
}

}  // namespace qtview
