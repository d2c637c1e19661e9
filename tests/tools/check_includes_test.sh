#!/usr/bin/env bash
# Gives the include check a tree of one file with one include, and compares its verdict.
set -euo pipefail
check=$(dirname "$0")/../../tools/check-includes
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

while read -r expected file header; do
    rm -rf "${tree:?}"/*
    mkdir -p "$tree"/{zemutils,zemmath} "$tree/$(dirname "$file")"
    echo "#include $header" >"$tree/$file"
    "$check" "$tree" >/dev/null && verdict=allowed || verdict=refused
    [[ $verdict == "$expected" ]] || { echo "$header in $file is $verdict"; exit 1; }
done <<'CASES'
allowed zemmath/road/a.cpp       <zemmath/segments/b.h>
allowed zemmath/areas/a.cpp      <zemmath/cogo/detail/b.h>
refused zemmath/segments/a.cpp   <zemmath/cogo/b.h>
refused zemmath/survey/x/a.h     <zemmath/alignments/b.h>
refused zemmath/road/a.cpp       <zemmath/surfaces/b.h>
refused zemutils/a.cpp           <zemmath/foundation/b.h>
refused zemmath/segments/a.cpp   "../cogo/b.h"
refused zemmath/areas/a.h        <zemmath/areas/detail/b.h>
refused zemmath/areas/a.h        <Eigen/SVD>
CASES
