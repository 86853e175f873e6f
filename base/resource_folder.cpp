/*
 * Finds the resources from the executable's own path, read from Linux's /proc, so the working
 * directory does not matter.
 */
#include "base/resource_folder.hpp"

#include <filesystem>

namespace Vusk {

std::string ResourceFolder() {
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path beside = programs / "resources";
  return is_directory(beside) ? beside : programs.parent_path() / "share" / "vusk";
}

}  // namespace Vusk
