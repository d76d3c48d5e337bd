// The item model: handles, creation order, move, coordinates, delete, tags, colours.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "canvas/canvas.h"
#include "canvas/colour.h"
#include "test_images.h"

namespace {

using canvas::Box;
using canvas::Canvas;
using canvas::Colour;
using canvas::Handle;
using canvas_test::solidImage;

TEST(Handles, ArePositiveAndNeverReusedAfterDelete) {
    Canvas c(100, 100, Colour::blue());
    std::set<Handle> seen;
    for (int round = 0; round < 20; ++round) {
        const Handle a = c.createOval({0, 0, 10, 10});
        const Handle b = c.createLine(0, 0, 5, 5);
        EXPECT_GT(a, 0);
        EXPECT_GT(b, 0);
        EXPECT_TRUE(seen.insert(a).second) << "handle " << a << " given out twice";
        EXPECT_TRUE(seen.insert(b).second) << "handle " << b << " given out twice";
        c.remove(a);
        if (round % 2 == 0) c.remove(b);
    }
    EXPECT_EQ(c.itemCount(), 10u);  // the odd rounds' lines remain
}

TEST(Handles, DeletingAGoneOrUnknownHandleDoesNothing) {
    Canvas c(100, 100, Colour::blue());
    const Handle first = c.createRectangle({0, 0, 5, 5});
    const Handle second = c.createRectangle({5, 5, 9, 9});
    c.remove(first);
    c.remove(first);
    c.remove(0);
    c.remove(second + 100);
    EXPECT_EQ(c.itemCount(), 1u);
    EXPECT_TRUE(c.exists(second));
    EXPECT_FALSE(c.exists(first));
    EXPECT_TRUE(c.coords(first).empty());
    c.move(first, 3, 3);  // nothing to move, nothing else moves either
    EXPECT_EQ(c.coords(second), (std::vector<double>{5, 5, 9, 9}));
}

TEST(Handles, ClearRemovesEveryItemAndGivesNoneOfTheirHandlesAgain) {
    Canvas c(100, 100, Colour::blue());
    std::set<Handle> gegeven;
    for (int i = 0; i < 3; ++i) gegeven.insert(c.createOval({0, 0, 10, 10}));
    gegeven.insert(c.createText(5, 5, "tekst"));
    c.clear();
    EXPECT_EQ(c.itemCount(), 0u);
    for (Handle h : gegeven) EXPECT_FALSE(c.exists(h));
    const Handle nieuw = c.createLine(0, 0, 5, 5);
    EXPECT_FALSE(gegeven.count(nieuw)) << "handle " << nieuw << " given out twice";
    EXPECT_EQ(c.itemCount(), 1u);
    c.clear();
    c.clear();  // an empty canvas stays empty
    EXPECT_EQ(c.itemCount(), 0u);
}

TEST(Items, KeepCreationOrderAcrossDeletes) {
    Canvas c(100, 100, Colour::blue());
    const Handle a = c.createOval({0, 0, 1, 1});
    const Handle b = c.createOval({0, 0, 1, 1});
    const Handle d = c.createOval({0, 0, 1, 1});
    c.remove(b);
    const Handle e = c.createOval({0, 0, 1, 1});
    std::vector<Handle> order;
    for (const auto& item : c.items()) order.push_back(item.handle);
    EXPECT_EQ(order, (std::vector<Handle>{a, d, e}));
}

struct MoveCase {
    const char* name;
    std::function<Handle(Canvas&)> create;
    std::vector<double> before;
    std::vector<double> after;  // after a move by (2.5, -4)
};

class MoveAndCoords : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveAndCoords, MoveShiftsEveryCoordinate) {
    Canvas c(766, 421, Colour::blue());
    const Handle h = GetParam().create(c);
    EXPECT_EQ(c.coords(h), GetParam().before);
    c.move(h, 2.5, -4);
    EXPECT_EQ(c.coords(h), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, MoveAndCoords,
    testing::Values(MoveCase{"picture_by_centre",
                             [](Canvas& c) {
                                 return c.createPicture(208.7, 254.7,
                                                        solidImage(18, 18, Colour::white()));
                             },
                             {208.7, 254.7},
                             {211.2, 250.7}},
                    MoveCase{"oval_by_box",
                             [](Canvas& c) {
                                 return c.createOval({25, 5, 68, 48});
                             },
                             {25, 5, 68, 48},
                             {27.5, 1, 70.5, 44}},
                    MoveCase{"rectangle_by_box",
                             [](Canvas& c) {
                                 return c.createRectangle({75, 55.5, 80, 70.5});
                             },
                             {75, 55.5, 80, 70.5},
                             {77.5, 51.5, 82.5, 66.5}},
                    MoveCase{"line_by_end_points",
                             [](Canvas& c) { return c.createLine(208.7, 254.7, 532.26, 211.1); },
                             {208.7, 254.7, 532.26, 211.1},
                             {211.2, 250.7, 534.76, 207.1}},
                    MoveCase{"text_by_centre",
                             [](Canvas& c) { return c.createText(400, 15, "Caramboles: 0"); },
                             {400, 15},
                             {402.5, 11}},
                    MoveCase{"polyline_by_every_point",
                             [](Canvas& c) {
                                 return c.createPolyline({{10, 20}, {30, 40}, {50, 60}});
                             },
                             {10, 20, 30, 40, 50, 60},
                             {12.5, 16, 32.5, 36, 52.5, 56}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<Handle> drawingOrder(const Canvas& c) {
    std::vector<Handle> order;
    for (const auto& item : c.items()) order.push_back(item.handle);
    return order;
}

TEST(Items, CreatedOrMovedJustAboveAnother) {
    Canvas c(100, 100, Colour::blue());
    const Handle a = c.createOval({0, 0, 1, 1});
    const Handle b = c.createOval({0, 0, 1, 1});
    const Handle d = c.createOval({0, 0, 1, 1});
    const Handle e = c.createAbove(a, canvas::Line{0, 0, 5, 5, {}});
    EXPECT_EQ(drawingOrder(c), (std::vector<Handle>{a, e, b, d}));
    EXPECT_GT(e, d);    // handles still grow: a new one is never an old one
    c.moveAbove(a, d);  // up to the top
    EXPECT_EQ(drawingOrder(c), (std::vector<Handle>{e, b, d, a}));
    c.moveAbove(d, e);  // down, just above e
    EXPECT_EQ(drawingOrder(c), (std::vector<Handle>{e, d, b, a}));
    c.moveAbove(b, b);    // above itself: stays
    c.moveAbove(b, 999);  // above a gone item: stays
    EXPECT_EQ(drawingOrder(c), (std::vector<Handle>{e, d, b, a}));
    // Above a gone item a new one goes on top, as a plain create would.
    const Handle f = c.createAbove(999, canvas::Oval{});
    EXPECT_EQ(drawingOrder(c).back(), f);
    // Every item is still found by its handle after the reordering.
    for (Handle h : {a, b, d, e, f}) EXPECT_EQ(c.find(h)->handle, h);
    c.remove(d);
    EXPECT_EQ(drawingOrder(c), (std::vector<Handle>{e, b, a, f}));
}

TEST(Items, PolylineGrowsByAppendedPoints) {
    Canvas c(100, 100, Colour::blue());
    const Handle path = c.createPolyline({{1, 2}});
    const Handle line = c.createLine(0, 0, 1, 1);
    c.appendPoints(path, {{3, 4}, {5, 6}});
    c.appendPoints(line, {{7, 8}});  // not a polyline: unchanged
    c.appendPoints(999, {{7, 8}});
    EXPECT_EQ(c.coords(path), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(c.coords(line), (std::vector<double>{0, 0, 1, 1}));
}

TEST(Items, MoveChangesOnlyTheItemNamed) {
    Canvas c(100, 100, Colour::blue());
    const Handle a = c.createOval({0, 0, 10, 10});
    const Handle b = c.createOval({20, 20, 30, 30});
    c.move(a, 1, 1);
    EXPECT_EQ(c.coords(b), (std::vector<double>{20, 20, 30, 30}));
}

TEST(Tags, ExchangeThePictureOfEveryTaggedItemOnly) {
    Canvas c(766, 80, Colour::blue());
    const auto yellow = solidImage(18, 18, Colour{255, 255, 0});
    const auto red = solidImage(18, 18, Colour::red());
    const auto other = solidImage(4, 4, Colour::black());
    const Handle tagged1 = c.createPicture(95, 50, yellow, "kleur");
    const Handle tagged2 = c.createPicture(10, 10, yellow, "kleur");
    const Handle otherTag = c.createPicture(47, 27, other, "kleur2");
    const Handle untagged = c.createPicture(5, 5, yellow);
    c.setImageByTag("kleur", red);
    auto imageOf = [&](Handle h) { return std::get<canvas::Picture>(c.find(h)->shape).image; };
    EXPECT_EQ(imageOf(tagged1), red);
    EXPECT_EQ(imageOf(tagged2), red);
    EXPECT_EQ(imageOf(otherTag), other);
    EXPECT_EQ(imageOf(untagged), yellow);
    EXPECT_EQ(c.coords(tagged1), (std::vector<double>{95, 50}));  // the item keeps its place
    EXPECT_EQ(c.find(tagged1)->tag, "kleur");
}

TEST(Pictures, ExchangeThePictureOfOneItemByItsHandle) {
    Canvas c(766, 80, Colour::blue());
    const auto yellow = solidImage(18, 18, Colour{255, 255, 0});
    const auto red = solidImage(18, 18, Colour::red());
    const Handle one = c.createPicture(95, 50, yellow, "kleur");
    const Handle sameTag = c.createPicture(10, 10, yellow, "kleur");
    const Handle oval = c.createOval({0, 0, 10, 10});
    auto imageOf = [&](Handle h) { return std::get<canvas::Picture>(c.find(h)->shape).image; };
    c.setImage(one, red);
    EXPECT_EQ(imageOf(one), red);
    EXPECT_EQ(imageOf(sameTag), yellow);
    EXPECT_EQ(c.coords(one), (std::vector<double>{95, 50}));
    c.setImage(oval, red);  // not a picture: stays an oval
    EXPECT_TRUE(std::holds_alternative<canvas::Oval>(c.find(oval)->shape));
    c.remove(one);
    c.setImage(one, yellow);  // gone: nothing
    EXPECT_EQ(imageOf(sameTag), yellow);
}

TEST(Canvas, BackgroundCanChangeAtAnyTime) {
    Canvas c(766, 80, Colour("blue"));
    EXPECT_EQ(c.background(), Colour::blue());
    c.setBackground(Colour("red"));
    EXPECT_EQ(c.background(), Colour::red());
}

struct NamedColourCase {
    const char* name;
    Colour expected;
};

class NamedColours : public testing::TestWithParam<NamedColourCase> {};

TEST_P(NamedColours, ResolveToTheirRgb) { EXPECT_EQ(Colour(GetParam().name), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(GameColours, NamedColours,
                         testing::Values(NamedColourCase{"blue", {0, 0, 255}},
                                         NamedColourCase{"red", {255, 0, 0}},
                                         NamedColourCase{"green", {0, 255, 0}},
                                         NamedColourCase{"black", {0, 0, 0}},
                                         NamedColourCase{"white", {255, 255, 255}},
                                         NamedColourCase{"#00a7de", {0, 167, 222}}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             return n[0] == '#' ? "hex" : n;
                         });

TEST(Colours, MixGoesTheShareOfTheWayAndStaysBetween) {
    const Colour from{90, 0, 0, 200};
    const Colour to{255, 70, 70};
    EXPECT_EQ(canvas::mix(from, to, 0), from);
    EXPECT_EQ(canvas::mix(from, to, 1), (Colour{255, 70, 70, 200}));
    EXPECT_EQ(canvas::mix(from, to, 0.5), (Colour{173, 35, 35, 200}));  // 172.5 rounds up
    EXPECT_EQ(canvas::mix(from, to, -1), canvas::mix(from, to, 0));
    EXPECT_EQ(canvas::mix(from, to, 7), canvas::mix(from, to, 1));
    EXPECT_EQ(canvas::mix(to, from, 0.25), (Colour{214, 53, 53}));  // downwards too
}

TEST(Colours, UnknownNamesAreRejected) {
    EXPECT_THROW(Colour("blu"), std::invalid_argument);
    EXPECT_THROW(Colour("#12345g"), std::invalid_argument);
}

TEST(Images, RejectABufferOfTheWrongSize) {
    EXPECT_THROW(canvas::Image::fromRgba(2, 2, std::vector<std::uint8_t>(15)),
                 std::invalid_argument);
    const auto image = solidImage(3, 2, Colour{1, 2, 3, 4});
    EXPECT_EQ(image.pixel(2, 1), (Colour{1, 2, 3, 4}));
    EXPECT_THROW(image.pixel(3, 0), std::out_of_range);
}

TEST(Images, InvisiblePixelsAtAnEdgeTakeTheColourOfTheirVisibleNeighbours) {
    // 3 x 1: red, an invisible magenta, green; and blue with two invisible pixels, the last of
    // which touches no visible one.
    const auto edge = canvas::withEdgeColours(
        canvas::Image::fromRgba(3, 1, {255, 0, 0, 255, 255, 0, 255, 0, 0, 255, 0, 255}));
    EXPECT_EQ(edge, (std::vector<std::uint8_t>{255, 0, 0, 255, 127, 127, 0, 0, 0, 255, 0, 255}));
    const auto far = canvas::withEdgeColours(
        canvas::Image::fromRgba(3, 1, {0, 0, 255, 255, 255, 0, 255, 0, 255, 0, 255, 0}));
    EXPECT_EQ(far, (std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0}));
}

}  // namespace
