// The world pass of one camera: cull, sort, batch identical mesh + material pairs into instanced draws, then the
// sky behind everything, then blended surfaces back to front.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl_api.hpp"
#include "platform/render/gpu_cache.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/renderer_internal.hpp"
#include "platform/render/shader_sources.hpp"

namespace sniper::render {

const std::shared_ptr<Mesh>* meshForSize(const std::shared_ptr<Mesh>& mesh, float pixelRadius) {
  const std::shared_ptr<Mesh>* chosen = &mesh;
  for (const Mesh::Lod& lod : mesh->lods()) {
    if (pixelRadius > lod.maxPixelRadius) break;
    chosen = &lod.mesh;
  }
  return chosen;
}

namespace {

struct Visible {
  const DrawItem* item;
  const Material* material;
  const std::shared_ptr<Mesh>* mesh;  // the item's mesh, or a coarser version of it when it is small on screen
  glm::vec4 colour;                   // of the item's own material (`material` may be another that batches with it)
  float depth;                        // along the camera's forward, metres
  bool shadowed;                      // takes the shadow map (a lit receiver, or a blob shadow that fades under it)
};

// A stand-in shadow: dark, unlit, blended and casting none itself.
bool standsInForAShadow(const DrawItem& item, const Material& m, glm::vec4 colour) {
  return !item.castShadow && m.kind() == ShaderKind::UnlitTransparent &&
         std::max({colour.r, colour.g, colour.b}) < 0.1f;
}

// Opaque order: sky domes first (they sit behind everything and write no depth), then by program, material, mesh.
int kindRank(ShaderKind k) { return k == ShaderKind::Sky ? -1 : static_cast<int>(k); }

// Takes the planes from the rows of the view-projection matrix; glm stores columns, so row 0 is
// m[0][0], m[1][0] and so on. A point is inside when -w <= x <= w, which gives r3 + r0 and r3 -
// r0, and likewise for y and z. The normals point inwards, and unit length makes the plane value a
// distance in metres.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  std::array<glm::vec4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return planes;
}

// The pixels of `viewport` a sphere can cover, from the corners of the cube around it; the whole viewport when the
// sphere reaches behind the camera.
glm::ivec4 sphereRect(const glm::mat4& vp, glm::ivec4 viewport, glm::vec3 c, float r) {
  glm::vec2 lo(1.0f), hi(-1.0f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner = c + r * glm::vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
    const glm::vec4 clip = vp * glm::vec4(corner, 1.0f);
    if (clip.w <= 1e-4f) return viewport;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    lo = glm::min(lo, ndc);
    hi = glm::max(hi, ndc);
  }
  lo = glm::clamp(lo, -1.0f, 1.0f);
  hi = glm::clamp(hi, -1.0f, 1.0f);
  const glm::vec2 origin(viewport.x, viewport.y), size(viewport.z, viewport.w);
  const glm::ivec2 p0 = glm::ivec2(glm::floor(origin + (lo * 0.5f + 0.5f) * size)) - 1;
  const glm::ivec2 p1 = glm::ivec2(glm::ceil(origin + (hi * 0.5f + 0.5f) * size)) + 1;
  return {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
}

glm::ivec4 unite(glm::ivec4 a, glm::ivec4 b) {
  if (a.z <= 0 || a.w <= 0) return b;
  const glm::ivec2 lo = glm::min(glm::ivec2(a.x, a.y), glm::ivec2(b.x, b.y));
  const glm::ivec2 hi = glm::max(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::ivec4 intersect(glm::ivec4 a, glm::ivec4 b) {
  const glm::ivec2 lo = glm::max(glm::ivec2(a.x, a.y), glm::ivec2(b.x, b.y));
  const glm::ivec2 hi = glm::min(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
  return {lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0)};
}

// Rejects a sphere only when it lies wholly behind one plane. A sphere outside near a corner of
// the view can still pass, which costs a draw but loses nothing visible.
bool sphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 c, float r) {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  }
  return true;
}

}  // namespace

void Renderer::drawWorld(const CameraView& view, std::span<const DrawItem> items, const LightSet& lights,
                         const Fog& fog) {
  sunDirection_ = glm::normalize(sky_.sunDirection + glm::vec3(0.0f, 1e-6f, 0.0f));
  if (sky_.sunFollowsLight) {
    for (const DirectionalLight& l : lights.directional) {
      if (glm::length(l.direction) > 1e-6f) {
        sunDirection_ = -glm::normalize(l.direction);
        break;
      }
    }
  }

  shadowOn_ = false;
  if (shadows_ && view.clear != ClearMode::DepthOnly) drawShadowMap(view, items, lights);

  const glm::mat4 vp = viewProjectionMatrix(view);
  const std::array<glm::vec4, 6> planes = frustumPlanes(vp);
  const glm::vec3 camPos(view.world[3]);
  const glm::vec3 camForward = glm::normalize(glm::vec3(view.world[2]) + glm::vec3(0.0f, 0.0f, 1e-9f));

  // Pixels per metre at one metre in front of the camera (perspective) or anywhere (orthographic), on the picture
  // drawn into, so a lower render scale also takes coarser meshes.
  const float targetHeight = static_cast<float>(std::max(toTarget(view.viewportPixels).w, 1));
  const float pixelsPerMetre =
      view.orthographic
          ? targetHeight * 0.5f / std::max(view.orthographicSize, 1e-4f)
          : targetHeight * 0.5f / std::tan(glm::radians(std::clamp(view.fovYDegrees, 0.1f, 179.0f)) * 0.5f);

  // Materials that draw alike but for their colour are drawn as one (the colour goes with each instance): the content
  // gives every renderer its own copy of its material, and buildings differ only in tint.
  shared_.clear();
  distinct_.clear();
  auto shared = [this](const Material* m) {
    auto [it, added] = shared_.try_emplace(m, m);
    if (!added) return it->second;
    for (const Material* d : distinct_) {
      if (d->batchesWith(*m)) return it->second = d;
    }
    distinct_.push_back(m);
    return m;
  };

  std::vector<Visible> opaque, blended;
  opaque.reserve(items.size());
  for (const DrawItem& item : items) {
    if (!item.mesh || item.mesh->indices().empty()) continue;
    if ((view.cullingMask & (1u << (static_cast<unsigned>(item.layer) & 31u))) == 0) {
      ++stats_.itemsCulled;
      continue;
    }
    const Material* own = item.material ? item.material.get() : defaultMaterial_.get();
    const Material* material = shared(own);
    const glm::vec3 centre = glm::vec3(item.model * glm::vec4(item.mesh->boundsCentre(), 1.0f));
    const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                  glm::length(glm::vec3(item.model[2]))});
    const float radius = item.mesh->boundingRadius() * scale;
    if (material->kind() != ShaderKind::Sky && !sphereVisible(planes, centre, radius)) {
      ++stats_.itemsCulled;
      continue;
    }
    const float depth = glm::dot(centre - camPos, camForward);
    const std::shared_ptr<Mesh>* mesh = &item.mesh;
    if (!item.mesh->lods().empty()) {
      const float distance = view.orthographic ? 1.0f : depth - radius;
      if (distance > 0.0f) mesh = meshForSize(item.mesh, radius * pixelsPerMetre / distance);
    }
    const ShaderKind kind = material->kind();
    const bool shadowed =
        shadowOn_ && (((kind == ShaderKind::Lit || kind == ShaderKind::Transparent) && item.receiveShadow) ||
                      standsInForAShadow(item, *own, own->colour()));
    const Visible v{&item, material, mesh, own->colour(), depth, shadowed};
    (material->blended() ? blended : opaque).push_back(v);
  }
  std::sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) {
    const int ka = kindRank(a.material->kind()), kb = kindRank(b.material->kind());
    if (ka != kb) return ka < kb;
    if (a.material != b.material) return a.material < b.material;
    if (a.shadowed != b.shadowed) return a.shadowed < b.shadowed;
    if (a.mesh->get() != b.mesh->get()) return a.mesh->get() < b.mesh->get();
    return a.depth < b.depth;  // near first inside a batch, so the depth test spares hidden pixels their shading
  });
  std::stable_sort(blended.begin(), blended.end(),
                   [](const Visible& a, const Visible& b) { return a.depth > b.depth; });

  applyViewport(view);
  const glm::ivec4 viewport = toTarget(view.viewportPixels);
  if (view.clear == ClearMode::DepthOnly) {
    // A camera drawn over others (the rifle over the street) clears depth and draws only where its items can reach
    // on screen, not over the whole view; lines or text drawn for it later clear the rest (finishDepthClear).
    glm::ivec4 reach{0, 0, 0, 0};
    for (const std::vector<Visible>* list : {&opaque, &blended}) {
      for (const Visible& v : *list) {
        const glm::vec3 centre = glm::vec3(v.item->model * glm::vec4(v.item->mesh->boundsCentre(), 1.0f));
        const float scale =
            std::max({glm::length(glm::vec3(v.item->model[0])), glm::length(glm::vec3(v.item->model[1])),
                      glm::length(glm::vec3(v.item->model[2]))});
        reach = unite(reach, sphereRect(vp, viewport, centre, v.item->mesh->boundingRadius() * scale));
      }
    }
    reach = intersect(reach, viewport);
    glScissor(reach.x, reach.y, reach.z, reach.w);
    if (reach.z > 0 && reach.w > 0) {
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    depthClearPending_ = reach != viewport;
    depthCleared_ = reach;
  } else {
    clearView(view, fog);
  }

  instances_.clear();
  instances_.reserve(opaque.size() + blended.size());
  for (const Visible& v : opaque) instances_.push_back({v.item->model, v.colour});
  for (const Visible& v : blended) instances_.push_back({v.item->model, v.colour});
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(GpuCache::Instance), instances_.data(), GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // see mesh.hpp: front faces wind clockwise on screen in this left-handed world
  glDisable(GL_BLEND);

  // What every batch of this camera shares, for choosing its program's features.
  int localLights = 0;
  for (const LocalLight& l : lights.local) localLights += l.range > 0.0f && l.intensity > 0.0f ? 1 : 0;
  const std::size_t projectors = std::min<std::size_t>(lights.projectors.size(), 2);
  std::vector<GlProgram*> frameSet;  // camera, light and fog uniforms are set once per program
  auto drawRun = [&](const std::vector<Visible>& list, std::size_t begin, std::size_t end, std::size_t firstInstance) {
    const Material& m = *list[begin].material;
    const std::shared_ptr<Texture> top = m.getTexture("_TopTex");
    const bool fogged = m.receivesFog() && fog.enabled;
    unsigned features = 0;
    switch (m.kind()) {
      case ShaderKind::Sky: break;
      case ShaderKind::Explosion: features = fogged ? shaders::kFog : 0; break;
      case ShaderKind::Lit:
      case ShaderKind::Transparent:
        if (localLights > 0) features |= shaders::kLocalLights;
        if (m.specular() != 0.0f) features |= shaders::kSpecular;
        [[fallthrough]];
      default:
        if (m.uvMode() == UvMode::World) features |= shaders::kWorldUv;
        if (top) features |= shaders::kTopTexture;
        if (fogged) features |= shaders::kFog;
        if (projectors == 1) features |= shaders::kOneProjector;
        if (projectors == 2) features |= shaders::kTwoProjectors;
        if (list[begin].shadowed) features |= shaders::kShadowMap;
        break;
    }
    GlProgram& p = worldProgram(m.kind(), features);
    if (std::find(frameSet.begin(), frameSet.end(), &p) == frameSet.end()) {
      setFrameUniforms(p, view, &lights, fog);
      frameSet.push_back(&p);
    } else {
      p.use();
    }
    glUniform4f(p.uniform("uUvTransform"), m.textureScale().x, m.textureScale().y, m.textureOffset().x,
                m.textureOffset().y);
    glUniform1f(p.uniform("uWorldUvScale"), std::max(m.worldUvScale(), 1e-3f));
    glUniform3fv(p.uniform("uEmission"), 1, glm::value_ptr(m.emission()));
    glUniform1f(p.uniform("uSpecular"), m.specular());
    glUniform1f(p.uniform("uMeshRadius"), (*list[begin].mesh)->boundingRadius());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureOrWhite(m.texture()));
    glUniform1i(p.uniform("uMainTex"), 0);
    if (top) {
      glActiveTexture(GL_TEXTURE2);
      glBindTexture(GL_TEXTURE_2D, textureOrWhite(top));
      glUniform1i(p.uniform("uTopTex"), 2);
      glActiveTexture(GL_TEXTURE0);
    }
    if (m.kind() == ShaderKind::Explosion) {
      std::shared_ptr<Texture> ramp = m.getTexture("_RampTex");
      if (!ramp) {
        if (!fallbackRamp_) fallbackRamp_ = proceduralTexture("ramp_fire");
        ramp = fallbackRamp_;
      }
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, textureOrWhite(ramp));
      glUniform1i(p.uniform("uRampTex"), 1);
      glUniform4fv(p.uniform("uSpherePos"), 1, glm::value_ptr(m.getVector("_SpherePos")));
      glUniform1i(p.uniform("uHasSpherePos"), m.hasVector("_SpherePos") ? 1 : 0);
      glUniform1f(p.uniform("uRadius"), m.getFloat("_Radius", 0.0f));
      glActiveTexture(GL_TEXTURE0);
    }
    const bool cull = !m.doubleSided() && m.kind() != ShaderKind::Sky && m.kind() != ShaderKind::Explosion;
    if (cull)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    const GpuCache::MeshBuffers& b = cache_->mesh(*list[begin].mesh);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    GpuCache::pointInstances(firstInstance);
    const auto count = static_cast<GLsizei>(end - begin);
    glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.itemsDrawn += count;
    stats_.triangles += static_cast<long long>(b.indexCount / 3) * count;
  };
  // Runs of one material and mesh. Opaque runs go nearest first (sky domes before all), so the depth test spares
  // the pixels that nearer surfaces cover their shading; blended ones keep their back-to-front order.
  struct Run {
    std::size_t begin, end;
    float nearest;
    bool sky;
  };
  auto runsOf = [](const std::vector<Visible>& list, bool byDepth) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < list.size();) {
      std::size_t j = i + 1;
      float nearest = list[i].depth;
      while (j < list.size() && list[j].material == list[i].material && list[j].mesh->get() == list[i].mesh->get() &&
             list[j].shadowed == list[i].shadowed) {
        nearest = std::min(nearest, list[j].depth);
        ++j;
      }
      runs.push_back({i, j, nearest, list[i].material->kind() == ShaderKind::Sky});
      i = j;
    }
    if (byDepth) {
      std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        if (a.sky != b.sky) return a.sky;
        return a.nearest < b.nearest;
      });
    }
    return runs;
  };
  auto drawList = [&](const std::vector<Visible>& list, std::size_t instanceBase, bool isBlended) {
    for (const Run& run : runsOf(list, !isBlended)) {
      const ShaderKind kind = list[run.begin].material->kind();
      if (isBlended) {
        glEnable(GL_BLEND);
        if (kind == ShaderKind::Additive)
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
      } else {
        glDepthMask(kind == ShaderKind::Sky ? GL_FALSE : GL_TRUE);
      }
      drawRun(list, run.begin, run.end, instanceBase + run.begin);
    }
  };
  drawList(opaque, 0, false);
  glDepthMask(GL_TRUE);
  if (view.clear == ClearMode::Skybox) drawSky(view, fog);
  drawList(blended, opaque.size(), true);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace sniper::render
