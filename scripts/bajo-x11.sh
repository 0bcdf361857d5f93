#!/usr/bin/env bash
# Runs a command under a private X server (Xvfb) with a window manager
# (openbox): for the tests of what a window manager activates, which the
# offscreen platform does not model.
set -euo pipefail

pantalla=90
while [ -e "/tmp/.X${pantalla}-lock" ]; do pantalla=$((pantalla + 1)); done
export DISPLAY=":${pantalla}"

gestor=""
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
servidor=$!
trap 'kill $gestor $servidor 2>/dev/null || true' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

openbox >/dev/null 2>&1 &
gestor=$!
# Up once it has announced itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$@"
