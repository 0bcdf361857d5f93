// Replays a fuzz target's corpus without libFuzzer: every file of the folders
// (or the files) given is fed once to LLVMFuzzerTestOneInput. A broken
// property aborts, which fails the test.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/comun_fuzz.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<fs::path> archivos;
  for (int i = 1; i < argc; ++i) {
    const fs::path p(argv[i]);
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) archivos.push_back(e.path());
    } else {
      archivos.push_back(p);
    }
  }
  if (archivos.empty()) {
    std::fprintf(stderr, "no corpus files given\n");
    return 1;
  }
  for (const fs::path& archivo : archivos) {
    std::ifstream f(archivo, std::ios::binary);
    const std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size());
  }
  std::printf("%zu corpus files replayed\n", archivos.size());
  return 0;
}
