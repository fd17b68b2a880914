/* Preloaded into Wine for the serial tests. A pseudo-terminal has no modem lines, so this acts as a loopback plug:
 * RTS feeds CTS, and DTR feeds DSR and the carrier. It builds without 32-bit headers. */

enum { TIOCMGET = 0x5415, TIOCMBIS, TIOCMBIC, TIOCMSET };
enum { DTR = 0x2, RTS = 0x4, CTS = 0x20, CARRIER = 0x40, DSR = 0x100 };

#define RTLD_NEXT ((void*)-1)
void* dlsym(void*, const char*);

static int lines = DTR | RTS;

int __ioctl_time64(int file, unsigned long request, int* argument) {
    static int (*next)(int, unsigned long, int*);
    if (!next) next = dlsym(RTLD_NEXT, "__ioctl_time64");
    int result = next(file, request, argument);
    if (result == 0) return 0;
    switch (request) {
    case TIOCMGET: *argument = lines | (lines & RTS ? CTS : 0) | (lines & DTR ? DSR | CARRIER : 0); return 0;
    case TIOCMBIS: lines |= *argument; return 0;
    case TIOCMBIC: lines &= ~*argument; return 0;
    case TIOCMSET: lines = *argument & (DTR | RTS); return 0;
    default: return result;
    }
}
