// Test set-up for the section routines: a layered section written straight into the model and the
// analysis inputs, and an independent double-precision gamma method (EN 1995-1-1 Annex B) to check
// the routines against.
#pragma once
#include "section/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace section_test {

struct Layer {
    double t;          // thickness, mm
    double b;          // net width, mm
    bool cross = false;
    int material = 0;  // 0 C24, 1 C30, 2 GL24h, 3 acoustic board
    int share = 100;   // percent, cross layers
};

inline const char *MaterialText(int m) {
    static const char *texts[] = {"C24", "C30", "GL24h", "Akustik WT"};
    return texts[m];
}

// Writes the layers into the model (contact width = `contact` for every joint, or the smaller net
// width of the two layers when 0) and applies them for the analysis with the EC material table.
inline void SetSection(const std::vector<Layer> &layers, int contact = 0, int fingerBottom = 0, int fingerTop = 0,
                       int blockJoint = 0) {
    SetSectionStartValues();
    LoadMaterialTableVariant(kMaterialEc);
    LayerCount = static_cast<uint8_t>(layers.size());
    SectionEditorStates states;
    for (size_t k = 0; k < layers.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const Layer &l = layers[k];
        LayerThickness[i] = static_cast<float>(l.t);
        NetWidth[i] = static_cast<float>(l.b);
        CrossLayerFlag[i] = l.cross ? 1 : 0;
        CrossShare[i] = l.share;
        MaterialIndex[i] = static_cast<uint8_t>(l.material);
        if (i >= 2) {
            const double narrower = std::min(layers[k - 1].b, l.b);
            ContactWidth[i] = contact > 0 ? contact : static_cast<int32_t>(narrower);
        }
        states.MaterialChoice[i] = static_cast<uint8_t>(l.material);
        states.MaterialText[i] = MaterialText(l.material);
        states.CrossLayerBoxes[i] = l.cross ? 1 : 0;
    }
    states.JointOptions[blockJoint] = 1;
    states.FingerJointBoxes[0] = fingerBottom;
    states.FingerJointBoxes[1] = fingerTop;
    ApplySectionStatesToAnalysis(states);
    ResetGammaPassState();
    SectionInputError = 0;
    SectionSpanInput = 0.0f;
    SectionPositionIndex = 0;
}

// The calling order of every caller: values, ratios, resistances, then the flip-back.
inline void Evaluate(double spanMetres, int position = 0) {
    EvaluateSectionAtPosition(static_cast<float>(spanMetres), position);
}

// ---- independent gamma method, double precision ----

struct Part {       // one sub-section: longitudinal layers glued rigidly
    double E = 0, A = 0, I = 0, h = 0;
    double z = 0;   // centroid above its own underside
};

struct Joint {      // the cross layer above a sub-section: rolling-shear coupling per unit length
    double t = 0;
    double k = 0;   // G_R * b * share / t, N/mm per mm
};

struct GammaResult {
    double gamma[4] = {0, 0, 0, 0};
    double a[4] = {0, 0, 0, 0};   // a_1 below, a_2 (signed, centroid above axis), a_3 above
    double EI = 0;
};

inline Part MakePart(const std::vector<Layer> &layers, double E) {
    Part p;
    p.E = E;
    double y = 0, moment = 0;
    std::vector<double> centres;
    for (const Layer &l : layers) {
        centres.push_back(y + l.t / 2);
        p.A += l.b * l.t;
        moment += l.b * l.t * (y + l.t / 2);
        y += l.t;
    }
    p.h = y;
    p.z = moment / p.A;
    for (size_t i = 0; i < layers.size(); ++i) {
        const double d = centres[i] - p.z;
        p.I += layers[i].b * std::pow(layers[i].t, 3) / 12 + layers[i].b * layers[i].t * d * d;
    }
    return p;
}

// EN 1995-1-1 B.2 to B.5 with two or three parts: gamma_i = 1/(1 + pi² E_i A_i /(k_i l²)),
// gamma_2 = 1, a_2 from the balance of the gamma-weighted axial stiffnesses.
// Kept out of line: the compiler cannot see through the size checks of the part lists once inlined.
[[gnu::noinline]] inline GammaResult GammaMethod(const std::vector<Part> &parts, const std::vector<Joint> &joints, double spanMm) {
    GammaResult r;
    const size_t n = parts.size();
    if (n < 2 || n > 3 || joints.size() < n - 1) return r;
    Part p[3];
    Joint j[2];
    for (size_t k = 0; k < n; ++k) p[k] = parts[k];
    for (size_t k = 0; k < joints.size() && k < 2; ++k) j[k] = joints[k];
    const double pi = std::acos(-1.0);
    auto gamma = [&](const Part &part, const Joint &joint) {
        if (spanMm == 0) return 0.0;
        return 1.0 / (1.0 + pi * pi * part.E * part.A / (joint.k * spanMm * spanMm));
    };
    r.gamma[1] = gamma(p[0], j[0]);
    r.gamma[2] = 1.0;
    if (n == 3) r.gamma[3] = gamma(p[2], j[1]);
    const double d12 = p[0].h - p[0].z + j[0].t + p[1].z;
    const double d23 = n == 3 ? p[1].h - p[1].z + j[1].t + p[2].z : 0;
    double sum = 0;
    for (size_t k = 0; k < n; ++k) sum += r.gamma[k + 1] * p[k].E * p[k].A;
    const double g3 = n == 3 ? r.gamma[3] * p[2].E * p[2].A : 0;
    r.a[2] = (r.gamma[1] * p[0].E * p[0].A * d12 - g3 * d23) / sum;
    r.a[1] = d12 - r.a[2];
    r.a[3] = n == 3 ? d23 + r.a[2] : 0;
    for (size_t k = 0; k < n; ++k)
        r.EI += p[k].E * p[k].I + r.gamma[k + 1] * p[k].E * p[k].A * r.a[k + 1] * r.a[k + 1];
    return r;
}

// The section's parts between its cross layers (all of modulus E), with contact width `contact` at
// every cross layer.
inline GammaResult IndependentGamma(const std::vector<Layer> &layers, double contact, double spanMm, double E = 11000) {
    std::vector<Part> parts;
    std::vector<Joint> joints;
    std::vector<Layer> current;
    for (const Layer &l : layers) {
        if (!l.cross) {
            current.push_back(l);
            continue;
        }
        parts.push_back(MakePart(current, E));
        current.clear();
        joints.push_back(Joint{l.t, 50.0 * contact * (l.share / 100.0) / l.t});
    }
    parts.push_back(MakePart(current, E));
    return GammaMethod(parts, joints, spanMm);
}

inline void ExpectRelative(double actual, double expected, double tolerance, const char *what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

}  // namespace section_test
