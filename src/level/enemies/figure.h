#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

// What enemies do to their art, any part of which may be missing.
namespace Builder {

// Shows or hides every sprite of a jointed figure.
void ShowFigure(const Engine::SceneObject& figure, bool shown);
// Hides the figure, and plays the particles on its object.
void BurstFigure(const Engine::SceneObject& figure);

void SetAnimatorBool(const Engine::Ref<Engine::Animator>& animator, std::string_view name, bool value);
void SetAnimatorNumber(const Engine::Ref<Engine::Animator>& animator, std::string_view name, float value);

}  // namespace Builder
