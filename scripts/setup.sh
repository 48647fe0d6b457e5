# What every script needs first: the packages and an up-to-date build. Sourced, not run.
# All of it talks on standard error, so that a script's standard output is its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

product_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 fonts-liberation cmake ninja-build
                  ccache libz-mingw-w64-dev nlohmann-json3-dev libcli11-dev googletest python3)
check_packages=(clang-19 libclang-rt-19-dev clang-tidy-19 clang-format zlib1g-dev python3-olefile zip unzip)

install_missing() {
    local installed missing=() package as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...]: silent when there is nothing to do.
build() (
    local preset=$1 folder=$root/build/$1
    shift
    mkdir -p "$folder"
    exec >&2 </dev/null 9>"$folder/.lock"
    flock 9
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@" 9>&- | sed -uE '/^ninja: (Entering|no work)|Re-checking globbed/d'
)
