/*
 * Cuts sprites into triangles and throws them outward from the exploding object. Explode makes a
 * separate object with one Shards for each live sprite, and Break copies what the pieces need, so
 * the original may go at once. From then on only the age changes: Draw works out where a piece is
 * from its start and velocity.
 */
#include "engine/render/mesh_explosion.h"

#include "engine/render/sprite_renderer.h"

namespace Engine {
namespace {

constexpr float MOST_PIECES_ACROSS = 10;

// The flying pieces of one sprite.
class Shards final : public Renderer {
 public:
  void Break(const SpriteRenderer& whole, const MeshExplosion& blast) {
    sprite = whole.sprite;
    color = whole.color;
    sortingLayer = whole.sortingLayer;
    order = whole.order;
    additive = whole.additive;
    gravity = blast.gravity;
    lifetime = blast.lifetime;
    // Fixed for the whole flight. With the default values the margin is (600 + 1400 * 0.9) * 0.9 =
    // 1674 units on each side, while a piece flies at most 540 and falls 567.
    bounds = Rect::Around(whole.Bounds().Centre(),
                          whole.Bounds().Size() + 2 * (blast.speed + gravity * lifetime) * lifetime);

    const glm::ivec2 cells =
        glm::clamp(glm::round(whole.Bounds().Size() / blast.pieceSize), 1.0f, MOST_PIECES_ACROSS);
    for (int y = 0; y < cells.y; ++y) {
      for (int x = 0; x < cells.x; ++x) {
        const auto uv = [&](int right, int down) { return Vec2(x + right, y + down) / Vec2(cells); };
        AddPiece(whole, blast, {uv(0, 0), uv(1, 0), uv(0, 1)});
        AddPiece(whole, blast, {uv(1, 0), uv(1, 1), uv(0, 1)});
      }
    }
  }

  Rect Bounds() const override { return bounds; }

  void Draw(const Pen& pen, const View& view) override {
    const float spent = age / lifetime;
    // The pieces are placed in the world, so the object's own pen gives only its blend. They fade
    // slowly at first: halfway through, three quarters of the alpha is left.
    Pen world = view.WorldPen(Position().z).Tinted(color.WithAlpha(color.a * (1 - spent * spent)));
    world.blend = pen.blend;
    for (const Piece& piece : pieces) {
      const Vec2 at = piece.start + piece.velocity * age - Vec2(0, gravity * age * age / 2);
      world.Within(at, piece.spin * age).DrawQuad({.corners = piece.corners, .sprite = sprite});
    }
  }

 private:
  struct Piece {
    std::array<Corner, 4> corners;  // Around `start`.
    Vec2 start, velocity;
    float spin;
  };

  void AddPiece(const SpriteRenderer& whole, const MeshExplosion& blast, const std::array<Vec2, 3>& uvs) {
    const Rect area = whole.Area();
    const auto inWorld = [&](Vec2 uv) {
      // Uvs run down from the top and the area runs up, hence 1 - uv.y. The flip comes before
      // ToWorld, so it mirrors about the sprite's own origin.
      return whole.Object().ToWorld((area.min + Vec2(uv.x, 1 - uv.y) * area.Size()) * whole.Flip());
    };
    const Vec2 start = inWorld((uvs[0] + uvs[1] + uvs[2]) / 3.0f);
    // Corners are relative to the triangle's middle, which makes the piece spin about itself.
    const auto corner = [&](size_t i) { return Corner{inWorld(uvs[i]) - start, uvs[i]}; };
    RandomGenerator& random = VisualRandom();
    const Vec2 away = Normalized(Normalized(start - blast.Position2D()) + random.InsideUnitCircle());
    pieces.push_back({{corner(0), corner(1), corner(2), corner(2)},
                      start,
                      away * (blast.speed * random.Range(0.3f, 1.0f)),
                      random.Range(-blast.spin, blast.spin)});
  }

  void OnUpdate() override { age += DeltaTime(); }

  Sprite sprite = nullptr;
  std::vector<Piece> pieces;
  Rect bounds;
  float gravity = 0, lifetime = 1, age = 0;
};

}  // namespace

void MeshExplosion::Describe(Schema<MeshExplosion>& schema) {
  schema.Field("pieceSize", &MeshExplosion::pieceSize, Positive())
      .Field("speed", &MeshExplosion::speed)
      .Field("spin", &MeshExplosion::spin)
      .Field("gravity", &MeshExplosion::gravity)
      .Field("lifetime", &MeshExplosion::lifetime, Positive())
      .Operation("Explode", &MeshExplosion::Explode);
}

void MeshExplosion::Explode() {
  SceneObject& debris = Scenes().Create(Name() + " Pieces");
  debris.SetPosition(Position());
  // Cameras choose by layer, so the pieces show in the same ones as the object did.
  debris.SetLayer(Object().Layer());
  // The same lifetime drives the fade, so the pieces go as their alpha reaches 0.
  debris.Destroy(lifetime);
  for (const Ref<SpriteRenderer>& whole : Object().GetAllInChildren<SpriteRenderer>()) {
    if (whole->Live()) debris.Add<Shards>().Break(*whole, *this);
  }
}

}  // namespace Engine
