#!/usr/bin/env bash
# Gives the constant check a tree of two files of constants ("\n" parts lines), and compares its
# verdict.
set -euo pipefail
check=$(dirname "$0")/../../tools/check-constants
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

while IFS='|' read -r expected first second; do
    rm -rf "${tree:?}"/*
    mkdir -p "$tree"/{zemutils,zemmath/areas}
    printf '%b\n' "$first" >"$tree/zemmath/areas/a.cpp"
    printf '%b\n' "$second" >"$tree/zemmath/areas/b.h"
    "$check" "$tree" >/dev/null 2>&1 && verdict=allowed || verdict=refused
    [[ $verdict == "$expected" ]] || { echo "'$first' beside '$second' is $verdict"; exit 1; }
done <<'CASES'
allowed|constexpr double kSamePoint = 1e-4;|constexpr double kSameVertex = 1e-6;
allowed|constexpr double kSamePoint = 1e-4;|    static constexpr double kSamePoint = 0.0001;
allowed|constexpr int kMinutesPerDegree = 60;|inline constexpr double kMinutesPerDegree = 60.0;
allowed|constexpr std::uint32_t kNoElement = 0xFFFFFFFFU;|constexpr std::uint32_t kNoElement = 4294967295U;
allowed|constexpr std::uint32_t kNoElement = Alignment::kNoElement;|constexpr std::uint32_t kNoElement = 7;
allowed|constexpr double kVertex = kTenth;\nconstexpr double kTenth = 1e-4;|constexpr double kVertex = 0.0001;
refused|constexpr double kPercent = 0.01;|constexpr double kPercent = 100.0;
refused|constexpr double kUsFeet = 3.2808333333333333;|constexpr double kUsFeet = 3.2808333333333337;
refused|    constexpr int kMostSteps = 20;|static constexpr int kMostSteps{100};
refused|constexpr double kVertex = 1e-6; // metres|constexpr double kVertex = kTenth;\nconstexpr double kTenth = 1e-4;
refused|const std::int32_t kNone = -1;|constexpr std::int32_t kNone = 3;
refused|constexpr double kVertex =\n    1e-6; // metres|constexpr double kVertex = 1e-4;
refused|constexpr double kVertex = 1e-6;|constexpr double kVertex = // metres\n    kTenthMillimetre;\nconstexpr double kTenthMillimetre = 1e-4;
allowed|constexpr double kVertex =\n    1e-6;|constexpr double kVertex = 0.000001;
CASES
