/*
 * Translates drawing given in y-up logical pixels into SDL's y-down calls and keeps one SDL
 * texture per engine texture. Draw and DrawTriangles get theirs from Upload, which first empties
 * the cache if the event watch has flagged a device reset. Present closes the frame: it shows it,
 * moves the draw counters to their last-frame values and evicts uploads whose engine texture is
 * gone. Live renderers are also listed, so that PrepareEverywhere can upload a texture to them all
 * before its pixels are released.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Clamps first, so 1.7 gives 255 rather than wrapping round, then rounds to nearest: 0.5 becomes
// 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The renderers alive now, in the order made. Main thread only, like SDL's renderers.
std::vector<Renderer*>& LiveRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

Renderer::Renderer(SdlContext context, RendererHandle renderer, Vector2Int logicalSize, bool smoothScaling)
    : context_(std::move(context)),
      renderer_(std::move(renderer)),
      logical_(logicalSize),
      smooth_(smoothScaling) {
    ApplyLogicalSize();
    LiveRenderers().push_back(this);
    // SDL keeps this pointer, so the renderer must stay at one address until the destructor
    // removes the watch with the same function and pointer.
    SDL_AddEventWatch(&Renderer::WatchEvents, this);
}

Renderer::~Renderer() {
    // Goes first, so that no event reaches a renderer that is partly torn down.
    SDL_DelEventWatch(&Renderer::WatchEvents, this);
    std::erase(LiveRenderers(), this);
    ReleaseRenderer();
}

void Renderer::ReleaseRenderer() {
    // Textures go before their renderer: SDL frees a renderer's textures along with it, and
    // handles cleared later would destroy them twice.
    uploads_.clear();
    renderer_.reset();
}

Vector2Int Renderer::outputSize() const {
    int w = 0;
    int h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

void Renderer::SetLogicalSize(Vector2Int size) {
    if (size.x < 1 || size.y < 1) {
        Console::LogError("A renderer's logical size must be positive, not " + std::to_string(size.x) +
                          " x " + std::to_string(size.y));
        return;
    }
    logical_ = size;
    ApplyLogicalSize();
}

void Renderer::ApplyLogicalSize() {
    // A size below 1 given to the constructor means the output's own size: 0 x 0 on a 1920 x 1080
    // output becomes 1920 x 1080. SetLogicalSize refuses such sizes instead and keeps the old one.
    if (logical_.x < 1 || logical_.y < 1) logical_ = outputSize();
    if (renderer_) SDL_RenderSetLogicalSize(renderer_.get(), logical_.x, logical_.y);
    // Screen holds one size for the program, so with several renderers the last to apply its size
    // sets it.
    Screen::SetSize(logical_.x, logical_.y);
}

void Renderer::Clear(Color color) {
    // Also lifts a clip left by earlier drawing, so the frame starts unclipped.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           ToByte(color.a));
    SDL_RenderClear(renderer_.get());
}

void Renderer::FillRect(const Rect& r, Color color, bool blend) {
    if (r.width <= 0 || r.height <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           ToByte(color.a));
    // SDL wants the top edge measured downwards: at logical height 720, a rectangle with y 100 and
    // height 50 starts at 570.
    const SDL_FRect rect{r.x, static_cast<float>(logical_.y) - r.yMax(), r.width, r.height};
    SDL_RenderFillRectF(renderer_.get(), &rect);
}

void Renderer::SetClipRect(const std::optional<Rect>& r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    // Edges round outwards so that partly covered pixels stay inside: 10.4 to 20.2 becomes 10 to
    // 21, a width of 11.
    const int left = static_cast<int>(std::floor(r->x));
    const int right = static_cast<int>(std::ceil(r->xMax()));
    const int top = static_cast<int>(std::floor(static_cast<float>(logical_.y) - r->yMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(logical_.y) - r->y));
    const SDL_Rect clip{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

// Returns the cached texture or makes it on first use. A null result is cached as well, so a
// failed upload is not tried again until its entry leaves the cache.
SDL_Texture* Renderer::Upload(const Texture& texture, bool releasePixels) {
    // Must precede the lookup, which could otherwise return a texture that died with the device.
    ForgetLostUploads();
    if (auto it = uploads_.find(texture.id()); it != uploads_.end()) return it->second.texture.get();
    TextureHandle uploaded;
    const bool hadPixels = texture.UsePixels([this, &uploaded](SDL_Surface& pixels) {
        // The surface is in a layout SDL's renderers take as it is: one copy, no conversion.
        uploaded.reset(SDL_CreateTextureFromSurface(renderer_.get(), &pixels));
    });
    if (uploaded) {
        SDL_SetTextureScaleMode(uploaded.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (releasePixels) texture.ReleasePixels();
    } else if (hadPixels) {
        // Kept as a failed upload, so the error shows once per texture.
        Console::LogError("Cannot upload the texture " + texture.name() + ": " + SDL_GetError());
    }
    SDL_Texture* raw = uploaded.get();
    // The weak pointer lets Present notice that the texture is gone without keeping it alive. A
    // texture no shared_ptr owns counts as expired, so its upload lasts only until the next
    // Present.
    uploads_.emplace(texture.id(), CachedUpload{texture.weak_from_this(), std::move(uploaded)});
    return raw;
}

bool Renderer::Prepare(const Texture& texture) {
    return Upload(texture, true) != nullptr;
}

void Renderer::PrepareEverywhere(const Texture& texture) {
    // With no renderer alive this starts false, and the pixels are kept for a later upload.
    bool uploaded = !LiveRenderers().empty();
    // Upload is told not to release the pixels, since the next renderer needs them too. It stands
    // left of the &&, so one renderer's failure does not stop the others from uploading.
    for (Renderer* renderer : LiveRenderers())
        uploaded = renderer->Upload(texture, false) != nullptr && uploaded;
    if (uploaded) texture.ReleasePixels();
}

void Renderer::ForgetLostUploads() {
    // Reads and clears the flag in one step, so a reset arriving meanwhile is kept for the next
    // call.
    if (deviceLost_.exchange(false)) uploads_.clear();
}

// SDL may call a watch on whichever thread adds the event, so this only sets the atomic flag; the
// textures are freed later, from Upload or Present.
int Renderer::WatchEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_DEVICE_RESET) static_cast<Renderer*>(self)->deviceLost_ = true;
    return 0;
}

void Renderer::Draw(const Quad& q) {
    // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
    if (q.texture == nullptr || !(q.size.x > 0) || !(q.size.y > 0)) return;
    SDL_Texture* texture = Upload(*q.texture, true);
    if (texture == nullptr) return;

    SDL_Rect source{0, 0, q.texture->width(), q.texture->height()};
    // An empty source rectangle stands for the whole texture.
    if (q.source.width > 0 && q.source.height > 0) {
        source = {static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                  static_cast<int>(std::lround(q.source.width)),
                  static_cast<int>(std::lround(q.source.height))};
    }
    // The pivot's place inside the drawn rectangle, measured from its top-left corner.
    const float pivotX = q.flipX ? 1 - q.pivot.x : q.pivot.x;
    // SDL mirrors the picture inside its rectangle, so the pivot is mirrored too and stays on the
    // same point of the picture.
    const float pivotY = q.flipY ? 1 - q.pivot.y : q.pivot.y;
    const SDL_FPoint center{pivotX * q.size.x, (1 - pivotY) * q.size.y};
    // With pivot (0.25, 0), flipX, size 100 x 40, position (200, 300) and logical height 720, the
    // centre is (75, 40) and the rectangle starts at (125, 380).
    const SDL_FRect dest{q.position.x - center.x, static_cast<float>(logical_.y) - q.position.y - center.y,
                         q.size.x, q.size.y};

    const std::uint8_t alpha = ToByte(q.color.a);
    // Colour, alpha and blend mode stick to the SDL texture, which other draws share, so each draw
    // sets them afresh.
    SDL_SetTextureColorMod(texture, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque texture drawn at full alpha covers what is below whatever the blending, so it is
    // copied: the same pixels at a fraction of the cost in software.
    const bool blend = !q.texture->opaque() || alpha != 255;
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    if (q.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_.get(), texture, &source, &dest);
    } else {
        // SDL turns clockwise on a y-down screen; ours turns counter-clockwise with y up.
        SDL_RenderCopyExF(renderer_.get(), texture, &source, &dest, -static_cast<double>(q.angle), &center,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++frameDraws_;
    if (blend) ++frameBlendedDraws_;
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    // Vertices left over after the last whole triangle are dropped: 8 become 6.
    const std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    SDL_Texture* sdlTexture = texture != nullptr ? Upload(*texture, true) : nullptr;
    // No texture means plain coloured triangles, but one that failed to upload draws nothing.
    if (texture != nullptr && sdlTexture == nullptr) return;
    std::vector<SDL_Vertex> converted(count);
    const float height = static_cast<float>(logical_.y);
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        converted[i].position = {v.position.x, height - v.position.y};
        converted[i].tex_coord = {v.uv.x, v.uv.y};
        converted[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    }
    if (sdlTexture != nullptr) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        // The vertices' colours may fade it.
        SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    }
    // Applies when there is no texture; with one, SDL uses the texture's own blend mode.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), sdlTexture, converted.data(), static_cast<int>(count), nullptr, 0);
    ++frameDraws_;
    ++frameBlendedDraws_;
}

void Renderer::Present() {
    ForgetLostUploads();
    // Runs while the finished frame is still in the back buffer, whose contents SDL does not
    // guarantee after presenting.
    BeforePresent();
    SDL_RenderPresent(renderer_.get());
    lastFrameDraws_ = std::exchange(frameDraws_, 0);
    lastFrameBlendedDraws_ = std::exchange(frameBlendedDraws_, 0);
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.owner.expired(); });
}

Image Renderer::ReadBackBuffer() const {
    SDL_Rect viewport{};
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetViewport(renderer_.get(), &viewport);
    SDL_RenderGetScale(renderer_.get(), &scaleX, &scaleY);
    // The viewport is in logical units, so the scale turns it into real pixels: 1280 x 720 at 1.5
    // reads 1920 x 1080.
    const int width = static_cast<int>(std::lround(static_cast<float>(viewport.w) * scaleX));
    const int height = static_cast<int>(std::lround(static_cast<float>(viewport.h) * scaleY));
    Image image(width, height);
    if (image.empty() || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                              image.bytes().data(), width * 4) != 0) {
        Console::LogError(std::string("Cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // A frame on screen is opaque whatever blending left in the target's alpha.
    image.MakeOpaque();
    return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    const Image frame = ReadPixels();
    if (frame.empty()) {
        Console::LogError("No frame to save to " + file.string());
        return false;
    }
    return frame.SavePng(file);
}

}  // namespace engine
