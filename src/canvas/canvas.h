#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/colour.h"
#include "canvas/image.h"
#include "canvas/input.h"
#include "canvas/items.h"

namespace canvas {

// A drawing surface with its own coordinates (origin top left, y downwards) and
// a list of items drawn in order: creation order, unless an item is created or
// moved just above another. Operations on a handle whose item is gone do nothing. Handlers may be
// attached or detached, and items created or removed, from inside a handler.
class Canvas {
public:
    Canvas(int width, int height, Colour background);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Drawn opaque; a background with alpha 0 draws nothing, and the canvases under this one
    // show through it.
    Colour background() const { return background_; }
    void setBackground(Colour colour) { background_ = colour; }

    Handle createPicture(double x, double y, Image image, std::string tag = {});
    // A picture drawn scaled or faint.
    Handle createPicture(Picture picture, std::string tag = {});
    Handle createOval(Box box, ShapeStyle style = {}, std::string tag = {});
    Handle createRectangle(Box box, ShapeStyle style = {}, std::string tag = {});
    Handle createLine(double x0, double y0, double x1, double y1, LineStyle style = {},
                      std::string tag = {});
    Handle createText(double x, double y, std::string text, TextStyle style = {},
                      std::string tag = {});
    Handle createPolyline(std::vector<Point> points, LineStyle style = {}, std::string tag = {});
    // Any shape, drawn just above `below` (and so hit before it); on top when `below` is gone.
    Handle createAbove(Handle below, Shape shape, std::string tag = {});
    // Moves the item in the drawing order to just above `below`; nothing when either is gone.
    void moveAbove(Handle handle, Handle below);
    // Adds points to the end of a polyline; other items do not change.
    void appendPoints(Handle polyline, const std::vector<Point>& points);

    void move(Handle handle, double dx, double dy);
    // Box x0, y0, x1, y1 of an oval or rectangle, the end points of a line, every
    // point of a polyline (x0, y0, x1, y1, ...), the centre of a picture or text;
    // empty for a gone handle.
    std::vector<double> coords(Handle handle) const;
    void remove(Handle handle);
    // Every item removed; their handles are never given again.
    void clear() { items_.clear(); }
    // Every picture item carrying the tag shows the image from now on.
    void setImageByTag(std::string_view tag, const Image& image);
    // The picture item shows the image from now on; nothing for a gone handle or another shape.
    void setImage(Handle handle, const Image& image);

    std::size_t itemCount() const { return items_.size(); }
    bool exists(Handle handle) const { return find(handle) != nullptr; }
    // Valid until the canvas next changes; nullptr for a gone handle.
    const Item* find(Handle handle) const;
    const std::vector<Item>& items() const { return items_; }  // drawing order

    // Attaching replaces the handler of that kind; detaching removes it.
    void attach(Handle handle, ItemInput input, Handler handler);
    void detach(Handle handle, ItemInput input);
    void attach(CanvasInput input, Handler handler);
    void detach(CanvasInput input);
    // Copies, so that a caller can run them while the tables change; empty when
    // nothing is attached or the item is gone.
    Handler handler(Handle handle, ItemInput input) const;
    Handler handler(CanvasInput input) const;

    // The topmost item under (x, y) by the hit rules of hit_test.h; 0 when none.
    Handle topmostAt(double x, double y) const;

private:
    Handle add(Shape shape, std::string tag);
    Item* findMutable(Handle handle);

    int width_;
    int height_;
    Colour background_;
    Handle lastHandle_ = 0;
    std::vector<Item> items_;  // drawing order
    std::array<Handler, kCanvasInputCount> canvasHandlers_;
};

}  // namespace canvas
