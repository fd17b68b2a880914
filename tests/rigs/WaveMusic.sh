source "$root/tests/rigs/default.sh"
source "$root/tests/rigs/wave_output.sh"
