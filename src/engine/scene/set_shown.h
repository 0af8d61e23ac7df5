#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

// Shows or hides what a scene may have left out, or has lost since.
inline void SetShown(Ref<SceneObject> object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetShown(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects) SetShown(object, shown);
}

}  // namespace Engine
