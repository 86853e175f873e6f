#include "platform/desktop/graphics/program_cache.hpp"

#include <cstring>
#include <vector>

#include "base/digest.hpp"
#include "base/files.hpp"
#include "platform/desktop/graphics/shader_program.hpp"

namespace Vusk {

namespace {

/// The driver's name for its binary form comes first in a stored program, then the bytes that it gave.
constexpr std::size_t FormatBytes = sizeof(GLenum);

std::string DriverText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

std::string FileName(const char* vertexSource, const char* fragmentSource) {
  const std::string driver = DriverText(GL_VENDOR) + '\n' + DriverText(GL_RENDERER) + '\n' + DriverText(GL_VERSION);
  return ProgramFileName(driver, vertexSource, fragmentSource);
}

bool Linked(GLuint program) {
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

}  // namespace

std::string ProgramFileName(std::string_view driver, std::string_view vertexSource, std::string_view fragmentSource) {
  // Only the name ties a file to its sources, but no one crafts these names and the game has a handful of programs:
  // 64 bits make a collision negligible, and a cryptographic digest would cost the start a cryptography library's
  // set-up. The driver still refuses a binary that another driver made or that was damaged.
  std::string key;
  key.append(driver).append(1, '\n').append(vertexSource).append(1, '\n').append(fragmentSource);
  return Fnv1a64Hex(key) + ".program";
}

void ProgramCache::Link(GLuint program, const char* vertexSource, const char* fragmentSource) const {
  const std::string path = folder.empty() ? "" : JoinPath(folder, FileName(vertexSource, fragmentSource));
  if (!path.empty() && Load(program, path)) {
    return;
  }
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  LinkShaders(program, vertexSource, fragmentSource);
  if (!path.empty()) {
    Store(program, path);
  }
}

bool ProgramCache::Load(GLuint program, const std::string& path) const {
  std::string stored;
  try {
    stored = DiskFiles().Read(path);
  } catch (const FileError&) {
    return false;
  }
  if (stored.size() <= FormatBytes) {
    return false;
  }
  GLenum format = 0;
  std::memcpy(&format, stored.data(), FormatBytes);
  glProgramBinary(program, format, stored.data() + FormatBytes, static_cast<GLsizei>(stored.size() - FormatBytes));
  // A program of another driver, or damaged bytes, leave the program unlinked, and the sources are compiled.
  return Linked(program);
}

void ProgramCache::Store(GLuint program, const std::string& path) const {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) {
    return;
  }
  std::string stored(FormatBytes + static_cast<std::size_t>(length), '\0');
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, stored.data() + FormatBytes);
  if (written != length) {
    return;
  }
  std::memcpy(stored.data(), &format, FormatBytes);
  try {
    DiskFiles files;
    WriteDurably(files, path, stored);
  } catch (const FileError&) {
    return;  // The next start compiles the program again.
  }
}

}  // namespace Vusk
