#!/bin/sh
# Runs a test program inside a private session bus that has a Secret Service of its own
# (the keyring daemon, unlocked), in a throwaway home, so that no real keyring is touched.
# Exits 77 (skipped) only when the daemon cannot be started here.
set -u
prog="$1"
shift
for tool in dbus-run-session gnome-keyring-daemon secret-tool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export VPX_KEYRING_SESSION=1

exec dbus-run-session -- sh -c '
  prog="$1"; shift
  # The login keyring is created and unlocked with a password read from standard input.
  printf "%s" "vorpalix-test-keyring" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  daemon=$!
  ready=""
  # Wait until that daemon owns the service name: asking earlier would have the bus start
  # a second, locked one.
  for i in $(seq 1 40); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
         org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; then
      printf "probe" | secret-tool store --label="Vorpalix test probe" vorpalix-probe 1 2>/dev/null && ready=1
      break
    fi
    kill -0 "$daemon" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "SKIPPED: the keyring daemon could not be started in a session bus"
    kill "$daemon" 2>/dev/null
    exit 77
  fi
  "$prog" "$@"
  status=$?
  kill "$daemon" 2>/dev/null
  wait "$daemon" 2>/dev/null
  exit $status
' sh "$prog" "$@"
