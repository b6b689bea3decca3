#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed game, closes
# it as a session would (SIGTERM: the game closes its window and saves its
# options), and checks that the options land in the user's configuration
# folder and nowhere else, whoever runs it and whatever the prefix allows:
#   - the owner of a writable prefix;
#   - the owner of a prefix made read-only (root writes past that: the place
#     follows the installed layout, not the permissions);
#   - another user, for whom the prefix is read-only (as root: nobody).
#   config-place.sh BUILD_DIR SCRATCH
set -euo pipefail
build=$1 scratch=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
chmod -R u+w "$scratch" 2>/dev/null || true
rm -rf "$scratch"
mkdir -p "$scratch"
chmod 755 "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# What the install put there is what its manifest lists.
diff <(find "$prefix" -type f -o -type l | sort) <(sort "$build/install_manifest.txt") \
    || fail "the install left files outside its manifest"
before=$(find "$prefix" | sort)

# Starts the game as "$@" (a command that ends by running it, same process),
# waits until it handles SIGTERM, asks it to end and waits for it.
run_and_close() {
    "$@" &
    local pid=$! mask
    for _ in $(seq 600); do
        mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
        [ -n "$mask" ] && (( 0x$mask & 0x4000 )) && break
        sleep 0.05
    done
    kill -TERM "$pid" 2>/dev/null || true
    local rc=0
    wait "$pid" || rc=$?
    [ "$rc" -eq 0 ] || fail "the game ended with $rc after SIGTERM"
}

# One run as a user with a scratch home; its options must be in that home's
# configuration folder and the prefix unchanged.
check_run() {
    local who=$1 home=$2
    shift 2
    local cfg=$home/.config/Varnock/varnock.cfg
    [ -f "$cfg" ] || fail "$who: no options in $cfg"
    grep -q '^\[Options\]' "$cfg" || fail "$who: $cfg holds no options"
    [ "$(find "$prefix" | sort)" = "$before" ] || fail "$who: the game wrote under the prefix"
    local found
    found=$(find "$scratch" -name '*.cfg' | grep -v "^$scratch/home-" || true)
    [ -z "$found" ] || fail "$who: options written at $found"
    echo "$who: options in ${cfg#$scratch/}"
}

# The game's environment for a user whose home is $1.
game_env() { env=(env HOME="$1" XDG_CONFIG_HOME="$1/.config" QT_QPA_PLATFORM=offscreen); }

# The owner of a writable prefix.
home=$scratch/home-owner
mkdir -p "$home"
game_env "$home"
run_and_close "${env[@]}" "$prefix/bin/varnock"
check_run "owner, writable prefix" "$home"

# The owner of a read-only prefix.
home=$scratch/home-owner-ro
mkdir -p "$home"
chmod -R a-w "$prefix"
game_env "$home"
run_and_close "${env[@]}" "$prefix/bin/varnock"
check_run "owner, read-only prefix" "$home"

# Another user: nobody, when the test can become it.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    home=$scratch/home-nobody
    mkdir -p "$home"
    chown nobody "$home"
    game_env "$home"
    run_and_close "${env[@]}" \
        setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "$prefix/bin/varnock"
    check_run "nobody, read-only prefix" "$home"
else
    echo "not root: the run as another user is left out"
fi
chmod -R u+w "$prefix"
echo "options in the user's folder in every run"
