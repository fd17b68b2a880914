source "$root/tests/rigs/default.sh"
# COM12 is a pseudo-terminal that echoes what it is sent, with its modem lines looped back.
build_preload "$support/modem_lines.c" "$slot/modem_lines.so"
preloads+=("$slot/modem_lines.so")
rm -f "$slot/tty"
socat "PTY,link=$slot/tty,rawer" PIPE </dev/null >/dev/null 2>&1 &
echo_process=$!
while [ ! -e "$slot/tty" ] && kill -0 $echo_process; do sleep 0.05; done
ln -sfn "$slot/tty" "$WINEPREFIX/dosdevices/com12"
after_run() { kill $echo_process; }
