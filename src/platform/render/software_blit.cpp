#include "platform/render/software_blit.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform::software_blit {
namespace {

// (v + 128 + ((v + 128) >> 8)) >> 8 divides by 255 exactly, rounded, for v < 65536.
constexpr std::uint32_t Div255(std::uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Two channels at once: a and b hold two 8-bit channels in bits 0-7 and
// 16-23; w is b's weight in 0..256.
constexpr std::uint32_t LerpPairs(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FFu;
}

constexpr std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    return LerpPairs(p & 0x00FF00FFu, q & 0x00FF00FFu, w) | LerpPairs((p >> 8) & 0x00FF00FFu, (q >> 8) & 0x00FF00FFu, w) << 8;
}

// The picture's colour at a point given in 16.16 fixed point, the point's
// four neighbours weighed by its fractions; outside the picture the edge
// pixels stand (as a stretched copy holds its edges).
// Four neighbours that are all fully transparent make a transparent sample,
// with no weighing (most of a turned ring or disc is such pixels).
inline std::uint32_t Sample(const ConstPixels& s, std::int64_t u, std::int64_t v) {
    // Pixel centres sit at +0.5: the sample between centres.
    u -= 1 << 15;
    v -= 1 << 15;
    const std::uint32_t wu = static_cast<std::uint32_t>((u & 0xFFFF) >> 8), wv = static_cast<std::uint32_t>((v & 0xFFFF) >> 8);
    const std::int64_t iu = u >> 16, iv = v >> 16;
    const int x0 = static_cast<int>(std::clamp<std::int64_t>(iu, 0, s.width - 1));
    const int y0 = static_cast<int>(std::clamp<std::int64_t>(iv, 0, s.height - 1));
    const int x1 = static_cast<int>(std::clamp<std::int64_t>(iu + 1, 0, s.width - 1));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(iv + 1, 0, s.height - 1));
    const std::uint32_t* r0 = s.data + static_cast<std::ptrdiff_t>(y0) * s.pitch;
    const std::uint32_t* r1 = s.data + static_cast<std::ptrdiff_t>(y1) * s.pitch;
    const std::uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
    if (((p00 | p01 | p10 | p11) >> 24) == 0) return 0;
    return Lerp(Lerp(p00, p01, wu), Lerp(p10, p11, wu), wv);
}

// An untinted draw (white, opaque) takes the sample as it is: Div255(c * 255) == c.
inline void Blend(std::uint32_t& dst, std::uint32_t src, Tint tint, bool untinted) {
    if ((src >> 24) == 0) return;
    const std::uint32_t a = untinted ? src >> 24 : Div255(((src >> 24) & 0xFFu) * tint.a);
    if (a == 0) return;
    const std::uint32_t r = untinted ? (src >> 16) & 0xFFu : Div255(((src >> 16) & 0xFFu) * tint.r);
    const std::uint32_t g = untinted ? (src >> 8) & 0xFFu : Div255(((src >> 8) & 0xFFu) * tint.g);
    const std::uint32_t b = untinted ? src & 0xFFu : Div255((src & 0xFFu) * tint.b);
    if (a == 255) {
        dst = 0xFF000000u | r << 16 | g << 8 | b;
        return;
    }
    const std::uint32_t keep = 255 - a;
    const std::uint32_t d = dst;
    const std::uint32_t da = a + Div255(((d >> 24) & 0xFFu) * keep);
    const std::uint32_t dr = Div255(r * a + ((d >> 16) & 0xFFu) * keep);
    const std::uint32_t dg = Div255(g * a + ((d >> 8) & 0xFFu) * keep);
    const std::uint32_t db = Div255(b * a + (d & 0xFFu) * keep);
    dst = da << 24 | dr << 16 | dg << 8 | db;
}

}  // namespace

void Draw(const ConstPixels& source, Pixels& target, const Destination& where, const PixelRect& clip, Tint tint) {
    if (!source.data || !target.data || source.width <= 0 || source.height <= 0) return;
    if (!(where.w > 0) || !(where.h > 0) || tint.a == 0) return;
    const float turn = where.angle * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const float cx = where.x + where.w * 0.5f, cy = where.y + where.h * 0.5f;
    const float hx = where.w * 0.5f, hy = where.h * 0.5f;

    // The turned box's bounds, within the clip and the target.
    float minX = cx, maxX = cx, minY = cy, maxY = cy;
    for (const float ex : {-hx, hx}) {
        for (const float ey : {-hy, hy}) {
            const float px = cx + ex * cs - ey * sn, py = cy + ex * sn + ey * cs;
            minX = std::min(minX, px), maxX = std::max(maxX, px);
            minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    }
    const int x0 = std::max({0, clip.x, static_cast<int>(std::floor(minX))});
    const int y0 = std::max({0, clip.y, static_cast<int>(std::floor(minY))});
    const int x1 = std::min({target.width, clip.x + clip.w, static_cast<int>(std::ceil(maxX))});
    const int y1 = std::min({target.height, clip.y + clip.h, static_cast<int>(std::ceil(maxY))});
    if (x0 >= x1 || y0 >= y1) return;

    // From an output pixel's centre back into the picture: turn back, then
    // scale the box to the picture (mirrored if asked).
    const float su = static_cast<float>(source.width) / where.w, sv = static_cast<float>(source.height) / where.h;
    const float flip = where.flipX ? -1.0f : 1.0f;
    // u and v for one step right on the screen.
    const float duX = cs * su * flip, dvX = -sn * sv;
    constexpr float kOne = 65536.0f;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const std::int64_t limitU = static_cast<std::int64_t>(source.width) << 16;
    const std::int64_t limitV = static_cast<std::int64_t>(source.height) << 16;
    for (int y = y0; y < y1; ++y) {
        const float dx = static_cast<float>(x0) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        const float u0 = static_cast<float>(source.width) * 0.5f + (dx * cs + dy * sn) * su * flip;
        const float v0 = static_cast<float>(source.height) * 0.5f + (-dx * sn + dy * cs) * sv;
        std::int64_t u = std::llround(u0 * kOne), v = std::llround(v0 * kOne);
        const std::int64_t stepU = std::llround(duX * kOne), stepV = std::llround(dvX * kOne);
        // The run of this row that falls inside the picture: where 0 <= u < limitU and 0 <= v < limitV.
        int from = x0, to = x1;
        for (const auto& [start, step, limit] : {std::tuple{u, stepU, limitU}, std::tuple{v, stepV, limitV}}) {
            if (step == 0) {
                if (start < 0 || start >= limit) from = to;
                continue;
            }
            // Steps k with 0 <= start + k * step < limit.
            const double a0 = -static_cast<double>(start) / static_cast<double>(step);
            const double a1 = static_cast<double>(limit - start) / static_cast<double>(step);
            const double lo = std::min(a0, a1), hi = std::max(a0, a1);
            from = std::max(from, x0 + static_cast<int>(std::max(0.0, std::floor(lo))));
            to = std::min(to, x0 + static_cast<int>(std::min(static_cast<double>(x1 - x0), std::ceil(hi))));
        }
        if (from >= to) continue;
        u += stepU * (from - x0);
        v += stepV * (from - x0);
        std::uint32_t* row = target.data + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = from; x < to; ++x, u += stepU, v += stepV) {
            if (u < 0 || v < 0 || u >= limitU || v >= limitV) continue;  // the run's rounded ends
            Blend(row[x], Sample(source, u, v), tint, untinted);
        }
    }
}

}  // namespace platform::software_blit
