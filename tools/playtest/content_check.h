#pragma once

namespace Playtest {

// Builds every scene and template, prints what is broken and each component class that none of them uses, and
// tells whether all was sound.
bool CheckContent();

}  // namespace Playtest
