# Every suite's rig: the tests open serial ports with whatever numbers a program may give, so the ports that Wine
# finds on the machine are kept from them. Each of the first 32 leads nowhere, and cannot be opened.
for ((port = 1; port <= 32; port++)); do ln -sfn /nonexistent/serial-port "$WINEPREFIX/dosdevices/com$port"; done
