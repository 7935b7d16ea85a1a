// The world pass of one camera: cull, sort, batch identical mesh + material pairs into instanced draws, then the
// sky behind everything, then blended surfaces back to front.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gpu_cache.hpp"
#include "platform/render/procedural_textures.hpp"
#include "platform/render/renderer_internal.hpp"

namespace sniper::render {
namespace {

struct Visible {
  const DrawItem* item;
  const Material* material;
  float depth;  // along the camera's forward, metres
};

// Opaque order: sky domes first (they sit behind everything and write no depth), then by program, material, mesh.
int kindRank(ShaderKind k) { return k == ShaderKind::Sky ? -1 : static_cast<int>(k); }

std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  std::array<glm::vec4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return planes;
}

bool sphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 c, float r) {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  }
  return true;
}

}  // namespace

void Renderer::drawWorld(const CameraView& view, std::span<const DrawItem> items, const LightSet& lights,
                         const Fog& fog) {
  applyViewport(view);
  clearView(view, fog);

  sunDirection_ = glm::normalize(sky_.sunDirection + glm::vec3(0.0f, 1e-6f, 0.0f));
  if (sky_.sunFollowsLight) {
    for (const DirectionalLight& l : lights.directional) {
      if (glm::length(l.direction) > 1e-6f) {
        sunDirection_ = -glm::normalize(l.direction);
        break;
      }
    }
  }

  const glm::mat4 vp = viewProjectionMatrix(view);
  const std::array<glm::vec4, 6> planes = frustumPlanes(vp);
  const glm::vec3 camPos(view.world[3]);
  const glm::vec3 camForward = glm::normalize(glm::vec3(view.world[2]) + glm::vec3(0.0f, 0.0f, 1e-9f));

  std::vector<Visible> opaque, blended;
  opaque.reserve(items.size());
  for (const DrawItem& item : items) {
    if (!item.mesh || item.mesh->indices().empty()) continue;
    if ((view.cullingMask & (1u << (static_cast<unsigned>(item.layer) & 31u))) == 0) {
      ++stats_.itemsCulled;
      continue;
    }
    const Material* material = item.material ? item.material.get() : defaultMaterial_.get();
    const glm::vec3 centre = glm::vec3(item.model * glm::vec4(item.mesh->boundsCentre(), 1.0f));
    const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                  glm::length(glm::vec3(item.model[2]))});
    if (material->kind() != ShaderKind::Sky && !sphereVisible(planes, centre, item.mesh->boundingRadius() * scale)) {
      ++stats_.itemsCulled;
      continue;
    }
    const Visible v{&item, material, glm::dot(centre - camPos, camForward)};
    (material->blended() ? blended : opaque).push_back(v);
  }
  std::sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) {
    const int ka = kindRank(a.material->kind()), kb = kindRank(b.material->kind());
    if (ka != kb) return ka < kb;
    if (a.material != b.material) return a.material < b.material;
    if (a.item->mesh != b.item->mesh) return a.item->mesh.get() < b.item->mesh.get();
    return a.depth < b.depth;  // near first inside a batch, so the depth test spares hidden pixels their shading
  });
  std::stable_sort(blended.begin(), blended.end(),
                   [](const Visible& a, const Visible& b) { return a.depth > b.depth; });

  instances_.clear();
  instances_.reserve(opaque.size() + blended.size());
  for (const Visible& v : opaque) instances_.push_back(v.item->model);
  for (const Visible& v : blended) instances_.push_back(v.item->model);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(glm::mat4), instances_.data(), GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // see mesh.hpp: front faces wind clockwise on screen in this left-handed world
  glDisable(GL_BLEND);

  std::array<bool, kShaderKindCount> frameSet{};  // camera, light and fog uniforms are set once per program
  auto drawRun = [&](const std::vector<Visible>& list, std::size_t begin, std::size_t end, std::size_t firstInstance) {
    const Material& m = *list[begin].material;
    const int k = static_cast<int>(m.kind());
    GlProgram& p = *programs_->world[k];
    if (!frameSet[k]) {
      setFrameUniforms(p, view, &lights, fog);
      frameSet[k] = true;
    } else {
      p.use();
    }
    glUniform4fv(p.uniform("uColour"), 1, glm::value_ptr(m.colour()));
    glUniform4f(p.uniform("uUvTransform"), m.textureScale().x, m.textureScale().y, m.textureOffset().x,
                m.textureOffset().y);
    glUniform1i(p.uniform("uWorldUv"), m.uvMode() == UvMode::World ? 1 : 0);
    glUniform1f(p.uniform("uWorldUvScale"), std::max(m.worldUvScale(), 1e-3f));
    glUniform3fv(p.uniform("uEmission"), 1, glm::value_ptr(m.emission()));
    glUniform1f(p.uniform("uSpecular"), m.specular());
    glUniform1i(p.uniform("uFogEnabled"), m.receivesFog() && fog.enabled ? 1 : 0);
    glUniform1f(p.uniform("uMeshRadius"), list[begin].item->mesh->boundingRadius());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureOrWhite(m.texture()));
    glUniform1i(p.uniform("uMainTex"), 0);
    const std::shared_ptr<Texture> top = m.getTexture("_TopTex");
    glUniform1i(p.uniform("uHasTopTex"), top ? 1 : 0);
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
    const GpuCache::MeshBuffers& b = cache_->mesh(list[begin].item->mesh);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    GpuCache::pointInstances(firstInstance);
    const auto count = static_cast<GLsizei>(end - begin);
    glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.itemsDrawn += count;
    stats_.triangles += static_cast<long long>(b.indexCount / 3) * count;
  };
  auto drawList = [&](const std::vector<Visible>& list, std::size_t instanceBase, bool isBlended) {
    for (std::size_t i = 0; i < list.size();) {
      std::size_t j = i + 1;
      while (j < list.size() && list[j].material == list[i].material && list[j].item->mesh == list[i].item->mesh) {
        ++j;
      }
      const ShaderKind kind = list[i].material->kind();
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
      drawRun(list, i, j, instanceBase + i);
      i = j;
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
