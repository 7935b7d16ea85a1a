// The renderer: draws cameras' views of the world, lines, world text and the 2D GUI into the current GL
// framebuffer (a window or an OffscreenGl). Make one after a context is current and destroy it before the context.
//
// A frame: beginFrame(size); for each camera in depth order drawWorld(...) and then drawLines / drawText3D for the
// same camera; drawGui(batch) last; then swap or readPixels(). A camera whose clear mode is DepthOnly draws over what
// earlier cameras drew (the weapon camera over the world camera).
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/camera_view.hpp"
#include "platform/render/gui_batch.hpp"
#include "platform/render/image.hpp"
#include "platform/render/world_types.hpp"

namespace sniper::render {

class GlProgram;
class GpuCache;

struct FrameStats {
  int drawCalls = 0;
  int itemsDrawn = 0;
  int itemsCulled = 0;  // outside the view or masked out by the camera
  long long triangles = 0;
};

class Renderer {
 public:
  // Needs a current GL 3.3 core context; nullptr and one diag line when the shaders cannot be built.
  static std::unique_ptr<Renderer> create();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Starts a frame on a framebuffer of `sizePixels`; resets the stats. Screen points and GUI pixels refer to it.
  void beginFrame(glm::ivec2 sizePixels);
  glm::ivec2 frameSize() const { return frame_; }

  void setSky(const Sky& sky) { sky_ = sky; }
  const Sky& sky() const { return sky_; }
  // Seconds of game time, for cloud drift and the explosion's boil.
  void setTime(float seconds) { time_ = seconds; }

  void drawWorld(const CameraView& view, std::span<const DrawItem> items, const LightSet& lights, const Fog& fog);
  void drawLines(const CameraView& view, std::span<const LineStrip> lines, const Fog& fog = {});
  void drawText3D(const CameraView& view, std::span<const WorldText> texts, const Fog& fog = {});
  void drawGui(const GuiBatch& batch);

  // The whole frame as it stands (row 0 at the top, alpha forced opaque).
  Image readPixels() const;
  const FrameStats& stats() const { return stats_; }

 private:
  Renderer();
  struct Programs;
  struct OverlayVertex;
  void setFrameUniforms(GlProgram& program, const CameraView& view, const LightSet* lights, const Fog& fog);
  void applyViewport(const CameraView& view);
  void clearView(const CameraView& view, const Fog& fog);
  void drawSky(const CameraView& view, const Fog& fog);
  void drawOverlayTriangles(const CameraView& view, const std::vector<OverlayVertex>& vertices,
                            const std::shared_ptr<Texture>& texture, const Material* material, const Fog& fog);
  unsigned textureOrWhite(const std::shared_ptr<Texture>& texture);

  std::unique_ptr<Programs> programs_;
  std::unique_ptr<GpuCache> cache_;
  unsigned instanceBuffer_ = 0;
  unsigned overlayVao_ = 0, overlayVbo_ = 0;
  unsigned guiVao_ = 0, guiVbo_ = 0;
  unsigned emptyVao_ = 0;
  std::shared_ptr<Texture> white_;
  std::shared_ptr<Texture> fallbackRamp_;
  std::shared_ptr<Texture> softSpot_;
  std::shared_ptr<Material> defaultMaterial_;
  glm::vec3 sunDirection_{0.0f, 1.0f, 0.0f};
  std::vector<glm::mat4> instances_;
  glm::ivec2 frame_{1280, 720};
  Sky sky_;
  float time_ = 0.0f;
  int framesSincePrune_ = 0;
  FrameStats stats_;
};

}  // namespace sniper::render
