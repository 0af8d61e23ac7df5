#include "arcadebot/sights.h"

#include "core/names.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "level/movers/drops.h"

namespace Arcade {
namespace {

using Engine::Rect;
using Engine::Vec2;
using ObjectRef = Engine::Ref<Engine::SceneObject>;

int Sign(float value) { return (value > 0) - (value < 0); }

// Which way to go for what is that far off; either way will do once it is within reach.
int Toward(float distance, float reach) { return std::abs(distance) > reach ? Sign(distance) : 0; }

Rect Shifted(Rect box, float up) { return {box.min + Vec2(0, up), box.max + Vec2(0, up)}; }

size_t Identify(const void* thing) { return reinterpret_cast<size_t>(thing); }

ObjectRef Find(std::string_view path) {
  ObjectRef found = Engine::Scenes().FindEvenInactive(path);
  if (!found) throw std::runtime_error(fmt::format("there is no '{}' in the game", path));
  return found;
}

// The colliders in play of the objects with that tag, or of all with no tag.
std::vector<Engine::Ref<Engine::Collider>> Tagged(std::string_view tag) {
  std::vector<Engine::Ref<Engine::Collider>> found;
  for (const Engine::SceneObject* root : Engine::Scenes().Roots()) {
    for (const auto& collider : root->GetAllInChildren<Engine::Collider>()) {
      const bool tagged = tag.empty() || collider->Object().HasTag(tag);
      if (tagged && collider->Object().ActiveInHierarchy() && collider->Enabled()) found.push_back(collider);
    }
  }
  return found;
}

// The colliders in play of the objects of that name.
std::vector<Engine::Ref<Engine::Collider>> Named(std::string_view name) {
  auto found = Tagged("");
  std::erase_if(found, [&](const auto& collider) { return collider->Object().Name() != name; });
  return found;
}

// Makes for where the ball will come down, off the leaning side walls; while it climbs, keeps under it.
class PaddleSight final : public Sight {
 public:
  float Place() const override { return paddle->Position().x; }
  std::string_view FireButton() const override { return "ServeButton"; }

  Wish Look(int, float misjudgement) override {
    if (!ball) return {};
    if (ball->Parent()) return {.fire = true};
    const Vec2 place = ball->Position2D(), velocity = ball->Get<Engine::RigidBody>()->velocity;
    if (!std::exchange(falling, velocity.y < 0) && falling) ++descents;
    const float goal = velocity.y < 0 ? Landing(place, velocity) : place.x;
    return {.heading = Toward(goal + misjudgement - Place(), REACH), .following = descents};
  }

 private:
  // The walls' inner faces meet the floor at -WALL and WALL and lean in by LEAN degrees; the ball's middle
  // comes down to TOP on the paddle; REACH is near enough.
  static constexpr float WALL = 645, FLOOR = -450, LEAN = 3, RADIUS = 26, TOP = -330, REACH = 40;

  // Where a falling ball comes down to the paddle, off as many walls as it meets on the way.
  static float Landing(Vec2 place, Vec2 velocity) {
    const float slope = std::tan(Engine::Radians(LEAN)),
                side = WALL - RADIUS / std::cos(Engine::Radians(LEAN));
    for (int wall = 0; wall < 8 && velocity.y < 0; ++wall) {
      const float down = (TOP - place.y) / velocity.y, way = static_cast<float>(Sign(velocity.x));
      // Where the ball's middle would meet the wall ahead, if it does before it is down.
      const float meets =
          (way * (side - (place.y - FLOOR) * slope) - place.x) / (velocity.x + way * velocity.y * slope);
      if (way == 0 || !(meets > 0 && meets < down)) break;
      place += velocity * meets;
      const Vec2 normal = glm::normalize(Vec2(-way, -slope));
      velocity -= 2 * glm::dot(velocity, normal) * normal;
    }
    return velocity.y < 0 ? place.x + velocity.x * (TOP - place.y) / velocity.y : place.x;
  }

  ObjectRef paddle = Find("Paddle"), ball = Find("Paddle/Ball");
  bool falling = false;
  size_t descents = 0;
};

// Keeps firing; steps out from under a shot that is coming down on the ship, and otherwise makes for the
// nearest gremlin of the lowest row.
class InvaderSight final : public Sight {
 public:
  float Place() const override { return ship->Position().x; }
  std::vector<std::string> Opening() const override { return {"hold Space"}; }

  Wish Look(int heading, float misjudgement) override {
    const float x = Place();
    const Engine::Collider* threat = nullptr;
    float soonest = DODGE_AHEAD;
    for (const auto& shot : Named("Bullet")) {
      const Rect box = shot->Bounds();
      const float arrival = std::max(box.min.y - SHIP_TOP, 0.0f) / SHOT_SPEED;
      const float gone = (box.max.y - SHIP_BOTTOM) / SHOT_SPEED;
      if (gone > 0 && arrival < soonest && std::abs(shot->Position().x - x) < SHIP_SPEED * gone + NEAR)
        std::tie(threat, soonest) = std::pair(shot.Get(), arrival);
    }
    if (threat) {
      // Whether going that way it would meet the shot, from when the shot comes down to the ship until it is
      // past.
      const float shotX = threat->Position().x + misjudgement;
      const float gone = (threat->Bounds().max.y - SHIP_BOTTOM) / SHOT_SPEED;
      const auto hit = [&](int way) {
        for (float t = soonest; t < gone; t += STEP) {
          if (std::abs(std::clamp(x + way * SHIP_SPEED * t, -BOUND, BOUND) - shotX) < NEAR) return true;
        }
        return false;
      };
      const size_t following = Identify(threat);
      if (heading != 0 && hit(heading) && !hit(-heading))
        return {.heading = -heading, .following = following};
      if (heading != 0 && !hit(heading)) return {.heading = heading, .following = following};
    }
    const Engine::SceneObject* target = nullptr;
    for (const auto& gremlin : Named("Gremlin")) {
      const Vec2 place = gremlin->Position2D();
      if (!target || place.y < target->Position().y - 1 ||
          (place.y < target->Position().y + 1 && std::abs(place.x - x) < std::abs(target->Position().x - x)))
        target = &gremlin->Object();
    }
    if (!target) return {};
    return {.heading = Toward(target->Position().x + misjudgement - x, AIM), .following = Identify(target)};
  }

 private:
  // As the scene and the shot's template set them.
  static constexpr float SHIP_SPEED = 360, BOUND = 580, SHIP_TOP = -330, SHIP_BOTTOM = -390, SHOT_SPEED = 380;
  // How far ahead shots are watched; how close one comes to a hit; how near a gremlin is under fire.
  static constexpr float DODGE_AHEAD = 1.5f, NEAR = 45, AIM = 15, STEP = 1 / 30.0f;

  ObjectRef ship = Find("Ship");
};

// Tries climbing and diving for the next two seconds, and takes the way that hits nothing; or, when both do,
// the one that picks up a stopwatch. Shoots the drones in line.
class ChopperSight final : public Sight {
 public:
  float Place() const override { return chopper->Position().y; }

  Wish Look(int heading, float misjudgement) override {
    const Vec2 place = chopper->Position2D();
    std::vector<Rect> dangers, clocks;
    size_t nearest = 0;
    float nearestX = 1e9f;
    bool fire = false;
    auto all = Tagged(Tags::ENEMY);
    std::ranges::copy(Named("Drone"), std::back_inserter(all));
    for (const auto& danger : all) {
      Rect box = danger->Bounds();
      if (box.max.x < place.x - LENGTH || box.min.x > place.x + GROUND_SPEED * AHEAD + LENGTH) continue;
      if (box.min.x > place.x && box.min.x < nearestX)
        std::tie(nearest, nearestX) = std::pair(Identify(danger.Get()), box.min.x);
      dangers.push_back(Shifted(box, misjudgement));
      const bool inLine = std::abs(box.Centre().y - place.y) < SHOT_SPREAD;
      fire |= danger->Object().Name() == "Drone" && box.min.x > place.x && inLine;
    }
    for (const auto& clock : Tagged(Tags::POWER_UP)) clocks.push_back(Shifted(clock->Bounds(), misjudgement));

    const auto fly = [&](int way) {
      Outlook outlook;
      float y = place.y, hang = HANG;
      for (float t = 0; t < AHEAD; t += STEP) {
        if (way > 0 ? y < TOP : y > BOTTOM) {
          y = std::clamp(y + way * CLIMB * STEP, BOTTOM, TOP);
          hang = HANG;
        } else if ((hang -= STEP) <= 0) {
          way = -way;
        }
        const Rect body = Rect::Around({place.x + OFFSET + GROUND_SPEED * t, y}, BODY);
        if (std::ranges::any_of(dangers, [&](const Rect& box) { return box.Overlaps(body); })) {
          outlook.clear = t;
          break;
        }
        outlook.clocks |= std::ranges::any_of(clocks, [&](const Rect& box) { return box.Overlaps(body); });
      }
      return outlook;
    };
    const int now = heading == 0 ? 1 : heading;
    const Outlook on = fly(now), turned = fly(-now);
    const bool safer = turned.clear > on.clear + STEP,
               richer = turned.clear == on.clear && turned.clocks > on.clocks;
    return {.heading = safer || richer                        ? -now
                       : on.clear > turned.clear || on.clocks ? now
                                                              : 0,
            .following = nearest,
            .fire = fire};
  }

 private:
  struct Outlook {
    float clear = 1e9f;  // Seconds until it hits something.
    bool clocks = false;
  };

  // As the scene sets them.
  static constexpr float GROUND_SPEED = 520, CLIMB = 270, TOP = 340, BOTTOM = -270, HANG = 1;
  static constexpr Vec2 BODY{130, 76};
  static constexpr float OFFSET = 14, LENGTH = 80, SHOT_SPREAD = 70;
  static constexpr float AHEAD = 2, STEP = 1 / 30.0f;

  ObjectRef chopper = Find("Chopper");
};

// Makes for the lowest thing falling that the baskets can still reach.
class CatcherSight final : public Sight {
 public:
  float Place() const override { return basket->Position().x; }

  Wish Look(int, float misjudgement) override {
    const float x = Place();
    const Vantor::DropTo* target = nullptr;
    for (const auto& item : items) {
      const float height = item->Position().y;
      if (!item->triggered || height <= item->y || !item->Get<Engine::SpriteRenderer>()->Enabled()) continue;
      const bool reachable =
          std::abs(item->Position().x - x) - HALF_WIDTH < SPEED * (height - LOWEST) / item->speed;
      if (reachable && (!target || height < target->Position().y)) target = item.Get();
    }
    if (!target) return {};
    return {.heading = Toward(target->Position().x + misjudgement - x, REACH), .following = Identify(target)};
  }

 private:
  // As the scene sets them.
  static constexpr float SPEED = 600, HALF_WIDTH = 94, LOWEST = -400, REACH = 40;

  ObjectRef basket = Find("Catcher/Top Basket");
  std::vector<Engine::Ref<Vantor::DropTo>> items = [] {
    std::vector<Engine::Ref<Vantor::DropTo>> all;
    for (const auto* root : Engine::Scenes().Roots())
      std::ranges::copy(root->GetAllInChildren<Vantor::DropTo>(), std::back_inserter(all));
    return all;
  }();
};

template <class Kind>
std::unique_ptr<Sight> See() {
  return std::make_unique<Kind>();
}

constexpr Game GAMES[] = {
    {9, "Wall of Sound", See<PaddleSight>},
    {18, "Static Attack", See<InvaderSight>},
    {27, "Midnight Chopper", See<ChopperSight>},
    {36, "Bucket Brigade", See<CatcherSight>},
};

}  // namespace

std::span<const Game> Games() { return GAMES; }

}  // namespace Arcade
