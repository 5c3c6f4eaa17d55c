#!/usr/bin/env bash
# Demo: a small simulated station network and the collector running against
# it. Everything lives in ./demo: the registry store, the settings file, the
# data files (demo/Data) and the logs (demo/Log).
#
# Two groups: group 1 with stations 1-3 heard directly, group 2 with
# stations 1-2 direct and station 3 reached through 1 and 2. Collection
# every 10 minutes.
#
# Before the program starts, orvane-backlog fetches the stations' history
# through the manual collection's request: on the first start the last two
# months (the simulator answers at full speed), on later starts only what is
# new. DEMO_DAYS sets the length of that first history (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
DEMO="$ROOT/demo"
BUILD="${ORVANE_BUILD_DIR:-$ROOT/build}"
SIM="$BUILD/tools/pluvet-sim"
ORVANE="$BUILD/src/program/orvane"
BACKLOG="$BUILD/src/program/orvane-backlog"
DAYS="${DEMO_DAYS:-60}"
mkdir -p "$DEMO/Data" "$DEMO/Log"

cat > "$DEMO/registry.conf" <<REG
SYSTEM_ID=4660
INI_FILENAME=orvane.ini
DATA_FOLDER=$DEMO/Data
VERSION=1.1.4
COM1=$DEMO/com1
COM2=$DEMO/com2
REG

route() {  # route "h1 h2 ..." -> the 17 entries of a route list
  local -a e=(00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00); local i=1
  for h in $1; do e[$i]=$(printf %02d "$h"); i=$((i+1)); done
  (IFS=,; echo "${e[*]}")
}
station() {  # station GROUP NO NAME "hops"
  local hops=($4)
  cat <<INI
[Group$1Client$2]
Enable=1
Name=$3
Collect=1
WindSensor=1
GroundTempSensor=1
Latitude=35.68
Longitude=139.77
LatitudeDegrees=35
LatitudeMinutes=40
LatitudeSecond=48
LongitudeDegrees=139
LongitudeMinutes=46
LongitudeSecond=12
Route1=$(route "$4")
Hop1=${#hops[@]}
No_route=1
Used_route=1

INI
}
{
  cat <<INI
[General]
RunFirst=0
ServerName=orvane demo
ReadCycle=10分
Retry=3
Interval=0
LogCollection=1

[Group1]
Enable=1
Name=第1グループ
Channel=7
ComPort=1
ComEnable=1

INI
  station 1 1 "観測所1-1" "1"
  station 1 2 "観測所1-2" "2"
  station 1 3 "観測所1-3" "3"
  cat <<INI
[Group2]
Enable=1
Name=第2グループ
Channel=8
ComPort=2
ComEnable=1

INI
  station 2 1 "観測所2-1" "1"
  station 2 2 "観測所2-2" "1 2"
  station 2 3 "観測所2-3" "1 2 3"
} | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$DEMO/orvane.ini"

# The simulator runs in a session of its own, out of the terminal's reach:
# Ctrl-C goes only to this script and the program in the foreground, which
# stops in order (modems hung up, ports closed) while the stations are still
# there. The EXIT trap then ends the simulator (--exit-with-parent does, if
# the script is killed outright).
setsid "$SIM" --system-id 4660 --seed 7 --exit-with-parent \
  --stations 1=1-3 --channel 1=7 --link "1=$DEMO/com1" \
  --station 2.1 --route 2.2=1/2 --route 2.3=1/2/3 --channel 2=8 --link "2=$DEMO/com2" \
  > "$DEMO/sim.out" 2> "$DEMO/sim.err" &
SIM_PID=$!
trap 'kill $SIM_PID 2>/dev/null && wait $SIM_PID 2>/dev/null; true' EXIT
# Bash runs this once the program in the foreground has ended its own stop:
# the demo ends there, so a fetch stopped by Ctrl-C does not go on to start
# the collector.
trap 'trap - INT; kill -INT $$' INT
for _ in $(seq 50); do grep -q READY "$DEMO/sim.out" 2>/dev/null && break; sleep 0.1; done

export ORVANE_HOME="$DEMO" ORVANE_REGISTRY="$DEMO/registry.conf"
# The history: once in full (until a fetch has ended well), then what is new.
if [ -f "$DEMO/history.done" ]; then
  echo "Fetching what is new since the last run..."
  QT_QPA_PLATFORM=offscreen "$BACKLOG" || echo "The fetch ended early; the schedule goes on from the newest record."
else
  echo "First start: fetching the last $DAYS days of every station..."
  if QT_QPA_PLATFORM=offscreen "$BACKLOG" --days "$DAYS"; then touch "$DEMO/history.done"; fi
fi
ARGS=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  ARGS=(-icon)
  echo "No display: running the collector without a window."
fi
echo "Simulated stations: $(grep -c '^GROUP' "$DEMO/sim.out") groups. Data files appear in $DEMO/Data"
echo "(the schedule collects every 10 minutes; logs in $DEMO/Log). Ctrl-C stops the demo."
"$ORVANE" "${ARGS[@]}" "$@"
