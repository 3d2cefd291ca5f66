#include "app/window/screenshot.h"

#include <algorithm>

#include "app/window/gl.h"

// The writer's functions stay private to this file; the shared stb library has its own.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sc::app {

void ReadFramebuffer(int width, int height, std::vector<std::uint8_t>& rgba) {
  auto rowBytes = static_cast<size_t>(width) * 4;
  rgba.assign(rowBytes * static_cast<size_t>(height), 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL's rows run bottom-up; images run top-down.
  for (int y = 0; y < height / 2; ++y) {
    auto top = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
    auto bottom =
        rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(height - 1 - y));
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
  }
  // Alpha is whatever blending left behind; a screenshot is opaque.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "no pixels to write";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace sc::app
