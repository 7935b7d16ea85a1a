// Shader compilation with the driver's error log passed on, so a broken shader says why in one line.
#include "platform/render/gl_program.hpp"

#include "platform/core/diag.hpp"
#include "platform/render/gl_api.hpp"
#include "platform/render/gl_context.hpp"

namespace sniper::render {
namespace {

// Turns a pair of GLSL sources into a linked program, or into one log line and nullptr. build()
// compiles the vertex shader, then the fragment shader, then links, and deletes what it made when
// a step fails. A GL context must be current throughout. The finished object owns the program name
// and remembers each uniform location after its first lookup.
std::string oneLine(std::string log) {
  for (char& c : log) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return log;
}

// Returns 0 on failure, a name GL never gives to a shader. The caller owns any other result.
unsigned compile(const std::string& name, GLenum type, const std::string& source) {
  const unsigned shader = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(shader, 1, &src, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the closing zero. At least one byte is kept, so the buffer is valid
    // when the driver has no log.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    diag("RENDER", "shader '" + name + "' (" + (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       ") does not compile: " + oneLine(log));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(const std::string& name, const std::string& vertexSource,
                                            const std::string& fragmentSource) {
  const unsigned vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  // Skipped after a vertex failure, so that at most one of the two reports an error.
  const unsigned fs = vs ? compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return nullptr;
  }
  const unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    diag("RENDER", "shader '" + name + "' does not link: " + oneLine(log));
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
  // Without a live context the program is already gone and GL must not be called.
  if (glContextAlive()) glDeleteProgram(id_);
}

void GlProgram::use() const { glUseProgram(id_); }

// A missing uniform is cached as -1 too, so it costs one driver query, and glUniform calls ignore
// that location.
int GlProgram::uniform(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const int location = glGetUniformLocation(id_, name);
  locations_.emplace(name, location);
  return location;
}

}  // namespace sniper::render
