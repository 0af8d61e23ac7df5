/*
 * Converts between a plan, whose presses carry frames counted from the start, and a run script,
 * whose wait lines carry the frames between taps. ReadRun adds the waits up and WriteRun takes the
 * differences.
 */
#include "routefinder/plan.h"

#include <fstream>

#include "playtest/script.h"

namespace Routes {

std::string_view ObjectName(Button button) { return button == Button::Jump ? "JumpButton" : "SlideButton"; }

Plan ReadRun(const std::filesystem::path& file) {
  Plan plan;
  int frame = 0;
  std::ifstream script(file);
  for (std::string line; std::getline(script, line);) {
    Playtest::Words words(line);
    const std::string verb = words.Empty() ? "" : words.Word();
    // Lines with other verbs are passed over and add no frames.
    if (verb == "wait") frame += words.Count();
    if (verb == "tap")
      plan.push_back({frame, words.Rest() == ObjectName(Button::Jump) ? Button::Jump : Button::Slide});
  }
  return plan;
}

void WriteRun(const std::filesystem::path& file, int level, const Plan& plan, std::string_view closingLines,
              std::string_view heading) {
  std::ofstream script(file);
  script << heading << "level " << level << '\n';
  int frame = 0;
  for (const Press& press : plan) {
    // Presses at 40 and 55 give waits of 40 and 15. The plan must be in order, or a wait would be
    // negative.
    script << "wait " << press.frame - frame << "\ntap " << ObjectName(press.button) << '\n';
    frame = press.frame;
  }
  // Flushed before the test, so that a failure to write out the buffer is noticed too.
  if (!(script << closingLines << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Routes
