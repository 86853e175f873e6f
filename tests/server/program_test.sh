#!/usr/bin/env bash
# program_test.sh SERVER: the real program, over a real socket, through a grant, a kill and a clean stop.
set -euo pipefail
server=$1
folder=$(mktemp -d)
database=$folder/vusk.db
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$folder"' EXIT

fail() {
  echo "FAILED: $1" >&2
  exit 1
}

start() {
  coproc SERVER { exec "$server" --port 0 --db "$database" --password-cost 4; }
  pid=$SERVER_PID
  read -r line <&"${SERVER[0]}"
  [[ $line =~ ^listening\ on\ http://127\.0\.0\.1:([0-9]+)$ ]] || fail "the first line is: $line"
  port=${BASH_REMATCH[1]}
}

# request METHOD TARGET [BODY], with an ASCII body
request() {
  local body=${3:-}
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf '%s %s HTTP/1.0\r\nAuthorization: Bearer %s\r\nContent-Length: %d\r\n\r\n%s' \
    "$1" "$2" "${token:-}" "${#body}" "$body" >&3
  cat <&3
}

start
[[ $(request POST /api/auth/register '{"username":"anna","password":"lantern7"}') =~ \"token\":\"([0-9a-f]+)\" ]] ||
  fail "no token after registration"
token=${BASH_REMATCH[1]}
[[ $(stat -c %a "$database" "$database-wal") == $'600\n600' ]] || fail "the database is not private"

"$server" grant --db "$database" anna --coins 70 --hints 2
"$server" grant --db "$database" nobody --coins 1 && fail "a grant to nobody succeeded"
"$server" --port "$port" --db "$database" && fail "a second server took the same port"
[[ $(request POST /api/economy/hint-pack '{"requestId":"purchase-1","packId":"hint_1"}') == "HTTP/1.1 200"* ]] ||
  fail "the running server did not see the grant"

kill -KILL "$pid"
wait "$pid" || true
start
[[ $(request GET /api/account) == *'"wallet":{"coins":10,"hints":3}'* ]] || fail "the purchase did not survive a kill"

kill -TERM "$pid"
stopping=$pid
pid=
wait "$stopping" || fail "SIGTERM did not stop the server cleanly"
