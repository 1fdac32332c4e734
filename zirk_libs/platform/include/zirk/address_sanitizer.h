// Whether this file is compiled with AddressSanitizer: GCC says so with __SANITIZE_ADDRESS__, clang through
// __has_feature. FENWOLD_ADDRESS_SANITIZER is 1 in a sanitised build, 0 otherwise.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define FENWOLD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FENWOLD_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef FENWOLD_ADDRESS_SANITIZER
#define FENWOLD_ADDRESS_SANITIZER 0
#endif
