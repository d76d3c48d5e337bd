// Which item a press lands on.
#include "canvas/hit_test.h"

#include <gtest/gtest.h>

#include <string>

#include "canvas/canvas.h"
#include "test_images.h"

namespace {

using canvas::Colour;
using canvas::Shape;
using canvas_test::discImage;

struct HitCase {
    const char* name;
    Shape shape;
    double x;
    double y;
    bool hit;
};

class HitRules : public testing::TestWithParam<HitCase> {};

TEST_P(HitRules, DecideWhetherAPressLandsOnTheShape) {
    EXPECT_EQ(canvas::hits(GetParam().shape, GetParam().x, GetParam().y), GetParam().hit);
}

// An 83 x 43 picture centred at (47, 27) covers x 6..88 and y 6..48.
const canvas::Picture kSlider{47, 27, canvas_test::solidImage(83, 43, Colour::red()), {}};
// An 18 x 18 ball picture, transparent outside its disc, centred at (100, 100): x, y 91..108.
const canvas::Picture kBall{100, 100, discImage(18, Colour::white()), {}};
// The slider circle: a hollow oval (25, 5)-(68, 48) with a 2 px outline; centre (46.5, 26.5).
const canvas::Oval kRing{{25, 5, 68, 48},
                         {.fill = {}, .outline = Colour::black(), .outlineWidth = 2}};
const canvas::Oval kDot{{42, 22, 51, 31}, {.fill = Colour::black()}};
const canvas::Rectangle kHollowBox{{10, 10, 50, 30}, {}};
const canvas::Rectangle kFilledBox{{10, 10, 50, 30}, {.fill = Colour::red()}};
const canvas::Line kThinLine{0, 0, 100, 0, {}};
const canvas::Line kThickLine{0, 0, 100, 0, {.colour = Colour::black(), .width = 6}};
// An 18 x 18 picture drawn three times its size at (100, 100): 54 x 54, x, y 73..126.
const canvas::Picture kScaledBall{100, 100, discImage(18, Colour::white()), {.scale = 3}};
const canvas::Text kText{400, 15, "Caramboles: 0", {}};
// The same text starting at x = 400: about 0.6 em of 10.7 px per character, 13 characters.
const canvas::Text kWestText{
    400, 15, "Caramboles: 0", {.font = {}, .colour = {}, .anchor = canvas::Anchor::West}};
// And ending there.
const canvas::Text kEastText{
    400, 15, "Caramboles: 0", {.font = {}, .colour = {}, .anchor = canvas::Anchor::East}};
// A path from (0, 0) right to (100, 0), then down to (100, 50), 2 px wide.
const canvas::Polyline kPath{{{0, 0}, {100, 0}, {100, 50}}, {.colour = Colour::red(), .width = 2}};
const canvas::Polyline kSpot{{{10, 10}}, {.colour = Colour::red(), .width = 2}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, HitRules,
    testing::Values(HitCase{"picture_left_edge", kSlider, 6, 27, true},
                    HitCase{"picture_right_edge", kSlider, 88, 27, true},
                    HitCase{"picture_past_right_edge", kSlider, 89, 27, false},
                    HitCase{"picture_past_left_edge", kSlider, 5, 27, false},
                    HitCase{"picture_bottom_row", kSlider, 47, 48, true},
                    HitCase{"picture_below", kSlider, 47, 49, false},
                    HitCase{"picture_transparent_corner", kBall, 91, 91, true},
                    HitCase{"picture_opposite_transparent_corner", kBall, 108, 108, true},
                    HitCase{"picture_outside", kBall, 109, 100, false},
                    HitCase{"scaled_picture_left_edge", kScaledBall, 73, 100, true},
                    HitCase{"scaled_picture_past_left_edge", kScaledBall, 72, 100, false},
                    HitCase{"scaled_picture_bottom_right", kScaledBall, 126, 126, true},
                    HitCase{"scaled_picture_past_bottom", kScaledBall, 100, 127, false},
                    HitCase{"hollow_oval_on_outline", kRing, 25, 26.5, true},
                    HitCase{"hollow_oval_just_outside_outline", kRing, 23.5, 26.5, true},
                    HitCase{"hollow_oval_beyond_reach", kRing, 22, 26.5, false},
                    HitCase{"hollow_oval_just_inside_outline", kRing, 26, 26.5, true},
                    HitCase{"hollow_oval_inside", kRing, 35, 26.5, false},
                    HitCase{"hollow_oval_centre", kRing, 46.5, 26.5, false},
                    HitCase{"hollow_oval_box_corner", kRing, 26, 6, false},
                    HitCase{"filled_oval_centre", kDot, 46.5, 26.5, true},
                    HitCase{"filled_oval_box_corner", kDot, 42, 22, false},
                    HitCase{"filled_oval_outside", kDot, 54, 26.5, false},
                    HitCase{"hollow_rectangle_edge", kHollowBox, 10, 20, true},
                    HitCase{"hollow_rectangle_inside", kHollowBox, 30, 20, false},
                    HitCase{"filled_rectangle_inside", kFilledBox, 30, 20, true},
                    HitCase{"filled_rectangle_outside", kFilledBox, 30, 33, false},
                    // The reach: half the 1 px outline plus the 1 px slack, on every side.
                    HitCase{"filled_rectangle_right_reach", kFilledBox, 51.5, 20, true},
                    HitCase{"filled_rectangle_past_right_reach", kFilledBox, 51.6, 20, false},
                    HitCase{"filled_rectangle_bottom_reach", kFilledBox, 30, 31.5, true},
                    HitCase{"filled_rectangle_past_bottom_reach", kFilledBox, 30, 31.6, false},
                    HitCase{"filled_rectangle_left_reach", kFilledBox, 8.5, 20, true},
                    HitCase{"filled_rectangle_top_reach", kFilledBox, 30, 8.5, true},
                    HitCase{"thin_line_on_it", kThinLine, 50, 0.5, true},
                    HitCase{"thin_line_a_pixel_off", kThinLine, 50, 1, false},
                    HitCase{"thin_line_past_end", kThinLine, 102, 0, false},
                    HitCase{"thick_line_within_half_width", kThickLine, 50, 3, true},
                    HitCase{"thick_line_beyond_half_width", kThickLine, 50, 3.5, false},
                    HitCase{"polyline_first_segment", kPath, 50, 1, true},
                    HitCase{"polyline_second_segment", kPath, 101, 25, true},
                    HitCase{"polyline_beyond_half_width", kPath, 50, 1.1, false},
                    HitCase{"polyline_inside_the_bend", kPath, 90, 10, false},
                    HitCase{"polyline_of_one_point", kSpot, 10.5, 10.5, true},
                    HitCase{"polyline_of_one_point_missed", kSpot, 12, 10, false},
                    HitCase{"text_centre", kText, 400, 15, true},
                    HitCase{"text_far_right", kText, 480, 15, false},
                    HitCase{"west_text_start", kWestText, 402, 15, true},
                    HitCase{"west_text_far_right", kWestText, 480, 15, true},
                    HitCase{"west_text_left_of_start", kWestText, 395, 15, false},
                    HitCase{"text_left_of_its_centre", kText, 398, 15, true},
                    HitCase{"west_text_past_its_end", kWestText, 506, 15, false},
                    HitCase{"west_text_below", kWestText, 450, 24, false},
                    HitCase{"east_text_end", kEastText, 398, 15, true},
                    HitCase{"east_text_far_left", kEastText, 320, 15, true},
                    HitCase{"east_text_right_of_end", kEastText, 405, 15, false},
                    HitCase{"east_text_before_its_start", kEastText, 294, 15, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HitRules, AHollowShapeWithoutOutlineIsNeverHit) {
    const canvas::Oval invisible{{0, 0, 20, 20}, {.fill = {}, .outline = {}}};
    EXPECT_FALSE(canvas::hits(invisible, 0, 10));
    EXPECT_FALSE(canvas::hits(invisible, 10, 10));
}

TEST(Topmost, IsTheLatestCreatedItemUnderThePointer) {
    canvas::Canvas c(766, 80, Colour::blue());
    const auto slider = c.createPicture(47, 27, canvas_test::solidImage(83, 43, Colour::red()));
    const auto ring =
        c.createOval({25, 5, 68, 48}, {.outline = Colour::black(), .outlineWidth = 2});
    const auto dot = c.createOval({42, 22, 51, 31}, {.fill = Colour::black()});
    EXPECT_EQ(c.topmostAt(46, 26), dot);
    EXPECT_EQ(c.topmostAt(25, 26), ring);
    EXPECT_EQ(c.topmostAt(35, 26), slider);  // inside the hollow ring
    EXPECT_EQ(c.topmostAt(200, 26), 0);
    c.remove(dot);
    EXPECT_EQ(c.topmostAt(46, 26), slider);
}

}  // namespace
