#pragma once

// spielfeld-daten run as a user runs it, from a shell, in a folder of its
// own whose files/ holds what it writes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string Quoted(const std::string& arg) {
  std::string q = "'";
  for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

class Companion : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("companion_test." + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "files");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // `shell` comes before the command (a ulimit, say); `standardOutput`
  // takes the place of the captured standard output ("&-": closed). The
  // messages are English unless the test chooses a language itself, by
  // the environment in `shell` or by --lang.
  Result Run(const std::vector<std::string>& args, const std::string& shell = "",
             const std::string& standardOutput = "") {
    const bool choosesLanguage =
        shell.find("LANG") != std::string::npos || shell.find("LC_") != std::string::npos ||
        std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.starts_with("--lang"); });
    std::string command = shell + Quoted(SPIELFELD_DATEN);
    if (!choosesLanguage) command += " --lang en";
    for (const auto& a : args) command += " " + Quoted(a);
    const std::string out = standardOutput == "&-"
                                ? standardOutput
                                : Quoted(standardOutput.empty() ? (folder_ / "stdout").string() : standardOutput);
    command += " >" + out + " 2>" + Quoted((folder_ / "stderr").string());
    std::filesystem::remove(folder_ / "stdout");
    const int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Read(folder_ / "stdout");
    r.err = Read(folder_ / "stderr");
    return r;
  }

  std::string File(const char* name) const { return (folder_ / "files" / name).string(); }

  // What files/ holds, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_ / "files")) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder_;
};
