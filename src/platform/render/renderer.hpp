// The renderer: draws cameras' views of the world, lines, world text and the 2D GUI into the current GL
// framebuffer (a window or an OffscreenGl). Make one after a context is current and destroy it before the context.
//
// A frame: beginFrame(size); for each camera in depth order drawWorld(...) and then drawLines / drawText3D for the
// same camera; drawGui(batch) last; then swap or readPixels(). A camera whose clear mode is DepthOnly draws over what
// earlier cameras drew (the weapon camera over the world camera).
//
// Render scale: below 1 the cameras draw into an offscreen picture of that fraction of the frame, which is scaled up
// onto the frame by presentWorld() (drawGui and readPixels call it too), so the GUI is always drawn at full
// resolution. Viewports and screen points stay in frame pixels whatever the scale: the screen <-> world maths of
// camera_view.hpp needs no change. World drawn after presentWorld() in the same frame goes straight to the frame.
//
// Anti-aliasing: when on, the cameras draw into that offscreen picture at any scale, and presentWorld() puts it on
// the frame through an edge-smoothing filter. Only the 3D view is smoothed: the GUI, drawn after presentWorld(),
// lands on the frame pixel for pixel.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/camera_view.hpp"
#include "platform/render/gpu_cache.hpp"
#include "platform/render/gui_batch.hpp"
#include "platform/render/image.hpp"
#include "platform/render/world_types.hpp"

namespace sniper::render {

class GlProgram;

struct FrameStats {
  int drawCalls = 0;
  int itemsDrawn = 0;
  int itemsCulled = 0;      // outside the view or masked out by the camera
  long long triangles = 0;  // of the views (shadow maps not counted)
  int shadowCasters = 0;    // items drawn into shadow maps
};

class Renderer {
 public:
  // Needs a current GL 3.3 core context; nullptr and one diag line when the shaders cannot be built.
  static std::unique_ptr<Renderer> create();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Starts a frame on the framebuffer bound now, of `sizePixels`; resets the stats. Screen points and GUI pixels
  // refer to it.
  void beginFrame(glm::ivec2 sizePixels);
  glm::ivec2 frameSize() const { return frame_; }

  // The fraction of the frame's width and height the 3D view is drawn at, 0.25..1 (clamped); from the next frame.
  void setRenderScale(float scale);
  float renderScale() const { return renderScale_; }
  // The size the current frame's 3D view is drawn at (the frame size at scale 1).
  glm::ivec2 worldSize() const { return worldOpen_ ? worldSize_ : frame_; }
  // Puts the 3D view drawn so far on the frame, smoothed and scaled up (nothing to do at scale 1 without
  // anti-aliasing).
  void presentWorld();

  // The 3D view's edges smoothed, from the next frame; on unless switched off.
  void setAntiAliasing(bool on) { antiAliasing_ = on; }
  bool antiAliasing() const { return antiAliasing_; }

  // The sun (the first directional light) casts shadows from a shadow map fitted to each world camera's view, a
  // stretch of it in front of the camera (the stretch is longer the narrower the view, so the scope's view is
  // covered to its target). Opaque items that cast a shadow cast it onto lit surfaces that receive one; a dark,
  // unlit, blended item that casts none stands in for a shadow (a blob under a body or a car) and fades out where
  // the map reaches. Cameras that draw over others (DepthOnly) take no shadows. On unless switched off.
  void setShadows(bool on) { shadows_ = on; }
  bool shadows() const { return shadows_; }
  static constexpr int kShadowMapSize = 1024;

  void setSky(const Sky& sky) { sky_ = sky; }
  const Sky& sky() const { return sky_; }
  // Seconds of game time, for cloud drift and the explosion's boil.
  void setTime(float seconds) { time_ = seconds; }

  void drawWorld(const CameraView& view, std::span<const DrawItem> items, const LightSet& lights, const Fog& fog);
  void drawLines(const CameraView& view, std::span<const LineStrip> lines, const Fog& fog = {});
  void drawText3D(const CameraView& view, std::span<const WorldText> texts, const Fog& fog = {});
  void drawGui(const GuiBatch& batch);

  // The whole frame as it stands (row 0 at the top, alpha forced opaque).
  Image readPixels();
  const FrameStats& stats() const { return stats_; }

 private:
  Renderer();
  struct Programs;
  struct OverlayVertex;
  struct ShadowMap;
  void setFrameUniforms(GlProgram& program, const CameraView& view, const LightSet* lights, const Fog& fog);
  void applyViewport(const CameraView& view);
  glm::ivec4 toTarget(glm::ivec4 framePixels) const;  // frame pixels -> pixels of the picture being drawn into
  bool ensureWorldTarget(glm::ivec2 size);
  void releaseWorldTarget();
  bool ensureSmoothTarget(glm::ivec2 size);
  void clearView(const CameraView& view, const Fog& fog);
  void finishDepthClear(const CameraView& view);
  void drawSky(const CameraView& view, const Fog& fog);
  void drawOverlayTriangles(const CameraView& view, const std::vector<OverlayVertex>& vertices,
                            const std::shared_ptr<Texture>& texture, const Material* material, const Fog& fog);
  unsigned textureOrWhite(const std::shared_ptr<Texture>& texture);
  // Draws the sun's shadow map for `view` and sets shadowOn_; the framebuffer bound before is bound again.
  void drawShadowMap(const CameraView& view, std::span<const DrawItem> items, const LightSet& lights);
  bool ensureShadowTarget(ShadowMap& map);
  void releaseShadowTarget();
  GlProgram& worldProgram(ShaderKind kind, unsigned features);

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
  std::vector<GpuCache::Instance> instances_;
  std::unordered_map<const Material*, const Material*> shared_;  // this camera's materials -> the one drawn
  std::vector<const Material*> distinct_;
  glm::ivec2 frame_{1280, 720};
  Sky sky_;
  float time_ = 0.0f;
  float renderScale_ = 1.0f;
  bool antiAliasing_ = true;
  bool shadows_ = true;
  bool shadowOn_ = false;  // the camera being drawn has a shadow map
  // A drawn shadow map and what it was fitted to. The first world camera of a frame draws into one of two maps
  // while it reads the one it drew the frame before, when that one was fitted alike (a software renderer would
  // otherwise stop to finish the map before drawing anything that reads it); a camera cut, a new fit or the
  // first frame reads the map just drawn. Other world cameras draw and read the third.
  struct ShadowMap {
    unsigned fbo = 0, depth = 0;
    glm::mat4 matrix{1.0f};  // world -> texture coordinates and depth, 0..1
    glm::vec2 params{0.0f};  // the receivers' normal offset (metres) and the fade at the map's edge
    glm::vec2 corner{0.0f}, extent{0.0f};
    glm::vec3 sun{0.0f};
    long long frame = -1;  // the frame it was drawn in
  };
  std::array<ShadowMap, 3> shadowMaps_;
  int shadowNewest_ = 0;                   // of the first two
  const ShadowMap* shadowRead_ = nullptr;  // the map the camera being drawn reads
  int shadowCameras_ = 0;                  // world cameras of this frame that drew a map
  long long frameNumber_ = 0;
  std::vector<std::size_t> casters_;
  unsigned frameTarget_ = 0;  // the framebuffer the frame ends up in
  unsigned worldFbo_ = 0, worldColour_ = 0, worldDepth_ = 0;
  // Below full scale the smoothing filter runs at the picture's own size into this, which is then scaled up: its
  // cost follows the render scale like the rest of the 3D view.
  unsigned smoothFbo_ = 0, smoothColour_ = 0;
  glm::ivec2 smoothSize_{0};
  glm::ivec2 worldTargetSize_{0};
  glm::ivec2 worldSize_{0};
  bool worldOpen_ = false;  // the world is being drawn into the offscreen picture
  // A depth-only camera's world pass cleared depth only in depthCleared_ (target pixels); the rest of its viewport
  // is cleared when lines or text are drawn for it.
  bool depthClearPending_ = false;
  glm::ivec4 depthCleared_{0};
  int framesSincePrune_ = 0;
  FrameStats stats_;
};

}  // namespace sniper::render
