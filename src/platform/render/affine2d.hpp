#pragma once
// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Composes the
// UI's nested translations, rotations and scales exactly, and inverts for hit
// tests.

#include <cmath>

#include "platform/geometry/vec2.hpp"

namespace platform {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static Affine2D Rotate(float degrees) {
        const float r = degrees * 3.14159265358979323846f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }

    // this ∘ o: applies o first.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // Identity when the transform collapses a dimension (scale 0).
    Affine2D Inverse(bool* invertible = nullptr) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) {
            if (invertible) *invertible = false;
            return {};
        }
        if (invertible) *invertible = true;
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace platform
