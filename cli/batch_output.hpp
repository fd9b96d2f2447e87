#pragma once
// Writing a batch's results: CSV cells quoted as RFC 4180 needs, and the
// output, standard output or a file written whole or not at all.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/file_write.hpp"

namespace zun::cli {

// A CSV cell, quoted where RFC 4180 needs it.
void AppendCell(std::string& out, const std::string& cell);

void AppendRow(std::string& out, const std::vector<std::string>& cells);

std::string Joined(const std::vector<std::string>& texts, const char* separator);

// Standard output or a file written whole or not at all: under a temporary
// name, renamed into place when the batch is done.
class Output {
public:
    Output(const std::string& path, std::ostream& out) : out_(out) {
        if (!path.empty()) file_ = std::make_unique<FileWrite>(path, "The output");
    }

    // Takes text; writes it out in large pieces.
    std::string& Buffer() { return buffer_; }
    // Raises an Error when the file cannot take it, ending the batch.
    void Flush(bool always = false) {
        if (!always && buffer_.size() < std::size_t{256} * 1024) return;
        if (file_) {
            if (!file_->Write(buffer_.data(), buffer_.size())) file_->ThrowIfFailed();
        } else {
            out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        }
        buffer_.clear();
    }
    // Puts the file in place; raises an Error when anything failed to write.
    void Finish() {
        Flush(true);
        if (file_) file_->Commit();
    }

private:
    std::ostream& out_;
    std::unique_ptr<FileWrite> file_;
    std::string buffer_;
};

}  // namespace zun::cli
