/*
 * Paints small pictures in memory and checks their pixels against colours and areas worked out by
 * hand. A test draws with `pen` into `list` or loads a scene, calls Paint, then reads single
 * pixels with At or sums the picture with Ink. Since the background is black and most shapes are
 * white, that sum is the painted area in pixels. Paint leaves a fresh list behind, so several
 * pictures can follow one another in a test.
 */
#include "backend/paint/painter.h"

#include <numeric>

#include "backend/paint/png.h"
#include "backend/paint/text_layout.h"
#include "engine/content/library.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "support/scene_test.h"

namespace {

using namespace Engine;
using Backend::Bitmap;
using testing::Each;

constexpr Color RED{1, 0, 0};
constexpr Rect WHOLE{{0, 0}, {192, 108}};

class PainterTest : public SceneTest {
 protected:
  // Swapping in a new list also drops the clip, while `pen` goes on drawing into the same object.
  void Paint() { painter.Paint(std::exchange(list, DrawList(list.size)), picture.Target()); }
  void PaintScene(const std::string& objects) {
    // A size of 54 is half the picture's height, so one unit is one pixel and the scene's origin
    // falls on (96, 54).
    Load("- {Camera: {size: 54, background: black}}\n" + objects);
    Input().screenSize = WHOLE.max;
    list = DrawScreen();
    Paint();
  }

  // From the bottom left, as the pen counts.
  uint32_t At(int x, int y) const { return picture.View().Row(picture.height - 1 - y)[x] & 0xffffff; }
  // How many pixels' worth of blue there is.
  double Ink() const {
    return std::accumulate(picture.pixels.begin(), picture.pixels.end(), 0.0,
                           [](double sum, uint32_t pixel) { return sum + (pixel & 0xff) / 255.0; });
  }

  Backend::Painter painter;
  DrawList list{WHOLE.max};
  // Refers to `list`, which must be declared before it.
  const Pen pen = Pen::OnScreen(list);
  Bitmap picture{list.size.x, list.size.y};
};

TEST_F(PainterTest, BlendsAddsGradesAndClips) {
  pen.Tinted(RED).FillRect({{0, 0}, {30, 10}});
  pen.Tinted({0, 0, 1, 0.5f}).FillRect({{10, 0}, {20, 10}});
  pen.Tinted({1, 1, 0, 0.5f}).Additive().FillRect({{20, 0}, {30, 10}});
  // The height of 101 puts the middle of row 50 exactly halfway, hence the even 0x80 below.
  pen.FillGradient({{40, 0}, {50, 101}}, RED, BLACK);
  // The far edges are excluded: columns 100 to 112 and rows 20 to 29 are painted, and their
  // neighbours stay black.
  list.clip = pen.ToScreen({{100, 20}, {113, 30}});
  pen.FillRect(WHOLE);
  Paint();
  // Half blue over red halves the red. In the next check, half yellow is added instead: red stays
  // full and green rises to 0x80.
  EXPECT_EQ(At(15, 5), 0x7f0080u);
  EXPECT_EQ(At(25, 5), 0xff8000u);
  EXPECT_EQ(At(45, 50), 0x800000u);
  EXPECT_THAT((std::array{At(100, 20), At(112, 29)}), Each(0xffffffu));
  EXPECT_THAT((std::array{At(99, 20), At(113, 29), At(100, 19), At(112, 30)}), Each(0u));
}

TEST_F(PainterTest, SmoothEdgesKeepAShapesTrueArea) {
  pen.Within({90, 50}, 27).FillRect(Rect::Around({}, {60, 40}));
  Paint();
  EXPECT_NEAR(Ink(), 60 * 40, 4);
  // Many shades mean that the slanted edges were smoothed, not just rounded to whole pixels.
  EXPECT_GT(std::set(picture.pixels.begin(), picture.pixels.end()).size(), 20u);

  pen.DrawLine({10, 20.1f}, {110, 20.1f}, 0.3f);
  Paint();
  // 100 long and 0.3 thick makes 30 pixels' worth, though no pixel is fully covered.
  EXPECT_NEAR(Ink(), 30, 1);

  PaintScene("- {angle: 10, Polygon: {points: [[-40, -30], [40, -30], [40, 30], [0, 0], [-40, 30]]}}");
  // The fourth point cuts a notch out of the left side, a triangle with a base of 60 and a height
  // of 40, so 1200 of the 4800 are missing.
  EXPECT_NEAR(Ink(), 80 * 60 - 40 * 30, 6);
}

TEST_F(PainterTest, SlicesAndTilesMeetWithoutGapOrOverlap) {
  const SpriteInfo glow = *Content().FindSprite("engine/glow");
  for (int step = 0; step < 16; ++step) {
    // Moves by an eighth of a pixel at each step, and turns on the odd ones, so the seams fall at
    // many places within a pixel.
    const Pen placed = pen.Within(WHOLE.Centre() + static_cast<float>(step) / 8, step % 2 ? step * 11.0f : 0);
    DrawList sliced(list.size);
    SpriteInfo bordered = glow;
    bordered.border = {120, 110, 120, 130};
    // At 270 a side, the square covers the picture at any angle, whose diagonal is about 220.
    Pen{sliced, placed.toScreen}.DrawSprite(&bordered, Rect::Around({}, {270, 270}), DrawMode::Tiled);
    // Plain and half clear, the pieces show any pixel that is painted twice or never.
    for (const auto& item : sliced.items) {
      Quad quad = std::get<Quad>(item);
      quad.sprite = nullptr;
      for (Corner& corner : quad.corners) corner.color.a = 0.5f;
      list.Add(quad);
    }
    Paint();
    // One shade all over means that each pixel was painted equally often; an overlap would be
    // brighter and a gap darker.
    ASSERT_THAT(picture.pixels, Each(picture.pixels[0])) << step;
  }
}

TEST_F(PainterTest, LeavingOutClearAndHiddenPiecesChangesNothing) {
  Texture texture(90, 60);
  for (int y = 0; y < 60; ++y) {
    // Red below and along one side, clear elsewhere but for a single white pixel, which must not
    // be lost among the clear ones.
    for (int x = 0; x < 90; ++x)
      texture.SetPixel(x, y, y < 25 || x == 0 ? RED : x == 47 && y == 47 ? WHITE : CLEAR);
  }
  for (int step = 0; step < 12; ++step) {
    const auto paintInStrips = [&](float width) {
      Quad tiled = Pen::QuadOver({{-20, 3}, {250, 183}});
      for (Corner& corner : tiled.corners) corner.uv *= 2;
      tiled.texture = &texture;
      tiled.repeatX = tiled.repeatY = true;
      // A width of 192 paints the picture in one go, a width of 16 in twelve strips, each clipped
      // to its own part.
      for (float x = 0; x < WHOLE.max.x; x += width) {
        list.clip = {{x, 0}, {x + width, WHOLE.max.y}};
        pen.Tinted({0, 1, 0}).FillRect(WHOLE);
        pen.Within(Vec2(step * 1.3f), step % 3 * 4.0f).DrawQuad(tiled);
      }
      Paint();
      return picture.pixels;
    };
    // Narrow shapes are always painted in full.
    const auto whole = paintInStrips(WHOLE.max.x), strips = paintInStrips(16);
    const auto alike = [](uint32_t a, uint32_t b) {
      // Compares green alone: the ground is pure green, which red covers and clear lets through. A
      // difference of 2 passes as rounding.
      return std::abs(int(a >> 8 & 0xff) - int(b >> 8 & 0xff)) <= 2;
    };
    EXPECT_TRUE(std::ranges::equal(whole, strips, alike)) << step;
  }
}

TEST_F(PainterTest, NeighboursLeaveNoCrackWhereverTheyFall) {
  for (int step = 0; step < 100; ++step) {
    const float seam = 50 + static_cast<float>(step) / 100;
    pen.Within({seam - 1000, 0}).FillRect({{0, 0}, {1000, 108}});
    pen.Within({seam, 0}).FillRect(WHOLE);
    Paint();
    // Both shapes cover part of the seam's column, 0.25 and 0.75 of it at 50.25, and together must
    // fill it completely. White everywhere gives exactly one per pixel.
    ASSERT_EQ(Ink(), picture.pixels.size()) << seam;
  }
}

TEST_F(PainterTest, ATextureIsUprightAndAveragesOutWhenFarAway) {
  Texture texture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) texture.SetPixel(x, y, (x + y) % 2 ? WHITE : BLACK);
  }
  // Marks the texture's origin, which must come out at the bottom left.
  texture.SetPixel(0, 0, RED);
  pen.DrawTexture(texture, {{0, 0}, {64, 64}});
  pen.DrawTexture(texture, {{100, 0}, {109, 9}});
  Paint();
  EXPECT_EQ(At(0, 0), 0xff0000u);
  EXPECT_EQ(At(1, 0), 0xffffffu);
  // About seven texels fall on a pixel here, so black and white must average to mid-grey instead
  // of flickering between the two.
  for (int x = 101; x < 109; ++x) EXPECT_NEAR(At(x, 4) & 0xff, 128, 6);
}

TEST_F(PainterTest, AFloorThatPassesBehindTheEyeFillsTheViewBelowTheHorizon) {
  Load(R"(
    - {Camera: {orthographic: false, background: black}}
    - {at: [0, -100], angle: [90, 0, 0], SpriteRenderer: {size: [90000, 90000]}})");
  Input().screenSize = WHOLE.max;
  list = DrawScreen();
  Paint();
  // The horizon lies at half height, so the floor fills the lower 54 rows, give or take one row.
  EXPECT_NEAR(Ink(), 192 * 54, 192);
  EXPECT_EQ(At(0, 0), 0xffffffu);
}

TEST_F(PainterTest, AbsurdShapesAreHarmless) {
  const Sprite glow = Content().FindSprite("engine/glow");
  for (const float scale : {0.0f, 1e-12f, 1e-4f, 1e12f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
    const Pen odd = pen.Within({50, 50}, 30, {scale, 1}).Tinted(RED);
    odd.DrawSprite(glow, Rect::Around({}, {1e6f, 40}), DrawMode::Tiled);
    // The byte \xff is never valid in UTF-8.
    odd.DrawText("Hello \xff", {.outline = 2, .glow = 5}, {});
    Paint();
    // Besides surviving, the odd shapes must not spill into the far corner.
    EXPECT_EQ(At(191, 0), 0u) << scale;
  }
}

TEST_F(PainterTest, LightsLiftTheDarkness) {
  PaintScene(R"(
- {SpriteRenderer: {size: [200, 200]}}
- {Darkness: {color: black}}
- {at: [40, 20], Light: {range: 30, color: black}})");
  EXPECT_EQ(At(96 + 40, 54 + 20), 0xffffffu);
  // This point is 40 from the light, beyond its range of 30, while the one above is at its centre.
  EXPECT_EQ(At(96 + 40, 54 - 20), 0u);
}

TEST_F(PainterTest, TextIsInkedAtTheSizeItAppearsAndStaysInItsBox) {
  pen.Within({}, 0, {20, 20}).DrawText("H", {.fontSize = 5}, {{0, 0}, {9.6f, 5.4f}});
  Paint();
  const auto solid = std::ranges::count(picture.pixels, 0xffffffff);
  // Letters inked small and then enlarged would have broad soft edges; here nine tenths of the ink
  // must be fully white.
  EXPECT_GT(solid, Ink() * 0.9);
  EXPECT_GT(solid, 1500);

  const Rect box{{40, 30}, {150, 80}};
  const auto paintText = [&] {
    pen.DrawText("Señor Müller's wrapping, shrinking text ♥", {.fontSize = 40}, box);
    Paint();
    return Ink();
  };
  const double whole = paintText();
  list.clip = pen.ToScreen({box.min - 2.0f, box.max + 2.0f});
  // The clip leaves 2 pixels around the box, so equal ink shows that nothing was painted further
  // out.
  EXPECT_EQ(paintText(), whole);
  EXPECT_GT(whole, 300);
}

TEST_F(PainterTest, LinesBreakAtBlanksAndNewlinesAndKeepATablesSpacing) {
  Backend::Fonts fonts(Content().Folder() / "fonts");
  const TextStyle style{.font = Font::Computer, .fontSize = 2, .align = Align::Right, .shrink = false};
  const auto layout = LayOut(fonts, " a  b cd ef\n\nunbreakable x", style, {{0, 0}, {8.5f, 1}});
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) lines.push_back(line.text);
  // A letter is 1 wide here, so the first line's 8 fit into 8.5 and " ef" does not. With shrinking
  // off, the long word overflows on a line of its own.
  EXPECT_THAT(lines, testing::ElementsAre(" a  b cd", "ef", "", "unbreakable", "x"));
  // Aligned right, the two letters of "ef" start at 8.5 - 2.
  EXPECT_NEAR(layout.lines[1].start.x, 6.5f, 0.01f);
}

}  // namespace
