// Fonts and text layout: measuring, wrapping, alignment inside a rectangle, UTF-8 and missing fonts.
#include "platform/render/text_layout.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/diag.hpp"
#include "platform/render/gui_batch.hpp"

namespace sniper::render {
namespace {

// SetUp runs before each test and skips it when the font is not found. GTEST_SKIP in SetUp keeps
// the test body from running, so the bodies dereference font without checking it.
class RenderText : public ::testing::Test {
 protected:
  void SetUp() override {
    font = Font::defaultFont();
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
  }
  std::shared_ptr<Font> font;
};

TEST_F(RenderText, MeasuresLinesAndWraps) {
  // Empty text measures zero in both directions; it does not count as one empty line with a line's
  // height.
  EXPECT_EQ(measureText(*font, "", 20), glm::vec2(0.0f));
  const glm::vec2 one = measureText(*font, "Target", 20);
  EXPECT_GT(one.x, 30.0f);
  EXPECT_NEAR(one.y, font->lineHeight(20), 1e-3f);
  EXPECT_GT(measureText(*font, "Target down", 20).x, one.x);
  EXPECT_NEAR(measureText(*font, "Target\ndown", 20).y, 2.0f * font->lineHeight(20), 1e-3f);
  // Doubling the pixel size doubles the width only to within two pixels, so the advances need not
  // scale exactly.
  EXPECT_NEAR(measureText(*font, "Target", 40).x, 2.0f * one.x, 2.0f);

  const std::string sentence = "the target leaves the building in ten seconds";
  const glm::vec2 wrapped = measureText(*font, sentence, 20, 150.0f);
  EXPECT_LE(wrapped.x, 150.0f);
  // Three line heights mean that at least two breaks were made. The small allowance absorbs float
  // rounding in the sum of the heights.
  EXPECT_GE(wrapped.y, 3.0f * font->lineHeight(20) - 1e-3f);
  // A word longer than the line is broken inside rather than overflowing.
  EXPECT_LE(measureText(*font, "aaaaaaaaaaaaaaaaaaaaaaaaaaaa", 20, 60.0f).x, 60.0f);
}

TEST_F(RenderText, AlignsInsideTheRectangle) {
  const Rect r{100, 100, 400, 200};
  struct Case {
    TextAlign align;
    float expectX, expectY;  // where the ink's centre should be, roughly
  };
  const glm::vec2 size = measureText(*font, "MISSION", 32);
  // The rectangle runs from (100, 100) to (500, 300). The upper-left text has its centre half its
  // size in from the first corner, the lower-right text half its size back from the second, and
  // the middle one sits at 100 + 400 / 2 and 100 + 200 / 2.
  const Case cases[] = {
      {TextAlign::UpperLeft, 100 + size.x / 2, 100 + size.y / 2},
      {TextAlign::MiddleCentre, 300, 200},
      {TextAlign::LowerRight, 500 - size.x / 2, 300 - size.y / 2},
  };
  for (const Case& c : cases) {
    GuiBatch b;
    b.begin({1280, 720});
    b.drawText(font.get(), "MISSION", r, {.pixelSize = 32, .align = c.align});
    // The bounds start inside out, so the first vertex sets both corners.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : b.vertices()) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR((lo.x + hi.x) / 2, c.expectX, 4.0f) << static_cast<int>(c.align);
    // The vertical tolerance is wider because size.y is the height of a whole line, while capitals
    // leave the part below the baseline empty.
    EXPECT_NEAR((lo.y + hi.y) / 2, c.expectY, 0.3f * size.y) << static_cast<int>(c.align);
    EXPECT_GE(lo.x, r.x - 1);
    EXPECT_LE(hi.x, r.x + r.width + 1);
  }
}

TEST_F(RenderText, DecodesUtf8AndSurvivesBrokenBytes) {
  // C3 A9 carries the bits 3 and 29 hex: 3 * 64 + 0x29 = 0xE9.
  EXPECT_EQ(decodeUtf8("a\xC3\xA9"), (std::vector<char32_t>{U'a', 0xE9}));
  EXPECT_EQ(decodeUtf8("\xE2\x82\xAC"), (std::vector<char32_t>{0x20AC}));
  // A sequence cut off by the end of the text gives one replacement character. In the next case FF
  // cannot start a sequence and costs only itself, so the x after it is still decoded.
  EXPECT_EQ(decodeUtf8("\xC3"), (std::vector<char32_t>{0xFFFD}));
  EXPECT_EQ(decodeUtf8("\xFFx"), (std::vector<char32_t>{0xFFFD, U'x'}));
  // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
  // the e would become part of it.
  EXPECT_GT(measureText(*font,
                        "Stra\xC3\x9F"
                        "e \xE2\x82\xAC",
                        20)
                .x,
            0.0f);
}

// A batch keeps the layout of the texts it drew in its last frames: what it draws must still be exactly what a
// fresh batch draws when the text, its size or its box change, and when an old text comes back.
TEST_F(RenderText, ABatchDrawsWhatAFreshBatchDrawsFrameAfterFrame) {
  struct Draw {
    const char* text;
    int pixelSize;
    float width;
    TextAlign align;
  };
  const Draw frames[] = {
      {"MISSION", 32, 400, TextAlign::UpperLeft},    {"MISSION", 32, 400, TextAlign::UpperLeft},
      {"FAILED", 32, 400, TextAlign::UpperLeft},     {"MISSION", 24, 400, TextAlign::UpperLeft},
      {"MISSION", 24, 300, TextAlign::MiddleCentre}, {"MISSION", 24, 300, TextAlign::UpperLeft},
      {"MISSION", 32, 400, TextAlign::UpperLeft},    {"MISSION", 32, 400, TextAlign::UpperLeft},
  };
  // The uv goes along with the position, so a wrong glyph drawn in the right place also counts as
  // a difference.
  auto positions = [](const GuiBatch& b) {
    std::vector<glm::vec4> out;
    for (const auto& v : b.vertices()) out.emplace_back(v.position, v.uv);
    return out;
  };
  GuiBatch kept;
  for (const Draw& d : frames) {
    const Rect r{100, 100, d.width, 200};
    const TextStyle style{.pixelSize = d.pixelSize, .align = d.align, .wrap = true};
    kept.begin({1280, 720});
    kept.drawText(font.get(), d.text, r, style);
    GuiBatch fresh;
    fresh.begin({1280, 720});
    fresh.drawText(font.get(), d.text, r, style);
    // Without this, two batches that both drew nothing would compare as equal.
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(positions(kept), positions(fresh)) << d.text << " " << d.pixelSize << " " << d.width;
  }
}

TEST(RenderFont, MissingOrBrokenFontIsReportedAndTextIsSkipped) {
  int reports = 0;
  ScopedDiagSink sink([&](std::string_view tag, std::string_view) {
    EXPECT_EQ(tag, "RENDER");
    ++reports;
  });
  EXPECT_EQ(Font::load("/nonexistent/font.ttf"), nullptr);
  const std::string junk = (std::filesystem::temp_directory_path() / "render_not_a_font.ttf").string();
  {
    std::ofstream out(junk, std::ios::binary);
    // A TrueType signature with a table count the file cannot hold.
    const char bytes[] = "\x00\x01\x00\x00\x00\x40 this is not really a font";
    // The size comes from the array because the bytes contain zeros, where a string length would
    // stop. The -1 drops the literal's own terminator.
    out.write(bytes, sizeof(bytes) - 1);
  }
  EXPECT_EQ(Font::load(junk), nullptr);
  std::filesystem::remove(junk);
  // One report for the missing file and one for the junk; the count is taken before the calls with
  // a null font.
  EXPECT_EQ(reports, 2);
  GuiBatch b;
  b.begin({100, 100});
  b.drawText(nullptr, "hello", {0, 0, 100, 100});
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(measureText(nullptr, "hello", 12), glm::vec2(0.0f));
}

}  // namespace
}  // namespace sniper::render
