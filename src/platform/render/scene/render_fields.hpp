// How content names the renderer's assets:
//   textures  by their procedural name ("crosshair", "brick", ...; see procedural_textures.hpp), or null
//   meshes    by primitive name: "box", "sphere", "capsule", "cylinder", "plane", "quad" (see mesh.hpp), or null
//   materials inline, as an object (every key optional):
//     {"shader": "lit",              lit | unlit | transparent | unlit_transparent | additive | sky | explosion
//      "color": [r, g, b, a],        base colour, 0..1 (or [r, g, b], or "#rrggbb[aa]"); default white
//      "texture": "brick",           main texture
//      "tiling": [x, y], "offset": [x, y],   UV scale and offset
//      "worldUv": 3,                 metres per texture repeat, UVs taken from world position (0: mesh UVs)
//      "emission": [r, g, b],        light added after shading
//      "specular": 0.2, "doubleSided": false, "fog": true,
//      "floats": {"_Radius": 2}, "vectors": {"_SpherePos": [x, y, z, w]}, "textures": {"_RampTex": "ramp_fire"}}
//     or just a shader name as a string ("unlit"). null is no material (plain white lit).
// An unknown name or key is a load error that names it.
//
// Identical inline materials are one shared material, as scene objects share a material asset: that keeps the
// renderer's batches large and makes sharedMaterial() edits show on every user. A renderer that needs its own
// copy asks for material() (see renderer_component.hpp).
#pragma once

#include <memory>
#include <string>

#include "platform/core/field_traits.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/texture.hpp"

namespace sniper {

using TextureRef = std::shared_ptr<render::Texture>;
using MeshRef = std::shared_ptr<render::Mesh>;
using MaterialRef = std::shared_ptr<render::Material>;

template <>
struct FieldTraits<TextureRef> {
  static void load(TextureRef& t, const Json& j, LoadContext&);
  static Json save(const TextureRef& t);
  static void copy(TextureRef& dst, const TextureRef& src, const CloneMap&) { dst = src; }
};

template <>
struct FieldTraits<MeshRef> {
  static void load(MeshRef& m, const Json& j, LoadContext&);
  static Json save(const MeshRef& m);
  static void copy(MeshRef& dst, const MeshRef& src, const CloneMap&) { dst = src; }
};

// A copied object shares its original's material, as an instantiated prefab does.
template <>
struct FieldTraits<MaterialRef> {
  static void load(MaterialRef& m, const Json& j, LoadContext&);
  static Json save(const MaterialRef& m);
  static void copy(MaterialRef& dst, const MaterialRef& src, const CloneMap&) { dst = src; }
};

// The procedural name a texture was made from, or empty for one made by code.
std::string textureName(const TextureRef& t);
// The primitive name of a mesh, or empty for one made by code.
std::string meshName(const MeshRef& m);

// A material from its content form (see above); throws ContentError naming the bad word.
MaterialRef materialFromJson(const Json& j);
// The content form of a material (the dump shows it).
Json materialToJson(const render::Material& m);

}  // namespace sniper
