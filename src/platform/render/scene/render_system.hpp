// The engine service that draws the scene: every enabled camera on an active object, lower depth first, each with
// the enabled mesh renderers, lines and world texts of active objects (on the layers it sees), the lights and
// projectors, and the fog, ambient and sky of the scene's RenderSettings; then the GUI batch, last of all.
//
// A drawn frame, as the window platform runs it:
//   1. the world's render step (render()) starts the frame and draws the cameras;
//   2. during the GUI passes, Camera::Render() draws a camera on demand over what is there;
//   3. the platform calls finishFrame(), which draws the GUI batch, then shows the picture.
// Headless runs draw nothing per frame; a screenshot calls drawNow(), which draws the world as it stands (cameras,
// then the GUI batch) into the current framebuffer.
//
// The renderer and its GL context belong to the platform; this service only holds the renderer weakly, and the
// context must be current whenever it draws.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/render/gui_batch.hpp"
#include "platform/render/render_scale.hpp"
#include "platform/render/renderer.hpp"

namespace sniper {

class Camera;

class RenderSystem final : public System {
 public:
  using GuiBatchProvider = std::function<const render::GuiBatch*()>;

  RenderSystem();
  ~RenderSystem() override;

  // The world's render service; install() adds one if it has none yet (call it while setting up the world).
  static RenderSystem* of(World& world) { return world.system<RenderSystem>(); }
  static RenderSystem& install(World& world);

  // The renderer to draw with; an expired or empty one draws nothing.
  void setRenderer(std::weak_ptr<render::Renderer> renderer) { renderer_ = std::move(renderer); }
  // True: every frame is drawn (a window). False (the default): only drawNow() draws (headless).
  void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Where the GUI batch of the frame comes from (the GUI service's paint pass); null or a null batch: no GUI.
  void setGuiBatchProvider(GuiBatchProvider provider) { guiBatch_ = std::move(provider); }

  // The 3D view's render scale. Automatic (the default) follows the real time between frames drawn every frame,
  // against the world's target frame rate (60 when it has none); pictures drawn on demand (drawNow) take the scale
  // it has reached, full scale in a headless run.
  void setRenderScale(render::RenderScaleSetting setting);
  const render::RenderScaleSetting& renderScaleSetting() const { return scaleSetting_; }
  float currentRenderScale() const;

  void render(World& world) override;
  // Draws the GUI batch over the frame and closes it. Does nothing when no frame is open.
  void finishFrame();
  // A frame is being drawn: between render() of a drawn frame and finishFrame().
  bool frameOpen() const { return frameOpen_; }

  // Draws one camera over the open frame (Camera::Render); false, drawing nothing, when no frame is open.
  bool renderCamera(World& world, const Camera& camera);
  // Draws the whole picture of the world as it stands now: every camera, then the GUI batch. False without a
  // renderer.
  bool drawNow(World& world);
  // Cameras drawn since the current (or last) frame started, on-demand ones included.
  int camerasDrawn() const { return camerasDrawn_; }

  // Whether an object shows on screen: some enabled renderer of it or of its active children is inside the view of
  // an enabled camera that sees its layer. An object without renderers counts as visible.
  bool visible(World& world, const GameObject& object) const;
  // Makes the world's AnimationSystem skip clip animations that are off screen (Animation's BasedOnRenderers).
  void installAnimationCulling(World& world);

 private:
  struct Scene;
  Scene gather(World& world) const;
  void drawCamera(render::Renderer& r, const render::CameraView& view, const Scene& scene);
  void startFrame(World& world, render::Renderer& r);
  void drawCameras(World& world, render::Renderer& r);
  void drawGui(render::Renderer& r);
  const std::vector<Ref<Camera>>& camerasThisFrame(World& world) const;

  std::weak_ptr<render::Renderer> renderer_;
  render::RenderScaleSetting scaleSetting_;
  render::RenderScaleGovernor governor_;
  std::chrono::steady_clock::time_point lastDrawnFrame_{};
  GuiBatchProvider guiBatch_;
  bool drawEveryFrame_ = false;
  bool frameOpen_ = false;
  int camerasDrawn_ = 0;
  // The enabled cameras, looked up once per frame for the visibility test.
  mutable std::vector<Ref<Camera>> cameras_;
  mutable long camerasFrame_ = -1;
};

}  // namespace sniper
