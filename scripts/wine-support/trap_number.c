/* Preloaded into Wine under qemu-i386, which leaves the trap number of a signal context at -1.
 * Wine needs it to turn a fault into a Windows exception, and otherwise retries the fault forever.
 * The i386 layouts are spelled out so that the file builds without 32-bit headers. */

enum { SIGILL = 4, SIGTRAP = 5, SIGFPE = 8, SIGSEGV = 11 };
enum { SA_SIGINFO = 4, SI_KERNEL = 0x80, FPE_INTDIV = 1 };
enum { DIVIDE_ERROR = 0, BREAKPOINT = 3, BAD_OPCODE = 6, PROTECTION = 13, PAGE_FAULT = 14, FLOAT_ERROR = 16 };

struct info {
    int signal, error, code;
};
struct context {
    int head[5], registers[12], trap;
};
typedef void (*handler)(int, struct info*, struct context*);
struct action {
    handler run;
    unsigned mask[32];
    int flags;
    void (*restorer)(void);
};

#define RTLD_NEXT ((void*)-1)
void* dlsym(void*, const char*);
int unsetenv(const char*);

static handler handlers[SIGSEGV + 1];

/* The 64-bit programs that Wine starts would complain about this library. */
__attribute__((constructor)) static void hide_from_children(void) { unsetenv("LD_PRELOAD"); }

static int trap_of(int signal, int code) {
    switch (signal) {
    case SIGILL: return BAD_OPCODE;
    case SIGTRAP: return BREAKPOINT;
    case SIGFPE: return code == FPE_INTDIV ? DIVIDE_ERROR : FLOAT_ERROR;
    default: return code == SI_KERNEL ? PROTECTION : PAGE_FAULT;
    }
}

static void run_with_trap(int signal, struct info* info, struct context* context) {
    if (context->trap == -1) context->trap = trap_of(signal, info->code);
    handlers[signal](signal, info, context);
}

int sigaction(int signal, const struct action* wanted, struct action* old) {
    int (*next)(int, const struct action*, struct action*) = dlsym(RTLD_NEXT, "sigaction");
    int is_fault = signal == SIGILL || signal == SIGTRAP || signal == SIGFPE || signal == SIGSEGV;
    if (!is_fault || !wanted || !(wanted->flags & SA_SIGINFO)) return next(signal, wanted, old);

    struct action wrapped = *wanted;
    handlers[signal] = wanted->run;
    wrapped.run = run_with_trap;
    return next(signal, &wrapped, old);
}
