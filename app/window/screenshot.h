// PNG screenshots of the window's drawable. Read the back buffer after drawing and before
// the swap: afterwards its contents are undefined.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sc::app {

// Reads `width` × `height` RGBA pixels of the current framebuffer, top row first.
void ReadFramebuffer(int width, int height, std::vector<std::uint8_t>& rgba);
// Writes top-row-first RGBA pixels as a PNG; false with a message.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace sc::app
