/*
 * Draws a sprite or plain colour in a rectangle as whole, partly filled, nine-part or spotlight
 * geometry. OnDraw picks texture, source and local rectangle, then either hands over to
 * DrawSliced, DrawRadial or DrawSpotlight or trims the rectangles and draws one quad. Local y runs
 * upwards while texture rows run downwards, so vertical coordinates are flipped wherever the two
 * meet. The helpers work in local units and go through the transform to world positions at the
 * end.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicDrawing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextures.h"

namespace engine::ui {
namespace {

// The point where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdge(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::cos(r);
    const float dy = std::sin(r);
    // Dividing by the larger component makes the ray end on the nearest side: at 45 degrees both
    // are about 0.707, so t is 0.707 and the result is the corner (1, 1). Cosine and sine are
    // never both 0, so the division holds.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.width);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.height);
    }
}

float Image::preferredWidth() const {
    return sprite ? sprite->rect.width : 0;
}

float Image::preferredHeight() const {
    return sprite ? sprite->rect.height : 0;
}

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    // Both heights are divisors below, so a flat sprite or rectangle keeps the full rectangle.
    if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    const float rectAspect = r.width / r.height;
    const Vector2 pivot = rectTransform()->pivot();
    // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so the height becomes
    // 50; with pivot.y at 0.5 the strip moves up by 25.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnDraw(Renderer& renderer, Color effects) const {
    const Color multiplier = Multiply(color, effects);
    // A sprite without a texture falls back to white as well, which leaves a plain area in the
    // multiplier colour.
    std::shared_ptr<Texture> texture =
        sprite && sprite->texture ? sprite->texture : UiTextures::Current().white();
    // Only the texture is swapped; the source rectangle is still the sprite's, so the grey texture
    // has to share the original's layout.
    if (material == Material::Grey && sprite) texture = UiTextures::Current().GreyOf(texture);
    if (!texture) return;
    Rect source =
        sprite ? sprite->rect
               : Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    Rect local = DrawRect();
    // Tested before the type, so Filled and Sliced have no effect on a spotlight.
    if (material == Material::Spotlight) {
        DrawSpotlight(renderer, local, multiplier);
        return;
    }
    // A Sliced image without a border falls through to the single quad at the end.
    if (type == Type::Sliced && sprite && sprite->HasBorder()) {
        DrawSliced(renderer, *texture, local, source, multiplier);
        return;
    }
    if (type == Type::Filled) {
        const float a = std::clamp(fillAmount, 0.0f, 1.0f);
        if (a <= 0) return;
        if (fillMethod == FillMethod::Radial360) {
            DrawRadial(renderer, *texture, local, source, multiplier);
            return;
        }
        if (fillMethod == FillMethod::Horizontal) {
            // Local and source rectangles are cut by the same share, so the sprite is uncovered
            // and not squeezed. At 0.25 of a width of 200 from the right, x moves by 150 and the
            // width becomes 50. Any origin other than 1 counts as the left.
            if (fillOrigin == 1) {
                local.x += local.width * (1 - a);
                source.x += source.width * (1 - a);
            }
            local.width *= a;
            source.width *= a;
        } else {
            // Only one of the two rectangles moves in each case: the top part starts higher in
            // local space but at the same texture row, and the bottom part the other way round.
            if (fillOrigin == 1) {
                local.y += local.height * (1 - a);
            } else {
                // Texture rows run from the top: the bottom part starts lower in the texture.
                source.y += source.height * (1 - a);
            }
            local.height *= a;
            source.height *= a;
        }
    }
    DrawLocalRect(renderer, *transform(), *texture, local, source, multiplier);
}

void Image::DrawSliced(Renderer& renderer, const Texture& texture, Rect local, Rect source,
                       Color color) const {
    // The border holds left, bottom, right and top in x, y, z and w.
    const Vector4 b = sprite->border;
    // The borders on the rectangle, shrunk together where the rectangle is narrower than both.
    auto fit = [](float low, float high, float size) {
        const float sum = low + high;
        // Borders of 30 and 10 on a length of 20 get k = 0.5 and become 15 and 5, leaving no
        // middle. The source borders stay unshrunk, so the corners are scaled down and not
        // cropped.
        const float k = sum > size && sum > 0 ? size / sum : 1.0f;
        return std::pair<float, float>{low * k, high * k};
    };
    const auto [left, right] = fit(b.x, b.z, local.width);
    const auto [bottom, top] = fit(b.y, b.w, local.height);
    // Local edges, left to right and bottom to top; texture edges likewise (texture rows run from
    // the top, so the bottom border is at the end of the rectangle).
    const float lx[4] = {local.x, local.x + left, local.x + local.width - right, local.x + local.width};
    const float ly[4] = {local.y, local.y + bottom, local.y + local.height - top, local.y + local.height};
    const float sx[4] = {source.x, source.x + b.x, source.x + source.width - b.z, source.x + source.width};
    // Texture y of the bottom edge of each row (from the top of the texture), bottom row first.
    const float sy[4] = {source.y + source.height, source.y + source.height - b.y, source.y + b.w, source.y};
    const Transform& t = *transform();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect part{lx[col], ly[row], lx[col + 1] - lx[col], ly[row + 1] - ly[row]};
            // sy falls as the row rises, so the upper edge, sy[row + 1], is the start of the
            // source part and the difference is its positive height.
            const Rect from{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
            // Parts vanish when a side has no border or when shrunk borders meet.
            if (part.width <= 0 || part.height <= 0 || from.width <= 0 || from.height <= 0) continue;
            DrawLocalRect(renderer, t, texture, part, from, color);
        }
    }
}

// Builds the pie slice as a fan around the centre. Its outline is the start point, the corners of
// the square that the sweep passes, and the end point; without the corners the triangles would cut
// across them.
void Image::DrawRadial(Renderer& renderer, const Texture& texture, Rect local, Rect source,
                       Color color) const {
    const float a = std::clamp(fillAmount, 0.0f, 1.0f);
    // Start angles run counterclockwise from the right, so -90 is the bottom. Clamping the origin
    // keeps the array index in range.
    const float start =
        std::array<float, 4>{-90, 0, 90, 180}[static_cast<std::size_t>(std::clamp(fillOrigin, 0, 3))];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = a * 360;
    struct Point {
        float offset;
        Vector2 p;
    };
    std::vector<Point> points{{0, SquareEdge(start)}};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The angle travelled from the start to this corner. From the bottom (-90) clockwise,
        // corner 225 gives -315 + 720 = 405, so 45 after the wrap. Adding 720 keeps the value
        // positive, since fmod keeps the sign of its first argument.
        const float offset = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        // A corner exactly at the end of the sweep is left out because the end point already
        // covers it.
        if (offset > 0 && offset < sweep) points.push_back({offset, SquareEdge(corner)});
    }
    points.push_back({sweep, SquareEdge(start + dir * sweep)});
    // The corners were added in fixed order, which is not the order of the sweep; neighbours in
    // the list must be neighbours on the outline for the fan to be right.
    std::sort(points.begin(), points.end(),
              [](const Point& x, const Point& y) { return x.offset < y.offset; });

    const Transform& t = *transform();
    const float tw = static_cast<float>(texture.width());
    const float th = static_cast<float>(texture.height());
    // Maps a point of the unit square to a world position and to texture coordinates in 0..1, with
    // y flipped for the texture.
    auto vertex = [&](Vector2 n) {
        const Vector3 world =
            t.TransformPoint({local.x + n.x * local.width, local.y + n.y * local.height, 0});
        return Renderer::Vertex{
            {world.x, world.y},
            {(source.x + n.x * source.width) / tw, (source.y + (1 - n.y) * source.height) / th},
            color};
    };
    std::vector<Renderer::Vertex> triangles;
    const Renderer::Vertex centre = vertex({0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(vertex(points[i].p));
        triangles.push_back(vertex(points[i + 1].p));
    }
    renderer.DrawTriangles(&texture, triangles);
}

// Cuts the hole by covering everything around it: whole rows below and above the circle, then thin
// slices with one piece on each side of it.
void Image::DrawSpotlight(Renderer& renderer, Rect local, Color color) const {
    const Transform& t = *transform();
    // The circle in this image's local units: the canvas-local centre through the world.
    const Vector4 centreValue = materialValues_.GetVector("_Center");
    Vector2 centre{centreValue.x, centreValue.y};
    float radius = materialValues_.GetFloat("_Slider");
    // Without a canvas the centre and radius are taken as this image's own units.
    if (Canvas* c = canvas()) {
        const Transform& canvasTransform = *c->transform();
        const Vector3 world = canvasTransform.TransformPoint({centre.x, centre.y, 0});
        const Vector3 own = t.InverseTransformPoint(world);
        centre = {own.x, own.y};
        const float ownScale = std::fabs(t.lossyScale().x);
        // The radius is converted by the ratio of the x scales: canvas scale 2 and image scale 4
        // turn 100 into 50. The absolute values keep a mirrored object from making it negative.
        if (ownScale > 0) radius *= std::fabs(canvasTransform.lossyScale().x) / ownScale;
    }
    const float left = local.x;
    const float right = local.x + local.width;
    const float bottom = local.y;
    const float top = local.y + local.height;
    if (local.width <= 0 || local.height <= 0) return;

    std::vector<Renderer::Vertex> triangles;
    auto vertex = [&](float x, float y) {
        const Vector3 world = t.TransformPoint({x, y, 0});
        return Renderer::Vertex{{world.x, world.y}, {0.5f, 0.5f}, color};
    };
    // A band between y0 and y1 from x0 (at y0) / x1 (at y1) on the left to x2 / x3 on the right.
    auto quad = [&](float y0, float y1, float x0, float x1, float x2, float x3) {
        if (y1 <= y0) return;
        // Dropped only when there is no width at either end; a piece that narrows to a point at
        // one end is still drawn.
        if (x2 <= x0 && x3 <= x1) return;
        triangles.push_back(vertex(x0, y0));
        triangles.push_back(vertex(x2, y0));
        triangles.push_back(vertex(x3, y1));
        triangles.push_back(vertex(x0, y0));
        triangles.push_back(vertex(x3, y1));
        triangles.push_back(vertex(x1, y1));
    };
    // Compares the circle's bounding box with the rectangle; when there is no overlap one quad
    // covers everything.
    if (radius <= 0 || centre.y - radius >= top || centre.y + radius <= bottom ||
        centre.x - radius >= right || centre.x + radius <= left) {
        quad(bottom, top, left, left, right, right);
    } else {
        // Below and above the circle, whole rows.
        quad(bottom, std::min(top, centre.y - radius), left, left, right, right);
        // Where the circle reaches past the top or bottom edge, that row has its ends reversed and
        // quad drops it.
        quad(std::max(bottom, centre.y + radius), top, left, left, right, right);
        // Across it, slices of the circle's polygon: the part left of the chord and the part right of it.
        constexpr int kSlices = 96;
        auto halfChord = [&](float y) {
            const float d = (y - centre.y) / radius;
            return radius * std::sqrt(std::max(0.0f, 1 - d * d));
        };
        for (int i = 0; i < kSlices; ++i) {
            // Slices evenly spaced in angle, so the rim is as smooth at the top as at the sides.
            const float a0 = std::numbers::pi_v<float> * (static_cast<float>(i) / kSlices - 0.5f);
            const float a1 = std::numbers::pi_v<float> * (static_cast<float>(i + 1) / kSlices - 0.5f);
            // Angles run from -90 to 90 degrees, so y climbs from the lowest point of the circle
            // to the highest, and the cosine gives half the width at each step.
            float y0 = centre.y + radius * std::sin(a0);
            float y1 = centre.y + radius * std::sin(a1);
            const float c0 = radius * std::cos(a0);
            const float c1 = radius * std::cos(a1);
            const float cy0 = std::clamp(y0, bottom, top);
            const float cy1 = std::clamp(y1, bottom, top);
            // Slices wholly above or below the rectangle collapse to nothing after clamping.
            if (cy1 <= cy0) continue;
            // Chords at the clipped ends, on the straight edge between the polygon's corners.
            auto chordAt = [&](float y) {
                if (y1 <= y0) return halfChord(y);
                const float f = (y - y0) / (y1 - y0);
                return c0 + (c1 - c0) * f;
            };
            const float h0 = chordAt(cy0);
            const float h1 = chordAt(cy1);
            // Where the circle reaches past a side, clamping leaves the piece on that side without
            // width, and quad skips it.
            auto clampX = [&](float x) { return std::clamp(x, left, right); };
            quad(cy0, cy1, left, left, clampX(centre.x - h0), clampX(centre.x - h1));
            quad(cy0, cy1, clampX(centre.x + h0), clampX(centre.x + h1), right, right);
        }
    }
    if (!triangles.empty()) renderer.DrawTriangles(nullptr, triangles);
}

void Image::BindFields(Image& image, FieldVisitor& f) {
    BindGraphicFields(image, f);
    nlohmann::json key;
    // When writing, the key is worked out before the Field call; when reading, Field fills it and
    // only a string replaces the sprite, so other values leave the current one in place.
    if (!f.reading()) key = SpriteResolver::KeyOf(image.sprite);
    f.Field("sprite", key);
    if (f.reading() && key.is_string()) image.sprite = SpriteResolver::Resolve(key.get<std::string>());
    // "type" names the component in object trees, so the image type is "imageType".
    f.Field("imageType", image.type);
    f.Field("fillMethod", image.fillMethod);
    f.Field("fillAmount", image.fillAmount);
    f.Field("fillOrigin", image.fillOrigin);
    f.Field("fillClockwise", image.fillClockwise);
    f.Field("preserveAspect", image.preserveAspect);
    f.Field("material", image.material);
}

}  // namespace engine::ui
