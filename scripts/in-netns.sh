#!/bin/sh
# Runs a command in a network namespace of its own, with only a loopback interface: whatever it sends stays in
# that namespace, and its bus port 6000 is its own, so such commands can run side by side. As root a plain
# network namespace; otherwise one inside a user namespace. Fails when the machine allows neither.
#   scripts/in-netns.sh <command> [arguments...]
# With --check it only says (by its exit status) whether a namespace can be made here.
ip=$(command -v ip || echo /usr/sbin/ip)
if [ "$(id -u)" -eq 0 ]; then set -- unshare -n "$@"; else set -- unshare -rn "$@"; fi
if [ "$3" = "--check" ]; then
    exec "$1" "$2" sh -c "\"$ip\" link set lo up" >/dev/null 2>&1
fi
unshare=$1
flags=$2
shift 2
exec "$unshare" "$flags" sh -c "\"$ip\" link set lo up && exec \"\$@\"" sh "$@"
