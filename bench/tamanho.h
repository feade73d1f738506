#pragma once
// The size of a volume benchmark: "--rows=N" on the command line, taken off before the benchmark
// library reads its own options (it refuses those it does not know), so that growth can be measured.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorda::bench {

// N of "--rows=N" (a whole number from `minimo` to `maximo`), or `padrao` without it; 0 when the value is
// not such a number (the program says so and stops).
inline int tiraOpcaoLinhas(int& argc, char** argv, int padrao, int minimo, int maximo) {
  static const char kOpcao[] = "--rows=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kOpcao, sizeof kOpcao - 1) != 0)
      continue;
    const char* texto = argv[i] + sizeof kOpcao - 1;
    char* fim = nullptr;
    const long n = std::strtol(texto, &fim, 10);
    for (int j = i; j < argc - 1; ++j)
      argv[j] = argv[j + 1];
    --argc;
    if (fim == texto || *fim != '\0' || n < minimo || n > maximo) {
      std::fprintf(stderr, "--rows: a whole number from %d to %d\n", minimo, maximo);
      return 0;
    }
    return int(n);
  }
  return padrao;
}

}  // namespace zorda::bench
