// ParticleDrawer: draws a particle effect's live particles in world space, each as the effect's
// sprite (or a round dot) turned by its rotation, tinted by its colour.
#pragma once

#include "platform/render/TextureCache.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ParticleEffect.h"

#include <SDL.h>

namespace Engine {

/// Draws `effect` through `view`, its alpha multiplied by `alpha` (the effective group alpha).
void DrawParticles(SDL_Renderer* target, TextureCache& textures, const ParticleEffect& effect, const CameraView& view,
                   float alpha);

}  // namespace Engine
