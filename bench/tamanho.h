#pragma once
// The benchmarks' own options, taken off the command line before the benchmark library reads its own
// (it refuses those it does not know): the size of a volume benchmark ("--rows=N" or another size
// option), so that growth can be measured, and "--explain".

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorda::bench {

// N of the option `opcao` ("--documents=" for "--documents=N"; a whole number from `minimo` to `maximo`),
// or `padrao` without it; 0 when the value is not such a number (the program says so and stops).
inline int tiraOpcaoTamanho(int& argc, char** argv, const char* opcao, int padrao, int minimo, int maximo) {
  const std::size_t prefixo = std::strlen(opcao);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], opcao, prefixo) != 0)
      continue;
    const char* texto = argv[i] + prefixo;
    char* fim = nullptr;
    const long n = std::strtol(texto, &fim, 10);
    for (int j = i; j < argc - 1; ++j)
      argv[j] = argv[j + 1];
    --argc;
    if (fim == texto || *fim != '\0' || n < minimo || n > maximo) {
      std::fprintf(stderr, "%.*s: a whole number from %d to %d\n", int(prefixo) - 1, opcao, minimo, maximo);
      return 0;
    }
    return int(n);
  }
  return padrao;
}

// N of "--rows=N".
inline int tiraOpcaoLinhas(int& argc, char** argv, int padrao, int minimo, int maximo) {
  return tiraOpcaoTamanho(argc, argv, "--rows=", padrao, minimo, maximo);
}

// Takes "--explain" off the command line and says whether it was there (the floors beside the whole).
inline bool tiraOpcaoExplain(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--explain") == 0) {
      for (int j = i; j < argc - 1; ++j)
        argv[j] = argv[j + 1];
      --argc;
      return true;
    }
  return false;
}

}  // namespace zorda::bench
