# Sourced by scripts/run and scripts/test: installs what the build needs on Debian.
QL_PACKAGES="build-essential cmake ccache pkg-config qtbase5-dev qtbase5-dev-tools \
libqt5sql5-sqlite libqt5network5 libqt5svg5 libtinyxml-dev libssl-dev qt5keychain-dev \
default-jdk-headless libpdfbox2-java libasm-java fonts-dejavu-core poppler-utils xvfb xauth libbenchmark-dev libcsv-dev"

ql_install_deps() {
    local missing=()
    for p in $QL_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

ql_configure_build() {
    local dir="$1"; shift
    cmake -S "$QL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
