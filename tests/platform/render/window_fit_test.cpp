// A window's size against its display's usable area: a size offered for a larger display (1600x900 on a 720-pixel
// one) is cut to fit, and a display that cannot tell leaves the size alone.
#include <gtest/gtest.h>

#include "platform/render/gl_context.hpp"

namespace sniper::render {
namespace {

TEST(WindowFitTest, AWindowIsNeverLargerThanItsDisplay) {
  struct Case {
    glm::ivec2 wanted, usable, fitted;
  };
  const Case cases[] = {
      {{1600, 900}, {1280, 720}, {1280, 720}},   // on a 720-pixel display
      {{1280, 720}, {1920, 1040}, {1280, 720}},  // fits: as asked
      {{2560, 1080}, {1920, 1040}, {1920, 1040}}, {{1280, 240}, {1920, 1040}, {1280, 240}},
      {{1024, 768}, {1366, 728}, {1024, 728}},  // only the side that does not fit is cut
      {{1600, 900}, {0, 0}, {1600, 900}},       // a display that cannot say its area
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fitToDisplay(c.wanted, c.usable), c.fitted) << c.wanted.x << "x" << c.wanted.y;
  }
}

}  // namespace
}  // namespace sniper::render
