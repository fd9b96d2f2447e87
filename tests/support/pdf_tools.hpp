#pragma once
// Reading a PDF back with poppler's tools: its text and its fonts.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zun::test {

// The standard output of a shell command.
inline std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
    std::string out;
    if (!pipe) return out;
    std::array<char, 4096> buf{};
    while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get())) out.append(buf.data(), n);
    return out;
}

// The text of every page, in reading order (pdftotext).
inline std::string PdfText(const std::filesystem::path& pdf) {
    return CommandOutput("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' - 2>&1");
}

// pdffonts' table: one line a font, with its "emb" column.
inline std::string PdfFonts(const std::filesystem::path& pdf) {
    return CommandOutput("pdffonts '" + pdf.string() + "' 2>&1");
}

// Writes a test's input file whole (appended to with `append`), or fails the
// test with the reason: an input that was not written must not pass for one
// that was refused.
inline std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& text,
                                       bool append = false) {
    std::ofstream out(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out << text;
    out.close();
    if (!out) throw std::runtime_error("the test could not write " + file.string());
    return file;
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string bytes;
    if (!f) return bytes;
    std::array<char, 4096> buf{};
    while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), f.get())) bytes.append(buf.data(), n);
    return bytes;
}

}  // namespace zun::test
