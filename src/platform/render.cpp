#include "render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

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
  for (auto& [k, t] : tex_) SDL_DestroyTexture(t.t);
  for (auto& [k, t] : text_) SDL_DestroyTexture(t.t);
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

Renderer::Tex Renderer::makeTex(SDL_Surface* s) {
  Tex t{nullptr, 0, 0, frame_};
  if (!s) return t;
  t.t = SDL_CreateTextureFromSurface(r_, s);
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
    return it->second.t ? &it->second : nullptr;
  }
  SDL_Surface* s = a->rasterize(rasterScale_);
  a->buildMask(s);
  Tex& t = tex_[key] = makeTex(s);
  if (s) SDL_FreeSurface(s);
  return t.t ? &t : nullptr;
}

void Renderer::prewarm() {
  for (auto& [name, a] : lib_.arts()) texture(a.get());
}

bool Renderer::kept(const Art* a) const {
  std::string area = a->name.substr(0, a->name.find('/'));
  for (auto& k : keep_)
    if (k.empty() || k == area) return true;
  return false;
}

void Renderer::startPrewarm(const std::vector<std::string>& areas) {
  stopWorker();
  keep_ = areas.empty() ? std::vector<std::string>{""} : areas;
  std::vector<Art*> todo;
  for (auto& [name, a] : lib_.arts())
    if (kept(a.get()) && !tex_.count({a.get(), int(std::lround(rasterScale_ * 8))})) todo.push_back(a.get());
  workerBucket_ = int(std::lround(rasterScale_ * 8));
  workerStop_ = false;
  workerDone_ = false;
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
      if (it->second.t) SDL_DestroyTexture(it->second.t);
      it = tex_.erase(it);
      ++n;
    } else ++it;
  for (auto it = text_.begin(); it != text_.end();)
    if (it->second.used + 1 < frame_) {
      if (it->second.t) SDL_DestroyTexture(it->second.t);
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
    return it->second.t ? &it->second : nullptr;
  }
  Tex t{nullptr, 0, 0, frame_};
  if (TTF_Font* f = font(fontName, px); f && !text.empty()) {
    SDL_Color c{Uint8(color >> 24), Uint8(color >> 16), Uint8(color >> 8), Uint8(color)};
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c)) {
      t.t = SDL_CreateTextureFromSurface(r_, s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
    }
  }
  Tex& stored = text_[key] = t;
  return stored.t ? &stored : nullptr;
}

void Renderer::drawQuad(Tex& t, const Mat& m, float x, float y, float w, float h, float alpha) {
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
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, 20, 12, 24, 110);
  SDL_RenderFillRect(r_, nullptr);
  ++drawCalls_;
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
    SDL_FRect r{(cx - 230) * sx_, (cy - 120) * sy_, 460 * sx_, 240 * sy_};
    SDL_SetRenderDrawColor(r_, 255, 246, 230, 255);
    SDL_RenderFillRectF(r_, &r);
    ++drawCalls_;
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
      SDL_FRect r{bx * sx_, by * sy_, bw * sx_, bh * sy_};
      SDL_SetRenderDrawColor(r_, 127, 209, 185, 255);
      SDL_RenderFillRectF(r_, &r);
      ++drawCalls_;
    }
    text(b == 1 ? a.button1 : a.button2, 24, 0x4a2e1fff, bx + bw / 2, by + bh / 2);
  }
}

void Renderer::draw(Engine& e) {
  ++frame_;
  upload(8);
  drawCalls_ = 0;
  SDL_SetRenderDrawColor(r_, 250, 240, 225, 255);
  SDL_RenderClear(r_);
  Mat id;
  if (e.root().alive()) drawClip(e.root(), id, 1);
  drawAlerts(e);
}

}  // namespace tt
