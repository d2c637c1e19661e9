#pragma once

/// Marks a class or function that the utility library exports.
#if !defined(_WIN32)
#define ZEMUTILS_API __attribute__((visibility("default")))
#elif defined(ZEMUTILS_BUILDING)
#define ZEMUTILS_API __declspec(dllexport)
#else
#define ZEMUTILS_API __declspec(dllimport)
#endif
