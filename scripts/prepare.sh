# Shared by ./run and ./test: installs the packages that are missing, and builds.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  local wanted missing=() package installed as_root=()
  mapfile -t wanted < <(grep -v '^\(#\|$\)' "$project/scripts/packages.txt")
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. The build needs what Debian calls: ${wanted[*]}" >&2
    return
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
  local preset=$1 folder=build
  shift
  [[ $preset == default ]] || folder=build-$preset
  cd "$project"
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
)
