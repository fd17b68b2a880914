source "$root/tests/rigs/default.sh"
source "$root/tests/rigs/midi_output.sh"
