// A linked GLSL program with cached uniform locations (internal to the renderer).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace sniper::render {

class GlProgram {
 public:
  // Compiles and links; nullptr and one diag line with the driver's log on failure.
  static std::unique_ptr<GlProgram> build(const std::string& name, const std::string& vertexSource,
                                          const std::string& fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const;
  int uniform(const char* name);  // -1 when the program has no such (active) uniform
  unsigned id() const { return id_; }

 private:
  explicit GlProgram(unsigned id) : id_(id) {}
  unsigned id_;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace sniper::render
