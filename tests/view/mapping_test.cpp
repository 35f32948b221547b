// Tests of the mapping between world coordinates and window pixels.
#include "view/mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct MappingCase {
  int w, h;
  float x, y;
  int px, py;
};

TEST(Mapping, WorldPointsToPixels) {
  // Half a pixel is added before truncation, so a negative result moves toward zero: -0.1 * 610 +
  // 0.5 = -60.5 gives -60, where rounding down would give -61. For y the 20 pixels on top are
  // added afterwards: trunc(-58.5) + 20 = -38.
  const MappingCase cases[] = {
      {610, 610, 0.5f, 0.5f, 305, 315},  // trunc(305.5), trunc(295.5) + 20
      {610, 610, 0.0f, 1.0f, 0, 20},
      {610, 610, 1.0f, 0.0f, 610, 610},
      {800, 420, 0.5f, 0.5f, 400, 220},  // after a resize: 400 wide, 400 high
      {800, 420, 0.25f, 0.0f, 200, 420},
      {610, 610, -0.1f, 1.1f, -60, -38},  // truncated toward zero
  };
  for (const MappingCase &c : cases) {
    set_view_scale(c.w, c.h);
    EXPECT_EQ(c.px, to_screen_x(c.x)) << c.w << " " << c.x;
    EXPECT_EQ(c.py, to_screen_y(c.y)) << c.h << " " << c.y;
  }
}

TEST(Mapping, PixelsToWorld) {
  set_view_scale(610, 610);
  EXPECT_FLOAT_EQ(0.5f, to_world_x(305));
  EXPECT_FLOAT_EQ(0.5f, to_world_y(315));
  EXPECT_FLOAT_EQ(1.0f, to_world_y(20));
  EXPECT_FLOAT_EQ(0.0f, to_world_y(610));
  // Exact equality asks for the quotient to be worked out in double and narrowed to float once, at
  // the end.
  EXPECT_EQ(static_cast<float>(1.0 - 100.0 / 590.0), to_world_y(120));
}

TEST(Mapping, FarAndNonFinitePositionsStayWithinReach) {
  set_view_scale(610, 610);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(VIEW_PIXEL_REACH, to_screen_x(1e30f));
  EXPECT_EQ(-VIEW_PIXEL_REACH, to_screen_x(-1e30f));
  EXPECT_EQ(VIEW_PIXEL_REACH, to_screen_x(inf));
  // A NaN lands at the negative end on both axes, while infinities follow the y flip, so -inf ends
  // below the window.
  EXPECT_EQ(-VIEW_PIXEL_REACH, to_screen_x(nan));
  EXPECT_EQ(VIEW_PIXEL_REACH + VIEW_TOP_OFFSET, to_screen_y(-inf));
  EXPECT_EQ(-VIEW_PIXEL_REACH + VIEW_TOP_OFFSET, to_screen_y(1e30f));
  EXPECT_EQ(-VIEW_PIXEL_REACH + VIEW_TOP_OFFSET, to_screen_y(nan));
}

}  // namespace
