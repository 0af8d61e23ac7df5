/*
 * Draws the current scene as a stack of rows, each a stretch of the world. Landmarks picks what
 * must be visible, Rows cuts the level into stretches and fits their heights, and DrawMap gives
 * each row its own transform and clip. The world is measured in units with y upwards and the
 * picture in pixels with y downwards. Lengths meant in pixels are therefore divided by SCALE
 * before a world pen draws them.
 */
#include "playtest/level_map.h"

#include <fmt/core.h>

#include "engine/effects/parallax.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/picture.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float SCALE = 0.3f;  // Pixels to a unit.
constexpr float ROW_LENGTH = 6000;
// Neighbouring rows share this much, so that what stands at a seam can be seen whole: rows
// starting at 0 and 6000 show 0 to 6200 and 6000 to 12200.
constexpr float ROW_OVERLAP = 200;
constexpr float HEADROOM = 420;
constexpr float FOOTROOM = 240;
constexpr float LARGE = 900;  // A trigger this size is a zone, which may reach far outside the level.
// Starting value for the search for a row's lowest and highest point, so it must exceed every
// height in a level.
constexpr float BOUNDLESS = 1e5f;
constexpr float MARK_SPACING = 500;
constexpr float FARTHEST_STRIDE = 300;  // In one frame; any more is a teleport.
// DrawKey describes this as half a second, so its text must change along with it.
constexpr size_t FRAMES_BETWEEN_DOTS = 30;

// In pixels.
constexpr float MARGIN = 56;
constexpr float RULER = 28;
constexpr float HEADER = 36;
constexpr float LINE = 1.5f;
constexpr float LABEL = 15;

constexpr Color PAPER{0.05f, 0.03f, 0.1f};
constexpr Color SKY{0.17f, 0.13f, 0.29f};
constexpr Color GRID{1, 1, 1, 0.09f};
constexpr Color SOLID{0.71f, 1, 0.24f};
constexpr Color TRIGGER{1, 0.82f, 0.25f, 0.8f};
constexpr Color PATH{1, 1, 1};
constexpr Color EARLIER_PATH{1, 0.3f, 0.6f};

// Ground is thousands of units deep, and only its surface matters.
float LowestOfTop(const std::vector<Vec2>& outline, const Rect& bounds) {
  // Finds the highest point at either end and returns the lower of the two. For corners (0,
  // -3000), (0, 100), (400, 40) and (400, -3000), the left gives 100, the right 40, and the result
  // is 40, so the depth below does not stretch the row.
  float left = bounds.min.y, right = bounds.min.y;
  for (const Vec2& point : outline) {
    if (point.x < bounds.min.x + 1) left = std::max(left, point.y);
    if (point.x > bounds.max.x - 1) right = std::max(right, point.y);
  }
  return std::min(left, right);
}

// The places that the map must show: the top of what is solid, small triggers, and the path.
std::vector<Rect> Landmarks(const std::vector<Ref<Collider>>& colliders,
                            const std::vector<std::vector<Vec2>>& tries) {
  std::vector<Rect> landmarks;
  for (const Ref<Collider>& collider : colliders) {
    Rect bounds = collider->Bounds();
    if (collider->IsTrigger() && std::max(bounds.Size().x, bounds.Size().y) > LARGE) continue;
    if (!collider->IsTrigger()) bounds.min.y = LowestOfTop(collider->Outline(), bounds);
    landmarks.push_back(bounds);
  }
  for (const auto& path : tries) {
    // A point of the path is a box without size, which is enough to make its row reach it.
    for (const Vec2& point : path) landmarks.push_back({point, point});
  }
  const Ref<Camera> camera = Camera::Main();
  // Rows takes the minimum and maximum of the landmarks, so there must be at least one even in an
  // empty scene.
  if (landmarks.empty()) landmarks.push_back(camera ? camera->ViewRect() : Rect::Around({}, STANDARD_VIEW));
  return landmarks;
}

// The stretch of the world that each row shows, as tall as what stands in it.
std::vector<Rect> Rows(const std::vector<Rect>& landmarks) {
  const float left = std::ranges::min(landmarks, {}, [](const Rect& box) { return box.min.x; }).min.x;
  const float right = std::ranges::max(landmarks, {}, [](const Rect& box) { return box.max.x; }).max.x;
  std::vector<Rect> rows;
  // Starts on a mark, so a left end of -120 gives -500. Testing for no rows yields one even when
  // everything lies at a single x that is itself a mark.
  for (float x = std::floor(left / MARK_SPACING) * MARK_SPACING; rows.empty() || x < right; x += ROW_LENGTH) {
    // Starts inside out, with its bottom above its top. The first landmark that touches the
    // stretch puts that right; a stretch without any stays inverted and gets no row.
    Rect row{{x, BOUNDLESS}, {x + ROW_LENGTH + ROW_OVERLAP, -BOUNDLESS}};
    for (const Rect& box : landmarks) {
      if (box.max.x < row.min.x || box.min.x > row.max.x) continue;
      row.min.y = std::min(row.min.y, box.min.y - FOOTROOM);
      row.max.y = std::max(row.max.y, box.max.y + HEADROOM);
    }
    if (row.min.y < row.max.y) rows.push_back(row);
  }
  return rows;
}

void Label(const Pen& pen, Vec2 at, std::string text, Align align) {
  pen.DrawText(std::move(text), {.fontSize = LABEL / SCALE, .align = align, .outline = 1.5f / SCALE},
               {at, at});
}

void DrawRulers(const Pen& pen, const Rect& row) {
  // A row starts on a mark and ROW_LENGTH is twelve marks, so the labels are multiples of 500 in
  // every row.
  for (float x = row.min.x; x <= row.max.x; x += MARK_SPACING) {
    pen.Tinted(GRID).DrawLine({x, row.min.y}, {x, row.max.y}, 1 / SCALE);
    Label(pen, {x, row.min.y - LABEL * 0.8f / SCALE}, fmt::format("{}", x), Align::Center);
  }
  // Adding 0 turns the -0 that rounds up from below into 0, so that the mark is not labelled "-0".
  for (float y = std::ceil(row.min.y / MARK_SPACING) * MARK_SPACING + 0; y <= row.max.y; y += MARK_SPACING) {
    pen.Tinted(GRID).DrawLine({row.min.x, y}, {row.max.x, y}, 1 / SCALE);
    Label(pen, {row.min.x - LABEL / 2 / SCALE, y}, fmt::format("{}", y), Align::Right);
  }
}

void DrawCollider(const Pen& worldPen, const Collider& collider, const Rect& row) {
  const Pen pen = worldPen.Tinted(collider.IsTrigger() ? TRIGGER : SOLID);
  const std::vector<Vec2> outline = collider.Outline();
  // The remainder joins the last point to the first. An empty outline never enters the loop, so
  // nothing is divided by zero.
  for (size_t i = 0; i < outline.size(); ++i)
    pen.DrawLine(outline[i], outline[(i + 1) % outline.size()], LINE / SCALE);

  // What has no picture is known only by its name.
  const Rect bounds = collider.Bounds();
  const bool unseen = !collider.Object().Parent() && !collider.Object().GetInChildren<Renderer>();
  if (!unseen || !bounds.Overlaps(row)) return;
  // Held inside the row, so that a long collider is named in each row it crosses and not only
  // where it begins.
  const Vec2 topLeft(std::max(bounds.min.x, row.min.x), std::min(bounds.max.y, row.max.y));
  Label(pen, topLeft + Vec2(LABEL / 3, -LABEL * 0.8f) / SCALE, collider.Name(), Align::Left);
}

void DrawPath(const Pen& pen, const std::vector<Vec2>& path) {
  const auto dot = [&](Vec2 at, float pixels) {
    pen.Within(at, 45).FillRect(Rect::Around({}, Vec2(pixels / SCALE)));
  };
  for (size_t i = 1; i < path.size(); ++i) {
    // A jump of 300 units or more leaves a gap in the line instead of a stroke across the map.
    if (glm::distance(path[i - 1], path[i]) < FARTHEST_STRIDE) pen.DrawLine(path[i - 1], path[i], 2 / SCALE);
    if (i % FRAMES_BETWEEN_DOTS == 0) dot(path[i], 5);
  }
  // The larger mark shows where the try ended, or where the player is now.
  if (!path.empty()) dot(path.back(), 11);
}

void DrawKey(DrawList& list, const std::string& scene) {
  const std::pair<Color, std::string> entries[] = {{WHITE, scene},
                                                   {SOLID, "solid"},
                                                   {TRIGGER, "trigger"},
                                                   {EARLIER_PATH, "earlier tries"},
                                                   {PATH, "path, with a dot every half second"}};
  constexpr float SPACING = 130;
  // The header is at the top, but a screen pen counts y from the bottom, so its middle is half a
  // header below the full height.
  Vec2 at(MARGIN, static_cast<float>(list.size.y) - HEADER / 2);
  for (const auto& [color, text] : entries) {
    Pen::OnScreen(list).Tinted(color).DrawText(text, {.fontSize = LABEL * 1.2f, .align = Align::Left},
                                               {at, at});
    at.x += SPACING;
  }
}

}  // namespace

DrawList DrawMap(const std::vector<std::vector<Vec2>>& tries) {
  std::vector<Ref<Collider>> colliders = Scenes().FindAll<Collider>();
  // Done before the landmarks are gathered, so that colliders that are not live are neither drawn
  // nor able to stretch a row.
  std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider->Live(); });
  const std::vector<Rect> rows = Rows(Landmarks(colliders, tries));
  // Used for both the picture's size and the position of each row, which must agree. A row 1000
  // units tall takes 300 pixels and 28 more for the labels under it.
  const auto heightOf = [](const Rect& row) { return std::ceil(row.Size().y * SCALE) + RULER; };

  Vec2 size((ROW_LENGTH + ROW_OVERLAP) * SCALE + MARGIN * 1.5f, HEADER);
  for (const Rect& row : rows) size.y += heightOf(row);
  DrawList list(size);
  list.background = PAPER;
  DrawKey(list, Scenes().SceneName());

  const Rect wholePicture = list.clip;
  float top = HEADER;
  for (const Rect& row : rows) {
    // Puts the row's left edge at MARGIN and its upper edge at `top`. For a row that starts at
    // 6000, the offset is 56 - 1800, and adding 6000 * 0.3 gives 56 again.
    const Vec3 origin(MARGIN - row.min.x * SCALE, top + row.max.y * SCALE, 1);
    const View view{list, {{SCALE, 0, 0}, {0, -SCALE, 0}, {0, 0, 0}, origin}};
    Pen pen = view.WorldPen();
    pen.onPixelGrid = true;
    pen.Tinted(SKY).FillRect(row);
    DrawRulers(pen, row);

    // Set only after the rulers, whose labels lie outside the row. From here on, nothing may spill
    // into the neighbouring rows.
    list.clip = pen.ToScreen(row);
    DrawWorld(view, [&](const Renderer& renderer) {
      const bool fillsTheScreen =
          dynamic_cast<const ParallaxBackground*>(&renderer) || dynamic_cast<const Darkness*>(&renderer);
      return !fillsTheScreen && renderer.Bounds().Overlaps(row);
    });
    for (const Ref<Collider>& collider : colliders) DrawCollider(pen, *collider, row);
    // The last try is known by its address, so the loop must take references, not copies. Being
    // last, it is also drawn over the earlier ones.
    for (const auto& path : tries) DrawPath(pen.Tinted(&path == &tries.back() ? PATH : EARLIER_PATH), path);
    // Given back before the next row, or its sky and rulers would be cut off by this one.
    list.clip = wholePicture;
    top += heightOf(row);
  }
  return list;
}

}  // namespace Playtest
