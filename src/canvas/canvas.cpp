#include "canvas/canvas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "canvas/hit_test.h"

namespace canvas {
namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

std::size_t index(ItemInput input) { return static_cast<std::size_t>(input); }
std::size_t index(CanvasInput input) { return static_cast<std::size_t>(input); }

}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), background_(background) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
}

Handle Canvas::add(Shape shape, std::string tag) {
    Item item;
    item.handle = ++lastHandle_;
    item.tag = std::move(tag);
    item.shape = std::move(shape);
    items_.push_back(std::move(item));
    return lastHandle_;
}

Handle Canvas::createAbove(Handle below, Shape shape, std::string tag) {
    const Handle handle = add(std::move(shape), std::move(tag));
    moveAbove(handle, below);
    return handle;
}

void Canvas::moveAbove(Handle handle, Handle below) {
    const Item* item = find(handle);
    const Item* under = find(below);
    if (!item || !under || item == under) return;
    const auto from = items_.begin() + (item - items_.data());
    const auto to = items_.begin() + (under - items_.data());
    if (from < to) {
        std::rotate(from, from + 1, to + 1);  // the items in between move down one place
    } else {
        std::rotate(to + 1, from, from + 1);
    }
}

void Canvas::appendPoints(Handle handle, const std::vector<Point>& points) {
    Item* item = findMutable(handle);
    if (!item) return;
    if (auto* polyline = std::get_if<Polyline>(&item->shape)) {
        polyline->points.insert(polyline->points.end(), points.begin(), points.end());
    }
}

Handle Canvas::createPicture(double x, double y, Image image, std::string tag) {
    return add(Picture{x, y, std::move(image), {}}, std::move(tag));
}

Handle Canvas::createPicture(Picture picture, std::string tag) {
    return add(std::move(picture), std::move(tag));
}

Handle Canvas::createOval(Box box, ShapeStyle style, std::string tag) {
    return add(Oval{box, style}, std::move(tag));
}

Handle Canvas::createRectangle(Box box, ShapeStyle style, std::string tag) {
    return add(Rectangle{box, style}, std::move(tag));
}

Handle Canvas::createLine(double x0, double y0, double x1, double y1, LineStyle style,
                          std::string tag) {
    return add(Line{x0, y0, x1, y1, style}, std::move(tag));
}

Handle Canvas::createText(double x, double y, std::string text, TextStyle style, std::string tag) {
    return add(Text{x, y, std::move(text), std::move(style)}, std::move(tag));
}

Handle Canvas::createPolyline(std::vector<Point> points, LineStyle style, std::string tag) {
    return add(Polyline{std::move(points), style}, std::move(tag));
}

const Item* Canvas::find(Handle handle) const {
    // From the top: the items a window changes most are its newest. A canvas holds a few
    // hundred items, so a scan costs less than keeping an index through reorderings.
    if (handle <= 0) return nullptr;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->handle == handle) return &*it;
    }
    return nullptr;
}

Item* Canvas::findMutable(Handle handle) {
    return const_cast<Item*>(std::as_const(*this).find(handle));
}

void Canvas::move(Handle handle, double dx, double dy) {
    Item* item = findMutable(handle);
    if (!item) return;
    const auto shift = [dx, dy](double& x, double& y) {
        x += dx;
        y += dy;
    };
    std::visit(Overloaded{
                   [&](Picture& p) { shift(p.x, p.y); },
                   [&](Text& t) { shift(t.x, t.y); },
                   [&](Line& l) {
                       shift(l.x0, l.y0);
                       shift(l.x1, l.y1);
                   },
                   [&](Polyline& l) {
                       for (Point& p : l.points) shift(p.x, p.y);
                   },
                   [&](auto& boxed) {  // Oval, Rectangle
                       shift(boxed.box.x0, boxed.box.y0);
                       shift(boxed.box.x1, boxed.box.y1);
                   },
               },
               item->shape);
}

std::vector<double> Canvas::coords(Handle handle) const {
    const Item* item = find(handle);
    if (!item) return {};
    return std::visit(Overloaded{
                          [](const Picture& p) {
                              return std::vector<double>{p.x, p.y};
                          },
                          [](const Text& t) {
                              return std::vector<double>{t.x, t.y};
                          },
                          [](const Line& l) {
                              return std::vector<double>{l.x0, l.y0, l.x1, l.y1};
                          },
                          [](const Polyline& l) {
                              std::vector<double> xy;
                              xy.reserve(2 * l.points.size());
                              for (const Point& p : l.points) {
                                  xy.push_back(p.x);
                                  xy.push_back(p.y);
                              }
                              return xy;
                          },
                          [](const auto& boxed) {
                              const Box& b = boxed.box;
                              return std::vector<double>{b.x0, b.y0, b.x1, b.y1};
                          },
                      },
                      item->shape);
}

void Canvas::remove(Handle handle) {
    const Item* item = find(handle);
    if (!item) return;
    items_.erase(items_.begin() + (item - items_.data()));
}

void Canvas::setImageByTag(std::string_view tag, const Image& image) {
    for (Item& item : items_) {
        if (item.tag != tag) continue;
        if (auto* picture = std::get_if<Picture>(&item.shape)) picture->image = image;
    }
}

void Canvas::setImage(Handle handle, const Image& image) {
    Item* item = findMutable(handle);
    if (!item) return;
    if (auto* picture = std::get_if<Picture>(&item->shape)) picture->image = image;
}

void Canvas::attach(Handle handle, ItemInput input, Handler handler) {
    if (Item* item = findMutable(handle)) item->handlers[index(input)] = std::move(handler);
}

void Canvas::detach(Handle handle, ItemInput input) {
    if (Item* item = findMutable(handle)) item->handlers[index(input)] = nullptr;
}

void Canvas::attach(CanvasInput input, Handler handler) {
    canvasHandlers_[index(input)] = std::move(handler);
}

void Canvas::detach(CanvasInput input) { canvasHandlers_[index(input)] = nullptr; }

Handler Canvas::handler(Handle handle, ItemInput input) const {
    const Item* item = find(handle);
    return item ? item->handlers[index(input)] : Handler{};
}

Handler Canvas::handler(CanvasInput input) const { return canvasHandlers_[index(input)]; }

Handle Canvas::topmostAt(double x, double y) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (hits(it->shape, x, y)) return it->handle;
    }
    return 0;
}

}  // namespace canvas
