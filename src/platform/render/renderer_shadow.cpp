// The sun's shadow map: an orthographic depth picture along the sun's rays, fitted to the stretch of a camera's view
// that shadows are drawn in, and the casters drawn into it.
//
// The fit is kept steady while the camera turns (the scope sweeping a street): the map's width and height only
// change in steps, and its corner moves a whole texel at a time, so shadow edges do not crawl.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>

#include "platform/core/diag.hpp"
#include "platform/render/gl_api.hpp"
#include "platform/render/gl_context.hpp"
#include "platform/render/gpu_cache.hpp"
#include "platform/render/renderer_internal.hpp"

namespace sniper::render {
namespace {

// How far in front of the camera shadows reach: as far as the view shows a metre as large as a wide view (60
// degrees) shows it at kWideReach metres, so the scope's narrow view keeps its shadows out to the target; never
// past kMaxReach or the camera's far plane.
constexpr float kWideReach = 50.0f;
constexpr float kMaxReach = 260.0f;
// Casters this far towards the sun beyond the view's stretch still throw their shadow into it (tall buildings).
constexpr float kCasterReach = 120.0f;
// The map's last share on each side over which the shadows fade into the blob shadows.
constexpr float kEdgeFade = 0.06f;

// The width or height of the map in metres, rounded up to a step of a quarter octave.
float steppedExtent(float metres) {
  const float e = std::max(metres, 1.0f);
  return std::exp2(std::ceil(std::log2(e) * 4.0f) / 4.0f);
}

}  // namespace

bool Renderer::ensureShadowTarget(ShadowMap& map) {
  if (map.fbo) return true;
  glGenTextures(1, &map.depth);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, map.depth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Compared as it is read, and the four nearest comparisons blended: the filter softens every tap.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  glGenFramebuffers(1, &map.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(bound));
  if (!complete) {
    // Said once: the blob shadows stay everywhere.
    diag("RENDER", "no shadow map: the driver cannot draw into a depth texture; the sun casts no shadows");
    releaseShadowTarget();
    shadows_ = false;
    return false;
  }
  return true;
}

void Renderer::releaseShadowTarget() {
  shadowRead_ = nullptr;
  if (!glContextAlive()) return;
  for (ShadowMap& map : shadowMaps_) {
    if (map.fbo) glDeleteFramebuffers(1, &map.fbo);
    if (map.depth) glDeleteTextures(1, &map.depth);
    map = ShadowMap{};
  }
}

void Renderer::drawShadowMap(const CameraView& view, std::span<const DrawItem> items, const LightSet& lights) {
  shadowOn_ = false;
  const DirectionalLight* sun = nullptr;
  for (const DirectionalLight& l : lights.directional) {
    if (glm::length(l.direction) > 1e-6f) {
      sun = &l;
      break;
    }
  }
  if (!sun || sun->intensity <= 0.0f || items.empty() || !programs_->shadow) return;

  // The light's frame: z along the rays, x and y across them.
  const glm::vec3 z = glm::normalize(sun->direction);
  const glm::vec3 up = std::abs(z.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 x = glm::normalize(glm::cross(up, z));
  const glm::vec3 y = glm::cross(z, x);
  auto toLight = [&](glm::vec3 p) { return glm::vec3(glm::dot(p, x), glm::dot(p, y), glm::dot(p, z)); };

  // The stretch of the view shadows are drawn in, as the eight corners of its frustum.
  const glm::vec3 camPos(view.world[3]);
  const glm::vec3 right = glm::normalize(glm::vec3(view.world[0]) + glm::vec3(1e-9f, 0.0f, 0.0f));
  const glm::vec3 camUp = glm::normalize(glm::vec3(view.world[1]) + glm::vec3(0.0f, 1e-9f, 0.0f));
  const glm::vec3 forward = glm::normalize(glm::vec3(view.world[2]) + glm::vec3(0.0f, 0.0f, 1e-9f));
  const float aspect = aspectRatio(view);
  const float tanHalf = std::tan(glm::radians(std::clamp(view.fovYDegrees, 0.1f, 179.0f)) * 0.5f);
  const float nearD = std::max(view.nearPlane, 0.01f);
  const float farD = view.orthographic
                         ? std::min(view.farPlane, kMaxReach)
                         : std::clamp(kWideReach * std::tan(glm::radians(30.0f)) / std::max(tanHalf, 1e-4f),
                                      nearD + 1.0f, std::min(std::max(view.farPlane, nearD + 1.0f), kMaxReach));
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 8; ++i) {
    const float d = i & 4 ? farD : nearD;
    const float halfH = view.orthographic ? view.orthographicSize : d * tanHalf;
    const glm::vec3 p =
        camPos + forward * d + right * (i & 1 ? 1.0f : -1.0f) * halfH * aspect + camUp * (i & 2 ? 1.0f : -1.0f) * halfH;
    const glm::vec3 l = toLight(p);
    lo = glm::min(lo, l);
    hi = glm::max(hi, l);
  }
  const float size = static_cast<float>(kShadowMapSize);
  const glm::vec2 extent(steppedExtent(hi.x - lo.x), steppedExtent(hi.y - lo.y));
  const glm::vec2 texel = extent / size;
  // The corner, on whole texels, with the stretch centred as near as that allows.
  const glm::vec2 centre = (glm::vec2(lo) + glm::vec2(hi)) * 0.5f;
  const glm::vec2 corner = glm::floor((centre - extent * 0.5f) / texel) * texel;
  const float z0 = lo.z - kCasterReach, z1 = hi.z + 1.0f;

  // World -> the map's clip space (depth -1..1 from the sun's side).
  glm::mat4 lightView(1.0f);
  for (int c = 0; c < 3; ++c) {
    lightView[c][0] = x[c];
    lightView[c][1] = y[c];
    lightView[c][2] = z[c];
  }
  glm::mat4 ortho(1.0f);
  ortho[0][0] = 2.0f / extent.x;
  ortho[1][1] = 2.0f / extent.y;
  ortho[2][2] = 2.0f / (z1 - z0);
  ortho[3] = glm::vec4(-1.0f - 2.0f * corner.x / extent.x, -1.0f - 2.0f * corner.y / extent.y,
                       -1.0f - 2.0f * z0 / (z1 - z0), 1.0f);
  const glm::mat4 lightViewProj = ortho * lightView;

  // The casters: opaque items that cast, over the map (towards the sun as far as kCasterReach), larger than a
  // texel; by mesh, with a coarser mesh where the map shows it small.
  const float texelMetres = std::max(texel.x, texel.y);
  casters_.clear();
  struct Caster {
    bool doubleSided;
    const Mesh* mesh;
    std::size_t item;
    bool operator<(const Caster& o) const {
      return doubleSided != o.doubleSided ? doubleSided < o.doubleSided
             : mesh != o.mesh             ? mesh < o.mesh
                                          : item < o.item;
    }
  };
  std::vector<Caster> order;
  std::vector<const std::shared_ptr<Mesh>*> meshes(items.size(), nullptr);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!item.castShadow || !item.mesh || item.mesh->indices().empty()) continue;
    if ((view.cullingMask & (1u << (static_cast<unsigned>(item.layer) & 31u))) == 0) continue;
    const Material* m = item.material.get();
    if (m && (m->blended() || m->kind() == ShaderKind::Sky || m->kind() == ShaderKind::Explosion)) continue;
    const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                  glm::length(glm::vec3(item.model[2]))});
    const float radius = item.mesh->boundingRadius() * scale;
    if (radius < texelMetres * 0.5f) continue;
    const glm::vec3 c = toLight(glm::vec3(item.model * glm::vec4(item.mesh->boundsCentre(), 1.0f)));
    if (c.x + radius < corner.x || c.x - radius > corner.x + extent.x || c.y + radius < corner.y ||
        c.y - radius > corner.y + extent.y || c.z + radius < z0 || c.z - radius > z1)
      continue;
    meshes[i] = item.mesh->lods().empty() ? &item.mesh : meshForSize(item.mesh, radius / texelMetres);
    order.push_back({m && m->doubleSided(), meshes[i]->get(), i});
  }
  std::sort(order.begin(), order.end());

  // Which map to draw and which to read (see renderer.hpp).
  const bool first = shadowCameras_++ == 0;
  const ShadowMap& last = shadowMaps_[shadowNewest_];
  const bool reuse = first && last.frame == frameNumber_ - 1 && last.extent == extent && last.sun == z &&
                     glm::all(glm::lessThanEqual(glm::abs(last.corner - corner), extent * 0.1f));
  const int drawn = first ? 1 - shadowNewest_ : 2;
  ShadowMap& map = shadowMaps_[drawn];
  if (!ensureShadowTarget(map)) return;
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // The faces turned away from the sun (both faces of double-sided materials, so open shapes cast too): lit faces
  // then never find themselves in the map; the slope-scaled offset keeps the double-sided ones clear as well.
  glFrontFace(GL_CW);  // the map's frame is as left-handed as a camera's: see mesh.hpp
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  GlProgram& p = *programs_->shadow;
  p.use();
  glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
  instances_.clear();
  for (const Caster& c : order) instances_.push_back({items[c.item].model, glm::vec4(1.0f)});
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(GpuCache::Instance), instances_.data(), GL_STREAM_DRAW);
  for (std::size_t a = 0; a < order.size();) {
    std::size_t b = a + 1;
    while (b < order.size() && order[b].mesh == order[a].mesh && order[b].doubleSided == order[a].doubleSided) ++b;
    if (order[a].doubleSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    const GpuCache::MeshBuffers& buffers = cache_->mesh(*meshes[order[a].item]);
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    GpuCache::pointInstances(a);
    const auto count = static_cast<GLsizei>(b - a);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.shadowCasters += count;
    a = b;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(bound));

  // Texture coordinates and depth 0..1 for the receivers.
  glm::mat4 bias(0.5f);
  bias[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  map.matrix = bias * lightViewProj;
  // A receiver looks up the map a texel and a half off its surface, so it does not find itself there.
  map.params = glm::vec2(texelMetres * 1.5f, kEdgeFade);
  map.corner = corner;
  map.extent = extent;
  map.sun = z;
  map.frame = frameNumber_;
  if (first) shadowNewest_ = drawn;
  shadowRead_ = reuse ? &last : &map;
  shadowOn_ = true;
}

}  // namespace sniper::render
