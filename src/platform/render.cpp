#include "render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
}

void Renderer::setOutputSize(int w, int h) {
  outW_ = std::max(1, w);
  outH_ = std::max(1, h);
  sx_ = outW_ / Engine::kStageW;
  sy_ = outH_ / Engine::kStageH;
  // rasterise at the display scale, to the nearest eighth, so a resize does not re-rasterise for nothing
  float s = std::max(sx_, sy_);
  int bucket = std::max(1, int(std::lround(s * 8)));
  rasterScale_ = bucket / 8.f;
}

void Renderer::freeTex(Tex& t) {
  if (t.t) SDL_DestroyTexture(t.t);
  if (t.pix) SDL_FreeSurface(t.pix);
  t.t = nullptr;
  t.pix = nullptr;
}

void Renderer::drawInto(SDL_Surface* canvas) {
  for (auto& [k, t] : tex_) freeTex(t);
  for (auto& [k, t] : text_) freeTex(t);
  tex_.clear();
  text_.clear();
  canvas_ = canvas;
}

Renderer::Tex Renderer::makeTex(SDL_Surface* s) {
  Tex t;
  t.used = frame_;
  if (!s) return t;
  if (canvas_) {
    t.pix = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (t.pix) {
      SDL_LockSurface(t.pix);
      for (int y = 0; y < t.pix->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t.pix->pixels) + y * t.pix->pitch);
        for (int x = 0; x < t.pix->w; ++x) {
          uint32_t p = row[x], a = p >> 24;
          row[x] = a << 24 | ((p >> 16 & 255) * a / 255) << 16 | ((p >> 8 & 255) * a / 255) << 8 | (p & 255) * a / 255;
        }
      }
      SDL_UnlockSurface(t.pix);
    }
  } else t.t = SDL_CreateTextureFromSurface(r_, s);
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

Renderer::Tex* Renderer::texture(Art* a) {
  int bucket = int(std::lround(rasterScale_ * 8));
  auto key = std::make_pair(a, bucket);
  auto it = tex_.find(key);
  if (it != tex_.end()) {
    it->second.used = frame_;
    return it->second.ok() ? &it->second : nullptr;
  }
  SDL_Surface* s = a->rasterize(rasterScale_);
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
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    // axis-aligned: a plain scaled copy, the fast path of every renderer
    if (a != t.alphaMod) SDL_SetTextureAlphaMod(t.t, Uint8(t.alphaMod = a));
    SDL_FRect dst{(m.a * x + m.tx) * sx_, (m.d * y + m.ty) * sy_, m.a * w * sx_, m.d * h * sy_};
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
    m.apply(px[i], py[i], ox, oy);
    vx[i].position = {ox * sx_, oy * sy_};
    vx[i].color = {255, 255, 255, a};
    vx[i].tex_coord = {u[i], v[i]};
  }
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, t.t, vx, 4, idx, 6);
  ++drawCalls_;
}

// The canvas rasteriser: every output pixel of the quad's box is mapped back into the picture.
void Renderer::blit(Tex& t, const Mat& m, float x, float y, float w, float h, float alpha) {
  ++drawCalls_;
  SDL_Surface* src = t.pix;
  if (!src || t.w < 1 || t.h < 1) return;
  const int ga = int(std::clamp(alpha, 0.f, 1.f) * 256 + 0.5f);  // 0..256
  if (ga == 0) return;
  // picture pixel -> output pixel
  Mat toOut = Mat{sx_, 0, 0, sy_, 0, 0} * m * Mat{w / t.w, 0, 0, h / t.h, x, y};
  Mat inv;
  if (!toOut.invert(inv)) return;
  float cx[4], cy[4];
  toOut.apply(0, 0, cx[0], cy[0]);
  toOut.apply(float(t.w), 0, cx[1], cy[1]);
  toOut.apply(float(t.w), float(t.h), cx[2], cy[2]);
  toOut.apply(0, float(t.h), cx[3], cy[3]);
  int x0 = std::max(0, int(std::floor(*std::min_element(cx, cx + 4))));
  int x1 = std::min(canvas_->w, int(std::ceil(*std::max_element(cx, cx + 4))));
  int y0 = std::max(0, int(std::floor(*std::min_element(cy, cy + 4))));
  int y1 = std::min(canvas_->h, int(std::ceil(*std::max_element(cy, cy + 4))));
  if (x0 >= x1 || y0 >= y1) return;
  const auto* sp = static_cast<const uint8_t*>(src->pixels);
  const int pitch = src->pitch, sw = t.w, sh = t.h;
  // fixed point 16.16 picture coordinates, sampled at pixel centres
  const int64_t du = int64_t(inv.a * 65536), dv = int64_t(inv.b * 65536);
  const uint64_t uw = uint64_t(sw) << 16, vh = uint64_t(sh) << 16;
  const bool copy = t.opaque && ga == 256;
  for (int oy = y0; oy < y1; ++oy) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas_->pixels) + oy * canvas_->pitch);
    const float fy = oy + 0.5f;
    const float u0 = inv.a * (x0 + 0.5f) + inv.c * fy + inv.tx;
    const float v0 = inv.b * (x0 + 0.5f) + inv.d * fy + inv.ty;
    // the stretch of this row that falls on the picture
    float t0 = 0, t1 = float(x1 - x0);
    auto clip = [&](float p0, float dp, float hi) {
      if (std::fabs(dp) < 1e-9f) {
        if (p0 < 0 || p0 >= hi) t1 = -1;
        return;
      }
      float a = (0 - p0) / dp, b = (hi - p0) / dp;
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, std::floor(a));
      t1 = std::min(t1, std::ceil(b) + 1);
    };
    clip(u0, inv.a, float(sw));
    clip(v0, inv.b, float(sh));
    if (t1 <= t0) continue;
    int64_t u = int64_t((u0 + inv.a * t0) * 65536), v = int64_t((v0 + inv.b * t0) * 65536);
    const int end = std::min(x1, x0 + int(t1));
    // nearest texel, as the GPU renderer samples by default
    if (copy) {  // an opaque picture at full alpha: the texel is the pixel
      for (int ox = x0 + int(t0); ox < end; ++ox, u += du, v += dv)
        if (uint64_t(u) < uw && uint64_t(v) < vh)
          row[ox] = reinterpret_cast<const uint32_t*>(sp + int(v >> 16) * pitch)[int(u >> 16)];
      continue;
    }
    for (int ox = x0 + int(t0); ox < end; ++ox, u += du, v += dv) {
      if (uint64_t(u) >= uw || uint64_t(v) >= vh) continue;
      uint32_t c = reinterpret_cast<const uint32_t*>(sp + int(v >> 16) * pitch)[int(u >> 16)];
      // premultiplied "over", without branches: k is 1 for an opaque texel, 256 for a clear one
      c = ((((c >> 8) & 0x00ff00ff) * ga) & 0xff00ff00) | ((((c & 0x00ff00ff) * ga) >> 8) & 0x00ff00ff);
      uint32_t d = row[ox], k = 256 - (c >> 24);
      uint32_t ag = ((((d >> 8) & 0x00ff00ff) * k >> 8) & 0x00ff00ff) + ((c >> 8) & 0x00ff00ff);
      uint32_t rb = (((d & 0x00ff00ff) * k >> 8) & 0x00ff00ff) + (c & 0x00ff00ff);
      row[ox] = (ag << 8 | rb) | 0xff000000u;
    }
  }
}

void Renderer::fill(float x, float y, float w, float h, unsigned rgba) {
  ++drawCalls_;
  if (!canvas_) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba));
    SDL_FRect r{x * sx_, y * sy_, w * sx_, h * sy_};
    SDL_RenderFillRectF(r_, &r);
    return;
  }
  int x0 = std::max(0, int(x * sx_)), y0 = std::max(0, int(y * sy_));
  int x1 = std::min(canvas_->w, int((x + w) * sx_)), y1 = std::min(canvas_->h, int((y + h) * sy_));
  uint32_t a = rgba & 255, k = 255 - a;
  uint32_t r = (rgba >> 24) * a / 255, g = (rgba >> 16 & 255) * a / 255, b = (rgba >> 8 & 255) * a / 255;
  for (int oy = y0; oy < y1; ++oy) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas_->pixels) + oy * canvas_->pitch);
    for (int ox = x0; ox < x1; ++ox) {
      uint32_t d = row[ox];
      row[ox] = 0xff000000u | ((d >> 16 & 255) * k / 255 + r) << 16 | ((d >> 8 & 255) * k / 255 + g) << 8 |
                ((d & 255) * k / 255 + b);
    }
  }
}

void Renderer::drawClip(Clip& c, const Mat& pm, float pa) {
  if (!c.visible()) return;
  float alpha = pa * c.alpha();
  if (alpha <= 0.002f) return;
  Mat m = pm * Mat::of(c.transform());
  if (Art* a = c.art()) {
    if (Tex* t = texture(a)) drawQuad(*t, m, a->vx, a->vy, a->vw, a->vh, alpha);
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
  std::vector<Art*> missing;
  const int bucket = int(std::lround(rasterScale_ * 8));
  std::function<void(Clip&)> walk = [&](Clip& c) {
    if (!c.visible()) return;
    if (Art* a = c.art()) {
      if (!tex_.count({a, bucket}) && std::find(missing.begin(), missing.end(), a) == missing.end()) missing.push_back(a);
      return;
    }
    for (auto& k : c.children()) walk(*k);
  };
  walk(root);
  if (missing.size() < 2) return;
  std::vector<SDL_Surface*> pics(missing.size(), nullptr);
  std::atomic<size_t> next{0};
  const float scale = rasterScale_;
  auto work = [&] {
    for (size_t i; (i = next++) < missing.size();) pics[i] = missing[i]->rasterize(scale);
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
    missing[i]->buildMask(pics[i]);
    tex_[{missing[i], bucket}] = makeTex(pics[i]);
    if (pics[i]) SDL_FreeSurface(pics[i]);
  }
}

void Renderer::draw(Engine& e) {
  ++frame_;
  upload(8);
  if (e.root().alive()) rasteriseMissing(e.root());
  drawCalls_ = 0;
  if (canvas_) SDL_FillRect(canvas_, nullptr, 0xfffaf0e1u);
  else {
    SDL_SetRenderDrawColor(r_, 250, 240, 225, 255);
    SDL_RenderClear(r_);
  }
  Mat id;
  if (e.root().alive()) drawClip(e.root(), id, 1);
  drawAlerts(e);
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
