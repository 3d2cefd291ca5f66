/*
 * Makes a depth texture seen from the sun and builds the matrix that goes with it. Init must
 * succeed before Begin. Depth drawn between Begin and End lands in the texture, and one
 * LightViewProjection result has to serve both that drawing and the later lookups.
 */
#include "app/window/shadow_map.h"

#include <cmath>

namespace sc::app {
namespace {

constexpr float kLightDistance = 250;  // metres from the focus back towards the sun
constexpr float kLightDepth = 500;     // metres covered along the light

Mat4 Orthographic(float half, float zNear, float zFar) {
  Mat4 out;
  out.At(0, 0) = 1 / half;
  out.At(1, 1) = 1 / half;
  // With near 1 and far 500, depth 1 maps to (2 - 501) / 499 = -1 and depth 500 to (1000 - 501) /
  // 499 = 1.
  out.At(2, 2) = 2 / (zFar - zNear);
  out.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return out;
}

}  // namespace

ShadowMap::~ShadowMap() { Release(); }

bool ShadowMap::Init(int size) {
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // No colour is attached, so colour output must be off for the framebuffer to count as complete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

void ShadowMap::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  fbo_ = texture_ = 0;
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushes the stored depth away from the light, so that a lit surface does not shadow itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 4);
}

// The viewport stays at the map's size, so the caller sets its own before drawing to the screen.
void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 ShadowMap::LightViewProjection(Vec3 focus, Vec3 direction, float halfExtent) const {
  // An up vector nearly parallel to the light leaves the rotation undefined, so a near-vertical
  // light uses forward instead.
  const Vec3 up = std::fabs(direction.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
  const Quat rotation = Quat::LookRotation(direction, up);
  const Vec3 right = rotation * Vec3::Right();
  const Vec3 lightUp = rotation * Vec3::Up();
  // With halfExtent 64 and size 2048 a texel is 0.0625 m, and a focus 10.10 m along right snaps
  // down to 161 texels, 10.0625 m.
  const float texel = 2 * halfExtent / static_cast<float>(size_ > 0 ? size_ : 1);
  const float x = std::floor(Dot(focus, right) / texel) * texel;
  const float y = std::floor(Dot(focus, lightUp) / texel) * texel;
  const Vec3 snapped = right * x + lightUp * y + direction * Dot(focus, direction);
  const Mat4 view = Mat4::View(snapped - direction * kLightDistance, rotation);
  return Orthographic(halfExtent, 1, kLightDepth) * view;
}

}  // namespace sc::app
