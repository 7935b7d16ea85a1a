// Renderer set-up, frame state shared by the passes (uniforms, viewport, clearing, the sky) and read-back.
#include "platform/render/renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/diag.hpp"
#include "platform/render/gl_api.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/gl_program.hpp"
#include "platform/render/gpu_cache.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/renderer_internal.hpp"
#include "platform/render/shader_sources.hpp"

namespace sniper::render {

// Builds the whole renderer or returns nullptr. Each failure leaves before any buffer or vertex
// array is generated, so the half-built object's destructor has only zero names to delete, and GL
// ignores those.
std::unique_ptr<Renderer> Renderer::create() {
  if (!glContextAlive() || !contextHasRendererVersion()) {
    diag("RENDER", "no renderer: no OpenGL 3.3 context is current");
    return nullptr;
  }
  std::unique_ptr<Renderer> r(new Renderer());
  auto programs = std::make_unique<Programs>();
  // Every kind's plainest program is built now, so that shaders this driver cannot take fail here, not mid-frame.
  for (int k = 0; k < kShaderKindCount; ++k) {
    const auto kind = static_cast<ShaderKind>(k);
    auto program = GlProgram::build(std::string(Material::shaderKindName(kind)), shaders::worldVertex(0),
                                    shaders::worldFragment(kind, 0));
    if (!program) return nullptr;
    // The key holds the kind above the feature bits, so feature set 0 sits at the bare shifted
    // kind. worldProgram() relies on this entry existing for every kind when it falls back.
    programs->world[static_cast<unsigned>(k) << shaders::kWorldFeatureBits] = std::move(program);
  }
  programs->sky = GlProgram::build("sky", shaders::skyVertex(), shaders::skyFragment());
  programs->overlay = GlProgram::build("overlay", shaders::overlayVertex(), shaders::overlayFragment());
  programs->gui = GlProgram::build("gui", shaders::guiVertex(), shaders::guiFragment());
  programs->present = GlProgram::build("present", shaders::presentVertex(), shaders::presentFragment());
  programs->shadow = GlProgram::build("shadow", shaders::shadowVertex(), shaders::shadowFragment());
  if (!programs->sky || !programs->overlay || !programs->gui || !programs->present || !programs->shadow) return nullptr;
  r->programs_ = std::move(programs);

  // The cache is constructed with this buffer's name, so the buffer has to be generated first.
  glGenBuffers(1, &r->instanceBuffer_);
  r->cache_ = std::make_unique<GpuCache>(r->instanceBuffer_);

  // Lines and world text: position, uv, colour.
  glGenVertexArrays(1, &r->overlayVao_);
  glGenBuffers(1, &r->overlayVbo_);
  // The vertex array must be bound before the attribute calls, because it is what records them.
  // Each glVertexAttribPointer also captures the buffer bound to GL_ARRAY_BUFFER at that moment,
  // so the buffer is bound ahead of them too.
  glBindVertexArray(r->overlayVao_);
  glBindBuffer(GL_ARRAY_BUFFER, r->overlayVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                        reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                        reinterpret_cast<const void*>(offsetof(OverlayVertex, colour)));

  // Same layout as the overlay, except that a GUI position has two components instead of three.
  // The null offset means the position has to stay the first member of GuiBatch::Vertex.
  glGenVertexArrays(1, &r->guiVao_);
  glGenBuffers(1, &r->guiVbo_);
  glBindVertexArray(r->guiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, r->guiVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GuiBatch::Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GuiBatch::Vertex),
                        reinterpret_cast<const void*>(offsetof(GuiBatch::Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GuiBatch::Vertex),
                        reinterpret_cast<const void*>(offsetof(GuiBatch::Vertex, colour)));

  // The sky and present passes draw three vertices without any attributes, but a core profile
  // still refuses to draw with no vertex array bound. This one exists only to be bound.
  glGenVertexArrays(1, &r->emptyVao_);
  // Unbinding keeps later attribute set-up from being recorded into the GUI's vertex array by
  // accident.
  glBindVertexArray(0);
  return r;
}

Renderer::Renderer() : white_(Texture::solid({255, 255, 255, 255})), defaultMaterial_(Material::create()) {}

// The cache and the programs go first, whether or not the context is still there. The raw GL names
// are deleted only while it is alive, since a delete call needs a current context.
Renderer::~Renderer() {
  cache_.reset();
  programs_.reset();
  if (!glContextAlive()) return;
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &overlayVao_);
  glDeleteBuffers(1, &overlayVbo_);
  glDeleteVertexArrays(1, &guiVao_);
  glDeleteBuffers(1, &guiVbo_);
  glDeleteVertexArrays(1, &emptyVao_);
  releaseWorldTarget();
  releaseShadowTarget();
}

// Decides where this frame's cameras draw: into the offscreen picture when the scale or
// anti-aliasing calls for it, otherwise straight onto the framebuffer the caller had bound. A size
// of zero or less is raised to one pixel, so later divisions by the frame size hold.
void Renderer::beginFrame(glm::ivec2 sizePixels) {
  frame_ = glm::max(sizePixels, glm::ivec2(1));
  stats_ = {};
  ++frameNumber_;
  shadowCameras_ = 0;
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  // A frame left unpresented still has the scaled picture bound; the frame's own target is the one kept from it.
  if (worldFbo_ == 0 || static_cast<unsigned>(bound) != worldFbo_) frameTarget_ = static_cast<unsigned>(bound);
  // Cleared before the target is tried, so that if ensureWorldTarget() fails the frame is simply
  // drawn direct and toTarget() leaves coordinates alone.
  worldOpen_ = false;
  // Rounded to whole pixels: 1280x720 at 0.75 gives 960x540. The lower limit of one pixel keeps a
  // tiny window from asking for an empty picture.
  const glm::ivec2 scaled = glm::max(glm::ivec2(glm::round(glm::vec2(frame_) * renderScale_)), glm::ivec2(1));
  if ((scaled != frame_ || antiAliasing_) && ensureWorldTarget(scaled)) {
    worldSize_ = scaled;
    worldOpen_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, worldFbo_);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget_);
  }
  // Meshes and textures the game let go of are released every so often rather than checked every frame.
  if (++framesSincePrune_ >= 120) {
    framesSincePrune_ = 0;
    cache_->prune();
  }
}

// Finds the program for a kind and feature set, building it the first time it is asked for. The
// key is the kind shifted above the feature bits, so two kinds with the same features cannot
// collide.
GlProgram& Renderer::worldProgram(ShaderKind kind, unsigned features) {
  const unsigned base = static_cast<unsigned>(kind) << shaders::kWorldFeatureBits;
  auto it = programs_->world.find(base | features);
  if (it != programs_->world.end()) return *it->second;
  auto program = GlProgram::build(std::string(Material::shaderKindName(kind)), shaders::worldVertex(features),
                                  shaders::worldFragment(kind, features));
  // A variant that will not build (it has not happened) draws with the kind's plainest program.
  if (!program) return *programs_->world.at(base);
  return *programs_->world.emplace(base | features, std::move(program)).first->second;
}

// The finite check has to come before the clamp, because clamping a NaN gives back a NaN. NaN and
// infinities become full scale. beginFrame() reads the value, so a frame already begun keeps its
// size.
void Renderer::setRenderScale(float scale) {
  renderScale_ = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.25f, 1.0f);
}

// Makes the offscreen picture match `size`, keeping the present one when it already does. Any
// change of size drops the old picture together with the smoothing target. It ends with
// frameTarget_ bound, so the caller has to bind worldFbo_ itself, and frameTarget_ must be set
// before the call.
bool Renderer::ensureWorldTarget(glm::ivec2 size) {
  if (worldFbo_ && worldTargetSize_ == size) return true;
  releaseWorldTarget();
  glGenFramebuffers(1, &worldFbo_);
  // A texture rather than a renderbuffer: the smoothing filter reads it.
  glGenTextures(1, &worldColour_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, worldColour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level, while GL's default minifying filter expects mipmaps and would
  // treat it as incomplete. Clamping makes a read past the border return the edge pixel, not one
  // from the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &worldDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, worldDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, worldFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, worldColour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, worldDepth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, frameTarget_);
  if (!complete) {
    // Drawn straight onto the frame instead; said once, not every frame.
    diag("RENDER", "no offscreen picture for the 3D view: it is drawn at full size, without anti-aliasing");
    releaseWorldTarget();
    // With scale 1 and anti-aliasing off, beginFrame() no longer asks for a picture, which is what
    // keeps the message from repeating. Setting either one again leads to a new attempt.
    renderScale_ = 1.0f;
    antiAliasing_ = false;
    return false;
  }
  worldTargetSize_ = size;
  return true;
}

void Renderer::releaseWorldTarget() {
  if (!glContextAlive()) return;
  if (worldFbo_) glDeleteFramebuffers(1, &worldFbo_);
  if (worldColour_) glDeleteTextures(1, &worldColour_);
  if (worldDepth_) glDeleteRenderbuffers(1, &worldDepth_);
  // Zero names and a zero size mark the target as absent, so the next ensureWorldTarget() builds a
  // new one instead of matching the old size.
  worldFbo_ = worldColour_ = worldDepth_ = 0;
  worldTargetSize_ = {0, 0};
  if (smoothFbo_) glDeleteFramebuffers(1, &smoothFbo_);
  if (smoothColour_) glDeleteRenderbuffers(1, &smoothColour_);
  smoothFbo_ = smoothColour_ = 0;
  smoothSize_ = {0, 0};
}

// Provides the target for smoothing a reduced picture at its own size. A renderbuffer is enough
// because the result is only blitted, not sampled. Success can leave this framebuffer bound, so
// presentWorld() binds its choice afterwards. On failure the names return to zero and
// presentWorld() filters straight onto the frame.
bool Renderer::ensureSmoothTarget(glm::ivec2 size) {
  if (smoothFbo_ && smoothSize_ == size) return true;
  if (smoothFbo_) glDeleteFramebuffers(1, &smoothFbo_);
  if (smoothColour_) glDeleteRenderbuffers(1, &smoothColour_);
  glGenFramebuffers(1, &smoothFbo_);
  glGenRenderbuffers(1, &smoothColour_);
  glBindRenderbuffer(GL_RENDERBUFFER, smoothColour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, smoothFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, smoothColour_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete) {
    glDeleteFramebuffers(1, &smoothFbo_);
    glDeleteRenderbuffers(1, &smoothColour_);
    smoothFbo_ = smoothColour_ = 0;
    return false;
  }
  smoothSize_ = size;
  return true;
}

void Renderer::presentWorld() {
  if (!worldOpen_) return;
  // Closing the picture first makes a second call in the same frame do nothing. It also switches
  // toTarget() back to plain frame pixels for whatever is drawn later.
  worldOpen_ = false;
  // applyViewport() leaves the scissor test on, and it clips blits as well as draws. Left enabled,
  // only the last camera's rectangle would reach the frame.
  glDisable(GL_SCISSOR_TEST);
  if (!antiAliasing_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, worldFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameTarget_);
    // Only colour is copied. The depth of the 3D view stays in the offscreen picture, so anything
    // drawn afterwards meets the frame's own depth buffer.
    glBlitFramebuffer(0, 0, worldSize_.x, worldSize_.y, 0, 0, frame_.x, frame_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget_);
    return;
  }
  // One triangle over the whole target; the filter reads the picture at the target's pixel centres. A smaller
  // picture is smoothed at its own size and then scaled up (or, without room for that, scaled up as it is smoothed).
  const bool scaled = worldSize_ != frame_ && ensureSmoothTarget(worldSize_);
  // With a 960x540 picture and a 1280x720 frame, the filter fills 960x540 and a blit enlarges the
  // result. If the smoothing target could not be made, it fills 1280x720 directly. At full size no
  // smoothing target is asked for.
  const glm::ivec2 target = scaled ? worldSize_ : frame_;
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? smoothFbo_ : frameTarget_);
  glViewport(0, 0, target.x, target.y);
  // State left by the cameras could reject the triangle or mix it with what is already on the
  // target, so depth test, culling and blending are all turned off.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  GlProgram& p = *programs_->present;
  p.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, worldColour_);
  glUniform1i(p.uniform("uPicture"), 0);
  // The texel step follows the picture being read, while uFrameSize follows the target being
  // written. The two sizes differ when the filter also does the scaling.
  glUniform2f(p.uniform("uTexel"), 1.0f / static_cast<float>(worldSize_.x), 1.0f / static_cast<float>(worldSize_.y));
  glUniform2f(p.uniform("uFrameSize"), static_cast<float>(target.x), static_cast<float>(target.y));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glBindVertexArray(0);
  // glClear obeys the depth mask, so leaving it off would turn the next depth clear into nothing.
  glDepthMask(GL_TRUE);
  if (scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameTarget_);
    glBlitFramebuffer(0, 0, worldSize_.x, worldSize_.y, 0, 0, frame_.x, frame_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget_);
  }
}

// Maps a rectangle by rounding its two edges and subtracting, not by rounding the width.
// Neighbouring viewports therefore still meet exactly: at 0.75, a view ending at x 641 and one
// starting there both get 481, with no gap or overlap. Once the picture is closed, the rectangle
// comes back unchanged.
glm::ivec4 Renderer::toTarget(glm::ivec4 v) const {
  if (!worldOpen_) return v;
  const glm::vec2 k = glm::vec2(worldSize_) / glm::vec2(frame_);
  const int x0 = static_cast<int>(std::lround(v.x * k.x)), y0 = static_cast<int>(std::lround(v.y * k.y));
  const int x1 = static_cast<int>(std::lround((v.x + v.z) * k.x));
  const int y1 = static_cast<int>(std::lround((v.y + v.w) * k.y));
  return {x0, y0, x1 - x0, y1 - y0};
}

// A null texture or one with an empty image is replaced by the solid white one, so callers can
// bind the result without checking.
unsigned Renderer::textureOrWhite(const std::shared_ptr<Texture>& texture) {
  return cache_->texture(texture && !texture->image().empty() ? texture : white_);
}

void Renderer::applyViewport(const CameraView& view) {
  const glm::ivec4 v = toTarget(view.viewportPixels);
  // The viewport is kept at one pixel or more, but the scissor may shrink to zero. A camera with
  // an empty rectangle thus draws nothing, and neither call receives a negative size, which GL
  // rejects.
  glViewport(v.x, v.y, std::max(v.z, 1), std::max(v.w, 1));
  glScissor(v.x, v.y, std::max(v.z, 0), std::max(v.w, 0));
  glEnable(GL_SCISSOR_TEST);
}

// Completes a depth-only camera's clear where its world pass cleared just depthCleared_. The
// pending flag drops on the first call, so a second call for the same camera cannot wipe depth
// written in between.
void Renderer::finishDepthClear(const CameraView& view) {
  if (!depthClearPending_) return;
  depthClearPending_ = false;
  if (view.clear != ClearMode::DepthOnly) return;
  // The viewport less the part already cleared: the strips below, above, left and right of it.
  const glm::ivec4 v = toTarget(view.viewportPixels);
  const glm::ivec4 c = depthCleared_;
  // An empty cleared rectangle means nothing was done yet, so the whole viewport becomes the only
  // strip. Otherwise, for a 960x540 viewport with 300x200 cleared at (200, 100), the strips are
  // 960x100 below, 960x240 above, 200x200 on the left and 460x200 on the right.
  const bool none = c.z <= 0 || c.w <= 0;
  const std::array<glm::ivec4, 4> strips =
      none ? std::array<glm::ivec4, 4>{v, glm::ivec4(0), glm::ivec4(0), glm::ivec4(0)}
           : std::array<glm::ivec4, 4>{
                 glm::ivec4(v.x, v.y, v.z, c.y - v.y), glm::ivec4(v.x, c.y + c.w, v.z, v.y + v.w - (c.y + c.w)),
                 glm::ivec4(v.x, c.y, c.x - v.x, c.w), glm::ivec4(c.x + c.z, c.y, v.x + v.z - (c.x + c.z), c.w)};
  glDepthMask(GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& s : strips) {
    // A strip is empty when the cleared part touches that edge of the viewport, and negative when
    // it reaches beyond.
    if (s.z <= 0 || s.w <= 0) continue;
    glScissor(s.x, s.y, s.z, s.w);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // The strips moved the scissor, so it is put back to the viewport for the drawing that follows.
  glScissor(v.x, v.y, std::max(v.z, 0), std::max(v.w, 0));
}

// Both write masks are opened first because glClear honours them. It honours the scissor as well,
// so an enabled scissor rectangle limits the clear to that area.
void Renderer::clearView(const CameraView& view, const Fog& fog) {
  depthClearPending_ = false;
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (view.clear) {
    case ClearMode::Skybox: {
      // With fog on, the background starts as the fog colour, otherwise as the horizon colour;
      // drawSky() then paints over the pixels that nothing covers.
      const glm::vec3 c = fog.enabled ? fog.colour : sky_.horizonColour;
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case ClearMode::SolidColour:
      glClearColor(view.clearColour.r, view.clearColour.g, view.clearColour.b, view.clearColour.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    // Colour is left alone so that this camera draws over the earlier ones, while their depth no
    // longer hides its items.
    case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case ClearMode::Nothing: break;
  }
}

// Makes the program current and loads everything the view, fog, sky and lights decide. Null lights
// stop it after the sky values, which is how drawSky() calls it. Calling it with lights also binds
// textures on units 3 to 5 when projectors or a shadow map are in use.
void Renderer::setFrameUniforms(GlProgram& p, const CameraView& view, const LightSet* lights, const Fog& fog) {
  p.use();
  const glm::mat4 vp = viewProjectionMatrix(view);
  glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
  const glm::vec3 camera(view.world[3]);
  glUniform3fv(p.uniform("uCameraPos"), 1, glm::value_ptr(camera));
  glUniform1f(p.uniform("uTime"), time_);
  int fogMode = 0;
  // 0 is kept for no fog, so the enum values are shifted up by one.
  if (fog.enabled) fogMode = 1 + static_cast<int>(fog.mode);
  glUniform1i(p.uniform("uFogMode"), fogMode);
  glUniform4f(p.uniform("uFogParams"), fog.start, fog.end, std::max(fog.density, 0.0f), 0.0f);
  glUniform3fv(p.uniform("uFogColour"), 1, glm::value_ptr(fog.colour));

  glUniform3fv(p.uniform("uSkyZenith"), 1, glm::value_ptr(sky_.zenithColour));
  glUniform3fv(p.uniform("uSkyHorizon"), 1, glm::value_ptr(sky_.horizonColour));
  glUniform3fv(p.uniform("uSkyGround"), 1, glm::value_ptr(sky_.groundColour));
  glUniform3fv(p.uniform("uSunColour"), 1, glm::value_ptr(sky_.sunColour));
  glUniform3fv(p.uniform("uSunDir"), 1, glm::value_ptr(sunDirection_));
  // The size is the sun's full width, so half of it is the angle from the centre to the rim. A
  // setting of 60 is clamped to 20 and gives the cosine of 10 degrees, about 0.985.
  glUniform1f(p.uniform("uSunCos"), std::cos(glm::radians(std::clamp(sky_.sunSizeDegrees, 0.05f, 20.0f) * 0.5f)));
  glUniform1f(p.uniform("uCloudCover"), std::clamp(sky_.cloudCover, 0.0f, 1.0f));
  glUniform1f(p.uniform("uCloudDrift"), sky_.cloudSpeed);
  glUniform1f(p.uniform("uHorizonFog"), fog.enabled && sky_.blendFogAtHorizon ? 0.85f : 0.0f);

  if (!lights) return;
  glUniform3fv(p.uniform("uAmbientSky"), 1, glm::value_ptr(lights->ambientSky));
  glUniform3fv(p.uniform("uAmbientGround"), 1, glm::value_ptr(lights->ambientGround));
  std::array<glm::vec3, 4> dirDir{}, dirColour{};
  int dirCount = 0;
  for (const DirectionalLight& l : lights->directional) {
    if (dirCount == 4) break;
    const float len = glm::length(l.direction);
    // A direction of almost no length cannot be normalised. Such a light is passed over without
    // using up one of the four slots.
    if (len < 1e-6f) continue;
    dirDir[dirCount] = -l.direction / len;
    dirColour[dirCount] = l.colour * std::max(l.intensity, 0.0f);
    ++dirCount;
  }
  glUniform1i(p.uniform("uDirCount"), dirCount);
  glUniform3fv(p.uniform("uDirDir"), 4, glm::value_ptr(dirDir[0]));
  glUniform3fv(p.uniform("uDirColour"), 4, glm::value_ptr(dirColour[0]));

  // The eight local lights that reach closest to the camera.
  std::vector<const LocalLight*> local;
  for (const LocalLight& l : lights->local) {
    if (l.range > 0.0f && l.intensity > 0.0f) local.push_back(&l);
  }
  // Distance to the edge of the light's range, negative when the camera is inside it. A light 20
  // away with range 15 scores 5 and goes ahead of one 8 away with range 2, which scores 6.
  auto reach = [&](const LocalLight* l) { return glm::length(l->position - camera) - l->range; };
  std::sort(local.begin(), local.end(), [&](auto* a, auto* b) { return reach(a) < reach(b); });
  if (local.size() > 8) local.resize(8);
  std::array<glm::vec4, 8> pos{}, dir{}, colour{};
  for (std::size_t i = 0; i < local.size(); ++i) {
    const LocalLight& l = *local[i];
    pos[i] = glm::vec4(l.position, l.range);
    const float len = glm::length(l.direction);
    const glm::vec3 d = len > 1e-6f ? l.direction / len : glm::vec3(0, 0, 1);
    const float half = glm::radians(std::clamp(l.spotAngleDegrees, 1.0f, 179.0f) * 0.5f);
    const bool spot = l.kind == LocalLightKind::Spot;
    // The fourth component is the cosine of the cone's outer edge. Other lights get -2, which is
    // below any real cosine and so cannot be confused with a cone. The clamp to 179 degrees keeps
    // the half angle under 90.
    dir[i] = glm::vec4(d, spot ? std::cos(half) : -2.0f);
    // A spot's inner edge lies at 80% of the half angle. For a 60 degree spot the outer edge is at
    // 30 degrees (0.866) and the inner one at 24 degrees (0.914).
    colour[i] = glm::vec4(l.colour * l.intensity, spot ? std::cos(half * 0.8f) : 1.0f);
  }
  int projectorCount = 0;
  std::array<glm::mat4, 2> projectorMatrix{};
  std::array<glm::vec4, 2> projectorColour{};
  std::array<int, 2> projectorAdditive{};
  for (const Projector& pr : lights->projectors) {
    if (projectorCount == 2) break;
    CameraView pv;
    pv.world = pr.world;
    pv.fovYDegrees = pr.fovYDegrees;
    pv.nearPlane = pr.nearPlane;
    pv.farPlane = pr.farPlane;
    pv.orthographic = pr.orthographic;
    pv.orthographicSize = pr.orthographicSize;
    // This viewport is never drawn to; it only carries the projector's aspect into the matrix. An
    // aspect of 1.5 becomes 1500x1000, and the clamp keeps the width above zero.
    pv.viewportPixels = {0, 0, static_cast<int>(1000.0f * std::clamp(pr.aspect, 0.01f, 100.0f)), 1000};
    projectorMatrix[projectorCount] = viewProjectionMatrix(pv);
    projectorColour[projectorCount] = pr.colour;
    projectorAdditive[projectorCount] = pr.additive ? 1 : 0;
    glActiveTexture(GL_TEXTURE3 + projectorCount);
    if (!softSpot_) softSpot_ = proceduralTexture("soft_spot");
    // A projector without a texture gets the soft spot, while one whose texture has an empty image
    // falls through to white.
    glBindTexture(GL_TEXTURE_2D, textureOrWhite(pr.texture ? pr.texture : softSpot_));
    glUniform1i(p.uniform(projectorCount == 0 ? "uProjectorTex0" : "uProjectorTex1"), 3 + projectorCount);
    ++projectorCount;
  }
  if (shadowOn_ && shadowRead_) {
    glActiveTexture(GL_TEXTURE5);
    glBindTexture(GL_TEXTURE_2D, shadowRead_->depth);
    glUniform1i(p.uniform("uShadowMap"), 5);
    glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowRead_->matrix));
    glUniform2fv(p.uniform("uShadowParams"), 1, glm::value_ptr(shadowRead_->params));
  }
  // Unit 0 is made active again so that a later bind that counts on it does not replace a
  // projector texture or the shadow map.
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(p.uniform("uProjectorCount"), projectorCount);
  glUniformMatrix4fv(p.uniform("uProjectorMatrix"), 2, GL_FALSE, glm::value_ptr(projectorMatrix[0]));
  glUniform4fv(p.uniform("uProjectorColour"), 2, glm::value_ptr(projectorColour[0]));
  glUniform1iv(p.uniform("uProjectorAdditive"), 2, projectorAdditive.data());

  glUniform1i(p.uniform("uLocalCount"), static_cast<int>(local.size()));
  glUniform4fv(p.uniform("uLocalPos"), 8, glm::value_ptr(pos[0]));
  glUniform4fv(p.uniform("uLocalDir"), 8, glm::value_ptr(dir[0]));
  glUniform4fv(p.uniform("uLocalColour"), 8, glm::value_ptr(colour[0]));
}

void Renderer::drawSky(const CameraView& view, const Fog& fog) {
  GlProgram& p = *programs_->sky;
  setFrameUniforms(p, view, nullptr, fog);
  CameraView rotationOnly = view;
  // Dropping the camera's position leaves only its rotation, so walking about does not shift the
  // sky and large world coordinates do not cost precision in the inverse.
  rotationOnly.world[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  const glm::mat4 inv = glm::inverse(viewProjectionMatrix(rotationOnly));
  glUniformMatrix4fv(p.uniform("uInvViewProjRot"), 1, GL_FALSE, glm::value_ptr(inv));
  // Drawn after the opaque surfaces, at the far plane, so only the pixels nothing covers pay for the sky.
  glEnable(GL_DEPTH_TEST);
  // The cleared depth equals the far plane, where the sky lies, so a strict less-than test would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  // Depth writes come back on here for the same reason as in presentWorld(): the next clear
  // depends on them.
  glDepthMask(GL_TRUE);
}

Image Renderer::readPixels() {
  // The 3D view may still be in the offscreen picture. Presenting it first puts it on the frame
  // and leaves the frame's own target bound for reading.
  presentWorld();
  Image image(frame_.x, frame_.y);
  // Rows must be packed tightly to fit the image. With an alignment of 8, for example, an odd
  // width would add four bytes to each row.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, frame_.x, frame_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  // GL returns the bottom row first, while the image is expected to start at the top.
  image.flipVertically();
  // Drawing can leave any alpha in the frame, so the fourth byte of each pixel is set to opaque;
  // for pixel 2 that is byte 11.
  for (int i = 0; i < frame_.x * frame_.y; ++i) image.data()[i * 4 + 3] = 255;
  return image;
}

}  // namespace sniper::render
