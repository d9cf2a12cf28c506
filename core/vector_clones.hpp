// A function built once per instruction set and chosen when the program
// loads. GCC is also told to vectorise it (its optimize attribute); clang has
// no such attribute and vectorises these loops at -O2 by itself.
#pragma once

#if defined(__clang__)
#define QV_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define QV_VECTOR_CLONES \
  __attribute__((target_clones("avx512f", "avx2", "default"), optimize("tree-vectorize", "vect-cost-model=dynamic")))
#endif
