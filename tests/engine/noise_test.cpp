#include <glm/gtc/noise.hpp>
#include <random>

#include "engine/base/math.h"

namespace {

float LibraryNoise(float x, float y) { return Engine::Clamp01(glm::perlin(Engine::Vec2(x, y)) / 2 + 0.5f); }

// The noise that shakes the camera and fills screens of static is the maths library's, to the bit.
TEST(NoiseTest, PerlinNoiseIsTheLibrarysToTheBit) {
  std::mt19937 generator(7);
  for (const float range : {2.0f, 60.0f, 5000.0f}) {
    std::uniform_real_distribution<float> coordinate(-range, range);
    for (int sample = 0; sample < 50'000; ++sample) {
      const float x = coordinate(generator), y = coordinate(generator);
      ASSERT_EQ(Engine::PerlinNoise(x, y), LibraryNoise(x, y)) << x << ", " << y;
    }
  }
  for (const float whole : {-3.0f, -0.0f, 0.0f, 1.0f, 288.0f, 289.0f, 1e7f})
    EXPECT_EQ(Engine::PerlinNoise(whole, whole), LibraryNoise(whole, whole)) << whole;
}

// A whole grid at once gives what each point would, whether its points share lattice cells or lie far apart.
TEST(NoiseTest, AGridOfNoiseIsItsPointsOneByOne) {
  const struct {
    float originX, originY, scale;
    int width, height;
  } grids[] = {
      {0, 0, 1, 36, 36},    {0, 0, 41, 72, 52},  {-13.7f, 250.2f, 53, 94, 62},
      {5, -5, -30, 20, 10}, {0, 0, 4000, 12, 8}, {0, 0, std::numeric_limits<float>::quiet_NaN(), 3, 3}};
  for (const auto& grid : grids) {
    std::vector<float> xs, ys, out(static_cast<size_t>(grid.width * grid.height));
    for (int j = 0; j < grid.width; ++j) xs.push_back(grid.originX + grid.scale * j / grid.width);
    for (int i = 0; i < grid.height; ++i) ys.push_back(grid.originY + grid.scale * i / grid.height);
    Engine::PerlinNoise(xs, ys, out);
    for (size_t i = 0; i < ys.size(); ++i) {
      for (size_t j = 0; j < xs.size(); ++j) {
        const float alone = Engine::PerlinNoise(xs[j], ys[i]);
        if (std::isnan(alone)) continue;
        ASSERT_EQ(out[i * xs.size() + j], alone) << grid.scale << " at " << j << ", " << i;
      }
    }
  }
}

}  // namespace
