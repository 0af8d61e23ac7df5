/*
 * Checks how scene and template documents become objects, and what is reported when they cannot.
 * Tests register templates first, then load a scene that uses them and look at the objects or the
 * collected errors. Values pass from a scene or a using line into the parameters of a template,
 * whose defaults may be worked out from other parameters. An error is told at the line that
 * supplied the bad value, or inside the template that computed it.
 */
#include "engine/content/library.h"
#include "support/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Documents = ProbeTest;

// The index $i starts at 0, so Post 2 has height 2 and a top of 4, and Post 3 stands at 2 * 50 =
// 100. The six children are three posts, the Gate and two extras, for $extras is spliced into the
// list.
TEST_F(Documents, TemplatesTakeParametersRepeatAndAreOverridden) {
  AddTemplate("post",
              "{params: {height: 10, top: $height * 2}, Probe: {size: $top}, children: [{name: Cap}]}");
  AddTemplate("fence", R"(
params: {count: 2, kind: wood, extras: []}
children:
  - {use: post, name: Post $($i + 1), repeat: $count, at: [$i * 50, 0], height: $i + 1}
  - {name: Gate, if: $kind == iron and $count > 2}
  - $extras
)");
  Load(R"(
- use: fence
  count: 3
  kind: iron
  extras: [{name: $item, each: [Bird, Cat]}]
  override: {Post 2: {Probe: {link: Cap}}, Post 3/Cap: {active: false}}
)");
  EXPECT_EQ(Object("fence").ChildCount(), 6);
  EXPECT_EQ(Object("Post 3").Position().x, 100);
  EXPECT_EQ(The<Probe>("Post 2").size, 4);
  // Each post has a Cap, and the link finds the one under its own post.
  EXPECT_EQ(The<Probe>("Post 2").link->Path(), "fence/Post 2/Cap");
  EXPECT_FALSE(Shown("Post 3/Cap"));
  EXPECT_TRUE(Shown("Gate") && Shown("Cat"));
}

TEST_F(Documents, ASceneExtendsAnotherWhoseParametersItsTemplatesSee) {
  AddTemplate("sized", "{params: {size: $scene_size}, Probe: {size: $size}}");
  // This scene is loaded first so that the next one can extend it by the name base.
  Load("{params: {size: 1}, objects: [{name: Base, Probe: {size: $size}}]}", "base");
  // The 7 replaces the base's default of 1 and also reaches the template through $scene_size,
  // although this scene declares no parameter of its own.
  Load("{extends: base, with: {size: 7}, override: {Base: {at: [5, 0]}}, objects: [{use: sized}]}");
  EXPECT_EQ(The<Probe>("Base").size, 7);
  EXPECT_EQ(The<Probe>("sized").size, 7);
  EXPECT_EQ(Object("Base").Position().x, 5);
}

TEST_F(Documents, BrokenContentNamesFileLineAndWhatWasExpected) {
  AddTemplate("box", "{params: {width: 1}, at: [100 / $width, 0]}");
  AddTemplate("circle", "{children: [{use: circle}]}");
  AddTemplate(
      "row", "{params: {count: 1, size: 1}, children: [{name: Post, repeat: $count, Probe: {size: $size}}]}");
  AddTemplate("half", "{params: {size: 2}, Probe: {size: $size / 2}}");
  // The product is worked out first: 1e300 * 1e10 exceeds what a double can hold, even though the
  // division would bring it back to 1e10.
  AddTemplate("far", "{params: {times: 1}, at: [1e300 * $times / 1e300, 0]}");
  // Compare the last two cases. The row uses the 0 it was given as it is, so the blame falls on
  // the line that gave it. The half computes 0 / 2 itself, so the message leads into half.yaml.
  const std::pair<std::string, std::string> cases[] = {
      {"{Prob: {}}", "test.yaml:2: unknown component 'Prob'; did you mean 'Probe'?"},
      {"{Probe: {sise: 1}}", "test.yaml:2: unknown field 'sise'; did you mean 'size'?"},
      {"{Probe: {size: big}}", "test.yaml:2: expected a number, not 'big'"},
      {"{Probe: {size: 0}}", "test.yaml:2: expected a number above 0"},
      {"{Probe: {link: Frst}}", "test.yaml:2: unknown object 'Frst'; did you mean 'First'?"},
      {"{Probe: {collider: First}}", "test.yaml:2: expected 'First' to have a Engine::Collider"},
      {"{Probe: {action: {call: Pong}}}", "test.yaml:2: unknown operation 'Pong'; did you mean 'Ping'?"},
      {"{SpriteRenderer: {sprite: nothing}}", "test.yaml:2: unknown sprite 'nothing'"},
      {"{AudioSource: {sound: Jmp}}", "test.yaml:2: unknown sound 'Jmp'; did you mean 'Jump'?"},
      {"{PolygonCollider: {points: [[0, 0], [1, 1]]}}", "test.yaml:2: expected three to eight points"},
      {"{layer: Grund}", "test.yaml:2: unknown layer 'Grund'; did you mean 'Ground'?"},
      {"{at: [1]}", "test.yaml:2: expected [x, y]"},
      {"{use: no-such-thing}", "test.yaml:2: unknown template 'no-such-thing'"},
      {"{use: box, widht: 2}", "test.yaml:2: unknown parameter 'widht'; did you mean 'width'?"},
      {"{use: box, width: 0}", "test.yaml:2: in 'box': box.yaml:1: '100 / $width' divides by zero"},
      {"{use: far, times: 1e10}", "test.yaml:2: in 'far': far.yaml:1: '1e300 * $times / 1e300' is too large"},
      {"{use: circle}", "test.yaml:2: in 'circle': circle.yaml:1: this uses itself"},
      // What a line gives a template is told at that line, wherever the template goes wrong with it.
      {"{use: row, count: 2.5}", "test.yaml:2: expected a whole number"},
      {"{use: row, count: -5}", "test.yaml:2: cannot be made -5 times"},
      {"{use: row, count: 1e8}", "test.yaml:2: cannot be made 100000000 times"},
      {"{use: row, size: 1e30}", "test.yaml:2: expected a number from -1000000 to 1000000, not '1e30'"},
      {"{use: row, size: .nan}", "test.yaml:2: expected a number, not '.nan'"},
      {"{use: row, size: 0}", "test.yaml:2: expected a number above 0"},
      {"{use: half, size: 0}", "test.yaml:2: in 'half': half.yaml:1: expected a number above 0"},
  };
  for (const auto& [object, message] : cases) {
    Load("- {name: First}\n- " + object);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    EXPECT_FALSE(Exists("First"));
  }
  // A null default does not pass for a number. The base is only added here, so the one error comes
  // from the scene that extends it.
  Content().Add(
      "scenes/base.yaml",
      Node::Parse("{params: {size: ~}, objects: [{name: Base, Probe: {size: $size}}]}", "base.yaml"));
  Load("{extends: base, objects: []}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: in 'base': base.yaml:1: expected a number")));
  // Parsing by itself throws, whereas Load collects its errors for TakeErrors.
  EXPECT_THAT([] { Node::Parse("a: 1\nb: [", "bad.yaml"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("bad.yaml:")));
  for (const int keys : {3, 100}) {
    std::string map;
    for (int i = 0; i < keys; ++i) map += fmt::format("key{}: {}\n", i, i);
    EXPECT_THAT([&] { Node::Parse(map + "key1: again\n", "long.yaml"); },
                testing::ThrowsMessage<ContentError>(
                    HasSubstr(fmt::format("long.yaml:{}: 'key1' is given twice", keys + 1))));
  }
}

}  // namespace
}  // namespace Engine
