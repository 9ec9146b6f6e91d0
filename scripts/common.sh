# Shared by scripts/run and scripts/test: ccache settings that let a fresh clone in any folder hit the cache.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-${HOME:-/root}/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
jobs="${VEX_JOBS:-$(nproc)}"   # VEX_JOBS caps parallel jobs on a shared machine

configure() {   # configure <build-dir> <cmake args...>
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}
# Precompiled headers: ccache may cache files that use them only with these settings.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
