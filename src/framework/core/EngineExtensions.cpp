/*
 * Percent-encodes text, decodes UTF-8 strictly, sets engine objects with null checks and starts
 * delayed calls. The decoder walks its input by the sign and size of what SequenceLength returns.
 * Delays in seconds or frames are turned into a Wait and end in one overload, which starts
 * DelayedCall on the host. No state is kept between calls.
 */
#include "framework/core/EngineExtensions.h"

namespace ph {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at the start of `bytes`, or the length of its longest
// well-formed prefix (at least 1) negated when it is ill-formed.
int SequenceLength(std::span<const std::uint8_t> bytes) {
    // Reads the first byte unchecked, so the span must not be empty; the loop in Convert2String
    // ensures that.
    const std::uint8_t lead = bytes[0];
    if (lead < 0x80) return 1;
    int length = 0;
    std::uint8_t low = 0x80;  // allowed range of the second byte
    std::uint8_t high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to -1 with stray
    // continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        // Input cut short: E2 82 at the end gives -2, so both bytes share one replacement.
        if (static_cast<std::size_t>(i) >= bytes.size()) return -i;
        const std::uint8_t b = bytes[static_cast<std::size_t>(i)];
        // Only the second byte has a narrowed range. For ED A0 80, A0 exceeds 9F and the result is
        // -1.
        const bool ok = i == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!ok) return -i;
    }
    return length;
}

}  // namespace

std::string EngineExtensions::EscapeURL(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Worst case, every byte becomes three characters.
    out.reserve(url.size() * 3);
    for (char ch : url) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could give a negative
        // index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // High half first: 0xE2 gives indexes 14 and 2, hence "%E2".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::vector<std::uint8_t> EngineExtensions::Convert2Bytes(std::string_view str) {
    return std::vector<std::uint8_t>(str.begin(), str.end());
}

std::string EngineExtensions::Convert2String(std::span<const std::uint8_t> datas) {
    std::string out;
    out.reserve(datas.size());
    std::size_t i = 0;
    while (i < datas.size()) {
        const int length = SequenceLength(datas.subspan(i));
        if (length > 0) {
            out.append(reinterpret_cast<const char*>(datas.data() + i), static_cast<std::size_t>(length));
            i += static_cast<std::size_t>(length);
        } else {
            // Skips only the bytes before the offending one, which is then decoded afresh: E2 41
            // yields U+FFFD and "A". The skip is at least 1, so the loop always advances.
            out += kReplacement;
            i += static_cast<std::size_t>(-length);
        }
    }
    return out;
}

namespace {

// Both parameters are taken by value because the coroutine outlives the call that creates it;
// references could dangle by the time it resumes.
engine::Routine DelayedCall(engine::Wait delay, std::function<void()> callback) {
    co_await delay;
    if (callback) callback();
}

}  // namespace

void EngineExtensions::UpdateActive(engine::GameObject* gameObject, bool isActive) {
    if (gameObject != nullptr && gameObject->activeSelf() != isActive) gameObject->SetActive(isActive);
}

void EngineExtensions::UpdateActive(engine::Component* component, bool isActive) {
    if (component != nullptr) UpdateActive(component->gameObject(), isActive);
}

void EngineExtensions::Disable(engine::CanvasGroup* canvasGroup) { SetData(canvasGroup, 0, false, false); }

void EngineExtensions::Enable(engine::CanvasGroup* canvasGroup) { SetData(canvasGroup, 1, true, true); }

void EngineExtensions::SetData(engine::CanvasGroup* canvasGroup, float alpha, bool interactable,
                               bool blocksRaycasts) {
    // The one null check that Enable and Disable also rely on.
    if (canvasGroup == nullptr) return;
    canvasGroup->alpha = alpha;
    canvasGroup->interactable = interactable;
    canvasGroup->blocksRaycasts = blocksRaycasts;
}

float EngineExtensions::GetAspectRatio(const engine::Sprite& sprite) {
    // Guards the division; a zero width needs no test, as it yields 0 by itself. A 200 by 100
    // sprite gives 2.
    return sprite.rect.height == 0 ? 0.0f : sprite.rect.width / sprite.rect.height;
}

engine::RoutineHandle EngineExtensions::StartDelayed(engine::Component* host, const engine::Wait& delay,
                                                     std::function<void()> callback) {
    // Without a host the callback is dropped uncalled and the handle is empty.
    if (host == nullptr) return {};
    return host->StartCoroutine(DelayedCall(delay, std::move(callback)));
}

engine::RoutineHandle EngineExtensions::StartDelayed(engine::Component* host, float delay,
                                                     std::function<void()> callback) {
    return StartDelayed(host, engine::WaitForSeconds(delay), std::move(callback));
}

engine::RoutineHandle EngineExtensions::StartDelayed(engine::Component* host, double delay,
                                                     std::function<void()> callback) {
    return StartDelayed(host, engine::WaitForSeconds(delay), std::move(callback));
}

engine::RoutineHandle EngineExtensions::StartDelayed(engine::Component* host, int frames,
                                                     std::function<void()> callback) {
    // Comes before any look at the host, so here the callback runs even when host is null. The
    // empty handle leaves nothing to stop.
    if (frames <= 0) {
        if (callback) callback();
        return {};
    }
    return StartDelayed(host, engine::WaitFrames(frames), std::move(callback));
}

}  // namespace ph
