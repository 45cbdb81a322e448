#include "render.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <pixman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>

#include "assets.h"
#include "engine.h"
#include "geometry.h"

namespace tt {

void alertButtonRect(int which, float& x, float& y, float& w, float& h);

Renderer::Renderer(SDL_Renderer* r, Library& lib) : r_(r), lib_(lib) {
  if (!TTF_WasInit()) TTF_Init();
}

Renderer::~Renderer() {
  stopWorker();
  for (auto& [k, t] : tex_) freeTex(t);
  for (auto& [k, t] : text_) freeTex(t);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (canvasImg_) pixman_image_unref(canvasImg_);
}

Mat StageFit::toOutput() const {
  if (!turned) return {w / Engine::kStageW, 0, 0, h / Engine::kStageH, 0, 0};
  // stage x runs down the output, stage y from its right edge to its left
  return {0, h / Engine::kStageW, -w / Engine::kStageH, 0, float(w), 0};
}

void StageFit::toStage(float fx, float fy, float& x, float& y) const {
  x = (turned ? fy : fx) * Engine::kStageW;
  y = (turned ? 1 - fx : fy) * Engine::kStageH;
}

void Renderer::setOutputSize(int w, int h, bool turned) {
  fit_ = {std::max(1, w), std::max(1, h), turned};
  out_ = fit_.toOutput();
  // rasterise at the display scale, to the nearest eighth, so a resize does not re-rasterise for nothing
  float s = std::max(std::hypot(out_.a, out_.b), std::hypot(out_.c, out_.d));
  int bucket = std::max(1, int(std::lround(s * 8)));
  rasterScale_ = bucket / 8.f;
}

void Renderer::freeTex(Tex& t) {
  if (t.t) SDL_DestroyTexture(t.t);
  if (t.img) pixman_image_unref(t.img);
  if (t.inner) pixman_image_unref(t.inner);
  if (t.pix) SDL_FreeSurface(t.pix);
  t.t = nullptr;
  t.img = t.inner = nullptr;
  t.pix = nullptr;
}

void Renderer::drawInto(SDL_Surface* canvas) {
  for (auto& [k, t] : tex_) freeTex(t);
  for (auto& [k, t] : text_) freeTex(t);
  tex_.clear();
  text_.clear();
  canvas_ = canvas;
  if (canvasImg_) pixman_image_unref(canvasImg_);
  canvasImg_ = nullptr;
  if (canvas && canvas->format->format == SDL_PIXELFORMAT_ARGB8888)
    canvasImg_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, canvas->w, canvas->h, static_cast<uint32_t*>(canvas->pixels),
                                          canvas->pitch);
  if (!canvasImg_) canvas_ = nullptr;  // nothing we can draw into: draw through SDL instead
}

Renderer::Tex Renderer::makeTex(SDL_Surface* s) {
  Tex t;
  t.used = frame_;
  if (!s) return t;
  if (canvas_) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // a new surface starts clear: the border stays so
    t.pix = c ? SDL_CreateRGBSurfaceWithFormat(0, c->w + 2, c->h + 2, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (t.pix) {
      SDL_LockSurface(c);
      for (int y = 0; y < c->h; ++y) {
        auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t.pix->pixels) + (y + 1) * t.pix->pitch) + 1;
        for (int x = 0; x < c->w; ++x) {
          uint32_t p = from[x], a = p >> 24;
          row[x] = a << 24 | ((p >> 16 & 255) * a / 255) << 16 | ((p >> 8 & 255) * a / 255) << 8 | (p & 255) * a / 255;
        }
      }
      SDL_UnlockSurface(c);
      auto* px = static_cast<uint32_t*>(t.pix->pixels);
      const int stride = t.pix->pitch / 4;
      t.img = pixman_image_create_bits(PIXMAN_a8r8g8b8, c->w + 2, c->h + 2, px, t.pix->pitch);
      t.inner = pixman_image_create_bits(PIXMAN_a8r8g8b8, c->w, c->h, px + stride + 1, t.pix->pitch);
      // beyond its edge a picture is its border (clear) or, for an opaque copy, its last texel
      for (pixman_image_t* i : {t.img, t.inner})
        if (i) pixman_image_set_repeat(i, PIXMAN_REPEAT_PAD);
      if (!t.img || !t.inner) freeTex(t);
    }
    if (c) SDL_FreeSurface(c);
  } else {
    t.t = SDL_CreateTextureFromSurface(r_, s);
    if (t.t) SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);  // smooth edges on turned and scaled pieces
  }
  t.w = s->w;
  t.h = s->h;
  // an opaque picture (a background) is drawn without blending: much cheaper, same pixels
  t.opaque = true;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h && t.opaque; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xff) { t.opaque = false; break; }
  }
  SDL_UnlockSurface(s);
  return t;
}

// How much a picture under `m` (stage units) would stretch its display-scale texture: the longer of
// its two axes on screen.
float Renderer::magnification(const Mat& m) const {
  Mat t = out_ * m;
  return std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d)) / rasterScale_;
}

// The texture size (in eighths of a pixel per unit) for a picture magnified so much. A picture drawn
// much bigger than its display-scale texture gets its own sharper one, so smooth sampling never turns
// it soft; a bigger one made before serves up to twice the size needed, so a growing tween makes few.
int Renderer::bucketFor(Art* a, float magnify) const {
  const int base = int(std::lround(rasterScale_ * 8));
  if (!(magnify > 1.25f)) return base;
  const float need = rasterScale_ * std::min(magnify, 4.f);
  auto near = tex_.lower_bound({a, int(std::ceil(need * 8))});
  if (near != tex_.end() && near->first.first == a && near->first.second <= int(std::ceil(need * 16)) && near->second.ok())
    return near->first.second;
  return int(std::ceil(need * 1.25f * 2)) * 4;  // half steps, with room to grow
}

Renderer::Tex* Renderer::texture(Art* a, float magnify) {
  const int bucket = bucketFor(a, magnify);
  auto key = std::make_pair(a, bucket);
  auto it = tex_.find(key);
  if (it != tex_.end()) {
    it->second.used = frame_;
    return it->second.ok() ? &it->second : nullptr;
  }
  SDL_Surface* s = a->rasterize(bucket / 8.f);
  if (!s && bucket != int(std::lround(rasterScale_ * 8))) return texture(a, 1);  // too big: the display-scale one
  a->buildMask(s);
  Tex& t = tex_[key] = makeTex(s);
  if (s) SDL_FreeSurface(s);
  return t.ok() ? &t : nullptr;
}

bool Renderer::kept(const Art* a) const {
  std::string area = a->name.substr(0, a->name.find('/'));
  for (auto& k : keep_)
    if (k.empty() || k == area) return true;
  return false;
}

size_t Renderer::textureBytes(const std::string& area) const {
  size_t n = 0;
  for (auto& [key, t] : tex_)
    if (t.ok() && (area.empty() || key.first->name.rfind(area + "/", 0) == 0)) n += size_t(t.w) * size_t(t.h) * 4;
  return n;
}

void Renderer::startPrewarm(const std::vector<std::string>& areas) {
  stopWorker();
  keep_ = areas.empty() ? std::vector<std::string>{""} : areas;
  dropPending_ = true;
  std::vector<Art*> todo;
  for (auto& [name, a] : lib_.arts())
    if (kept(a.get()) && !tex_.count({a.get(), int(std::lround(rasterScale_ * 8))})) todo.push_back(a.get());
  workerBucket_ = int(std::lround(rasterScale_ * 8));
  workerStop_ = false;
  workerDone_ = false;
#ifdef __EMSCRIPTEN__
  todo_ = std::move(todo);
  workerDone_ = todo_.empty();
  return;
#endif
  float scale = rasterScale_;
  // Rasterising touches only the art's own text and a new surface: safe off the game thread.
  worker_ = std::thread([this, todo, scale] {
    for (Art* a : todo) {
      if (workerStop_) break;
      SDL_Surface* s = a->rasterize(scale);
      std::lock_guard<std::mutex> g(readyMutex_);
      ready_.emplace_back(a, s);
    }
    workerDone_ = true;
  });
}

void Renderer::finishPrewarm() {
  if (worker_.joinable()) worker_.join();
}

void Renderer::stopWorker() {
  workerStop_ = true;
  if (worker_.joinable()) worker_.join();
  for (auto& [a, s] : ready_)
    if (s) SDL_FreeSurface(s);
  ready_.clear();
}

void Renderer::upload(int budget) {
#ifdef __EMSCRIPTEN__
  // what the worker would have done, within a slice of the frame
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(12);
  while (!todo_.empty() && int(ready_.size()) < budget && std::chrono::steady_clock::now() < until) {
    Art* a = todo_.back();
    todo_.pop_back();
    ready_.emplace_back(a, a->rasterize(rasterScale_));
  }
  if (todo_.empty()) workerDone_ = true;
#endif
  std::vector<std::pair<Art*, SDL_Surface*>> batch;
  {
    std::lock_guard<std::mutex> g(readyMutex_);
    if (ready_.empty()) return;
    size_t n = std::min(ready_.size(), size_t(budget));
    batch.assign(ready_.begin(), ready_.begin() + n);
    ready_.erase(ready_.begin(), ready_.begin() + n);
  }
  for (auto& [a, s] : batch) {
    auto key = std::make_pair(a, workerBucket_);
    if (!s) continue;
    a->buildMask(s);  // taps on it need no rasterising either
    if (workerBucket_ == int(std::lround(rasterScale_ * 8)) && !tex_.count(key)) tex_[key] = makeTex(s);
    SDL_FreeSurface(s);
  }
}

int Renderer::dropUnused() {
  int n = 0;
  for (auto it = tex_.begin(); it != tex_.end();)
    if (it->second.used + 1 < frame_ && !kept(it->first.first)) {
      freeTex(it->second);
      it = tex_.erase(it);
      ++n;
    } else ++it;
  for (auto it = text_.begin(); it != text_.end();)
    if (it->second.used + 1 < frame_) {
      freeTex(it->second);
      it = text_.erase(it);
      ++n;
    } else ++it;
  return n;
}

TTF_Font* Renderer::font(const std::string& name, int px) {
  auto key = std::make_pair(name, px);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::string path = lib_.fontPath(name);
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  fonts_[key] = f;
  return f;
}

Renderer::Tex* Renderer::textTex(const std::string& fontName, float size, unsigned color, const std::string& text) {
  int px = std::max(4, int(std::lround(size * rasterScale_)));
  std::string key = fontName + "|" + std::to_string(px) + "|" + std::to_string(color) + "|" + text;
  auto it = text_.find(key);
  if (it != text_.end()) {
    it->second.used = frame_;
    return it->second.ok() ? &it->second : nullptr;
  }
  Tex t;
  if (TTF_Font* f = font(fontName, px); f && !text.empty()) {
    SDL_Color c{Uint8(color >> 24), Uint8(color >> 16), Uint8(color >> 8), Uint8(color)};
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c)) {
      t = makeTex(s);
      SDL_FreeSurface(s);
    }
  }
  t.used = frame_;
  Tex& stored = text_[key] = t;
  return stored.ok() ? &stored : nullptr;
}

void Renderer::drawQuad(Tex& t, const Mat& m, float x, float y, float w, float h, float alpha) {
  if (canvas_) return blit(t, m, x, y, w, h, alpha);
  Uint8 a = Uint8(std::clamp(alpha, 0.f, 1.f) * 255 + 0.5f);
  int blend = t.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (blend != t.blend) SDL_SetTextureBlendMode(t.t, SDL_BlendMode(t.blend = blend));
  const Mat o = out_ * m;
  if (o.b == 0 && o.c == 0 && o.a > 0 && o.d > 0) {
    // axis-aligned: a plain scaled copy, the fast path of every renderer
    if (a != t.alphaMod) SDL_SetTextureAlphaMod(t.t, Uint8(t.alphaMod = a));
    SDL_FRect dst{o.a * x + o.tx, o.d * y + o.ty, o.a * w, o.d * h};
    SDL_RenderCopyF(r_, t.t, nullptr, &dst);
    ++drawCalls_;
    return;
  }
  if (t.alphaMod != 255) SDL_SetTextureAlphaMod(t.t, Uint8(t.alphaMod = 255));
  float px[4] = {x, x + w, x + w, x}, py[4] = {y, y, y + h, y + h};
  float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
  SDL_Vertex vx[4];
  for (int i = 0; i < 4; ++i) {
    float ox, oy;
    o.apply(px[i], py[i], ox, oy);
    vx[i].position = {ox, oy};
    vx[i].color = {255, 255, 255, a};
    vx[i].tex_coord = {u[i], v[i]};
  }
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, t.t, vx, 4, idx, 6);
  ++drawCalls_;
}

namespace {

pixman_fixed_t fixed(float v) { return pixman_double_to_fixed(double(v)); }

// One output row of a turned picture: bilinear samples of the bordered picture at (u, v) in 16.16
// texels, stepping (du, dv) per pixel, faded by ga (0..256) and laid "over" the row. Every sample's
// four texels lie inside the picture (the caller clips the row), so the loop has no bounds checks.
void overSpan(uint32_t* row, int n, const uint32_t* tex, int stride, int64_t u, int64_t v, int64_t du, int64_t dv,
              int ga) {
#if defined(__SSE2__)
  const __m128i z = _mm_setzero_si128(), gav = _mm_set1_epi16(short(ga)), k256 = _mm_set1_epi16(256);
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const uint32_t* p = tex + (v >> 16) * stride + (u >> 16);
    uint64_t a0, a1;
    std::memcpy(&a0, p, 8);
    std::memcpy(&a1, p + stride, 8);
    if ((a0 | a1) == 0) continue;  // clear around the shapes: nothing to lay down
    __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(a0)), z);
    __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(a1)), z);
    // 7-bit weights keep (b - t) * w inside 16 bits
    t = _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), _mm_set1_epi16(short(v >> 9 & 127))), 7));
    __m128i r = _mm_srli_si128(t, 8);
    __m128i c = _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(r, t), _mm_set1_epi16(short(u >> 9 & 127))), 7));
    c = _mm_srli_epi16(_mm_mullo_epi16(c, gav), 8);
    __m128i k = _mm_sub_epi16(k256, _mm_shufflelo_epi16(c, 0xff));
    __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(row[i])), z);
    d = _mm_add_epi16(c, _mm_srli_epi16(_mm_mullo_epi16(d, k), 8));
    row[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(d, z))) | 0xff000000u;
  }
#else
  for (int i = 0; i < n; ++i, u += du, v += dv) {
    const uint32_t* p = tex + (v >> 16) * stride + (u >> 16);
    const uint32_t q[4] = {p[0], p[1], p[stride], p[stride + 1]};
    if ((q[0] | q[1] | q[2] | q[3]) == 0) continue;
    const int fx = int(u >> 9 & 127), fy = int(v >> 9 & 127);
    uint32_t c = 0;
    for (int sh = 0; sh < 32; sh += 8) {
      int t = int(q[0] >> sh & 255), r = int(q[1] >> sh & 255), bl = int(q[2] >> sh & 255), br = int(q[3] >> sh & 255);
      t += ((bl - t) * fy) >> 7;
      r += ((br - r) * fy) >> 7;
      c |= uint32_t(((t + (((r - t) * fx) >> 7)) * ga) >> 8) << sh;
    }
    uint32_t d = row[i], k = 256 - (c >> 24), o = 0;
    for (int sh = 0; sh < 32; sh += 8) o |= std::min(255u, (c >> sh & 255) + ((d >> sh & 255) * k >> 8)) << sh;
    row[i] = o | 0xff000000u;
  }
#endif
}

}  // namespace

void Renderer::clearNow() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_FillRect(canvas_, nullptr, 0xfffaf0e1u);
}

// The canvas rasteriser. Upright pictures go through pixman's scaled paths (an opaque one drawn at
// about its own size is copied texel for texel); turned ones through overSpan.
void Renderer::blit(Tex& t, const Mat& m, float x, float y, float w, float h, float alpha) {
  ++drawCalls_;
  if (!t.img || t.w < 1 || t.h < 1) return;
  const int ga = int(std::clamp(alpha, 0.f, 1.f) * 256 + 0.5f);  // 0..256
  if (ga == 0) return;
  // picture texel -> output pixel, and back
  Mat toOut = out_ * m * Mat{w / t.w, 0, 0, h / t.h, x, y};
  Mat inv;
  if (!toOut.invert(inv)) return;
  // a million texels a pixel: a speck too small to see, and past what 16.16 steps hold
  if (std::fabs(inv.a) + std::fabs(inv.b) + std::fabs(inv.c) + std::fabs(inv.d) > 1e6f) return;
  float cx[4], cy[4];
  toOut.apply(0, 0, cx[0], cy[0]);
  toOut.apply(float(t.w), 0, cx[1], cy[1]);
  toOut.apply(float(t.w), float(t.h), cx[2], cy[2]);
  toOut.apply(0, float(t.h), cx[3], cy[3]);
  if (!std::isfinite(toOut.a + toOut.b + toOut.c + toOut.d + toOut.tx + toOut.ty)) return;
  // far past the canvas is as good as just past it, and keeps every cast to int defined
  auto near = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
  const float lx = near(*std::min_element(cx, cx + 4)), hx = near(*std::max_element(cx, cx + 4));
  const float ly = near(*std::min_element(cy, cy + 4)), hy = near(*std::max_element(cy, cy + 4));
  if (toOut.b == 0 && toOut.c == 0) {
    const bool copy = t.opaque && ga == 256;
    // an opaque picture keeps hard edges: its box rounded, not widened
    int x0 = std::max(0, int(copy ? std::lround(lx) : std::floor(lx)));
    int x1 = std::min(canvas_->w, int(copy ? std::lround(hx) : std::ceil(hx)));
    int y0 = std::max(0, int(copy ? std::lround(ly) : std::floor(ly)));
    int y1 = std::min(canvas_->h, int(copy ? std::lround(hy) : std::ceil(hy)));
    if (x0 >= x1 || y0 >= y1) return;
    if (copy && x0 == 0 && y0 == 0 && x1 == canvas_->w && y1 == canvas_->h) clearPending_ = false;  // it covers all
    clearNow();
    // within 2 % of its own size, an opaque picture is copied row by row: at most one texel in 50
    // repeats or drops, which nobody sees on a background, for a fraction of the cost of filtering
    const bool rows = copy && std::fabs(toOut.a - 1) < 0.02f && std::fabs(toOut.d - 1) < 0.02f;
    const float off = copy ? 0.f : 1.f;  // the bordered picture starts one texel up and left
    pixman_transform_t tr = {{{fixed(inv.a), 0, fixed(inv.tx + off)}, {0, fixed(inv.d), fixed(inv.ty + off)},
                              {0, 0, pixman_fixed_1}}};
    pixman_image_t* src = copy ? t.inner : t.img;
    pixman_image_set_transform(src, &tr);
    pixman_image_set_filter(src, rows ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_t* mask = nullptr;
    if (ga < 256) {
      pixman_color_t fade = {0, 0, 0, uint16_t(ga * 65535 / 256)};
      mask = pixman_image_create_solid_fill(&fade);
    }
    pixman_image_composite32(copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src, mask, canvasImg_, x0, y0, 0, 0, x0, y0,
                             x1 - x0, y1 - y0);
    if (mask) pixman_image_unref(mask);
    return;
  }
  const int x0 = std::max(0, int(std::floor(lx))), x1 = std::min(canvas_->w, int(std::ceil(hx)));
  const int y0 = std::max(0, int(std::floor(ly))), y1 = std::min(canvas_->h, int(std::ceil(hy)));
  if (x0 >= x1 || y0 >= y1) return;
  clearNow();
  const auto* tex = static_cast<const uint32_t*>(t.pix->pixels);
  const int stride = t.pix->pitch / 4;
  // bordered texel coordinates: a sample at u has its left texels at floor(u), both inside when
  // 0 <= u < w + 1
  const float uw = float(t.w + 1), vh = float(t.h + 1);
  const int64_t du = int64_t(inv.a * 65536), dv = int64_t(inv.b * 65536);
  auto inside = [&](int64_t u, int64_t v) { return u >= 0 && v >= 0 && (u >> 16) < t.w + 1 && (v >> 16) < t.h + 1; };
  for (int oy = y0; oy < y1; ++oy) {
    const float fy = oy + 0.5f;
    const float u0 = inv.a * (x0 + 0.5f) + inv.c * fy + inv.tx + 0.5f;
    const float v0 = inv.b * (x0 + 0.5f) + inv.d * fy + inv.ty + 0.5f;
    // the stretch of this row that falls on the picture, then trimmed until both ends sample inside
    float lo = 0, hi = float(x1 - x0 - 1);
    auto clip = [&](float p0, float dp, float top) {
      if (std::fabs(dp) < 1e-9f) {
        if (p0 < 0 || p0 >= top) hi = -1;
        return;
      }
      float a = -p0 / dp, b = (top - p0) / dp;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, std::floor(a));
      hi = std::min(hi, std::ceil(b));
    };
    clip(u0, inv.a, uw);
    clip(v0, inv.b, vh);
    if (hi < lo) continue;
    int first = int(lo), last = int(hi);
    int64_t u = int64_t((u0 + inv.a * first) * 65536), v = int64_t((v0 + inv.b * first) * 65536);
    while (first <= last && !inside(u, v)) ++first, u += du, v += dv;
    while (last >= first && !inside(u + du * (last - first), v + dv * (last - first))) --last;
    if (last < first) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas_->pixels) + oy * canvas_->pitch) + x0 + first;
    overSpan(row, last - first + 1, tex, stride, u, v, du, dv, ga);
  }
}

void Renderer::fill(float x, float y, float w, float h, unsigned rgba) {
  ++drawCalls_;
  // a stage rectangle stays one on the output, turned or not
  float ax, ay, bx, by;
  out_.apply(x, y, ax, ay);
  out_.apply(x + w, y + h, bx, by);
  const float left = std::min(ax, bx), top = std::min(ay, by), right = std::max(ax, bx), bottom = std::max(ay, by);
  if (!canvas_) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba));
    SDL_FRect rect{left, top, right - left, bottom - top};
    SDL_RenderFillRectF(r_, &rect);
    return;
  }
  clearNow();
  int x0 = std::max(0, int(left)), y0 = std::max(0, int(top));
  int x1 = std::min(canvas_->w, int(right)), y1 = std::min(canvas_->h, int(bottom));
  if (x0 >= x1 || y0 >= y1) return;
  // pixman's colours are premultiplied, 16 bits a channel
  const uint32_t a = rgba & 255;
  auto ch = [a](uint32_t c) { return uint16_t(c * a * 65535 / (255 * 255)); };
  pixman_color_t c = {ch(rgba >> 24), ch(rgba >> 16 & 255), ch(rgba >> 8 & 255), uint16_t(a * 257)};
  pixman_rectangle16_t r = {int16_t(x0), int16_t(y0), uint16_t(x1 - x0), uint16_t(y1 - y0)};
  pixman_image_fill_rectangles(PIXMAN_OP_OVER, canvasImg_, &c, 1, &r);
}

// Looked for near the root only (its children and theirs: the covers a shell lays over everything), so
// the search costs a few clips a frame, not a second walk of the whole tree. Walked from the top down:
// the first opaque picture over the whole stage is the cover, and what lies under it is never looked at
// (nor rasterised to learn whether it is opaque).
Clip* Renderer::findCover(Clip& root) {
  Clip* found = nullptr;
  std::function<void(Clip&, const Mat&, float, int)> walk = [&](Clip& c, const Mat& pm, float pa, int depth) {
    if (found || !c.visible()) return;
    const float alpha = pa * c.alpha();
    if (alpha < 1.f) return;  // a faded cover shows what is under it, and so does all in it
    Mat m = pm * Mat::of(c.transform());
    if (Art* a = c.art()) {
      if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return;
      float x0, y0, x1, y1;
      m.apply(a->vx, a->vy, x0, y0);
      m.apply(a->vx + a->vw, a->vy + a->vh, x1, y1);
      if (x0 > 0 || y0 > 0 || x1 < Engine::kStageW || y1 < Engine::kStageH) return;
      // above the cover, so drawn anyway: its texture made now tells whether it is opaque
      if (Tex* t = texture(a, magnification(m)); t && t->opaque) found = &c;
      return;
    }
    if (depth < 3)
      for (auto k = c.children().rbegin(); k != c.children().rend() && !found; ++k) walk(**k, m, alpha, depth + 1);
  };
  walk(root, Mat{}, 1, 0);
  return found;
}

bool Renderer::hidden(const Clip& c) {
  if (&c == cover_) underCover_ = false;
  return underCover_;
}

void Renderer::drawClip(Clip& c, const Mat& pm, float pa) {
  if (!c.visible()) return;
  float alpha = pa * c.alpha();
  if (alpha <= 0.002f) return;
  Mat m = pm * Mat::of(c.transform());
  if ((c.art() || c.isText()) && hidden(c)) return;
  if (Art* a = c.art()) {
    // how much the display-scale picture would be stretched: the longer of its two axes on screen
    if (Tex* t = texture(a, magnification(m))) drawQuad(*t, m, a->vx, a->vy, a->vw, a->vh, alpha);
    return;
  }
  if (c.isText() && c.symbol() && c.symbol()->text && !c.text().empty()) {
    const TextSpec& ts = *c.symbol()->text;
    if (Tex* t = textTex(ts.font, ts.size, ts.color, c.text())) {
      float tw = t->w / rasterScale_, th = t->h / rasterScale_;
      float x0 = ts.align == "left" ? 0 : ts.align == "right" ? -tw : -tw / 2;
      drawQuad(*t, m, x0, 0, tw, th, alpha);
    }
  }
  for (auto& k : c.children()) drawClip(*k, m, alpha);
}

void Renderer::drawAlerts(Engine& e) {
  if (e.alerts().empty()) return;
  Mat id;
  const float cx = Engine::kStageW / 2, cy = Engine::kStageH / 2;
  // dim what lies behind, once for the stack
  fill(0, 0, Engine::kStageW, Engine::kStageH, 0x140c186e);
  // the shell's pictures for the prompt when it has them, flat shapes otherwise
  if (!promptArtLooked_) {
    promptArtLooked_ = true;
    promptPanel_ = lib_.loadArtByName("shell/dialog_panel");
    promptButton_ = lib_.loadArtByName("shell/dialog_button");
  }
  Art* panel = promptPanel_;
  Art* button = promptButton_;
  const Alert& a = e.alerts().back();
  Mat pm{1, 0, 0, 1, cx, cy};
  if (Tex* t = panel ? texture(panel) : nullptr) drawQuad(*t, pm, panel->vx, panel->vy, panel->vw, panel->vh, 1);
  else {
    fill(cx - 230, cy - 120, 460, 240, 0xfff6e6ff);
  }
  auto text = [&](const std::string& s, float size, unsigned color, float x, float y) {
    if (Tex* t = textTex("cjk", size, color, s)) {
      float tw = t->w / rasterScale_, th = t->h / rasterScale_;
      drawQuad(*t, id, x - tw / 2, y - th / 2, tw, th, 1);
    }
  };
  text(a.title, 26, 0x4a2e1fff, cx, cy - 78);
  text(a.message, 24, 0x4a2e1fff, cx, cy - 22);
  for (int b = 1; b <= 2; ++b) {
    float bx, by, bw, bh;
    alertButtonRect(b, bx, by, bw, bh);
    Mat bm{1, 0, 0, 1, bx + bw / 2, by + bh / 2};
    if (Tex* t = button ? texture(button) : nullptr) drawQuad(*t, bm, button->vx, button->vy, button->vw, button->vh, 1);
    else {
      fill(bx, by, bw, bh, 0x7fd1b9ff);
    }
    text(b == 1 ? a.button1 : a.button2, 24, 0x4a2e1fff, bx + bw / 2, by + bh / 2);
  }
}

// Pictures a frame needs and nobody has rasterised yet (a scene's first frame on a cold cache) are
// rasterised together, on every core, before the frame is drawn.
void Renderer::rasteriseMissing(Clip& root) {
  std::vector<std::pair<Art*, int>> missing;  // with the size each is drawn at
  std::function<void(Clip&, const Mat&)> walk = [&](Clip& c, const Mat& pm) {
    if (!c.visible()) return;
    Mat m = pm * Mat::of(c.transform());
    if (Art* a = c.art()) {
      if (hidden(c)) return;
      std::pair<Art*, int> key{a, bucketFor(a, magnification(m))};
      if (!tex_.count(key) && std::find(missing.begin(), missing.end(), key) == missing.end()) missing.push_back(key);
      return;
    }
    for (auto& k : c.children()) walk(*k, m);
  };
  walk(root, Mat{});
  if (missing.size() < 2) return;
  std::vector<SDL_Surface*> pics(missing.size(), nullptr);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < missing.size();) pics[i] = missing[i].first->rasterize(missing[i].second / 8.f);
  };
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
#ifdef __EMSCRIPTEN__
  n = 1;  // a browser build without threads: all on the game thread
#endif
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < std::min<size_t>(n, missing.size()); ++i) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  for (size_t i = 0; i < missing.size(); ++i) {
    if (!pics[i]) continue;  // left to texture(), which falls back to the display-scale picture
    missing[i].first->buildMask(pics[i]);
    tex_[missing[i]] = makeTex(pics[i]);
    SDL_FreeSurface(pics[i]);
  }
}

void Renderer::draw(Engine& e) {
  ++frame_;
  upload(8);
  cover_ = e.root().alive() ? findCover(e.root()) : nullptr;
  underCover_ = cover_ != nullptr;
  if (e.root().alive()) rasteriseMissing(e.root());
  underCover_ = cover_ != nullptr;
  drawCalls_ = 0;
  if (canvas_) clearPending_ = true;
  else {
    SDL_SetRenderDrawColor(r_, 250, 240, 225, 255);
    SDL_RenderClear(r_);
  }
  Mat id;
  if (e.root().alive()) drawClip(e.root(), id, 1);
  drawAlerts(e);
  if (canvas_) clearNow();  // nothing was drawn
  if (dropPending_) {  // a scene left: what it alone drew goes now, not at the next clearance
    dropPending_ = false;
    for (auto it = tex_.begin(); it != tex_.end();)
      if (it->second.used < frame_ && !kept(it->first.first)) {
        freeTex(it->second);
        it = tex_.erase(it);
      } else ++it;
  }
}

}  // namespace tt
