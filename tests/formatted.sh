#!/usr/bin/env bash
# Every C++ file of the tree as the project's .clang-format has it, by the clang-format of the
# release this is run on (the test command runs it on Debian 13): names each file that differs.
set -uo pipefail
root=${1:?source folder}
cd "$root" || exit 2
unformatted=0
while IFS= read -r -d '' file; do
    if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: ${file#./} (clang-format -i ${file#./})"
        unformatted=1
    fi
done < <(find . \( -path './build*' -o -path './.git' -o -path './shots*' \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
exit $unformatted
