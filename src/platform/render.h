#pragma once
// Draws the display list with SDL_Renderer: full affine transforms through SDL_RenderGeometry,
// alpha per draw, linear filtering. Headless it draws into a plain picture in software, sampled the
// same way (bilinear), so a shot shows what the window shows.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <string>
#include <unordered_map>

#include "geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;
union pixman_image;

namespace tt {

class Engine;
class Clip;
class Library;
struct Art;

// How the stage lies on an output of w x h pixels: stretched to fill it (the exact fit, as on a phone).
// Turned, it lies a quarter turn clockwise, its top along the output's right edge: an upright screen then
// shows it as the same screen held sideways would (turned to the left, as a sideways-locked app).
struct StageFit {
  int w = 840, h = 530;
  bool turned = false;
  Mat toOutput() const;  // stage units -> output pixels
  // a point of the output, as fractions of its width and height (a touch), in stage units
  void toStage(float fx, float fy, float& x, float& y) const;
};

class Renderer {
public:
  // Draws into `r`, whose output is `outW` x `outH` pixels; the stage is stretched to fill it.
  Renderer(SDL_Renderer* r, Library& lib);
  ~Renderer();
  void setOutputSize(int w, int h, bool turned = false);
  const StageFit& fit() const { return fit_; }
  // Headless: draw straight into this picture in software (bilinear, premultiplied alpha) instead of
  // SDL's software triangles: pixman for upright pictures and fills, our own span loop for turned ones.
  void drawInto(SDL_Surface* canvas);
  void draw(Engine& e);
  int drawCalls() const { return drawCalls_; }
  // Rasterises art ahead on a worker thread while the game runs, so no tap waits for it; the
  // pictures become textures a few per frame.
  // areas: the asset areas to make ready ("street", "shell", ...); empty: all. Their textures are kept
  // through memory clearances, so a scene launch finds them ready.
  // Areas no longer kept lose their textures after the next frame that does not draw them.
  void startPrewarm(const std::vector<std::string>& areas = {});
  void prewarmAgain() { startPrewarm(keepAll() ? std::vector<std::string>{} : keep_); }  // after a new scale
  // Bytes of the pictures rasterised now (width x height x 4), of one area or of all ("").
  size_t textureBytes(const std::string& area = "") const;
  bool prewarming() const { return worker_.joinable() && !workerDone_; }
  // waits for the prewarm to finish and its thread to end (what it made is uploaded as usual): before the
  // process is copied, as the copy has no such thread to wait for or to free a lock it holds
  void finishPrewarm();
  // Drops textures not drawn since the last call (memory clearance).
  int dropUnused();
  size_t textureCount() const { return tex_.size(); }
  SDL_Renderer* sdl() const { return r_; }
  float scale() const { return rasterScale_; }

private:
  struct Tex {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
    bool opaque = false;
    int blend = -1, alphaMod = 255;
    // drawing into a canvas: the picture, alpha premultiplied, inside a one-texel clear border so
    // that smooth sampling fades its edges out
    SDL_Surface* pix = nullptr;
    pixman_image* img = nullptr;    // the whole bordered picture
    pixman_image* inner = nullptr;  // the picture without its border (opaque copies)
    bool ok() const { return t || pix; }
  };
  void freeTex(Tex& t);
  void blit(Tex& t, const Mat& m, float x, float y, float w, float h, float alpha);
  void fill(float x, float y, float w, float h, unsigned rgba);
  Tex* texture(Art* a, float magnify = 1);
  float magnification(const Mat& m) const;
  int bucketFor(Art* a, float magnify) const;
  void clearNow();
  Tex makeTex(SDL_Surface* s);
  void drawClip(Clip& c, const Mat& m, float alpha);
  void drawQuad(Tex& t, const Mat& m, float x, float y, float w, float h, float alpha);
  void drawAlerts(Engine& e);
  void upload(int budget);
  void rasteriseMissing(Clip& root);
  // The last picture in drawing order near the root (at most three levels down) that hides the whole
  // stage (upright, opaque, not faded): what lies under it is neither rasterised nor drawn. nullptr when
  // there is none.
  Clip* findCover(Clip& root);
  bool hidden(const Clip& c);  // a leaf under the cover, in a walk in drawing order
  Clip* cover_ = nullptr;
  bool underCover_ = false;
  void stopWorker();
  TTF_Font* font(const std::string& name, int px);

  SDL_Renderer* r_;
  SDL_Surface* canvas_ = nullptr;
  pixman_image* canvasImg_ = nullptr;
  bool clearPending_ = false;  // the clear waits for the first picture: a covering background skips it
  Library& lib_;
  StageFit fit_;
  Mat out_;  // stage units -> output pixels
  float rasterScale_ = 1;
  std::map<std::pair<Art*, int>, Tex> tex_;
  std::unordered_map<std::string, Tex> text_;
  Tex* textTex(const std::string& font, float size, unsigned color, const std::string& text);
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  uint64_t frame_ = 0;
  std::thread worker_;
  std::atomic<bool> workerStop_{false}, workerDone_{false};
  std::mutex readyMutex_;
  std::vector<std::pair<Art*, SDL_Surface*>> ready_;  // rasterised by the worker, not yet textures
#ifdef __EMSCRIPTEN__
  std::vector<Art*> todo_;  // the browser build has no worker: a few pictures each frame, on the game thread
#endif
  int workerBucket_ = 0;
  std::vector<std::string> keep_;
  bool promptArtLooked_ = false;
  Art* promptPanel_ = nullptr;
  Art* promptButton_ = nullptr;
  bool kept(const Art* a) const;
  bool keepAll() const { return keep_.size() == 1 && keep_[0].empty(); }
  bool dropPending_ = false;
  int drawCalls_ = 0;
};

}  // namespace tt
