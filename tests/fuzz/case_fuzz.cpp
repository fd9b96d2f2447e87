// Case and project files from arbitrary bytes: reading never crashes or
// grows without bound (deep nesting included: scripts/fuzz.sh gives this
// harness inputs far longer than the others), and every case read saves
// to a text that reads back to the same text.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "cases/case_file.hpp"
#include "cases/json_reader.hpp"
#include "common/error.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = ::memfd_create("case.zunproj", MFD_CLOEXEC);
    zun::fuzz::Check(fd >= 0, "memfd_create");
    zun::fuzz::Check(::write(fd, data, size) == static_cast<ssize_t>(size), "write");
    const std::string file = "/proc/self/fd/" + std::to_string(fd);
    try {
        const zun::SizingProject project = zun::ReadProjectFile(file);
        for (const zun::SizingCase& c : project.cases) {
            // A choice that is none of its words is the case's error.
            try {
                (void)c.SimpleInputs();
            } catch (const zun::Error&) {}
            try {
                (void)c.ElevatorInputs();
            } catch (const zun::Error&) {}
            (void)c.Energy();
            (void)c.Saved();
            (void)c.Profile();
            // A machine's cycle from whatever its block holds.
            if (const auto machine = c.Machine()) {
                try {
                    (void)zun::MachineCycleOf(*machine, zun::VoltageClass::V380, false);
                } catch (const zun::Error&) {}
            }
            const std::string text = c.Text();
            const zun::SizingCase again =
                zun::SizingCase::FromJson(zun::ReadJson(text, "the saved text"), "the saved text");
            zun::fuzz::Check(again.Text() == text, "a saved case does not read back to itself");
        }
        (void)project.Text();
    } catch (const zun::Error&) {
        // A file that is not a case or project is refused with a message.
    }
    ::close(fd);
    return 0;
}
