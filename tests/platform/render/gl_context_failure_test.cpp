// Making a GL context where none can be made: one line and no object. In a program of its own because, where there
// is no display, SDL's attempt leaks inside Mesa (see tools/sanitizers/lsan.supp), and finding that leak's library
// needs slow allocation stacks that the multithreaded GL tests cannot run under.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/diag.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/renderer.hpp"

namespace sniper::render {
namespace {

TEST(RenderContexts, FailuresReportOneLineAndGiveNull) {
  std::vector<std::string> lines;
  ScopedDiagSink sink([&](std::string_view tag, std::string_view msg) {
    EXPECT_EQ(tag, "RENDER");
    lines.emplace_back(msg);
  });
  EXPECT_EQ(Renderer::create(), nullptr) << "no context is current";
  EXPECT_EQ(lines.size(), 1u);
  // Without a display this must fail cleanly; where a display exists it may succeed, and that is fine too.
  lines.clear();
  auto window = GlWindow::create({.title = "render test", .width = 64, .height = 48, .vsync = false});
  EXPECT_EQ(lines.size(), window ? 0u : 1u);
}

}  // namespace
}  // namespace sniper::render
