// Each input is a configuration file. A load that fails must leave the file
// byte for byte at write-back, with a message when there were changes; a
// complete load without changes writes nothing, and with a change of every
// user entry and a new one of each kind is written back and loaded again and
// must give the same library, each user entry once, and a second write-back
// must change nothing more. Any other outcome aborts.

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/CApplication.h"
#include "app/SafeFile.h"

namespace {

using namespace lagwell;
namespace fs = std::filesystem;

// The one file that all inputs share, alone in its own folder. LLVMFuzzerInitialize sets the path
// before the first input, and each input overwrites the file.
fs::path gFile;

// Aborting is what makes the fuzzer count the input as a crash and keep it.
void Fail(const char* what) {
    std::fprintf(stderr, "configuration fuzz: %s\n", what);
    std::abort();
}

// A plain function instead of assert, because callers pass saves and loads as the condition and
// those must run in builds with NDEBUG too.
void Check(bool ok, const char* what) {
    if (!ok) Fail(what);
}

// Binary mode keeps line ends as they are, which the byte comparisons need. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Check(out.good(), "cannot write the input");
}

// A save that leaves a temporary file beside the configuration makes the count 2 and fails the
// check.
bool OnlyTheFileIsThere() {
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(gFile.parent_path())) ++entries;
    return entries == 1;
}

// The fields the file stores, as plain values.
auto Key(const CSurfaceGeometry& r) { return std::make_tuple(r.ID, r.Name); }
auto Key(const CReportingUnit& r) {
    return std::make_tuple(r.ID, r.Name, r.DefaultBaseMetalID, r.DefaultInsulationThickness,
                           r.DefaultInsulationThicknessSI, r.IsPipe, r.PipeLabel, r.DefaultSize, r.DefaultSizeSI);
}
auto Key(const CTemperaturePoint& r) { return std::make_tuple(r.Row, r.Temperature, r.Conductivity); }
auto Key(const CInsulation& r) {
    // A user's material with measured points is written by its points alone.
    const bool byPoints = r.CreatedBy != "System" && r.TemperaturePoints.Count() > 0;
    // Coefficients of a material written by points are zeroed on both sides, so they cannot count
    // as a difference; SameRecord compares the points themselves.
    return std::make_tuple(r.ID, r.Active, r.Name, r.CreatedBy, r.InsulationType, r.MaxTemp, r.MinTemp,
                           byPoints ? 0.0f : r.A, byPoints ? 0.0f : r.B, byPoints ? 0.0f : r.C);
}
auto Key(const CBaseMetal& r) { return std::make_tuple(r.ID, r.Active, r.Name, r.CreatedBy, r.Emittance); }
auto Key(const CJacketMaterial& r) { return std::make_tuple(r.ID, r.Active, r.Name, r.CreatedBy, r.Emittance); }
auto Key(const CPollutant& r) { return std::make_tuple(r.ID, r.Name, r.Amount); }
// The pollutants are not part of this key; SameRecord compares them as a collection.
auto Key(const CFuel& r) {
    return std::make_tuple(r.ID, r.Active, r.Name, r.CreatedBy, r.Cost, r.CostUnits, r.BTU, r.BTUUnits,
                           r.ConversionEfficiency, r.ConversionEfficiencyChange, r.UnitCostFactor);
}
auto Key(const CInsulationThickness& r) {
    return std::make_tuple(r.NominalThickness, r.ActualThickness, r.OD, r.InsulationType);
}
auto Key(const CPipe& r) {
    return std::make_tuple(r.ID, r.USNPS, r.USMetric, r.European, r.ActualPipeSizeInches, r.ActualPipeSizemm,
                           r.WallThicknessInches, r.WallThicknessmm);
}
auto Key(const CTube& r) { return std::make_tuple(r.ID, r.USNTS, r.ActualTubeSizeInches, r.WallThicknessInches); }
auto Key(const CNominalThickness& r) { return std::make_tuple(r.US, r.USMetric, r.European, r.EuropeanFlat); }
auto Key(const CProductivityFactor& r) { return std::make_tuple(r.Region, r.Factor); }

// Declared ahead because Same and SameRecord call each other. Argument-dependent lookup would
// search lagwell, not this unnamed namespace, and so would not find it.
template <class T>
bool Same(const Collection<T>& a, const Collection<T>& b);

// Compares the stored fields, then the nested collection of the types that have one. The recursion
// ends at records without a nested collection, such as temperature points.
template <class T>
bool SameRecord(const T& a, const T& b) {
    // Floats are compared exactly, so a value must survive the trip through the file without
    // losing a digit that matters.
    if (Key(a) != Key(b)) return false;
    // The constexpr test drops the branch for other types, which have no such member and would not
    // compile.
    if constexpr (std::is_same_v<T, CInsulation>) return Same(a.TemperaturePoints, b.TemperaturePoints);
    if constexpr (std::is_same_v<T, CFuel>) return Same(a.Pollutants, b.Pollutants);
    if constexpr (std::is_same_v<T, CPipe> || std::is_same_v<T, CTube>)
        return Same(a.InsulationThicknesses, b.InsulationThicknesses);
    return true;
}

// Order counts here: entry i of one collection must equal entry i of the other. Collections count
// from 1.
template <class T>
bool Same(const Collection<T>& a, const Collection<T>& b) {
    if (a.Count() != b.Count()) return false;
    for (int32_t i = 1; i <= a.Count(); ++i) {
        if (!SameRecord(*a.Item(i), *b.Item(i))) return false;
    }
    return true;
}

// The shipped entries keep their order; a new user entry goes into the first
// copy of a repeated section, so the user's come back in another order, but
// each of them exactly once.
template <class T>
bool SameEntries(const Collection<T>& a, const Collection<T>& b) {
    // Gives borrowed pointers in collection order, so both collections must outlive the vectors.
    // Whatever is not marked exactly "System" counts as the user's.
    const auto split = [](const Collection<T>& c, bool system) {
        std::vector<const T*> out;
        for (const auto& r : c) {
            if ((r->CreatedBy == "System") == system) out.push_back(r.get());
        }
        return out;
    };
    const auto system = std::make_pair(split(a, true), split(b, true));
    if (system.first.size() != system.second.size()) return false;
    for (size_t i = 0; i < system.first.size(); ++i) {
        if (!SameRecord(*system.first[i], *system.second[i])) return false;
    }
    const std::vector<const T*> x = split(a, false);
    std::vector<const T*> y = split(b, false);
    if (x.size() != y.size()) return false;
    for (const T* r : x) {
        const auto match = std::find_if(y.begin(), y.end(), [r](const T* o) { return SameRecord(*r, *o); });
        if (match == y.end()) return false;
        // A matched entry is removed so that it cannot match twice: A, A, B against A, B, B has
        // equal sizes, but the second A finds no partner and the comparison fails.
        y.erase(match);
    }
    return true;
}

// A change of every user entry and one new entry of each kind, as a run in
// the library editor makes them, so the write-back has something to write.
template <class T>
void ChangeEntries(Collection<T>& entries) {
    int32_t largest = 0;
    for (const auto& r : entries) {
        largest = std::max(largest, r->ID);
        // Flipping the flag, instead of setting it, changes the entry whatever its value was.
        // Shipped entries stay untouched.
        if (r->CreatedBy != "System") r->Active = !r->Active;
    }
    auto added = std::make_shared<T>();
    // Normally one above the largest ID, 42 after 41, and 1 for an empty collection. At INT32_MAX
    // adding one would overflow, so the ID falls back to 1, which another entry may already have.
    added->ID = largest < INT32_MAX ? largest + 1 : 1;
    added->Name = "Added";
    added->CreatedBy = "User";
    // Added after the loop, so the collection does not grow while it is being walked and the new
    // entry is not flipped.
    entries.Add(added);
}

// Covers the four kinds whose records carry a CreatedBy. It is called after a failed load as well,
// so these collections must exist then too.
void ChangeLibrary(CApplication& app) {
    ChangeEntries(*app.Insulations);
    ChangeEntries(*app.BaseMetals);
    ChangeEntries(*app.JacketMaterials);
    ChangeEntries(*app.Fuels);
}

// Compares 6 × 6 × 11 = 396 texts through the accessor, with index 0 included in each position.
bool SameHeaders(const CApplication& a, const CApplication& b) {
    for (int16_t c = 0; c <= 5; ++c) {
        for (int16_t m = 0; m <= 5; ++m) {
            for (int16_t s = 0; s <= 10; ++s) {
                if (a.HeaderText(c, m, s) != b.HeaderText(c, m, s)) return false;
            }
        }
    }
    return true;
}

// The four kinds that ChangeLibrary alters are compared with SameEntries, which lets user entries
// move; the others must match in order. The first difference aborts, so the message names the
// first part that differs.
void CheckSameLibrary(const CApplication& a, const CApplication& b) {
    Check(SameHeaders(a, b), "header texts differ");
    Check(Same(*a.SurfaceGeometries, *b.SurfaceGeometries), "surface geometries differ");
    Check(Same(*a.ReportingUnits, *b.ReportingUnits), "reporting units differ");
    Check(SameEntries(*a.Insulations, *b.Insulations), "insulations differ");
    Check(SameEntries(*a.BaseMetals, *b.BaseMetals), "base metals differ");
    Check(SameEntries(*a.JacketMaterials, *b.JacketMaterials), "jacket materials differ");
    Check(SameEntries(*a.Fuels, *b.Fuels), "fuels differ");
    Check(Same(*a.Pipes, *b.Pipes), "pipe sizes differ");
    Check(Same(*a.Tubes, *b.Tubes), "tube sizes differ");
    Check(Same(*a.NominalThicknesses, *b.NominalThicknesses), "nominal thicknesses differ");
    Check(Same(*a.ProductivityFactors, *b.ProductivityFactors), "productivity factors differ");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    IgnoreFileSizeSignal();
    std::string folder = (fs::temp_directory_path() / "lagwell-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so gFile can be built only after this
    // call. The unique folder also keeps parallel fuzzer processes apart.
    Check(mkdtemp(folder.data()) != nullptr, "no temporary folder");
    gFile = fs::path(folder) / "TarvoConfig.xml";
    // Registered after gFile was constructed, so it runs before gFile is destroyed. An abort skips
    // exit handlers, which leaves the folder and the failing file in place. The error_code
    // overload keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gFile.parent_path(), ec);
    });
    return 0;
}

// Each input gets fresh CApplication objects, so only the file carries over, and it is overwritten
// first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteAll(gFile, data, size);
    const std::string input = ReadAll(gFile);

    CApplication first;
    const std::string message = first.LoadConfigurationFile(gFile);
    Check(message.empty() == first.ConfigurationLoaded(), "load message and state disagree");
    if (!first.ConfigurationLoaded()) {
        // The save without changes has to come before ChangeLibrary, since afterwards there is
        // something to lose and the save must return a message. The file is compared after both,
        // so neither may have touched it.
        Check(first.SaveConfigurationFile(gFile).empty(), "a failed load without changes reported a save");
        ChangeLibrary(first);
        Check(!first.SaveConfigurationFile(gFile).empty(), "changes were lost without a message");
        Check(ReadAll(gFile) == input, "a failed load changed the file");
        Check(OnlyTheFileIsThere(), "a temporary file was left");
        return 0;
    }

    Check(first.SaveConfigurationFile(gFile).empty(), "a write-back without changes failed");
    Check(ReadAll(gFile) == input, "a write-back without changes changed the file");
    ChangeLibrary(first);
    Check(first.SaveConfigurationFile(gFile).empty(), "the write-back failed");
    Check(OnlyTheFileIsThere(), "a temporary file was left");
    // Taken before the second load, as the baseline for the last check.
    const std::string written = ReadAll(gFile);

    CApplication second;
    Check(second.LoadConfigurationFile(gFile).empty(), "the written file does not load");
    // `first` still holds the changed library in memory, so this compares what was meant to be
    // saved with what the file gives back.
    CheckSameLibrary(first, second);

    // Nothing was changed in `second`, so this save must leave the file exactly as the first one
    // wrote it.
    Check(second.SaveConfigurationFile(gFile).empty(), "the second write-back failed");
    Check(ReadAll(gFile) == written, "the second write-back changed the file");
    return 0;
}
