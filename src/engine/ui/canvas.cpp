/*
 * Turns live canvases into flat lists of placements, and draws one canvas by running through its
 * list. Both paths start from Root, so what is drawn and what LayOutAll reports share the same
 * geometry.
 */
#include "engine/ui/canvas.h"

#include "engine/render/pen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace Engine {

std::vector<Placement> Canvas::LayOutAll(Vec2 screenSize) {
  std::vector<const Canvas*> canvases;
  for (const Overlay* overlay : Roster<Overlay>::All()) {
    const auto* canvas = dynamic_cast<const Canvas*>(overlay);
    if (canvas && canvas->Live()) canvases.push_back(canvas);
  }
  // Canvases of equal order keep their roster order.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);

  std::vector<Placement> placements;
  for (const Canvas* canvas : canvases) LayOut(canvas->Root(screenSize), placements);
  return placements;
}

void Canvas::Draw(DrawList& list) {
  std::vector<Placement> placements;
  LayOut(Root(Vec2(list.size)), placements);

  const Pen screen = Pen::OnScreen(list);
  const Rect whole = list.clip;
  for (const Placement& placement : placements) {
    Pen pen = screen.Tinted(WHITE.WithAlpha(placement.opacity));
    pen.toScreen *= placement.toScreen;
    // Each placement brings its own clip, so the list's clip is replaced every time and put back
    // after the loop.
    list.clip = screen.ToScreen(placement.clip);
    ForEachWidget(*placement.object, [&](Widget& widget) { widget.Draw(pen, placement.area); });
  }
  list.clip = whole;
}

void Canvas::ListSprites(std::vector<Sprite>& sprites) const {
  for (const Ref<Image>& image : Object().GetAllInChildren<Image>()) {
    if (image->sprite) sprites.push_back(image->sprite);
  }
}

Placement Canvas::Root(Vec2 screenSize) const {
  const float pixelsPerUnit = PixelsPerUnit(screenSize);
  // Units count from the middle of the screen. At 0.5 pixels per unit, 960 by 540 pixels become
  // 1920 by 1080 units, with x from -960 to 960.
  Placement root{
      .object = &Object(), .area = Rect::Around({}, screenSize / pixelsPerUnit), .clip = {{}, screenSize}};
  root.Move(screenSize / 2.0f);
  root.Scale(Vec2(pixelsPerUnit));
  return root;
}

}  // namespace Engine
