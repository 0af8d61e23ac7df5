#pragma once

#include <vector>

#include "engine/render/roster.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

enum class SortingLayer { Background = -1, Default, Foreground, UI };

// Base of all that cameras show. They draw by sorting layer, then `order`, then far to near, then oldest
// first. SetEnabled() hides and shows it. It does no work until someone asks for a picture.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);

  // Whether it is live and some camera has it in view. Worked out on asking, so it needs no window.
  bool IsVisible() const;
  // In the world. Override it, in place of LocalBounds(), for what does not follow its object.
  virtual Rect Bounds() const;

  // `pen` lies in the object's plane, and has its colour and blend.
  virtual void Draw(const Pen& pen, const View& view) = 0;
  // Names the art that it will draw, so that it can be loaded with the scene.
  virtual void ListSprites(std::vector<Sprite>& /*sprites*/) const {}

  Color color;
  SortingLayer sortingLayer = SortingLayer::Default;
  int order = 0;
  bool additive = false;

 private:
  virtual Rect LocalBounds() const { return {}; }

  Roster<Renderer> roster{this};
};

// Base of all that lies flat on the screen, over every camera's picture: the interface, a fade, a movie.
class Overlay : public Component {
 public:
  static void Describe(Schema<Overlay>& schema) { schema.Field("order", &Overlay::order); }

  virtual void Draw(DrawList& list) = 0;
  virtual void ListSprites(std::vector<Sprite>& /*sprites*/) const {}

  int order = 0;

 private:
  Roster<Overlay> roster{this};
};

}  // namespace Engine
