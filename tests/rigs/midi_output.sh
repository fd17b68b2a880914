# A MIDI output that records what it is sent: tests/peers/winealsa.drv.cpp.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv=n" MIDI_LOG=Z:$slot/midi.log
