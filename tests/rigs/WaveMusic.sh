source "$root/tests/rigs/wave_output.sh"
