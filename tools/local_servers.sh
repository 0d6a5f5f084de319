# Sourced by bash: starts the local account, content and social servers on loopback and exports
# the app's settings that point at them.
#   start_local_servers BUILD_DIR SERVER_DATA_DIR [free]
# Each server takes its usual port when free (or any free port with "free"), keeps its data in
# SERVER_DATA_DIR and logs there, after the logs of earlier runs. stop_local_servers ends them. The account server's password is
# FORTIVO_ACCOUNT_SERVER_PASSWORD when set, otherwise a new one, known only to this run's
# processes (an environment is readable only by its user, unlike arguments). With
# FORTIVO_LOCAL_SERVER_DELAY_MS set, every server answers that many milliseconds late.

local_server_pids=()

# local_server NAME PORT BINARY [options...]: sets local_server_address.
local_server() {
  local name="$1" port="$2" bin="$3"; shift 3
  local log="$local_server_dir/$name.log" pid p from
  local_server_address=""
  if [ ! -x "$bin" ]; then
    echo "fortivo: $bin is not built; no $name server" >&2
    return 1
  fi
  for p in "$port" 0; do
    # Only what this start adds to the log says where it listens.
    from=$(( $(stat -c %s "$log" 2>/dev/null || echo 0) + 1 ))
    "$bin" --port "$p" "$@" ${FORTIVO_LOCAL_SERVER_DELAY_MS:+--delay-ms "$FORTIVO_LOCAL_SERVER_DELAY_MS"} >>"$log" 2>&1 &
    pid=$!
    for _ in $(seq 200); do
      local_server_address=$(tail -c +"$from" "$log" 2>/dev/null | grep -o 'listening on http://[^ ]*' |
                             head -n 1 | cut -d' ' -f3)
      if [ -n "$local_server_address" ]; then
        local_server_pids+=("$pid")
        echo "fortivo: $name server on $local_server_address (log $log)"
        return 0
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  done
  echo "fortivo: the $name server did not start; see $log" >&2
  return 1
}

start_local_servers() {
  local build="$1" repo
  local_server_dir="$2"
  repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  local account=8787 content=8788 social=8789
  [ "${3:-}" = free ] && account=0 content=0 social=0
  (umask 077 && mkdir -p "$local_server_dir") || return 1
  if [ -z "${FORTIVO_ACCOUNT_SERVER_PASSWORD:-}" ]; then
    FORTIVO_ACCOUNT_SERVER_PASSWORD=$(head -c 24 /dev/urandom | base64 | tr -d '/+=')
  fi
  export FORTIVO_ACCOUNT_SERVER_PASSWORD
  local_server account "$account" "$build/servers/account/fortivo_account_server" \
      --db "$local_server_dir/account.db" &&
    export FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS="$local_server_address"
  local_server content "$content" "$build/servers/content/fortivo_content_server" &&
    export FORTIVO_CONTENT_SERVER_BASE_ADDRESS="$local_server_address"
  # The scores answer the app's id: the one the environment gives the app, else both defaults.
  if local_server social "$social" "$build/servers/social/fortivo_social_server" \
       --db "$local_server_dir/social.db" --seed "$repo/servers/social/seed.json" \
       ${FORTIVO_SOCIAL_APP_ID:+--app-id "$FORTIVO_SOCIAL_APP_ID"}; then
    export FORTIVO_SOCIAL_SERVER_BASE_ADDRESS="$local_server_address"
    # The first of the shipped development accounts, unless the environment names one (or none).
    export FORTIVO_SOCIAL_ACCOUNT="${FORTIVO_SOCIAL_ACCOUNT-10001}"
    export FORTIVO_SOCIAL_PASSWORD="${FORTIVO_SOCIAL_PASSWORD-fortivo-dev-ada}"
  fi
  return 0
}

stop_local_servers() {
  local p
  for p in "${local_server_pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
  for p in "${local_server_pids[@]}"; do wait "$p" 2>/dev/null; done
  local_server_pids=()
}
