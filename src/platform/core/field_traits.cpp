/*
 * Reads rotations and colours from JSON through a shared float-array loader, and words the values
 * and bounds quoted in content errors.
 */
#include "platform/core/field_traits.hpp"

#include <cctype>
#include <cstdio>

namespace sniper {
namespace {

constexpr std::size_t kDescriptionLength = 40;

// Writes the compact JSON text of `j` until `out` holds more than `budget` characters. Every level of nesting writes
// at least one character, so the recursion is never deeper than the budget.
void describeInto(const Json& j, std::string& out, std::size_t budget) {
  if (out.size() > budget) return;
  if (j.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : j.items()) {
      // Stopping here leaves brackets unclosed, which does no harm: text over the budget gets its
      // end cut off by describeJson().
      if (out.size() > budget) return;
      if (!first) out += ',';
      first = false;
      out += Json(key).dump();
      out += ':';
      describeInto(value, out, budget);
    }
    out += '}';
  } else if (j.is_array()) {
    out += '[';
    bool first = true;
    for (const Json& value : j) {
      if (out.size() > budget) return;
      if (!first) out += ',';
      first = false;
      describeInto(value, out, budget);
    }
    out += ']';
  } else {
    out += j.dump();
  }
}

// Ten significant digits show 2147483647 in full, while larger 64-bit limits come out in exponent
// form, such as 9.223372037e+18.
std::string formatBound(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10Lg", v);
  return text;
}

}  // namespace

std::string describeJson(const Json& j) {
  std::string s;
  describeInto(j, s, kDescriptionLength);
  // A single long string is dumped whole, so the text can far exceed the limit; 37 characters plus
  // the dots make exactly 40.
  if (s.size() > kDescriptionLength) s = s.substr(0, kDescriptionLength - 3) + "...";
  return s;
}

namespace detail {

void throwOutOfRange(const Json& j, long double min, long double max) {
  throw ContentError("number " + describeJson(j) + " is out of range (" + formatBound(min) + " .. " + formatBound(max) +
                     ")");
}

// `out` must have room for n consecutive floats; callers pass the address of a first member such
// as x. Values are stored as they are checked, so a bad later element leaves the earlier ones
// already written.
void loadFloats(float* out, int n, const Json& j, const char* what) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    throw ContentError(std::string("expected ") + what + ", got " + describeJson(j));
  }
  for (int i = 0; i < n; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) {
      throw ContentError(std::string("expected ") + what + ", got " + describeJson(j));
    }
    out[i] = finiteNumber<float>(j[static_cast<size_t>(i)]);
  }
}

}  // namespace detail

void FieldTraits<Quat>::load(Quat& q, const Json& j, LoadContext&) {
  // Loading into a local keeps q unchanged when an element is bad.
  Vec3 e;
  detail::loadFloats(&e.x, 3, j, "Euler angles [x, y, z]");
  q = quatFromEuler(e);
}

Json FieldTraits<Quat>::save(Quat q) {
  const Vec3 e = eulerFromQuat(q);
  return Json::array({e.x, e.y, e.z});
}

void FieldTraits<Color>::load(Color& c, const Json& j, LoadContext&) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    auto hex = [&](size_t i) {
      auto d = [](char ch) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can give.
        if (std::isdigit(static_cast<unsigned char>(ch))) return ch - '0';
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
      };
      const int hi = d(s[i]), lo = d(s[i + 1]);
      if (hi < 0 || lo < 0) throw ContentError("bad colour \"" + s + "\"");
      return static_cast<float>(hi * 16 + lo) / 255.0f;
    };
    // Checked before any hex() call, since hex(i) also reads s[i + 1]; with 9 characters, hex(7)
    // reads the last one.
    if (s.size() != 7 && s.size() != 9) throw ContentError("bad colour \"" + s + "\"");
    if (s[0] != '#') throw ContentError("bad colour \"" + s + "\"");
    // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502, 0, and an alpha of 1 because no fourth
    // pair is present.
    c = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  if (j.is_array() && j.size() == 3) {
    float v[3];
    detail::loadFloats(v, 3, j, "[r, g, b, a]");
    c = {v[0], v[1], v[2], 1};
    return;
  }
  // All other forms end here too, so a wrong type or length gets the error that names the accepted
  // forms.
  detail::loadFloats(&c.r, 4, j, "[r, g, b, a] or \"#rrggbb\"");
}

}  // namespace sniper
