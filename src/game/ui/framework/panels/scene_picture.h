#pragma once

#include "engine/engine.h"

namespace tide {

class Camera;
class RenderTexture;

/// Still pictures of the world.
namespace ScenePicture {

/// The camera of the scene's camera rig, or none.
Handle<Camera> GestureCamera();
/// Draws the world into `picture`, or into a new one if that is none or of another size. Without a camera it answers
/// `picture` as it is.
Ref<RenderTexture> Take(Ref<RenderTexture> picture = nullptr);

}  // namespace ScenePicture

}  // namespace tide
