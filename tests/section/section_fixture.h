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
    double T;          // thickness, mm
    double B;          // net width, mm
    bool Cross = false;
    int Material = 0;  // 0 C24, 1 C30, 2 GL24h, 3 acoustic board
    int Share = 100;   // percent, cross layers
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
        LayerThickness[i] = static_cast<float>(l.T);
        NetWidth[i] = static_cast<float>(l.B);
        CrossLayerFlag[i] = l.Cross ? 1 : 0;
        CrossShare[i] = l.Share;
        MaterialIndex[i] = static_cast<uint8_t>(l.Material);
        if (i >= 2) {
            const double narrower = std::min(layers[k - 1].B, l.B);
            ContactWidth[i] = contact > 0 ? contact : static_cast<int32_t>(narrower);
        }
        states.MaterialChoice[i] = static_cast<uint8_t>(l.Material);
        states.MaterialText[i] = MaterialText(l.Material);
        states.CrossLayerBoxes[i] = l.Cross ? 1 : 0;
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
    double E = 0, A = 0, I = 0, H = 0;
    double Z = 0;   // centroid above its own underside
};

struct Joint {      // the cross layer above a sub-section: rolling-shear coupling per unit length
    double T = 0;
    double K = 0;   // G_R * b * share / T, N/mm per mm
};

struct GammaResult {
    double Gamma[4] = {0, 0, 0, 0};
    double A[4] = {0, 0, 0, 0};   // a_1 below, a_2 (signed, centroid above axis), a_3 above
    double EI = 0;
};

inline Part MakePart(const std::vector<Layer> &layers, double E) {
    Part p;
    p.E = E;
    double y = 0, moment = 0;
    std::vector<double> centres;
    for (const Layer &l : layers) {
        centres.push_back(y + l.T / 2);
        p.A += l.B * l.T;
        moment += l.B * l.T * (y + l.T / 2);
        y += l.T;
    }
    p.H = y;
    p.Z = moment / p.A;
    for (size_t i = 0; i < layers.size(); ++i) {
        const double d = centres[i] - p.Z;
        p.I += layers[i].B * std::pow(layers[i].T, 3) / 12 + layers[i].B * layers[i].T * d * d;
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
        return 1.0 / (1.0 + pi * pi * part.E * part.A / (joint.K * spanMm * spanMm));
    };
    r.Gamma[1] = gamma(p[0], j[0]);
    r.Gamma[2] = 1.0;
    if (n == 3) r.Gamma[3] = gamma(p[2], j[1]);
    const double d12 = p[0].H - p[0].Z + j[0].T + p[1].Z;
    const double d23 = n == 3 ? p[1].H - p[1].Z + j[1].T + p[2].Z : 0;
    double sum = 0;
    for (size_t k = 0; k < n; ++k) sum += r.Gamma[k + 1] * p[k].E * p[k].A;
    const double g3 = n == 3 ? r.Gamma[3] * p[2].E * p[2].A : 0;
    r.A[2] = (r.Gamma[1] * p[0].E * p[0].A * d12 - g3 * d23) / sum;
    r.A[1] = d12 - r.A[2];
    r.A[3] = n == 3 ? d23 + r.A[2] : 0;
    for (size_t k = 0; k < n; ++k)
        r.EI += p[k].E * p[k].I + r.Gamma[k + 1] * p[k].E * p[k].A * r.A[k + 1] * r.A[k + 1];
    return r;
}

// The section's parts between its cross layers (all of modulus E), with contact width `contact` at
// every cross layer.
inline GammaResult IndependentGamma(const std::vector<Layer> &layers, double contact, double spanMm, double E = 11000) {
    std::vector<Part> parts;
    std::vector<Joint> joints;
    std::vector<Layer> current;
    for (const Layer &l : layers) {
        if (!l.Cross) {
            current.push_back(l);
            continue;
        }
        parts.push_back(MakePart(current, E));
        current.clear();
        joints.push_back(Joint{l.T, 50.0 * contact * (l.Share / 100.0) / l.T});
    }
    parts.push_back(MakePart(current, E));
    return GammaMethod(parts, joints, spanMm);
}

inline void ExpectRelative(double actual, double expected, double tolerance, const char *what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

}  // namespace section_test
