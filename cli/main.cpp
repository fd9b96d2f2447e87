#include <signal.h>
#include <unistd.h>

#include <iostream>

#include "cli/cli_support.hpp"
#include "common/file_write.hpp"

namespace {

// Interrupted (Ctrl+C, kill): the files being written are removed, and the
// exit status is the shell's for that signal.
extern "C" void OnStopSignal(int signal) {
    zun::RemoveTemporaryFiles();
    ::_exit(128 + signal);
}

}  // namespace

int main(int argc, char** argv) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        // A signal ignored by whoever started us (nohup, a background job) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
    // A file size limit (ulimit -f) makes a write fail with EFBIG, reported
    // as any failed write, instead of ending the program.
    ::signal(SIGXFSZ, SIG_IGN);
    return zun::cli::Run(argc, argv, std::cout, std::cerr);
}
