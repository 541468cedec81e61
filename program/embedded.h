// Access to data files the build compiles into the program (see cmake/embed.cmake).
#pragma once
#include <cstddef>

#define QDM_EMBEDDED(sym)                                                                                      \
    extern const unsigned char sym[];                                                                          \
    extern const std::size_t sym##_size
