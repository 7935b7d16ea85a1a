// The shaders. Lighting is Lambert with a little wrap (so shaded sides of buildings keep some shape), a hemisphere
// ambient, a Blinn highlight and distance fog; the sky is a gradient with a sun and value-noise clouds.
#include "platform/render/shader_sources.hpp"

namespace sniper::render::shaders {
namespace {

#ifdef __EMSCRIPTEN__
// WebGL 2 takes the same sources as GLSL ES 3.00, with the precision that desktop GLSL leaves implicit.
const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
#else
// GLSL accepts #version only ahead of all other code, so the functions below start their source
// with kHeader and put defines and shared blocks after it.
const char* kHeader = "#version 330 core\n";
#endif

// Shared by the world, sky and overlay fragment shaders.
const char* kCommon = R"GLSL(
uniform vec3 uCameraPos;
uniform float uTime;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogParams;   // start, end, density
uniform vec3 uFogColour;

float fogVisibility(vec3 worldPos) {
  if (uFogMode == 0) return 1.0;
  float d = length(worldPos - uCameraPos);
  if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
  float k = uFogParams.z * d;
  if (uFogMode == 2) return exp(-k);
  return exp(-k * k);
}

float hash12(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}
float hash13(vec3 p3) {
  p3 = fract(p3 * 0.1031);
  p3 += dot(p3, p3.zyx + 31.32);
  return fract((p3.x + p3.y) * p3.z);
}
float noise2(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash12(i), hash12(i + vec2(1, 0)), u.x),
             mix(hash12(i + vec2(0, 1)), hash12(i + vec2(1, 1)), u.x), u.y);
}
float noise3(vec3 p) {
  vec3 i = floor(p), f = fract(p);
  vec3 u = f * f * (3.0 - 2.0 * f);
  float a = mix(mix(hash13(i), hash13(i + vec3(1, 0, 0)), u.x),
                mix(hash13(i + vec3(0, 1, 0)), hash13(i + vec3(1, 1, 0)), u.x), u.y);
  float b = mix(mix(hash13(i + vec3(0, 0, 1)), hash13(i + vec3(1, 0, 1)), u.x),
                mix(hash13(i + vec3(0, 1, 1)), hash13(i + vec3(1, 1, 1)), u.x), u.y);
  return mix(a, b, u.z);
}
float fbm2(vec2 p) {
  float s = 0.0, a = 0.5;
  for (int i = 0; i < 4; ++i) { s += a * noise2(p); p = p * 2.03 + vec2(17.1, 9.2); a *= 0.5; }
  return s / 0.9375;
}
float fbm3(vec3 p) {
  float s = 0.0, a = 0.5;
  for (int i = 0; i < 3; ++i) { s += a * noise3(p); p = p * 2.07 + vec3(5.3, 11.7, 2.9); a *= 0.5; }
  return s / 0.875;
}
)GLSL";

const char* kSkyFunction = R"GLSL(
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunColour;
uniform vec3 uSunDir;       // towards the sun, unit
uniform float uSunCos;      // cosine of the sun's angular radius
uniform float uCloudCover;
uniform float uCloudDrift;
uniform float uHorizonFog;  // 0..1

vec3 skyColour(vec3 dir) {
  float y = dir.y;
  vec3 col;
  if (y >= 0.0) col = mix(uSkyHorizon, uSkyZenith, pow(clamp(y, 0.0, 1.0), 0.55));
  else col = mix(uSkyHorizon, uSkyGround, smoothstep(0.0, 0.06, -y));
  float s = max(dot(dir, uSunDir), 0.0);
  col += uSunColour * (pow(s, 8.0) * 0.22 + pow(s, 90.0) * 0.35);
  if (y > 0.0 && uCloudCover > 0.0) {
    vec2 p = dir.xz / (y + 0.08) * 1.6 + vec2(uTime * uCloudDrift * 0.001, uTime * uCloudDrift * 0.0004);
    float n = fbm2(p);
    float edge = 1.0 - uCloudCover;
    float c = smoothstep(edge - 0.08, edge + 0.28, n) * smoothstep(0.0, 0.12, y);
    float shade = clamp((n - edge) * 2.5, 0.0, 1.0);
    vec3 cloud = mix(vec3(1.0, 0.99, 0.97), vec3(0.66, 0.69, 0.75), shade * 0.8) + uSunColour * pow(s, 6.0) * 0.25;
    col = mix(col, cloud, c * 0.9);
  }
  float disc = smoothstep(uSunCos - 0.00008, uSunCos + 0.00008, dot(dir, uSunDir));
  col = mix(col, uSunColour * 1.6, disc * (y > -0.02 ? 1.0 : 0.0));
  if (uHorizonFog > 0.0) col = mix(col, uFogColour, (1.0 - smoothstep(0.0, 0.22, abs(y))) * uHorizonFog);
  return col;
}
)GLSL";

}  // namespace

// Link this with a worldFragment() built with the same kShadowMap bit, since the fragment stage
// reads vShadowPos only if this stage writes it. The model matrix arrives as four columns at
// locations 3 to 6, per instance. vNormal is not unit length; the fragment shader normalises it.
// vOuterRadius takes the smallest axis scale, so a mesh radius of 0.5 scaled by (4, 2, 6) gives 1.
// The shadow position is not divided by w, so uShadowMatrix must be affine, as for an orthographic
// light.
std::string worldVertex(unsigned features) {
  // Only the shadow map changes what the vertices hand on.
  return std::string(kHeader) + ((features & kShadowMap) ? "#define SHADOW_MAP\n" : "") + R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColour;
uniform mat4 uViewProj;
uniform float uMeshRadius;
flat out vec4 vColour;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
flat out vec3 vCentre;
flat out float vOuterRadius;
#if defined(SHADOW_MAP)
uniform mat4 uShadowMatrix;  // world -> the shadow map's texture coordinates and depth, 0..1
// Declared highp in both stages: a uniform both stages share must agree on its precision under GLSL ES.
uniform highp vec2 uShadowParams;  // normal offset in metres, width of the fade at the map's edge
out vec3 vShadowPos;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 wp = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // Cofactor matrix = det * inverse-transpose: keeps normals right under non-uniform scale without an inverse.
  mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  float det = dot(m[0], cof[0]);
  vNormal = cof * aNormal * (det < 0.0 ? -1.0 : 1.0);
  vWorldPos = wp.xyz;
  vUv = aUv;
  vColour = aColour;
  vCentre = model[3].xyz;
  vOuterRadius = uMeshRadius * min(length(m[0]), min(length(m[1]), length(m[2])));
#if defined(SHADOW_MAP)
  // Looked up a texel and a half off the surface, so a lit face does not find itself in the map.
  vec3 offset = normalize(vNormal + vec3(0.0, 1e-6, 0.0)) * uShadowParams.x;
  vShadowPos = (uShadowMatrix * vec4(wp.xyz + offset, 1.0)).xyz;
#endif
  gl_Position = uViewProj * wp;
}
)GLSL";
}

// Builds one variant of a single shader body: the feature bits and the kind become defines, and
// the preprocessor drops what the variant doesn't need. Some bits change nothing for some kinds:
// the lighting bits matter only to the lit kinds, and the sky and explosion branches read neither
// the main texture nor the projectors.
std::string worldFragment(ShaderKind kind, unsigned features) {
  std::string defines;
  // Texture coordinates come from the world position, on the plane the normal faces most; ties go
  // to y first, then x. The signs make opposite walls run the same way when each is seen from its
  // front. With a scale of 4, a wall facing +z at x = 10, y = 6 reads (-2.5, 1.5) before
  // uUvTransform. uWorldUvScale divides, so it must not be zero.
  if (features & kWorldUv) defines += "#define WORLD_UV\n";
  // Faces with |n.y| above 0.7, within about 45 degrees of level, take uTopTex. Both textures are
  // read before the choice is made, which keeps the mipmap selection defined where neighbouring
  // pixels choose differently.
  if (features & kTopTexture) defines += "#define TOP_TEX\n";
  // Linear fog from 50 to 250 metres leaves a point 100 metres away at (250 - 100) / 200 = 0.75
  // visibility. Surfaces blend towards the fog colour by that share, while an explosion keeps its
  // colour and loses alpha instead, down to 35% of it at zero visibility.
  if (features & kFog) defines += "#define FOG\n";
  // Brightness falls as (1 - distance / range) squared: with a range of 10, a surface 5 metres
  // away gets a quarter. The range must be above zero. A cone cosine of -2 lies below any real
  // cosine, so the test against -1.5 skips the cone for point lights. uLocalCount may not exceed
  // the 8 array entries.
  if (features & kLocalLights) defines += "#define LOCAL_LIGHTS\n";
  // The highlight is added after the albedo has been multiplied in, so dark surfaces shine too. It
  // needs the surface to face the light, as the wrapped diffuse term still lights faces turned
  // slightly away.
  if (features & kSpecular) defines += "#define SPECULAR\n";
  // Set at most one of the two projector bits: both together would define PROJECTORS twice with
  // different values, which GLSL rejects. The projectors act in index order on the lit colour,
  // before emission. A blending one multiplies the surface, so a white texel changes nothing; an
  // additive one adds light. Both fade out over the far end of their depth, from 0.7 to 1.
  if (features & kOneProjector) defines += "#define PROJECTORS 1\n";
  if (features & kTwoProjectors) defines += "#define PROJECTORS 2\n";
  // In the lit kinds the map dims only directional light 0, so the sun has to come first in the
  // arrays. With a fade width of 0.1, a point 0.05 inside the map's edge has a reach of 0.5, and
  // full shadow there still lets half the sun through. The width must be above zero, because
  // smoothstep is undefined when its two edges are equal.
  if (features & kShadowMap) defines += "#define SHADOW_MAP\n";
  // The main function tests for the sky, then the explosion, and treats everything else as a
  // surface. A kind without a case here would therefore be drawn as an unlit surface that keeps
  // its alpha.
  switch (kind) {
    // OPAQUE forces alpha to 1 at the very end, so whatever alpha the texture or colour carries
    // never reaches the framebuffer.
    case ShaderKind::Lit: defines += "#define KIND_LIT\n#define OPAQUE\n"; break;
    // Unlit skips lighting() altogether, yet projectors, emission and fog still apply to it.
    case ShaderKind::Unlit: defines += "#define KIND_UNLIT\n#define OPAQUE\n"; break;
    // Leaving out OPAQUE is the only difference from Lit: alpha stays colour times texture.
    case ShaderKind::Transparent: defines += "#define KIND_LIT\n"; break;
    case ShaderKind::UnlitTransparent: defines += "#define KIND_UNLIT\n"; break;
    // Fog scales an additive colour towards black rather than towards the fog colour; otherwise a
    // distant effect would add the fog colour on top of what is behind it.
    case ShaderKind::Additive: defines += "#define KIND_UNLIT\n#define ADDITIVE\n"; break;
    // The sky colour depends only on the direction from the camera to the fragment, so the mesh
    // acts as a window onto the sky and its own shape and shading don't show. The material colour
    // tints it, and alpha is 1.
    case ShaderKind::Sky: defines += "#define KIND_SKY\n"; break;
    // The ramp is read by how near the view ray passes to the centre. With outer 4 and inner 1, a
    // ray passing at 2.5 gives 0.5, which the noise shifts by at most 0.3 either way. Inner is
    // capped at 90% of outer so that the span between them stays open, and alpha fades to nothing
    // over the last quarter of the radius.
    case ShaderKind::Explosion: defines += "#define KIND_EXPLOSION\n"; break;
  }
  // The defines must precede the body that tests them, and kCommon must precede kSkyFunction. The
  // diffuse wrap (d + 0.15) / 1.15 leaves a face edge-on to the light at about 0.13 and reaches
  // zero at d = -0.15. Back faces flip their normal first, so both sides are lit properly.
  // Emission is added before the fog, so glowing surfaces fade with distance too. uDirCount may
  // not exceed 4.
  return std::string(kHeader) + defines + kCommon + kSkyFunction + R"GLSL(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
flat in vec3 vCentre;
flat in float vOuterRadius;
flat in vec4 vColour;  // the material's colour, per instance
out vec4 fragColour;

uniform sampler2D uMainTex;
uniform vec4 uUvTransform;   // scale.xy, offset.zw
uniform float uWorldUvScale;
uniform vec3 uEmission;
uniform float uSpecular;

uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uDirCount;
uniform vec3 uDirDir[4];     // towards the light, unit
uniform vec3 uDirColour[4];  // colour x intensity
uniform int uLocalCount;
uniform vec4 uLocalPos[8];     // xyz, range
uniform vec4 uLocalDir[8];     // xyz (cone direction), cos of the outer half angle (-2 for point lights)
uniform vec4 uLocalColour[8];  // rgb x intensity, cos of the inner half angle

uniform int uProjectorCount;
uniform mat4 uProjectorMatrix[2];
uniform vec4 uProjectorColour[2];
uniform int uProjectorAdditive[2];
uniform sampler2D uProjectorTex0;
uniform sampler2D uProjectorTex1;

// GLSL 3.30 cannot index sampler arrays in a loop, so each projector passes its own sampler. The texture is read
// before the inside test (in uniform control flow) so mipmap selection stays defined at the projection's edges.
vec3 project(vec3 col, int i, sampler2D tex) {
  vec4 p = uProjectorMatrix[i] * vec4(vWorldPos, 1.0);
  vec3 ndc = p.xyz / max(p.w, 1e-5);
  vec4 t = texture(tex, clamp(ndc.xy * 0.5 + 0.5, 0.0, 1.0)) * uProjectorColour[i];
  float inside = (p.w > 0.0 && all(lessThanEqual(abs(ndc), vec3(1.0)))) ? 1.0 : 0.0;
  float a = t.a * inside * (1.0 - smoothstep(0.7, 1.0, ndc.z));
  if (uProjectorAdditive[i] != 0) return col + t.rgb * a;
  return mix(col, col * t.rgb, a);
}

#if defined(SHADOW_MAP)
uniform highp sampler2DShadow uShadowMap;
uniform highp vec2 uShadowParams;  // normal offset in metres, width of the fade at the map's edge
in vec3 vShadowPos;

// 0..1: how far inside the shadow map a point is; it fades out over the map's last stretch, so where it ends is
// no hard line.
float shadowReach(vec3 s) {
  vec2 edge = min(s.xy, 1.0 - s.xy);
  float inside = smoothstep(0.0, uShadowParams.y, min(edge.x, edge.y));
  return s.z < 1.0 ? inside : 0.0;
}
// The sun's share at this point, 0 in shadow. One filtered comparison: the sampler compares the four nearest
// texels and blends the results, which softens the edge over a texel (more taps cost a software renderer too much).
float sunVisibility() {
  vec3 s = vShadowPos;
  return mix(1.0, texture(uShadowMap, s), shadowReach(s));
}
#endif

uniform sampler2D uTopTex;    // optional texture for faces pointing up or down (roofs over facades)
uniform sampler2D uRampTex;
uniform vec4 uSpherePos;
uniform float uRadius;
uniform int uHasSpherePos;

vec2 surfaceUv(vec3 n) {
#if defined(WORLD_UV)
  vec3 a = abs(n);
  vec3 p = vWorldPos / uWorldUvScale;
  vec2 uv;
  if (a.y >= a.x && a.y >= a.z) uv = p.xz;
  else if (a.x >= a.z) uv = vec2(n.x > 0.0 ? p.z : -p.z, p.y);
  else uv = vec2(n.z > 0.0 ? -p.x : p.x, p.y);
#else
  vec2 uv = vUv;
#endif
  return uv * uUvTransform.xy + uUvTransform.zw;
}

vec3 lighting(vec3 n, vec3 albedo) {
  vec3 diffuse = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#if defined(SPECULAR)
  vec3 v = normalize(uCameraPos - vWorldPos);
  vec3 highlight = vec3(0.0);
#endif
#if defined(SHADOW_MAP)
  float sun = sunVisibility();  // the first directional light is the sun
#else
  float sun = 1.0;
#endif
  for (int i = 0; i < uDirCount; ++i) {
    float d = dot(n, uDirDir[i]);
    float share = i == 0 ? sun : 1.0;
    diffuse += uDirColour[i] * clamp((d + 0.15) / 1.15, 0.0, 1.0) * share;
#if defined(SPECULAR)
    vec3 h = normalize(uDirDir[i] + v);
    highlight += uDirColour[i] * pow(max(dot(n, h), 0.0), 40.0) * (d > 0.0 ? share : 0.0);
#endif
  }
#if defined(LOCAL_LIGHTS)
  for (int i = 0; i < uLocalCount; ++i) {
    vec3 toLight = uLocalPos[i].xyz - vWorldPos;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 1e-4);
    float range = uLocalPos[i].w;
    float att = clamp(1.0 - dist / range, 0.0, 1.0);
    att *= att;
    if (uLocalDir[i].w > -1.5) {
      float c = dot(-l, uLocalDir[i].xyz);
      att *= smoothstep(uLocalDir[i].w, uLocalColour[i].w, c);
    }
    float d = max(dot(n, l), 0.0);
    diffuse += uLocalColour[i].rgb * d * att;
#if defined(SPECULAR)
    vec3 h = normalize(l + v);
    highlight += uLocalColour[i].rgb * pow(max(dot(n, h), 0.0), 40.0) * att * (d > 0.0 ? 1.0 : 0.0);
#endif
  }
#endif
#if defined(SPECULAR)
  return albedo * diffuse + highlight * uSpecular;
#else
  return albedo * diffuse;
#endif
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
#if defined(KIND_SKY)
  vec3 col = skyColour(normalize(vWorldPos - uCameraPos)) * vColour.rgb;
  fragColour = vec4(col, 1.0);
#elif defined(KIND_EXPLOSION)
  // The fireball is judged along the view ray: how close the ray passes to the centre, so the sphere reads as a
  // ball of fire rather than a shaded shell.
  vec3 centre = uHasSpherePos != 0 ? uSpherePos.xyz : vCentre;
  float outer = max(vOuterRadius, 1e-3);
  float inner = clamp(uRadius, 0.0, outer * 0.9);
  vec3 rd = normalize(vWorldPos - uCameraPos);
  vec3 oc = centre - uCameraPos;
  float closest = length(oc - rd * dot(oc, rd));
  float n1 = fbm3((vWorldPos - centre) * (2.5 / outer) + vec3(0.0, -uTime * 1.3, uTime * 0.4));
  float t = clamp((closest - inner) / max(outer - inner, 1e-3) + (n1 - 0.5) * 0.6, 0.0, 1.0);
  vec4 ramp = texture(uRampTex, vec2(t * 0.98 + 0.01, 0.5));
  float edge = 1.0 - smoothstep(0.75, 1.0, closest / outer);
  float alpha = ramp.a * edge * vColour.a;
  vec3 col = ramp.rgb * vColour.rgb * 1.25 + uEmission;
#if defined(FOG)
  alpha *= mix(0.35, 1.0, fogVisibility(vWorldPos));
#endif
  fragColour = vec4(col, alpha);
#else
  vec2 uv = surfaceUv(n);
  vec4 tex = texture(uMainTex, uv);
#if defined(TOP_TEX)
  vec4 top = texture(uTopTex, uv);
  if (abs(n.y) > 0.7) tex = top;
#endif
  vec4 albedo = vColour * tex;
#if defined(KIND_LIT)
  vec3 col = lighting(n, albedo.rgb);
#else
  vec3 col = albedo.rgb;
#endif
#if defined(PROJECTORS)
  col = project(col, 0, uProjectorTex0);
#if PROJECTORS > 1
  col = project(col, 1, uProjectorTex1);
#endif
#endif
  col += uEmission;
  float alpha = albedo.a;
#if defined(SHADOW_MAP) && defined(KIND_UNLIT)
  // A blob shadow gives way to the real one where the shadow map reaches.
  alpha *= 1.0 - shadowReach(vShadowPos);
#endif
#if defined(FOG)
  float f = fogVisibility(vWorldPos);
#if defined(ADDITIVE)
  col *= f;
#else
  col = mix(uFogColour, col, f);
#endif
#endif
#if defined(OPAQUE)
  alpha = 1.0;
#endif
  fragColour = vec4(col, alpha);
#endif
}
)GLSL";
}

// Needs no vertex buffer: drawing three vertices gives (-1,-1), (3,-1) and (-1,3), one triangle
// that covers the whole screen. Its depth is 1, the far plane, so a depth test over a buffer
// cleared to 1 has to accept equal values for the sky to appear.
std::string skyVertex() {
  return std::string(kHeader) + R"GLSL(
uniform mat4 uInvViewProjRot;  // clip -> camera-centred world, rotation only
out vec4 vFar;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vFar = uInvViewProjRot * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)GLSL";
}

// vFar is divided by w here, per pixel, because the undivided vector is what interpolates linearly
// across the triangle. The matrix leaves out the camera's position, so the result is already a
// direction and uCameraPos need not be subtracted.
std::string skyFragment() {
  return std::string(kHeader) + kCommon + kSkyFunction + R"GLSL(
in vec4 vFar;
out vec4 fragColour;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w);
  fragColour = vec4(skyColour(dir), 1.0);
}
)GLSL";
}

// Positions must already be in world space, as there is no model matrix. Texture coordinates and
// colour sit at locations 1 and 2, unlike in worldVertex(), so the two need different vertex
// layouts. The colour is interpolated between vertices, not flat.
std::string overlayVertex() {
  return std::string(kHeader) + R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColour;
void main() {
  vWorldPos = aPosition;
  vUv = aUv;
  vColour = aColour;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)GLSL";
}

// There is one program for all cases: fog mode and additive blending are picked by uniforms at run
// time, and a uFogMode of 0 gives full visibility. The texture is always multiplied in, so plain
// coloured geometry needs a white one bound. Fog leaves alpha alone.
std::string overlayFragment() {
  return std::string(kHeader) + kCommon + R"GLSL(
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
uniform sampler2D uMainTex;
uniform vec4 uColour;
uniform int uAdditive;
void main() {
  vec4 c = vColour * uColour * texture(uMainTex, vUv);
  float f = fogVisibility(vWorldPos);
  if (uAdditive != 0) c.rgb *= f;
  else c.rgb = mix(uFogColour, c.rgb, f);
  fragColour = c;
}
)GLSL";
}

// Takes positions in pixels from the top left with y downwards and flips y for clip space: on an
// 800 by 600 screen, (200, 150) becomes (-0.5, 0.5). uScreen has to be in the same units as the
// vertices, and neither side may be zero.
std::string guiVertex() {
  return std::string(kHeader) + R"GLSL(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)GLSL";
}

// Colour and alpha are both products: a vertex alpha of 0.5 on a texel alpha of 0.5 gives 0.25.
std::string guiFragment() {
  return std::string(kHeader) + R"GLSL(
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
uniform sampler2D uTex;
void main() { fragColour = vColour * texture(uTex, vUv); }
)GLSL";
}

// Position and model matrix keep the locations they have in worldVertex(), so the same instanced
// vertex arrays can feed both passes; keep the two in step. uViewProj is the light's matrix here,
// and uShadowMatrix must describe the same projection, remapped to 0..1, or lookups land in the
// wrong place.
std::string shadowVertex() {
  return std::string(kHeader) + R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0)); }
)GLSL";
}

// The depth written by the rasteriser is what counts; the colour is a constant. No texture is
// read, so see-through parts of a texture still cast a solid shadow.
std::string shadowFragment() {
  return std::string(kHeader) + R"GLSL(
out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)GLSL";
}

// The same buffer-free, three-vertex triangle as in skyVertex(), but it hands on no coordinates:
// the fragment shader works them out from gl_FragCoord.
std::string presentVertex() {
  return std::string(kHeader) + R"GLSL(
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)GLSL";
}

// Where the brightness of a pixel's diagonal neighbours changes sharply, the picture is read twice more along the
// edge (perpendicular to the change) and blended: a stair-stepped edge becomes a ramp. Flat areas leave early with
// the pixel as it is, so text on signs and the open sky stay sharp. Reads are explicit level 0 (no mipmaps, and
// some of them are in non-uniform flow).
std::string presentFragment() {
  // The threshold is an eighth of the brightest sample, but at least 0.0312: at brightness 0.8 a
  // difference under 0.1 counts as flat. For a vertical edge, black on the left and white on the
  // right, dir starts as (0, -2), is scaled by 16 and clamped to -8, so it runs along the edge.
  // The outer reads lie half of dir away, at most 4 texels per axis, and fall between texels, so
  // the blend relies on linear filtering. Because uv comes from gl_FragCoord, the viewport must
  // start at the target's origin.
  return std::string(kHeader) + R"GLSL(
uniform sampler2D uPicture;
uniform vec2 uTexel;      // one pixel of the picture, in texture coordinates
uniform vec2 uFrameSize;  // pixels of the target drawn into
out vec4 fragColour;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 uv) { return textureLod(uPicture, uv, 0.0).rgb; }

void main() {
  vec2 uv = gl_FragCoord.xy / uFrameSize;
  vec3 centre = at(uv);
  float lumaNW = luma(at(uv + vec2(-1.0, -1.0) * uTexel));
  float lumaNE = luma(at(uv + vec2(1.0, -1.0) * uTexel));
  float lumaSW = luma(at(uv + vec2(-1.0, 1.0) * uTexel));
  float lumaSE = luma(at(uv + vec2(1.0, 1.0) * uTexel));
  float lumaM = luma(centre);
  float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
  float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
  if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) {
    fragColour = vec4(centre, 1.0);
    return;
  }
  vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
  float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 / 8.0), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 inner = 0.5 * (at(uv + dir * (1.0 / 3.0 - 0.5)) + at(uv + dir * (2.0 / 3.0 - 0.5)));
  vec3 outer = inner * 0.5 + 0.25 * (at(uv - dir * 0.5) + at(uv + dir * 0.5));
  float lumaOuter = luma(outer);
  // The wider reach crossed into another edge: keep the narrow blend.
  fragColour = vec4((lumaOuter < lumaMin || lumaOuter > lumaMax) ? inner : outer, 1.0);
}
)GLSL";
}

}  // namespace sniper::render::shaders
