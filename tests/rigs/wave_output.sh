# A wave device that writes its samples to the file WAVE_LOG.
cat >"$slot/alsa.conf" <<CONFIGURATION
pcm.!default { type file; slave.pcm { type null }; file "$slot/wave.raw"; format "raw" }
CONFIGURATION
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv=b" ALSA_CONFIG_PATH=$slot/alsa.conf WAVE_LOG=Z:$slot/wave.raw
