#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "ChildProcess.h"
#include "TestFiles.h"
#include "app/SafeFile.h"

namespace lagwell {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// An append that runs out of room part-way leaves the file at its old size,
// so the next record is never glued onto a partial one.
TEST(SafeFile, AppendThatRunsOutOfRoomCutsTheFileBack) {
    // Ends a few bytes short of a page, so the record needs one more page.
    const std::string old = std::string(4000, 'a') + "\r\n";
    const std::string record = std::string(416, 'r') + "\r\n";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> before;  // before the file is written
        std::function<void(const fs::path&)> after;   // before the append
        const char* reason;
    };
    const auto nothing = [](const fs::path&) {};
    const Case cases[] = {
        {"full file system", [](const fs::path& f) { test::MountSmallFileSystem(f, "16k"); },
         [](const fs::path& f) { test::FillFileSystem(f); }, "The disk is full."},
        {"file-size limit", nothing, [&](const fs::path&) { test::LimitFileSize(old.size() + 100); },
         "The file would exceed the file size limit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto file = folder / "audit.aud";
        const auto result = test::RunInChild([&] {
            c.before(folder.Path());
            WriteFile(file, old);
            c.after(folder.Path());
            const std::string reason = AppendToFile(file, record);
            return reason + "|" + (ReadFile(file) == old ? "same" : std::to_string(ReadFile(file).size()));
        });
        ASSERT_FALSE(result.crashed);
        if (result.skipped) {
            std::cout << "[ skipped  ] " << c.what << ": " << result.text << "\n";
            continue;
        }
        EXPECT_EQ(result.text, std::string(c.reason) + "|same");
    }
}

TEST(SafeFile, AppendAddsAtTheEndAndCreatesAMissingFile) {
    TempFolder folder;
    EXPECT_EQ(AppendToFile(folder / "a.aud", "one\r\n"), "");
    EXPECT_EQ(AppendToFile(folder / "a.aud", "two\r\n"), "");
    EXPECT_EQ(ReadFile(folder / "a.aud"), "one\r\ntwo\r\n");
    EXPECT_EQ(AppendToFile(folder / "missing" / "a.aud", "x"), "The folder does not exist.");
}

}  // namespace
}  // namespace lagwell
