source "$root/tests/rigs/midi_output.sh"
