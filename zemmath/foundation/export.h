#pragma once

/// Marks a class or function that the library exports.
#if !defined(_WIN32)
#define ZEMMATH_API __attribute__((visibility("default")))
#elif defined(ZEMMATH_BUILDING)
#define ZEMMATH_API __declspec(dllexport)
#else
#define ZEMMATH_API __declspec(dllimport)
#endif
