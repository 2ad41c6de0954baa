#include "model/CInsulation.h"

#include <cmath>
#include <utility>

namespace lagwell {

void CInsulation::Copy(CInsulation& Target) const {
    Target.A = A;
    Target.Active = Active;
    Target.B = B;
    Target.C = C;
    Target.Conductivity = Conductivity;
    Target.CreatedBy = CreatedBy;
    Target.ID = ID;
    Target.InsulationType = InsulationType;
    Target.MaxTemp = MaxTemp;
    Target.Name = Name;
    Target.OutsideTemp = OutsideTemp;
    Target.Thickness = Thickness;
    // Snapshot first: copying onto itself must not loop.
    std::vector<std::shared_ptr<CTemperaturePoint>> points(TemperaturePoints.begin(), TemperaturePoints.end());
    for (auto& p : points) Target.TemperaturePoints.Add(p);
}

bool ConductivityPositiveBetween(double A, double B, double C, double Low, double High) {
    if (Low > High) std::swap(Low, High);
    const auto k = [&](double t) { return A + B * t + C * t * t; };
    if (!(k(Low) > 0.0) || !(k(High) > 0.0)) return false;
    // An upward parabola has its least value at the vertex.
    if (C > 0.0) {
        const double vertex = -B / (2.0 * C);
        if (vertex > Low && vertex < High && !(k(vertex) > 0.0)) return false;
    }
    return true;
}

bool CInsulation::ConductivityPositiveBetween(double Low, double High) const {
    if (TemperaturePoints.Count() == 0) return lagwell::ConductivityPositiveBetween(A, B, C, Low, High);
    CInsulation fitted;
    Copy(fitted);
    fitted.CalculateQuadratic();
    return lagwell::ConductivityPositiveBetween(fitted.A, fitted.B, fitted.C, Low, High);
}

namespace {
// A pivot this small relative to its column means fewer than three distinct
// temperatures: the constants would be noise, so it counts as singular.
constexpr float kPivotTolerance = 1e-5f;
}  // namespace

void CInsulation::CalculateQuadratic() {
    using checked::Single;
    float S[6] = {0, 0, 0, 0, 0, 0};
    float Y[4] = {0, 0, 0, 0};
    S[1] = static_cast<float>(TemperaturePoints.Count());
    for (const auto& pt : TemperaturePoints) {
        const float T = pt->Temperature;
        const float k = pt->Conductivity;
        Y[1] = Single(double(Y[1]) + k);
        float p = T;
        S[2] = Single(double(S[2]) + p);
        Y[2] = Single(double(Y[2]) + Single(double(p) * k));
        p = Single(double(p) * T);
        S[3] = Single(double(S[3]) + p);
        Y[3] = Single(double(Y[3]) + Single(double(p) * k));
        p = Single(double(p) * T);
        S[4] = Single(double(S[4]) + p);
        p = Single(double(p) * T);
        S[5] = Single(double(S[5]) + p);
    }

    float M[4][5] = {};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) M[i][j] = S[i + j - 1];
        M[i][4] = Y[i];
    }

    for (int r = 1; r <= 3; ++r) {
        // Rows keep their own units until they pivot, so the diagonal sum
        // before elimination is the scale of the negligible-pivot test.
        const float scale = std::fabs(S[2 * r - 1]);
        const float d = M[r][r];
        if (d == 0.0f || std::fabs(d) <= kPivotTolerance * scale) RaiseDivisionByZero();
        for (int c = r; c <= 4; ++c) M[r][c] = checked::Div(M[r][c], d);
        for (int k = r + 1; k <= 3; ++k) {
            const float f = M[k][r];
            for (int c = r; c <= 4; ++c) M[k][c] = Single(double(M[k][c]) - Single(double(f) * M[r][c]));
        }
    }

    float X[4] = {};
    X[3] = M[3][4];
    for (int r = 3; r >= 2; --r) {
        float s = 0.0f;
        for (int c = r; c <= 3; ++c) s = Single(double(s) + Single(double(M[r - 1][c]) * X[c]));
        X[r - 1] = Single(double(M[r - 1][4]) - s);
    }
    A = X[1];
    B = X[2];
    C = X[3];
}

}  // namespace lagwell
