// Bit-exact guard of the analysis results: every envelope list, extreme, index and utilisation of a
// few representative systems is hashed (FNV-1a over the raw bytes) and compared with the hashes the
// reference implementation produced. The single-precision results are part of the program's output,
// so any change of an operation, its order or its rounding shows here, even where the tolerance
// tests of the other files would still pass.
#include "beam_fixture.h"

#include <cstring>
#include <vector>

namespace {

// Running hash state that starts from a fixed seed and is fed by repeated Add calls. The expected
// values below depend on this seed, on the order of the Add calls and on the width of each added
// type, so changing any of them moves the hashes even when the analysis results stay the same.
struct Hash {
    uint64_t value = 1469598103934665603ull;
    // Each byte is XORed in before the multiplication, so position counts as well as value. The
    // state carries over between calls: two calls give the same hash as one call over the joined
    // bytes, and a size of zero leaves it unchanged.
    void Bytes(const void *data, size_t size) {
        const auto *p = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    // Takes the object's raw bytes, so 0.0f and -0.0f hash differently although they compare
    // equal. Padding bytes would be hashed too, which is why the records below are added member by
    // member.
    template <typename T> void Add(const T &v) { Bytes(&v, sizeof v); }
    // Arrays go element by element, and each element picks its own overload again, so nested
    // arrays are walked row by row in index order.
    template <typename T, size_t N> void Add(const T (&a)[N]) {
        for (const T &v : a) Add(v);
    }
    // The length goes in first, so values that move from one list to its neighbour change the hash
    // even if the joined values stay the same. An empty list still contributes its length of zero.
    void Add(const std::vector<float> &list) {
        Add(list.size());
        Bytes(list.data(), list.size() * sizeof(float));
    }
    void Add(const EnvelopeListSet &set) {
        for (const std::vector<float> &list : set.Lists) Add(list);
    }
};

// One hash per result family, so a mismatch names the routine whose results moved.
struct Hashes {
    // The braces in kCases fill these members by position, so reordering them would compare the
    // wrong families.
    uint64_t UnitCases, Moments, Shears, Reactions, Deflections, Vibration;
};

uint64_t HashUnitCases() {
    Hash h;
    for (const UnitLoadCaseRecord &r : UnitLoadCaseResults) {
        h.Add(r.CaseLineLoads);
        for (const CasePointLoad &p : r.CasePointLoads) h.Add(p.Load), h.Add(p.Position);
        // Copied into one flat array so that the sequence is fixed here and not by the layout of
        // the record.
        const float words[] = {r.M1,  r.M2,  r.M3,  r.M4,  r.ML,  r.MR,  r.A0,  r.A1,  r.A2,  r.A3,  r.A4, r.Ae,
                               r.V0l, r.V0r, r.V1l, r.V1r, r.V2l, r.V2r, r.V3l, r.V3r, r.V4l, r.V4r, r.Vel, r.Ver};
        h.Add(words);
    }
    h.Add(PermanentLineLoads);
    h.Add(FieldLengths);
    return h.value;
}

uint64_t HashMoments() {
    Hash h;
    h.Add(MomentEnvelopeLists);
    // Index 0 holds the point count of the moment envelopes, index 1 that of the shear envelopes,
    // which HashShears adds.
    h.Add(EnvelopePointCount[0]);
    h.Add(SupportPointIndex);
    h.Add(UtilisationRatios[0]);
    h.Add(UtilisationRatios[1]);
    const MomentExtremeRecord &e = MomentExtremes;
    h.Add(e.CombinationMax), h.Add(e.CombinationMin), h.Add(e.GoverningSagging), h.Add(e.GoverningHogging);
    h.Add(e.FieldMax), h.Add(e.FieldMin), h.Add(e.FieldMaxCombination), h.Add(e.FieldMinCombination);
    h.Add(e.SaggingCombination), h.Add(e.HoggingCombination);
    h.Add(MomentDiagramScales);
    h.Add(CombinationKmod);
    h.Add(KmodMissingFlag);
    // This counter is hashed in the moment, shear and deflection families, so its value after each
    // of those steps is covered.
    h.Add(PartialFactorRecord.PointCounter);
    return h.value;
}

uint64_t HashShears() {
    Hash h;
    h.Add(ShearEnvelopeLists);
    h.Add(EnvelopePointCount[1]);
    h.Add(SupportPointIndex);
    h.Add(PointLoadJumpIndices);
    // The shear family takes only ratio set 2; sets 0 and 1 are hashed with the moments.
    h.Add(UtilisationRatios[2]);
    const ShearExtremeRecord &e = ShearExtremes;
    h.Add(e.CombinationMax), h.Add(e.CombinationMin), h.Add(e.GoverningShear), h.Add(e.FieldMagnitude);
    h.Add(e.FieldCombination), h.Add(e.GoverningCombination);
    h.Add(ShearDiagramScales);
    h.Add(PartialFactorRecord.PointCounter);
    return h.value;
}

uint64_t HashReactions() {
    Hash h;
    h.Add(ReactionEnvelopeLists);
    h.Add(ReactionExtremes.Max), h.Add(ReactionExtremes.Min), h.Add(ReactionExtremes.Scale);
    const CharacteristicReactionRecord &c = CharacteristicReactions;
    h.Add(c.Permanent), h.Add(c.Snow), h.Add(c.ImposedMax), h.Add(c.ImposedMin);
    h.Add(SupportSelector);
    h.Add(CombinationKmod);
    h.Add(KmodMissingFlag);
    return h.value;
}

uint64_t HashDeflections() {
    Hash h;
    h.Add(DeflectionEnvelopeLists);
    h.Add(DeflectionPointCount);
    h.Add(SupportPointIndex);
    h.Add(DeflectionFieldPointCounts);
    h.Add(DeflectionExtremes.Max), h.Add(DeflectionExtremes.Min), h.Add(DeflectionExtremes.Scale);
    for (const auto &row : FieldDeflections.FieldMaxima) h.Add(row);
    h.Add(FieldDeflections.CheckA), h.Add(FieldDeflections.CheckB), h.Add(FieldDeflections.CheckC);
    h.Add(DeflectionCheckResults.LargestCheckC);
    for (const DeflectionCheck &c : DeflectionCheckResults.Checks) h.Add(c.W), h.Add(c.L), h.Add(c.FieldNameLine);
    // The whole array goes in here, including sets 0 to 2. A moment or shear ratio that changed
    // and still stands at this step therefore moves the deflection hash as well, so look at the
    // earlier families first when several fail together.
    h.Add(UtilisationRatios);
    h.Add(DeformationFactor);
    h.Add(PartialFactorRecord.PointCounter);
    return h.value;
}

uint64_t HashVibration() {
    Hash h;
    const VibrationResultRecord &v = VibrationResults;
    h.Add(v.SpanLoads), h.Add(v.EndMoments), h.Add(v.Deflections), h.Add(v.LargestDeflection);
    h.Add(v.DeflectionLimit), h.Add(v.LongestSpan), h.Add(v.UnitLoadDeflections), h.Add(v.BValues);
    h.Add(v.Masses), h.Add(v.Kf), h.Add(v.Frequencies);
    for (const auto &row : v.VelocityValues) h.Add(row);
    h.Add(v.LowestFrequency), h.Add(v.GoverningLength), h.Add(v.GoverningMass), h.Add(v.GoverningB);
    h.Add(v.GoverningVelocityValues), h.Add(v.UnitLoadDeflectionCount);
    h.Add(VibrationStatus);
    // The cast fixes the hashed width to that of an int, whatever underlying type the enumeration
    // has.
    h.Add(static_cast<int>(VibrationMessage.Verdict));
    return h.value;
}

// The calculation's own beam analysis, each family hashed before its lists go, then the vibration check.
Hashes RunAndHash() {
    // Zero-initialised, so a family whose step is never reported keeps the hash 0 and fails
    // against its non-zero expected value.
    Hashes out{};
    RunBeamAnalysis([&](AnalysisStep step) {
        switch (step) {
        case AnalysisStep::UnitLoadCases: out.UnitCases = HashUnitCases(); break;
        case AnalysisStep::MomentEnvelopes: out.Moments = HashMoments(); break;
        case AnalysisStep::ShearEnvelopes: out.Shears = HashShears(); break;
        case AnalysisStep::SupportReactions: out.Reactions = HashReactions(); break;
        case AnalysisStep::Deflections: out.Deflections = HashDeflections(); break;
        }
    });
    CheckVibration();
    out.Vibration = HashVibration();
    return out;
}

// Stiffness and resistances that differ from field to field, so every field's own values count.
void SetGradedSection(float scale) {
    // The scale acts on the stiffness only, the resistances are the same in every case. With scale
    // 0.8, field 2 gets 0.8 * (1.6e12 + 0.3e12) = 1.52e12. The resistance to negative moments is
    // stored as a negative number, for field 3 as -(1.8e7 + 3.0e6) = -2.1e7.
    for (int f = 0; f < 8; ++f) {
        FieldStiffness[f] = SpanVibrationStiffness[f] = scale * (1.6e12f + 0.15e12f * static_cast<float>(f));
        FieldMomentResistancePos[f] = 2.0e7f + 1.5e6f * static_cast<float>(f);
        FieldMomentResistanceNeg[f] = -(1.8e7f + 1.0e6f * static_cast<float>(f));
        FieldShearResistance[f] = 3.0e4f + 2.0e3f * static_cast<float>(f);
    }
}

// Writes both switches, so exactly one code is active whatever was set before.
void Code(bool din) {
    AnalysisControls.DinOption = din ? 1 : 0;
    AnalysisControls.EcOption = din ? 0 : 1;
}

void FullLoadSet() {
    SelfWeightLineLoad = 1.1f;
    FillLineLoad = 0.4f;
    SnowLineLoad = 0.8f;
    CategoryLiveLineLoad = 1.2f;
    EffectivePartitionLineLoad = 0.5f;
    // Every load grows with the index, so a value read from a neighbouring field changes the
    // results. Index 0 gets no extra dead load, since 0.1 * 0 is 0.
    for (int f = 0; f < 7; ++f) {
        ExtraDeadLineLoads[f] = 0.1f * static_cast<float>(f);
        LiveLineLoads[f] = 1.0f + 0.2f * static_cast<float>(f);
        PointLoadsG[f] = 1000.0f + 100.0f * static_cast<float>(f);
        PointLoadPositionsG[f] = 300.0f + 50.0f * static_cast<float>(f);
        PointLoadsQ[f] = 2000.0f + 150.0f * static_cast<float>(f);
        // The added half puts the load between whole-number positions. Q stays beyond G in every
        // field: 500.5 against 300 at index 0, 740.5 against 600 at index 6, so the two point
        // loads never coincide.
        PointLoadPositionsQ[f] = 500.0f + 40.0f * static_cast<float>(f) + 0.5f;
    }
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.2f;
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
    SnowDurationClass = 2;
    LiveLoadDurationClass = 3;
}

struct GoldenCase {
    const char *name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*setUp)();
    Hashes expected;
};

const GoldenCase kCases[] = {
    {"one span, DIN, line loads",
     [] {
         SetBeam({5300.0f});
         SelfWeightLineLoad = 1.3f;
         SnowLineLoad = 0.7f;
         // Only index 1 gets this load; the other entries stay as ClearLoads left them.
         LiveLineLoads[1] = 2.1f;
         CategoryLiveLineLoad = 0.4f;
         SetGradedSection(1.0f);
         Code(true);
     },
     {0x7f1ada4cb60ad512ull, 0xc30fa6504e4f28feull, 0x01143d1da4a5d1ddull,
      0x311dfa8dec562b1eull, 0xa8f2d3e13bf107daull, 0x37abbd9aceb96e72ull}},
    {"two unequal spans, EC, service class 2",
     [] {
         SetBeam({4700.0f, 3150.0f});
         FullLoadSet();
         SetGradedSection(0.8f);
         AnalysisControls.ServiceClassText = "2";
         Code(false);
     },
     {0xd3570243fe9d16daull, 0x7b1ecb4fafa6d823ull, 0x4aa74abc4de6bd9full,
      0x09dd22b529404ab0ull, 0x4e69a32d123eb355ull, 0x4b92a9371fdef758ull}},
    {"five spans, both cantilevers, point loads, EC",
     [] {
         SetBeam({4200.0f, 3800.0f, 5000.0f, 3000.0f, 4400.0f}, 1100.0f, 900.0f);
         FullLoadSet();
         SetGradedSection(1.0f);
         Code(false);
     },
     {0x95fcb79a3aeb3327ull, 0x092479d7a7283055ull, 0x83550f2d2155f7e7ull,
      0x39165bcfa722a845ull, 0xe8f5c73df6c49ce8ull, 0xca31277a70c94474ull}},
    {"five spans, both cantilevers, point loads, DIN, service class 3",
     [] {
         // Same beam and loads as the case before, and the first expected hash is the same too:
         // the unit load cases do not react to the code, the service class or the uniform
         // stiffness scale, while the other five families do.
         SetBeam({4200.0f, 3800.0f, 5000.0f, 3000.0f, 4400.0f}, 1100.0f, 900.0f);
         FullLoadSet();
         SetGradedSection(1.2f);
         AnalysisControls.ServiceClassText = "3";
         Code(true);
     },
     {0x95fcb79a3aeb3327ull, 0xb5e4684e7e76f5a2ull, 0x569832dee0008489ull,
      0x5f9b56e92f53fe21ull, 0x31e042e977c5ce76ull, 0x79b0f71dd424fa8eull}},
    {"three spans, right cantilever, fire R-30, EC",
     [] {
         SetBeam({3900.0f, 4600.0f, 2750.0f}, 0.0f, 1350.0f);
         FullLoadSet();
         SetGradedSection(0.6f);
         AnalysisControls.FireResistanceText = "R-30";
         Code(false);
     },
     {0x4ffd846460bb8ecaull, 0x2df0c6889c4b6756ull, 0x3900ab37e011e93eull,
      0xeb5daa2b88ffab19ull, 0x90e35c85761cf3aaull, 0x67c49c0eccdf630bull}},
    {"four spans, left cantilever, fire R-60, DIN",
     [] {
         SetBeam({3600.0f, 3600.0f, 4100.0f, 2900.0f}, 1250.0f, 0.0f);
         FullLoadSet();
         SetGradedSection(0.9f);
         AnalysisControls.FireResistanceText = "R-60";
         Code(true);
     },
     {0x37fd74f5e4f0b568ull, 0x0de98b20ac728f2full, 0x0b6989c7c9280b9bull,
      0xe5782973dbd2aa9aull, 0x53ba0c2b876477cdull, 0x5731814a994c35cdull}},
};

using EnvelopeGolden = BeamTest;

TEST_F(EnvelopeGolden, EveryResultBitMatchesTheReferenceCalculation) {
    for (const GoldenCase &c : kCases) {
        // Both resets come before setUp, because a case writes only what it needs and the globals
        // would otherwise carry the previous case's loads and options over.
        ColdDin();
        ClearLoads();
        c.setUp();
        const Hashes h = RunAndHash();
        EXPECT_EQ(h.UnitCases, c.expected.UnitCases) << c.name << ": unit load cases";
        EXPECT_EQ(h.Moments, c.expected.Moments) << c.name << ": moment envelopes";
        EXPECT_EQ(h.Shears, c.expected.Shears) << c.name << ": shear envelopes";
        EXPECT_EQ(h.Reactions, c.expected.Reactions) << c.name << ": support reactions";
        EXPECT_EQ(h.Deflections, c.expected.Deflections) << c.name << ": deflections";
        EXPECT_EQ(h.Vibration, c.expected.Vibration) << c.name << ": vibration";
        // By the time the run returns the moment lists have been emptied, so hashing them here
        // instead of in the step callback would cover no values.
        for (const std::vector<float> &list : MomentEnvelopeLists.Lists) EXPECT_TRUE(list.empty());
        const uint64_t got[] = {h.UnitCases, h.Moments, h.Shears, h.Reactions, h.Deflections, h.Vibration};
        const uint64_t want[] = {c.expected.UnitCases, c.expected.Moments,     c.expected.Shears,
                                 c.expected.Reactions, c.expected.Deflections, c.expected.Vibration};
        // The six checks above name the family that moved; this one adds the advice once per case,
        // however many families differ. Both arrays must list the families in the same order.
        if (std::memcmp(got, want, sizeof got) != 0) {
            // New hashes are no fix: a changed result needs its engineering reason first.
            ADD_FAILURE() << c.name << ": the results above changed bit for bit. Before the table is "
                          << "touched, name the engineering reason (which rule, load, factor or rounding "
                          << "changed, and why the new value is right) and check it against a hand "
                          << "calculation; an unexplained change is a fault.";
        }
    }
}

}  // namespace
