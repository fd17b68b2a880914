#!/usr/bin/env python3
"""Writes program images byte by byte, apart from the image builder that the other tests use.

A reader and a writer made together can agree on a mistake; these images are made from the stream's description
alone. Usage: encode.py FOLDER writes one NAME.image for each program below into FOLDER.
"""

import os
import struct
import sys

# ---------------------------------------------------------------------------------------------------------------
# Bytes

def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v & 0xFFFF)


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def f64(v):
    return struct.pack("<d", v)


def gbk(text):
    return text.encode("gbk")


def cstr(text):
    """A NUL-terminated text, as records hold them."""
    return gbk(text) + b"\0"


def archived_text(text):
    """A text as the archive stores it: its length, then its bytes without a NUL."""
    data = gbk(text)
    return u32(len(data)) + data


def block(data):
    """A byte block: its length, then its bytes."""
    return u32(len(data)) + data


def text_list(texts, long_count=False):
    """The count takes two bytes, or 0xFFFF and four more when it is larger (as readers accept for any count)."""
    count = len(texts)
    head = u16(count) if count < 0xFFFF and not long_count else u16(0xFFFF) + u32(count)
    return head + b"".join(archived_text(t) for t in texts)


def xor_fold(data):
    acc = [0, 0, 0, 0]
    for i, b in enumerate(data):
        acc[i % 4] ^= b
    return acc[0] | acc[1] << 8 | acc[2] << 16 | acc[3] << 24


def xor_with_key(data, key):
    k = [(key >> (8 * i)) & 0xFF for i in range(4)]
    return bytes(b ^ k[(i + 1) % 4] for i, b in enumerate(data))


# ---------------------------------------------------------------------------------------------------------------
# Types and IDs

SHORT, INT, TEXT, BYTES, SUB_POINTER = 0x80000201, 0x80000301, 0x80000004, 0x80000005, 0x80000006
WINDOW_TYPE, MENU_TYPE, LABEL_TYPE, BUTTON_TYPE = 0x00010001, 0x00010003, 0x0001000A, 0x0001000B
TAB_TYPE = 0x00010015

KIND_WINDOW, KIND_SUB, KIND_VARIABLE, KIND_UNIT = 0x02000000, 0x04000000, 0x05000000, 0x06000000
# Modules, DLL commands, data types and constants have no kind of their own; a lookup only needs one that is not 0.
KIND_MODULE, KIND_DLL, KIND_TYPE, KIND_CONSTANT = 0x01000000, 0x08000000, 0x01000000, 0x09000000
GLOBAL, MODULE_LEVEL, LOCAL = 0x00000000, 0x10000000, 0x20000000
CONSTANT_FLAG, MENU_ITEM_FLAG, TYPE_FLAG, WINDOW_FLAG = 0x10000000, 0x20000000, 0x40000000, 0x50000000
BY_REFERENCE = 0x2

CORE_ID = "7b3e9c50a2f14d8896c0e5d17a4b2f63"
CORE_REFERENCE = "\r".join(["corl", CORE_ID, "3", "0", "核心支持库"])

# Core commands by index.
IF, SWITCH, WHILE, WEND, DO_LOOP, LOOP_WHILE, COUNTER, COUNTER_END, FOR, NEXT = 0, 2, 3, 4, 5, 6, 7, 8, 9, 10
CONTINUE, BREAK, RETURN, END_PROGRAM = 11, 12, 13, 14
MUL, IDIV, MOD, ADD, SUB = 15, 17, 18, 19, 20
EQUAL, NOT_EQUAL, LESS, GREATER, AND = 38, 39, 40, 41, 45
ASSIGN = 52
TEXT_LENGTH, TEXT_LEFT, FIND_TEXT, TO_TEXT = 76, 77, 82, 90
BYTES_LENGTH, TO_BYTES, YEAR, WRITE_FILE = 101, 102, 124, 155
LOAD_WINDOW, WINDOW_HANDLE, DESTROY = 200, 215, 216

# ---------------------------------------------------------------------------------------------------------------
# Operands, designations and calls

def omitted():
    return b"\x16"


def num(value):
    return b"\x17" + f64(value)


def logical(value):
    return b"\x18" + u16(1 if value else 0)


def txt(text):
    data = cstr(text)
    return b"\x1a" + u32(len(data)) + data


def library_constant(index, library=0):
    return b"\x1c" + u16(library + 1) + u16(index + 1)


def program_constant(constant):
    return b"\x1b" + u32(constant.id)


def sub_pointer(sub):
    return b"\x1e" + u32(sub.id)


def ref(designation):
    return b"\x1d" + designation


def const_set(*members):
    return b"\x1f" + b"".join(members) + b"\x20"


def member(selector, qualifier=0):
    return b"9" + u32(selector) + u32(qualifier)


def at(index):
    """An array index: a number, a call operand ('!' ...) or a designation ('8' ...)."""
    if isinstance(index, int):
        return b":;" + u32(index)
    return b":" + index


def place(root, *items):
    """A container designation: a variable, a window or a unit, then member and index items."""
    return b"8" + u32(root) + b"".join(items) + b"7"


NO_OBJECT = b"6"


# What the development environment keeps in the places that the run time steps over. Their bytes are chosen to look
# like markers and closing bytes, so that a reader that looks into them goes astray.
CARRIED = b"PrSqt\x01\x20!jk"


def call_record(target, library, args, obj=NO_OBJECT):
    return (u32(target) + u16(library) + u16(0x7172) + block(CARRIED[:3]) + block(CARRIED) + obj + b"".join(args)
            + b"\x01")


def command(index, *args, obj=NO_OBJECT):
    return call_record(index, 0, args, obj)


def sub_call(sub, *args):
    return call_record(sub.id, 0xFFFE, args)


def dll_call(dll, *args):
    return call_record(dll.id, 0xFFFD, args)


def pointer_call(pointer, *args):
    return call_record(0, 0xFFFC, args, place(pointer.id))


def value(record):
    """A call used as an operand."""
    return b"!" + record


def var(variable, *items):
    return ref(place(variable.id, *items))


def cmd(index, *args, obj=NO_OBJECT):
    return value(command(index, *args, obj=obj))


# Statements

def do(record):
    return b"j" + record


def assign(target, source):
    return do(command(ASSIGN, target, source))


def give_back(operand):
    return do(command(RETURN, operand))


def give_back_int(sub, operand):
    """Arithmetic gives doubles, and only an int becomes the exit value: the result goes through an int first."""
    result = sub.local("结果", INT)
    return assign(var(result), operand) + give_back(var(result))


def if_else(condition, then, otherwise=b""):
    return b"k" + command(IF, condition) + then + b"P" + otherwise + b"r"


def while_loop(condition, body):
    return b"p" + command(WHILE, condition) + body + b"q" + command(WEND)


def counted_loop(count, counter, body):
    return b"p" + command(COUNTER, count, counter) + body + b"q" + command(COUNTER_END)


def do_loop(body, condition):
    return b"p" + command(DO_LOOP) + body + b"q" + command(LOOP_WHILE, condition)


def range_loop(start, target, step, counter, body):
    return b"p" + command(FOR, start, target, step, counter) + body + b"q" + command(NEXT)


def switch(branches, otherwise=b""):
    """branches: (condition, statements) pairs, tried in order."""
    return (b"m" + b"".join(b"n" + command(SWITCH, c) + body + b"S" for c, body in branches)
            + b"o" + otherwise + b"t")


# ---------------------------------------------------------------------------------------------------------------
# Definitions and the stream


def variable_record(type_code, name="", dims=(), attributes=0):
    attributes |= 0x4000  # carried, not read
    descriptor = u8(len(dims)) + b"".join(u32(d) for d in dims)
    return u32(type_code) + u16(attributes) + descriptor + cstr(name) + cstr("")


def record_table(records):
    """records: (ID, bytes) pairs, kept in one buffer of IDs, offsets and sized records."""
    ids, offsets, area = b"", b"", b""
    for rid, data in records:
        ids += u32(rid)
        offsets += u32(len(area))
        area += u32(len(data)) + data
    return u32(len(records)) + block(ids + offsets + area)


def object_table(objects):
    """objects: (ID, archived definition) pairs; the pointer words, which a reader ignores, hold what a writer's
    memory held."""
    head = b"".join(u32(oid) for oid, _ in objects) + b"\xef\xbe\xad\xde" * len(objects)
    return block(head) + b"".join(data for _, data in objects)


class Variable:
    def __init__(self, vid, name, type_code, dims=(), attributes=0):
        self.id, self.name, self.type, self.dims, self.attributes = vid, name, type_code, dims, attributes

    def record(self):
        return variable_record(self.type, self.name, self.dims, self.attributes)


class Sub:
    def __init__(self, program, sid, name, returns, module):
        self.program, self.id, self.name, self.returns, self.module = program, sid, name, returns, module
        self.params, self.locals, self.body = [], [], b""

    def param(self, name, type_code, attributes=0):
        v = Variable(self.program.new_id(KIND_VARIABLE | LOCAL), name, type_code, attributes=attributes)
        self.params.append(v)
        return v

    def local(self, name, type_code, dims=()):
        v = Variable(self.program.new_id(KIND_VARIABLE | LOCAL), name, type_code, dims)
        self.locals.append(v)
        return v

    def archived(self):
        module_id = self.module.id if self.module else 0
        return (u32(module_id) + u32(0x11) + u32(self.returns) + archived_text(self.name) + archived_text("说明")
                + record_table([(v.id, v.record()) for v in self.locals])
                + record_table([(v.id, v.record()) for v in self.params])
                + b"".join(block(CARRIED[:i]) for i in range(5)) + block(self.body))


class Module:
    def __init__(self, mid, name, window_id):
        self.id, self.name, self.window_id, self.variables = mid, name, window_id, []

    def archived(self):
        return (u32(self.window_id) + u32(0x22) + archived_text(self.name) + archived_text("") + block(CARRIED)
                + record_table([(v.id, v.record()) for v in self.variables]))


class DataType:
    def __init__(self, program, tid, name):
        self.program, self.id, self.name, self.members = program, tid, name, []

    def member(self, name, type_code, dims=()):
        v = Variable(self.program.new_id(KIND_VARIABLE), name, type_code, dims)
        self.members.append(v)
        return v

    def archived(self):
        return (u32(0x33) + archived_text(self.name) + archived_text("")
                + record_table([(v.id, v.record()) for v in self.members]))


class Constant:
    def __init__(self, cid, name, data):
        self.id, self.name, self.data = cid, name, data

    def record(self):
        return u16(0x4444) + cstr(self.name) + cstr("") + self.data


class DllCommand:
    def __init__(self, did, name, library, entry, returns, params):
        self.id, self.name, self.library, self.entry, self.returns, self.params = (
            did, name, library, entry, returns, params)

    def archived(self):
        return (u32(0) + u32(self.returns) + archived_text(self.name) + archived_text("")  # not in the temporary folder
                + archived_text(self.library) + archived_text(self.entry)
                + record_table([(v.id, v.record()) for v in self.params]))


class Unit:
    def __init__(self, uid, type_code, name, rect, properties=b"", events=(), container=0):
        self.id, self.type, self.name, self.rect = uid, type_code, name, rect
        self.properties, self.events, self.container, self.children = properties, list(events), container, []
        self.tag, self.pointer = "", b""
        self.source = None  # a unit whose event bindings this one takes

    def record(self, tab_order):
        source = self.source.id if self.source else 0
        return (u32(self.type) + u32(source) + CARRIED.ljust(16, b"\x99") + cstr(self.name) + cstr("")
                + u32(0) + b"".join(struct.pack("<i", v) for v in self.rect) + u32(0) + u32(self.container)
                + u32(len(self.children)) + b"".join(u32(c) for c in self.children)
                + block(self.pointer) + cstr(self.tag)
                + u32(0x55667788) + u32(0b101) + u32(tab_order)  # visible, tab stop
                + u32(len(self.events)) + b"".join(u32(e) + u32(s.id) for e, s in self.events)
                + CARRIED.ljust(20, b"\x98") + self.properties)


class MenuItem:
    def __init__(self, mid, name, caption, level, handler=None, key=0, flags=0):
        self.id, self.name, self.caption, self.level, self.handler, self.key, self.flags = (
            mid, name, caption, level, handler, key, flags)

    def record(self, _tab_order):
        return (u32(MENU_TYPE) + u32(0) + CARRIED.ljust(16, b"\x91") + cstr(self.name) + cstr("")
                + u32(self.key) + struct.pack("<i", self.level) + u32(self.flags) + cstr(self.caption)
                + u32(self.handler.id if self.handler else 0) + u32(0) * 5)


class Window:
    def __init__(self, program, wid, name, rect):
        self.program, self.id, self.name = program, wid, name
        self.units = [Unit(program.new_id(KIND_UNIT), WINDOW_TYPE, name, rect)]

    def unit(self, type_code, name, rect, properties=b""):
        u = Unit(self.program.new_id(KIND_UNIT), type_code, name, rect, properties)
        self.units.append(u)
        return u

    def menu_item(self, name, caption, level, handler=None, key=0, flags=0):
        """Menu items follow the window's own entry, before the other units."""
        item = MenuItem(self.program.new_id(KIND_UNIT | MENU_ITEM_FLAG), name, caption, level, handler, key, flags)
        position = 1 + sum(isinstance(u, MenuItem) for u in self.units)
        self.units.insert(position, item)
        return item

    def on(self, unit, event, sub):
        unit.events.append((event, sub))

    def archived(self):
        units = [(u.id, u.record(i)) for i, u in enumerate(self.units)]
        return u32(0x66) + u32(0x77) + archived_text(self.name) + archived_text("") + record_table(units)


SECTION_MARKER = 0x15117319
HEADER, INFORMATION, BODY, WINDOWS, END, MODULE_NAMES = (
    0x02007319, 0x01007319, 0x03007319, 0x04007319, 0x07007319, 0x08007319)
RELEASE = 3


class Program:
    def __init__(self):
        self.serial = 0
        self.globals, self.subs, self.modules, self.dlls, self.windows = [], [], [], [], []
        self.types, self.constants, self.initialisers = [], [], []
        self.start = 0
        self.libraries = [CORE_REFERENCE]  # an empty reference takes a number and loads nothing
        self.kind = RELEASE
        self.prefix = b""
        # (position among the sections, kind, name, flags, data) for sections of a test's own.
        self.extra_sections = []
        self.trailing = {}  # section kind -> bytes appended to its data, which the reader must step over
        self.long_counts = False

    def new_id(self, kind_and_flags):
        self.serial += 1
        return kind_and_flags | self.serial

    def global_var(self, name, type_code, dims=()):
        v = Variable(self.new_id(KIND_VARIABLE | GLOBAL), name, type_code, dims)
        self.globals.append(v)
        return v

    def sub(self, name, returns=0, module=None):
        s = Sub(self, self.new_id(KIND_SUB), name, returns, module)
        self.subs.append(s)
        return s

    def main(self, returns=INT):
        s = self.sub("_启动子程序", returns)
        self.start = s.id
        return s

    def dll(self, name, library, entry, returns, params):
        """params: (name, type) or (name, type, attributes)."""
        records = [Variable(self.new_id(KIND_VARIABLE | LOCAL), p[0], p[1], attributes=p[2] if len(p) > 2 else 0)
                   for p in params]
        d = DllCommand(self.new_id(KIND_DLL), name, library, entry, returns, records)
        self.dlls.append(d)
        return d

    def module(self, name):
        m = Module(self.new_id(KIND_MODULE), name, 0)
        self.modules.append(m)
        return m

    def module_var(self, module, name, type_code):
        v = Variable(self.new_id(KIND_VARIABLE | MODULE_LEVEL), name, type_code)
        module.variables.append(v)
        return v

    def initialiser(self, module, sub):
        self.initialisers.append((module, sub))

    def data_type(self, name):
        t = DataType(self, self.new_id(KIND_TYPE | TYPE_FLAG), name)
        self.types.append(t)
        return t

    def constant(self, name, operand):
        c = Constant(self.new_id(KIND_CONSTANT | CONSTANT_FLAG), name, operand)
        self.constants.append(c)
        return c

    def resource(self, name, data):
        c = Constant(self.new_id(KIND_CONSTANT), name, data)
        self.constants.append(c)
        return c

    def window(self, name, rect):
        w = Window(self, self.new_id(KIND_WINDOW | WINDOW_FLAG), name, rect)
        m = Module(self.new_id(KIND_MODULE), "窗口程序集_" + name, w.id)
        w.module = m
        self.windows.append(w)
        self.modules.append(m)
        return w

    def image(self):
        libraries = self.libraries
        needs = [(559, 47) if ref else (0, 0) for ref in libraries]
        sections = [
            (HEADER, "头信息", CARRIED.ljust(16, b"\x97") + u32(self.kind) + CARRIED.ljust(40, b"\x96")),
            (INFORMATION, "程序信息",
             archived_text("独立编码") + archived_text("作者") * 9 + u32(5) + u32(6) + CARRIED.ljust(40, b"\x95")),
            (BODY, "程序段",
             u32(65535) + u32(0x88)
             + block(b"".join(u32(c) for c, _ in needs)) + block(b"".join(u16(t) for _, t in needs))
             + block(u16(0) * len(libraries)) + text_list(libraries, self.long_counts)
             # options (bit 0: the option block follows), start-up item, option block, extra data and text
             + u32(1) + u32(self.start) + CARRIED.ljust(16, b"\x94") + block(CARRIED) + archived_text("附加")
             + object_table([(m.id, m.archived()) for m in self.modules])
             + object_table([(s.id, s.archived()) for s in self.subs])
             + record_table([(v.id, v.record()) for v in self.globals])
             + object_table([(t.id, t.archived()) for t in self.types])
             + object_table([(d.id, d.archived()) for d in self.dlls])
             + CARRIED.ljust(40, b"\x93")),
            (WINDOWS, "窗口段",
             object_table([(w.id, w.archived()) for w in self.windows])
             + record_table([(c.id, c.record()) for c in self.constants]) + object_table([])),
            (MODULE_NAMES, "程序集名称", text_list([m.name for m, _ in self.initialisers], self.long_counts)
             + block(b"".join(u32(sub.id) for _, sub in self.initialisers))),
            (END, "结束段", b""),
        ]
        sections = [(kind, name, 0, data + self.trailing.get(kind, b"")) for kind, name, data in sections]
        for position, kind, name, flags, data in self.extra_sections:
            sections.insert(position, (kind, name, flags, data))
        out = self.prefix + b"CNKR" + b"HPRG"
        for number, (kind, name, flags, data) in enumerate(sections, 1):
            name_bytes = cstr(name).ljust(30, b"\0")
            if kind != END:
                name_bytes = xor_with_key(name_bytes, kind)
            header = (u32(kind) + name_bytes + u16(0x9192) + u32(number) + u32(flags) + u32(0x90909090) + u32(len(data))
                      + CARRIED.ljust(40, b"\x92"))
            assert len(header) == 92
            out += u32(SECTION_MARKER) + u32(xor_fold(header)) + header + data
        return out


# ---------------------------------------------------------------------------------------------------------------
# The programs. Each says what it must answer: its exit value, and for some a file it writes.

def returns_seven():
    p = Program()
    p.main().body = give_back(num(7))
    return p


def arithmetic():
    """(6 × 7 − 2) 整除 3 + 17 求余数 5 = 15; doubled when 15 > 10 and 3 ≠ 4, through nested 如果 blocks: 30."""
    p = Program()
    main = p.main()
    r = main.local("结果", INT)
    main.body = (
        assign(var(r), cmd(ADD, cmd(IDIV, cmd(SUB, cmd(MUL, num(6), num(7)), num(2)), num(3)),
                       cmd(MOD, num(17), num(5))))
        + if_else(cmd(AND, cmd(GREATER, var(r), num(10)), cmd(NOT_EQUAL, num(3), num(4))),
                  if_else(cmd(LESS, var(r), num(0)), assign(var(r), num(-1)), assign(var(r), cmd(MUL, var(r), num(2)))),
                  assign(var(r), num(0)))
        + if_else(cmd(EQUAL, num(1.5), num(1.5)), b"uQRTU", assign(var(r), num(-2)))
        + do(call_record(0, 0xFFFF, ()))  # an empty statement
        + b"\x00\xaa\x7f\x05"  # bytes of no class: statements of one byte that do nothing
        + b"!" + command(ASSIGN, var(r), cmd(ADD, var(r), num(0)))  # '!' opens a statement as 'j' does
        + give_back(var(r)))
    return p


def texts():
    """s = "abc" + 到文本(123), written with "中文" as byte sets (each with its NUL); the length of s × 100 + where
    "12" is in s (the start omitted, case told apart) + the length of its left two: 606."""
    p = Program()
    main = p.main()
    s = main.local("文本", TEXT)
    main.body = (
        assign(var(s), cmd(ADD, txt("abc"), cmd(TO_TEXT, num(123))))
        + do(command(WRITE_FILE, txt("independent-texts.txt"), cmd(TO_BYTES, var(s)), cmd(TO_BYTES, txt("中文"))))
        + give_back_int(main, cmd(ADD, cmd(MUL, cmd(TEXT_LENGTH, var(s)), num(100)),
                                  cmd(FIND_TEXT, var(s), txt("12"), omitted(), logical(True)),
                                  cmd(TEXT_LENGTH, cmd(TEXT_LEFT, var(s), num(2))))))
    return p


def loops():
    """1 + 2 + … + 10 counted = 55, then +10 while below 100 = 105, then a loop left by 跳出循环 adds 1000; a
    循环判断首 loop adds 1 a pass, going on to its tail by 到循环尾 while below 1108, and 100000 in its last pass:
    101108."""
    p = Program()
    main = p.main()
    total, i = main.local("总数", INT), main.local("次数", INT)
    main.body = (
        counted_loop(num(10), var(i), assign(var(total), cmd(ADD, var(total), var(i))))
        + while_loop(cmd(LESS, var(total), num(100)), assign(var(total), cmd(ADD, var(total), num(10))))
        + while_loop(logical(True), assign(var(total), cmd(ADD, var(total), num(1000))) + do(command(BREAK)))
        + do_loop(assign(var(total), cmd(ADD, var(total), num(1)))
                  + if_else(cmd(LESS, var(total), num(1108)), do(command(CONTINUE)))
                  + assign(var(total), cmd(ADD, var(total), num(100000))),
                  cmd(LESS, var(total), num(1108)))
        + give_back(var(total)))
    return p


def subroutines():
    """相加三倍(4, 5) with a local = 27, plus the factorial of 5 by recursion = 120: 147."""
    p = Program()
    main = p.main()
    triple = p.sub("相加三倍", INT)
    a, b = triple.param("甲", INT), triple.param("乙", INT)
    c = triple.local("和", INT)
    triple.body = assign(var(c), cmd(ADD, var(a), var(b))) + give_back(cmd(MUL, var(c), num(3)))
    fact = p.sub("阶乘", INT)
    n = fact.param("数", INT)
    fact.body = if_else(cmd(LESS, var(n), num(2)), give_back(num(1)),
                        give_back(cmd(MUL, var(n), value(sub_call(fact, cmd(SUB, var(n), num(1)))))))
    main.body = give_back_int(main, cmd(ADD, value(sub_call(triple, num(4), num(5))), value(sub_call(fact, num(5)))))
    return p


def globals_and_arrays():
    """Squares into a global array of five, summed into a global: 55; the constant set {1, 2, 3} adds its
    second member times 100: 255."""
    p = Program()
    squares, total = p.global_var("平方", INT, (5,)), p.global_var("总数", INT)
    listed = p.global_var("列表", INT, (3,))
    main = p.main()
    i = main.local("序号", INT)
    main.body = (
        counted_loop(num(5), var(i), assign(var(squares, at(place(i.id))), cmd(MUL, var(i), var(i))))
        + counted_loop(num(5), var(i), assign(var(total), cmd(ADD, var(total), var(squares, at(place(i.id))))))
        + assign(var(listed), const_set(num(1), num(2), num(3)))
        + give_back_int(main, cmd(ADD, var(total), cmd(MUL, var(listed, at(2)), num(100)))))
    return p


def dll_commands():
    """lstrlenA named in kernel32.dll, and again with no library (found by the search list): 12 × 10 + 3 = 123."""
    p = Program()
    named = p.dll("取长度", "kernel32.dll", "lstrlenA", INT, [("文本", TEXT)])
    searched = p.dll("取长度二", "", "lstrlenA", INT, [("文本", TEXT)])
    main = p.main()
    main.body = give_back_int(main, cmd(ADD, cmd(MUL, value(dll_call(named, txt("hello, world"))), num(10)),
                                  value(dll_call(searched, txt("abc")))))
    return p


def label_block(caption):
    fields = [0, 8, 0, 0x808080, 0xFFFFFF, 0x808080, 0, 0xFF000000, 1, 0, 0x808080, 0xFFFFFF, 0x808080, 1, 1, 0]
    return (u32(2) + b"".join(u32(f) for f in fields) + block(b"") + block(b"") + archived_text(caption)
            + archived_text("") + archived_text(""))


def start_clicked(p, w, button, clicked_body, first_clicked=()):
    """Makes `w` the start-up window; once created it posts itself a click of `button`, the window's first unit
    (control ID 100), whose handler runs `clicked_body` and then destroys the window. Clicks of the units in
    `first_clicked`, (unit, control ID) pairs, are posted before it."""
    post = p.dll("投递", "user32.dll", "PostMessageA", INT,
                 [("窗口", INT), ("信息", INT), ("参数一", INT), ("参数二", INT)])
    created = p.sub("_窗口1_创建完毕", module=w.module)
    # WM_COMMAND carrying BN_CLICKED and the button's handle
    created.body = b"".join(do(dll_call(post, cmd(WINDOW_HANDLE), num(0x111), num(control),
                                        cmd(WINDOW_HANDLE, obj=place(unit.id))))
                            for unit, control in [*first_clicked, (button, 100)])
    clicked = p.sub("_按钮1_被单击", module=w.module)
    clicked.body = clicked_body + do(command(DESTROY))
    w.on(w.units[0], 0, created)
    w.on(button, 0, clicked)
    p.start = w.id


def clicking_window():
    """The click handler changes the label, writes the label's caption as it now reads, the button's tag, the
    label's width and the size of the button's mouse-pointer block to independent-click.txt. Answers 0."""
    p = Program()
    w = p.window("窗口1", (0, 0, 300, 200))
    button = w.unit(BUTTON_TYPE, "按钮1", (10, 10, 80, 24))
    label = w.unit(LABEL_TYPE, "标签1", (10, 50, 120, 24), label_block("旧标题"))
    button.tag, button.pointer = "按钮的标记", u32(32649)  # the hand
    label.pointer = u32(32512)
    caption = place(label.id, member(9))
    start_clicked(p, w, button,
                  assign(ref(caption), txt("新标题"))
                  + do(command(WRITE_FILE, txt("independent-click.txt"),
                               cmd(TO_BYTES, cmd(ADD, ref(caption), var(button, member(5)),
                                                 cmd(TO_TEXT, var(label, member(3))),
                                                 cmd(TO_TEXT, cmd(BYTES_LENGTH, var(button, member(8)))))))))
    return p


def dll_marshalling():
    """SetRect fills a global record of four ints through its address: 10. lstrcpyA copies "xyz" over a text
    variable, which then holds 3 characters: 300. InterlockedIncrement raises an int passed by reference from 41:
    42000. MulDiv gets a short −2 sign-extended: −20. lstrcpyA declared to give a text gives back "hello": 50000.
    Sum 92290."""
    p = Program()
    rect_type = p.data_type("矩形")
    sides = [rect_type.member(n, INT) for n in ("左边", "顶边", "右边", "底边")]
    rect = p.global_var("矩形", rect_type.id)
    set_rect = p.dll("置矩形", "user32.dll", "SetRect", INT,
                     [("矩形", rect_type.id)] + [(n, INT) for n in ("左", "顶", "右", "底")])
    copy = p.dll("复制文本", "kernel32.dll", "lstrcpyA", INT, [("目标", TEXT), ("来源", TEXT)])
    copy_giving_text = p.dll("复制得文本", "kernel32.dll", "lstrcpyA", TEXT, [("目标", TEXT), ("来源", TEXT)])
    increment = p.dll("加一", "kernel32.dll", "InterlockedIncrement", INT, [("数", INT, BY_REFERENCE)])
    mul_div = p.dll("乘除", "kernel32.dll", "MulDiv", INT, [("数", SHORT), ("乘数", INT), ("除数", INT)])
    main = p.main()
    t, n = main.local("文本", TEXT), main.local("数", INT)
    small, r = main.local("短", SHORT), main.local("和", INT)
    main.body = (
        do(dll_call(set_rect, var(rect), num(1), num(2), num(3), num(4)))
        + assign(var(t), txt("aaaaaa"))
        + do(dll_call(copy, var(t), txt("xyz")))
        + assign(var(n), num(41))
        + do(dll_call(increment, var(n)))
        + assign(var(small), num(-2))
        + assign(var(r), cmd(ADD, *[var(rect, member(m.id)) for m in sides],
                             cmd(MUL, cmd(TEXT_LENGTH, var(t)), num(100)),
                             cmd(MUL, var(n), num(1000)),
                             value(dll_call(mul_div, var(small), num(10), num(1))),
                             cmd(MUL, cmd(TEXT_LENGTH,
                                          value(dll_call(copy_giving_text, txt("bbbbbbbb"), txt("hello")))),
                                 num(10000))))
        + give_back(var(r)))
    return p


class FeedbackLabel:
    """A window holding one label, and the label's handler of its feedback event, whose parameters and body the
    caller gives. The statements `load` and `destroy` open and close the window from outside it."""

    def __init__(self, p):
        self.window = w = p.window("窗口1", (0, 0, 200, 100))
        self.label = w.unit(LABEL_TYPE, "标签1", (10, 10, 100, 20), label_block("标签"))
        self.send = p.dll("发送", "user32.dll", "SendMessageA", INT,
                          [("窗口", INT), ("信息", INT), ("参数一", INT), ("参数二", INT)])
        self.handler = p.sub("_标签1_反馈事件", INT, module=w.module)
        w.on(self.label, 0, self.handler)
        self.load = do(command(LOAD_WINDOW, ref(place(w.id)), omitted(), logical(False)))
        self.destroy = do(command(DESTROY, obj=place(w.id)))

    def sent(self, first, second):
        """What the label answers to the feedback message with these two arguments."""
        handle = cmd(WINDOW_HANDLE, obj=place(self.window.id, member(self.label.id, self.window.id)))
        return value(dll_call(self.send, handle, num(0x8075), num(first), num(second)))


def feedback_window():
    """The start-up subroutine loads a window, sends its label the feedback message with 20 and 22, destroys the
    window and answers what the label's handler returned for the two arguments, 42, plus 100 times the count of
    its calls, which it keeps in its window's module variable: 142."""
    p = Program()
    f = FeedbackLabel(p)
    a, b = f.handler.param("参数一", INT), f.handler.param("参数二", INT)
    calls = p.module_var(f.window.module, "次数", INT)
    f.handler.body = (assign(var(calls), cmd(ADD, var(calls), num(1)))
                      + give_back_int(f.handler, cmd(ADD, var(a), var(b))))
    main = p.main()
    r = main.local("回答", INT)
    main.body = (
        f.load
        + assign(var(r), f.sent(20, 22))
        + assign(var(r), cmd(ADD, var(r), cmd(MUL, ref(place(f.window.id, member(calls.id))), num(100))))
        + f.destroy
        + give_back(var(r)))
    return p


def menu_window():
    """A menu bar 文件 {打开, -, 关闭 (Ctrl+S)} and 帮助 {关于}. Once created the window posts itself the command of
    关于 (ID 20000 + its position in the run, 5); its handler writes its own caption and that of 关闭, ticks 打开
    and writes whether it now reads as ticked, then destroys the window."""
    p = Program()
    w = p.window("窗口1", (0, 0, 300, 200))
    about = p.sub("_关于_被选择", module=w.module)
    opened = p.sub("_打开_被选择", module=w.module)
    w.menu_item("文件", "文件(&F)", 0)
    open_item = w.menu_item("打开", "打开", 1, opened)
    w.menu_item("分隔", "-", 1)
    close_item = w.menu_item("关闭", "关闭", 1, opened, key=19)
    w.menu_item("帮助", "帮助", 0)
    about_item = w.menu_item("关于", "关于", 1, about)
    post = p.dll("投递", "user32.dll", "PostMessageA", INT,
                 [("窗口", INT), ("信息", INT), ("参数一", INT), ("参数二", INT)])
    created = p.sub("_窗口1_创建完毕", module=w.module)
    created.body = do(dll_call(post, cmd(WINDOW_HANDLE), num(0x111), num(20005), num(0)))
    ticked = place(open_item.id, member(2))
    about.body = (
        assign(ref(ticked), logical(True))
        + do(command(WRITE_FILE, txt("independent-menu.txt"),
                     cmd(TO_BYTES, cmd(ADD, ref(place(about_item.id, member(1))),
                                       ref(place(close_item.id, member(1))))),
                     cmd(TO_BYTES, ref(ticked))))
        + do(command(DESTROY)))
    w.on(w.units[0], 0, created)
    p.start = w.id
    return p


def failing():
    """Reads element 4 of an array of three: the run fails with 20063 and answers it."""
    p = Program()
    numbers = p.global_var("数组", INT, (3,))
    p.main().body = give_back(var(numbers, at(4)))
    return p


def branches_and_constants():
    """容器循环首 from 1 to 10 step 3 sums 22 and leaves its variable at 13; the 判断 chain takes its second
    branch (+100); a constant of the program (5) and the library's 红色 (255) are added: 382; × 10 + the length
    of a three-byte resource: 3823."""
    p = Program()
    main = p.main()
    r, j = main.local("和", INT), main.local("值", INT)
    five = p.constant("五", num(5))
    bytes3 = p.resource("三字节", b"\x01\x02\x03")
    add_to_r = lambda operand: assign(var(r), cmd(ADD, var(r), operand))
    main.body = (
        range_loop(num(1), num(10), num(3), var(j), add_to_r(var(j)))
        + switch([(cmd(EQUAL, var(j), num(12)), add_to_r(num(1000))),
                  (cmd(EQUAL, var(j), num(13)), add_to_r(num(100))),
                  (logical(True), add_to_r(num(100000)))],
                 add_to_r(num(10000)))
        + add_to_r(program_constant(five))
        + add_to_r(library_constant(18))
        + assign(var(r), cmd(ADD, cmd(MUL, var(r), num(10)), cmd(BYTES_LENGTH, program_constant(bytes3))))
        + give_back(var(r)))
    return p


def records_and_references():
    """A user data type {甲 int, 乙 text}: 40 + the length of "ab"; element (2, 1) of a 2 × 3 array read back by its
    single number 4: 7; a local doubled through a by-reference parameter: 10; 加一(100) through a subroutine
    pointer: 101; the length of the second of the texts {"a", "bc"}: 2000; byte 2 of the bytes of "xyz": 121.
    Sum 2281."""
    p = Program()
    pair = p.data_type("数对")
    first, second = pair.member("甲", INT), pair.member("乙", TEXT)
    g = p.global_var("对", pair.id)
    grid = p.global_var("表", INT, (2, 3))
    pointer = p.global_var("指针", SUB_POINTER)
    names = p.global_var("名单", TEXT, (2,))
    raw = p.global_var("字节", BYTES)
    double = p.sub("加倍")
    x = double.param("数", INT, BY_REFERENCE)
    double.body = assign(var(x), cmd(MUL, var(x), num(2)))
    plus_one = p.sub("加一", INT)
    n = plus_one.param("数", INT)
    plus_one.body = give_back(cmd(ADD, var(n), num(1)))
    main = p.main()
    v, r = main.local("乙", INT), main.local("和", INT)
    main.body = (
        assign(var(g, member(first.id)), num(40))
        + assign(var(g, member(second.id)), txt("ab"))
        + assign(var(grid, at(2), at(1)), num(7))
        + assign(var(v), num(5))
        + do(sub_call(double, var(v)))
        + assign(var(pointer), sub_pointer(plus_one))
        + assign(var(names), const_set(txt("a"), txt("bc")))
        + assign(var(raw), cmd(TO_BYTES, txt("xyz")))
        + assign(var(r), cmd(ADD, var(g, member(first.id)), cmd(TEXT_LENGTH, var(g, member(second.id))),
                             var(grid, at(4)), var(v), value(pointer_call(pointer, num(100))),
                             cmd(MUL, cmd(TEXT_LENGTH, var(names, at(2))), num(1000)), var(raw, at(2))))
        + give_back(var(r)))
    return p


def initialised_module(returned):
    """A module initialiser sets a module variable to 41 and answers `returned`; the start-up answers it + 1. The
    module's stored name goes on past a NUL, where a loaded text ends."""
    p = Program()
    m = p.module("程序集1\0之后")
    mv = p.module_var(m, "模块值", INT)
    init = p.sub("_初始化", INT, module=m)
    init.body = assign(var(mv), num(41)) + give_back(num(returned))
    p.initialiser(m, init)
    main = p.main()
    main.module = m
    r = main.local("和", INT)
    main.body = assign(var(r), cmd(ADD, var(mv), num(1))) + give_back(var(r))
    return p


def ends_itself():
    """结束 ends the program before its 返回: the run answers 20075 and shows nothing."""
    p = Program()
    p.main().body = do(command(END_PROGRAM)) + give_back(num(7))
    return p


def framed():
    """The seven-answering program behind a prefix of records, with a section of an unknown kind, an optional
    section that cannot be read, ten bytes more than its reader takes in the module-name section, and a second
    library whose reference is empty."""
    p = returns_seven()
    p.prefix = b"\x01" + b"\x09" * 4 + b"\x01" + cstr("a") + u32(3) + b"xyz" + b"\x02" + cstr("bc") + u32(0) + b"\x00"
    p.extra_sections = [(3, 0x09007319, "附加段", 0, b"\x55" * 7),
                        (4, WINDOWS, "坏窗口段", 1, b"\xff\xff\xff\x7f")]
    p.trailing = {MODULE_NAMES: b"\0" * 10}
    p.libraries = [CORE_REFERENCE, ""]
    p.long_counts = True
    return p


def embedded(type_code, data):
    blob = variable_record(type_code) + data
    return b"\x22" + u32(len(blob)) + blob


def operands():
    """The year of a date constant beyond the last day, which is clamped: 9999, × 10; an embedded int value: 7; the
    element of {10, 20, 30} picked by an index that a call computes (1 + 1): 20, × 100000; an int whose array
    descriptor starts above 200, and so is no array, holding 3: × 100000000. 302099997."""
    p = Program()
    listed = p.global_var("列表", INT, (3,))
    main = p.main()
    odd = Variable(p.new_id(KIND_VARIABLE | LOCAL), "单个", INT)
    odd.record = lambda: u32(INT) + u16(0) + b"\xc9\x01\x02\x03\x04" + cstr("单个") + cstr("")
    main.locals.append(odd)
    main.body = (
        assign(var(listed), const_set(num(10), num(20), num(30)))
        + assign(var(odd), num(3))
        + give_back_int(main, cmd(ADD, cmd(MUL, cmd(YEAR, b"\x19" + f64(3000000.0)), num(10)), embedded(INT, u32(7)),
                                  cmd(MUL, var(listed, at(cmd(ADD, num(1), num(1)))), num(100000)),
                                  cmd(MUL, var(odd), num(100000000)))))
    return p


def mismatched_handler():
    """The label's feedback event has two arguments and its handler takes one: no handler runs, and the run
    goes on to its end and answers 20070."""
    p = Program()
    f = FeedbackLabel(p)
    f.handler.param("参数一", INT)
    f.handler.body = give_back(num(5))
    p.main().body = f.load + do(command(ASSIGN, ref(place(p.global_var("回答", INT).id)), f.sent(1, 2))) + f.destroy
    return p


def borrowed_handler():
    """Two posted clicks: the second button has no bindings of its own and takes the first one's, whose handler
    writes a file; the third button's handler then destroys the window."""
    p = Program()
    w = p.window("窗口1", (0, 0, 300, 200))
    last = w.unit(BUTTON_TYPE, "按钮3", (10, 10, 80, 24))
    owner = w.unit(BUTTON_TYPE, "按钮1", (10, 40, 80, 24))
    borrower = w.unit(BUTTON_TYPE, "按钮2", (10, 70, 80, 24))
    borrower.source = owner
    written = p.sub("_按钮1_被单击", module=w.module)
    written.body = do(command(WRITE_FILE, txt("independent-borrowed.txt"), cmd(TO_BYTES, txt("借"))))
    w.on(owner, 0, written)
    start_clicked(p, w, last, b"", first_clicked=[(borrower, 200)])
    return p


def tab_window():
    """A tab of two pages holds a label on each; a posted click (once the window shows) writes whether each label
    is visible, selects the second page, and writes the same again: first page shown, then the second."""
    p = Program()
    w = p.window("窗口1", (0, 0, 300, 200))
    button = w.unit(BUTTON_TYPE, "按钮1", (200, 10, 80, 24))
    tab = w.unit(TAB_TYPE, "选择夹1", (10, 10, 180, 150),
                 u32(2) + u32(0) * 4 + block(b"") + text_list(["甲", "乙"]))
    first = w.unit(LABEL_TYPE, "标签甲", (20, 40, 60, 20), label_block("甲"))
    second = w.unit(LABEL_TYPE, "标签乙", (20, 40, 60, 20), label_block("乙"))
    first.container = second.container = tab.id
    tab.children = [first.id, 0, second.id, 0]
    shown = lambda unit: cmd(TO_BYTES, ref(place(unit.id, member(6))))
    start_clicked(p, w, button,
                  do(command(WRITE_FILE, txt("independent-tab.txt"), shown(first), shown(second)))
                  + assign(ref(place(tab.id, member(13))), num(1))
                  + do(command(WRITE_FILE, txt("independent-tab2.txt"), shown(first), shown(second))))
    return p


def unit_outside_window():
    """A unit named from a subroutine of no window's module: 20021."""
    p = Program()
    w = p.window("窗口1", (0, 0, 100, 100))
    label = w.unit(LABEL_TYPE, "标签1", (0, 0, 10, 10))
    main = p.main()
    r = main.local("左边", INT)
    main.body = assign(var(r), ref(place(label.id, member(1)))) + give_back(var(r))
    return p


def missing_start():
    p = Program()
    p.start = KIND_SUB | 0x777
    return p


def debug_image():
    """A debug image wants the development environment's window, which no test has: 20077."""
    p = returns_seven()
    p.kind = 2
    return p


def library_error():
    """相加 of a text and a number fails with the second of the library's own error texts."""
    p = Program()
    main = p.main()
    main.body = assign(var(main.local("文本", TEXT)), cmd(ADD, txt("a"), num(1))) + give_back(num(7))
    return p


class Damaged:
    """An image of another program, cut or changed after it was written."""

    def __init__(self, program, change):
        self.program, self.change = program, change

    def image(self):
        return self.change(self.program.image())


def edit_only():
    p = returns_seven()
    p.kind = 1
    return p


PROGRAMS = {
    "returns": returns_seven,
    "arithmetic": arithmetic,
    "texts": texts,
    "loops": loops,
    "subroutines": subroutines,
    "globals": globals_and_arrays,
    "dll": dll_commands,
    "window": clicking_window,
    "failing": failing,
    "dll_marshalling": dll_marshalling,
    "feedback": feedback_window,
    "menu": menu_window,
    "tab": tab_window,
    "borrowed": borrowed_handler,
    "operands": operands,
    "mismatched_handler": mismatched_handler,
    "unit_outside": unit_outside_window,
    "missing_start": missing_start,
    "debug": debug_image,
    "branches": branches_and_constants,
    "records": records_and_references,
    "initialised": lambda: initialised_module(-2),
    "refusing_initialiser": lambda: initialised_module(-1),
    "ends": ends_itself,
    "framed": framed,
    "edit_only": edit_only,
    "library_error": library_error,
    "bad_magic": lambda: Damaged(returns_seven(), lambda image: image[:4] + b"HPRX" + image[8:]),
    # without its end section (its last 100 bytes), and without 3 bytes more, which the section before needs
    "cut_short": lambda: Damaged(returns_seven(), lambda image: image[:-100]),
    "cut_in_section": lambda: Damaged(returns_seven(), lambda image: image[:-103]),
}


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, make in PROGRAMS.items():
        with open(os.path.join(folder, name + ".image"), "wb") as f:
            f.write(make().image())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
