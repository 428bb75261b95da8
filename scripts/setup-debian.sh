#!/bin/sh
# Installs what building, running and testing the console need on Debian 12.
# Run as root. Safe to run again.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
export DEBIAN_FRONTEND=noninteractive
need=""
# The sound test runs a PulseAudio server of its own; a desktop whose sound
# goes through PipeWire keeps it (the two servers' packages exclude each other).
sound="pulseaudio pulseaudio-utils"
dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "ok installed" && sound="pulseaudio-utils"
for p in build-essential cmake qt6-base-dev qt6-multimedia-dev libgl-dev \
         fonts-wqy-microhei fontconfig clang libclang-rt-14-dev xdg-utils $sound; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $need
fi
# Let the face "微软雅黑" of the contest screens resolve to the installed CJK face.
conf=/etc/fonts/conf.d/65-yahei-alias.conf
if ! cmp -s "$here/fonts/65-yahei-alias.conf" "$conf"; then
    cp "$here/fonts/65-yahei-alias.conf" "$conf"
    fc-cache -f >/dev/null
fi
