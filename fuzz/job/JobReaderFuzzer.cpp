// Each input is a job file. The reader must refuse it with a message or read
// it whole; a job it reads must come back unchanged from the writer, in
// memory and through a saved file, and be checked against the lists without
// fault. Any other outcome aborts.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "job/JobFile.h"

namespace {

using namespace lagwell::job;
namespace fs = std::filesystem;

fs::path gFolder;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "job fuzz: %s\n", what);
    std::abort();
}

// The lists of a window over the shipped library.
JobLimits ShippedLimits() {
    JobLimits limits;
    limits.MenuItems = {3, 2, 2, 5};
    limits.ListCounts[InsulationThicknessCalculationType] = 7;
    limits.ListCounts[SurfaceGeometry] = 11;
    limits.ListCounts[ReportUnits] = 2;
    limits.ListCounts[ReportFuel] = 5;
    limits.ListCounts[ReportInsulationMaterial] = 14;
    limits.ListCounts[ReportInstallationComplexity] = 4;
    limits.ListCounts[ReportJacketMaterial] = 16;
    limits.ListCounts[ReportRegionalProductivity] = 40;
    limits.ListCounts[ReportExistingInsulationMaterial] = 14;
    for (int id = 1; id <= 14; ++id) limits.InsulationIds.push_back(id);
    for (int id = 1; id <= 4; ++id) limits.BaseMetalIds.push_back(id);
    for (int id = 1; id <= 16; ++id) limits.JacketIds.push_back(id);
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path base = fs::temp_directory_path() / ("lagwell-job-fuzz-" + std::to_string(getpid()));
    fs::create_directories(base);
    gFolder = base;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gFolder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const ReadResult read = ReadJobText(xml);
    if (read.Status != ReadStatus::Read) {
        Check(!read.Message().empty(), "a refusal without a message");
        return 0;
    }
    static const JobLimits limits = ShippedLimits();
    if (const auto failure = CheckJob(read.Value, limits))
        Check(!failure->Message(kOpenErrorMessage).empty(), "a check without a message");

    const ReadResult back = ReadJobText(JobText(read.Value));
    Check(back.Status == ReadStatus::Read, "the writer wrote what the reader refuses");
    Check(back.Value == read.Value, "the writer changed the job");

    // Through a file now and then: the saves are atomic and leave nothing else.
    if (size % 16 == 0) {
        const fs::path file = gFolder / "Job.lgw";
        Check(!WriteJob(read.Value, file), "a job that was read could not be saved");
        const ReadResult saved = ReadJob(file);
        Check(saved.Status == ReadStatus::Read && saved.Value == read.Value, "the saved file differs");
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(gFolder)) ++entries;
        Check(entries == 1, "a save left a file behind");
    }
    return 0;
}
