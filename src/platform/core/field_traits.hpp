// How a field of a given C++ type is read from a content file, written to the dump, and copied when an object is
// instantiated from a template. Engine services specialise FieldTraits for their asset types (a sound clip, a
// texture, a mesh) so that content can name them.
//
// Content forms: numbers and bools as JSON literals; vectors as [x, y, z]; rotations as Euler degrees [x, y, z];
// colours as [r, g, b, a] (0..1) or "#rrggbb[aa]"; rectangles as [x, y, width, height]; enums as a whole number or
// their name; arrays as JSON arrays; references to scene objects as {"ref": "Path/To/Object"} (in a prefab file the
// path is relative to the prefab's root, "." being the root), to templates as {"prefab": "name"}, null for none.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace sniper {

using Json = nlohmann::json;

class GameObject;
class Component;

// A content error: bad JSON, an unknown type, field or operation, a dangling reference, a wrong value.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A content error whose message already names its file ("[<file>] '<object path>': <what>"): the loader passes it
// on as it stands instead of locating it a second time.
class LocatedContentError : public ContentError {
 public:
  using ContentError::ContentError;
};

// What a field loader can ask of the content loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Resolves an object reference once the whole scene or prefab is built; `assign` receives the object (never null).
  virtual void deferObject(const Json& reference, std::function<void(GameObject&)> assign) = 0;
  // The template object of a prefab (loaded on first use).
  virtual GameObject& templateObject(std::string_view prefabName) = 0;
};

// Object → its copy, filled while instantiating; references into the copied hierarchy are redirected to the copy.
class CloneMap {
 public:
  void add(const Object* from, Object* to) { map_[from] = to; }
  template <class T>
  T* remap(T* p) const {
    if (!p) return nullptr;
    auto it = map_.find(static_cast<const Object*>(p));
    return it == map_.end() ? p : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// Optional names of an enum's values, for content that spells them: specialise with
//   template <> struct EnumNames<TouchPosition> { static constexpr const char* names[] = {"Top", "Middle", ...}; };
template <class E>
struct EnumNames {
  static constexpr const char* const* names = nullptr;
};

// Short form of a value for error messages: at most 40 characters, however large or deeply nested the value is.
std::string describeJson(const Json& j);

namespace detail {
[[noreturn]] void throwOutOfRange(const Json& j, long double min, long double max);

// A JSON number as a whole number of type T; a fraction, or a value T cannot hold, is a content error.
template <class T>
T wholeNumber(const Json& j) {
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.get<std::uint64_t>();
    if (std::in_range<T>(u)) return static_cast<T>(u);
  } else if (j.is_number_integer()) {
    const std::int64_t i = j.get<std::int64_t>();
    if (std::in_range<T>(i)) return static_cast<T>(i);
  } else if (j.is_number_float()) {
    const double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) throw ContentError("expected a whole number, got " + describeJson(j));
    // Both bounds are powers of two, so the comparisons are exact.
    if (d >= -0x1p63 && d < 0x1p63 && std::in_range<T>(static_cast<std::int64_t>(d))) {
      return static_cast<T>(static_cast<std::int64_t>(d));
    }
    if (d >= 0 && d < 0x1p64 && std::in_range<T>(static_cast<std::uint64_t>(d))) {
      return static_cast<T>(static_cast<std::uint64_t>(d));
    }
  } else {
    throw ContentError("expected a whole number, got " + describeJson(j));
  }
  throwOutOfRange(j, static_cast<long double>(std::numeric_limits<T>::min()),
                  static_cast<long double>(std::numeric_limits<T>::max()));
}

// A JSON number as a float or double that holds it without overflowing to infinity.
template <class T>
T finiteNumber(const Json& j) {
  if (!j.is_number()) throw ContentError("expected a number, got " + describeJson(j));
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
    throwOutOfRange(j, -static_cast<long double>(std::numeric_limits<T>::max()),
                    static_cast<long double>(std::numeric_limits<T>::max()));
  }
  return static_cast<T>(d);
}
}  // namespace detail

template <class T, class Enable = void>
struct FieldTraits {
  static_assert(sizeof(T) == 0, "no FieldTraits for this field type");
};

// Plain values copy as they are.
template <class T>
struct PlainFieldTraits {
  static void copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits<bool> {
  static void load(bool& v, const Json& j, LoadContext&) {
    if (j.is_boolean())
      v = j.get<bool>();
    else if (j.is_number_integer())
      v = j.get<long long>() != 0;
    else
      throw ContentError("expected true or false, got " + describeJson(j));
  }
  static Json save(bool v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainFieldTraits<T> {
  static void load(T& v, const Json& j, LoadContext&) { v = detail::wholeNumber<T>(j); }
  static Json save(T v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainFieldTraits<T> {
  static void load(T& v, const Json& j, LoadContext&) { v = detail::finiteNumber<T>(j); }
  static Json save(T v) { return v; }
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits<std::string> {
  static void load(std::string& v, const Json& j, LoadContext&) {
    if (!j.is_string()) throw ContentError("expected a string, got " + describeJson(j));
    v = j.get<std::string>();
  }
  static Json save(const std::string& v) { return v; }
};

namespace detail {
void loadFloats(float* out, int n, const Json& j, const char* what);
}  // namespace detail

template <>
struct FieldTraits<Vec2> : PlainFieldTraits<Vec2> {
  static void load(Vec2& v, const Json& j, LoadContext&) { detail::loadFloats(&v.x, 2, j, "[x, y]"); }
  static Json save(Vec2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vec3> : PlainFieldTraits<Vec3> {
  static void load(Vec3& v, const Json& j, LoadContext&) { detail::loadFloats(&v.x, 3, j, "[x, y, z]"); }
  static Json save(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldTraits<Vec4> : PlainFieldTraits<Vec4> {
  static void load(Vec4& v, const Json& j, LoadContext&) { detail::loadFloats(&v.x, 4, j, "[x, y, z, w]"); }
  static Json save(Vec4 v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldTraits<Quat> : PlainFieldTraits<Quat> {
  static void load(Quat& q, const Json& j, LoadContext&);
  static Json save(Quat q);
};
template <>
struct FieldTraits<Color> : PlainFieldTraits<Color> {
  static void load(Color& c, const Json& j, LoadContext&);
  static Json save(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
};
template <>
struct FieldTraits<Rect> : PlainFieldTraits<Rect> {
  static void load(Rect& r, const Json& j, LoadContext&) { detail::loadFloats(&r.x, 4, j, "[x, y, width, height]"); }
  static Json save(Rect r) { return Json::array({r.x, r.y, r.width, r.height}); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainFieldTraits<E> {
  static void load(E& v, const Json& j, LoadContext&) {
    if (j.is_number_integer()) {
      v = static_cast<E>(detail::wholeNumber<std::underlying_type_t<E>>(j));
      return;
    }
    if (j.is_string() && EnumNames<E>::names) {
      const auto s = j.get<std::string>();
      int i = 0;
      for (auto n : std::span(EnumNames<E>::names, std::size(EnumNames<E>::names))) {
        if (s == n) {
          v = static_cast<E>(i);
          return;
        }
        ++i;
      }
    }
    throw ContentError("unknown value " + describeJson(j));
  }
  static Json save(E v) { return static_cast<int>(v); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void load(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) throw ContentError("expected an array, got " + describeJson(j));
    // Sized first so that deferred references can keep the address of their element.
    v.assign(j.size(), T{});
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldTraits<T>::load(v[i], j[i], ctx);
      } catch (const ContentError& e) {
        throw ContentError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static Json save(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldTraits<T>::save(e));
    return a;
  }
  static void copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
    dst.assign(src.size(), T{});
    for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::copy(dst[i], src[i], map);
  }
};

// References to objects and components. Defined in field_traits_refs.hpp, which needs the full GameObject.
template <class T>
struct FieldTraits<Ref<T>>;

// Plain structs embedded in a component (a touch pad's settings), described by a static member function:
//   static void describe(StructBinder<TouchScreenVal>& b) { b.field("Position", &TouchScreenVal::Position); ... }
template <class S>
class StructBinder {
 public:
  struct Member {
    std::string name;
    std::function<void(S&, const Json&, LoadContext&)> load;
    std::function<Json(const S&)> save;
    std::function<void(S&, const S&, const CloneMap&)> copy;
  };
  template <class M>
  StructBinder& field(std::string name, M S::*m) {
    members.push_back({std::move(name),
                       [m](S& s, const Json& j, LoadContext& ctx) { FieldTraits<M>::load(s.*m, j, ctx); },
                       [m](const S& s) { return FieldTraits<M>::save(s.*m); },
                       [m](S& d, const S& s, const CloneMap& map) { FieldTraits<M>::copy(d.*m, s.*m, map); }});
    return *this;
  }
  std::vector<Member> members;
};

template <class S>
concept DescribedStruct = requires(StructBinder<S>& b) {
  S::describe(b);
};

template <DescribedStruct S>
struct FieldTraits<S> {
  static const StructBinder<S>& binder() {
    static const StructBinder<S> b = [] {
      StructBinder<S> x;
      S::describe(x);
      return x;
    }();
    return b;
  }
  static void load(S& s, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) throw ContentError("expected an object, got " + describeJson(j));
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      const Json& value = item.value();
      const auto& ms = binder().members;
      auto it = std::find_if(ms.begin(), ms.end(), [&](const auto& m) { return m.name == key; });
      if (it == ms.end()) throw ContentError("unknown field '" + key + "'");
      try {
        it->load(s, value, ctx);
      } catch (const ContentError& e) {
        throw ContentError(key + ": " + e.what());
      }
    }
  }
  static Json save(const S& s) {
    Json o = Json::object();
    for (const auto& m : binder().members) o[m.name] = m.save(s);
    return o;
  }
  static void copy(S& d, const S& s, const CloneMap& map) {
    for (const auto& m : binder().members) m.copy(d, s, map);
  }
};

}  // namespace sniper
