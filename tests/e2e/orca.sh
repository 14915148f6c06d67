#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game heard through Orca, as a blind player hears it: a private
# session bus with the accessibility bus, a speech server whose one voice
# writes what it is asked to say to a file, Orca with settings of its own, and
# the game under X played from the keyboard by a player script (orca_player.py,
# or the one given after the build folders).
PLAYER=${3:-orca_player.py}
source "$(dirname "$0")/xvfb_fixture.sh"

for tool in orca speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# Orca's settings in memory, not in a dconf database of the machine.
export GSETTINGS_BACKEND=memory

# The speech server: its only voice appends each utterance to a file, and
# there is no sound card to open. Debian 13's speech server loses the end of
# a long part handed to that voice, so an utterance goes in parts cut at the
# end of each sentence or clause (each part after the first starts with the
# blank that followed the cut; the players join them again).
SPEECH="$WORK/speech"
mkdir -p "$SPEECH/modules" "$SPEECH/log"
cat > "$SPEECH/speechd.conf" <<CONF
DefaultModule generic
AddModule "generic" "sd_generic" "generic.conf"
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
sed "s|@SPOKEN@|$WORK/spoken.txt|" > "$SPEECH/modules/generic.conf" <<'CONF'
GenericExecuteSynth "printf '%s\\n' \'$DATA\' >> @SPOKEN@"
GenericCmdDependency "printf"
GenericMaxChunkLength 200
GenericDelimiters ".?!;:\n"
AddVoice "en" "MALE1" "plain"
GenericLanguage "en" "en" "utf-8"
CONF
export SPEECHD_ADDRESS="unix_socket:$SPEECH/socket"

# Orca speaks what the game tells it, not the keys it hears typed.
mkdir -p "$WORK/orca"
cat > "$WORK/orca/user-settings.conf" <<'CONF'
{
  "general": {"enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false,
              "enableTutorialMessages": false},
  "profiles": {"default": {"profile": ["Default", "default"]}},
  "pronunciations": {},
  "keybindings": {}
}
CONF

run_session() {
  speech-dispatcher -s -t 0 -C "$SPEECH" -S "$SPEECH/socket" -L "$SPEECH/log" > /dev/null 2>&1 &
  local speech=$! status=0
  for _ in $(seq 100); do [ -S "$SPEECH/socket" ] && break; sleep 0.05; done
  [ -S "$SPEECH/socket" ] || fail "the speech server did not start"
  orca --replace -u "$WORK/orca" ${DRUPO_ORCA_DEBUG:+--debug-file "$WORK/orca-debug.out"} \
    > "$WORK/orca.log" 2>&1 &
  local reader=$!
  /usr/bin/python3 "$(dirname "$0")/$PLAYER" \
    "$PROGRAM_DIR/drupo" "$WORK/elsewhere" "$WORK/spoken.txt" "$WORK/transcript.txt" || status=$?
  # The speech server outlives the session bus unless stopped; both are
  # waited for, so that nothing still writes in the work folder as it goes.
  kill "$reader" "$speech" 2>/dev/null || true
  wait "$reader" "$speech" 2>/dev/null || true
  return "$status"
}
export -f run_session fail
export PROGRAM_DIR WORK SPEECH PLAYER
start=$(date +%s)
status=0
dbus-run-session -- bash -c "cd '$(dirname "$0")' && run_session" || status=$?
echo "What Orca said ($(( $(date +%s) - start )) s):"
cat "$WORK/transcript.txt" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  echo "--- Orca's log"; tail -n 30 "$WORK/orca.log"
  [ -n "${DRUPO_ORCA_DEBUG:-}" ] && cp "$WORK/orca-debug.out" "${DRUPO_ORCA_DEBUG}" 2>/dev/null
fi
exit "$status"
