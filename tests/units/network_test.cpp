#include <gtest/gtest.h>

#include <thread>

#include "support/imports.h"
#include "support/input.h"
#include "units/network/sockets.h"

namespace corl::test {
namespace {

// The other end, on plain blocking sockets of the system's.
class Network : public testing::Test {
protected:
    static sockaddr_in Loopback(int port) { return ResolveAddress("127.0.0.1", port).value(); }

    static int PortOf(const Socket& socket) {
        sockaddr_in address{};
        int size = sizeof address;
        getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    static int FreePort(int type = SOCK_STREAM) { return PortOf(Socket::BoundTo(type, 0)); }

    static Socket Connected(int port, int type = SOCK_STREAM) {
        Socket peer(socket(AF_INET, type, 0));
        const sockaddr_in address = Loopback(port);
        EXPECT_EQ(connect(peer.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return peer;
    }

    static Socket Listening() {
        Socket listener = Socket::BoundTo(SOCK_STREAM, 0);
        listen(listener.Get(), 5);
        return listener;
    }

    static std::string ReadSome(const Socket& peer) {
        std::string piece(1 << 16, '\0');
        piece.resize(std::max(recv(peer.Get(), piece.data(), piece.size(), 0), 0));
        return piece;
    }

    WinSock winSock;
    Program program;
    Form& form = program.AddForm();
    const Expr count = program.Global(kIntType);
    const Block counted = Set(count, count + 1);
};

// Whether the system itself may send an echo request: where it runs on Linux, a user outside the kernel's ping group
// may not.
bool SystemCanPing() {
    using IcmpCreateFile = HANDLE(WINAPI*)();
    using IcmpCloseHandle = BOOL(WINAPI*)(HANDLE);
    using IcmpSendEcho = DWORD(WINAPI*)(HANDLE, in_addr, void*, WORD, void*, void*, DWORD, DWORD);
    const HMODULE icmp = LoadLibraryA("icmp.dll");
    const auto create = FindExport<IcmpCreateFile>(icmp, "IcmpCreateFile");
    const auto close = FindExport<IcmpCloseHandle>(icmp, "IcmpCloseHandle");
    const auto send = FindExport<IcmpSendEcho>(icmp, "IcmpSendEcho");
    const HANDLE port = create();
    char request[8] = "echo", reply[256];
    in_addr loopback{};
    loopback.s_addr = htonl(INADDR_LOOPBACK);
    const bool answered = send(port, loopback, request, sizeof request, nullptr, reply, sizeof reply, 1000) > 0;
    close(port);
    FreeLibrary(icmp);
    return answered;
}

// The first start of Windows Sockets that the library asks for fails, as it may where the network is not ready.
int startsAsked = 0;
const ReplacedImport* startUp = nullptr;

int WINAPI RefuseTheFirstStart(WORD version, WSADATA* details) {
    if (++startsAsked == 1) return WSASYSNOTREADY;
    return startUp->Original<decltype(WSAStartup)>()(version, details);
}

TEST(NetworkStart, AFailedStartIsTriedAgain) {
    const ReplacedImport replaced("WSAStartup", RefuseTheFirstStart);
    startUp = &replaced;
    EXPECT_EQ(Summary(Program().Run(Repeat(3, Cmd("取主机名")))), "");
    EXPECT_EQ(startsAsked, 2) << "until one succeeds";
}

TEST_F(Network, NamesResolveAndLoopbackAnswers) {
    EXPECT_EQ(Summary(program.Run(Print(Cmd("转换为IP地址", "localhost"), Cmd("转换为主机名", "no address"),
                                        Cmd("取主机名") != "", Cmd("转换为主机名", "127.0.0.1") != "",
                                        Cmd("通信测试", "127.0.0.1") >= 0, Cmd("通信测试", "")))),
              std::string(R"("127.0.0.1" "" true true )") + (SystemCanPing() ? "true" : "false") + " -1");
}

TEST_F(Network, DatagramsArriveWholeAndSurviveANestedEvent) {
    const int port = FreePort(SOCK_DGRAM);
    FormUnit& unit = form.Add("超文本浏览框").WithBlock(Stored(1, port));
    unit.On("数据到达", {counted, If(count == 1, WaitUntil(count == 2)), Print(unit.Call("取回数据"))});
    const Socket peer = Socket::BoundTo(SOCK_DGRAM, 0);
    const Outcome outcome = program.Run({
        form.Load(),
        Do([&] {
            for (const char* text : {"a", "bc"}) send(Connected(port, SOCK_DGRAM).Get(), text, std::strlen(text), 0);
        }),
        WaitUntil(count == 2),
        Print(unit.Call("取回数据"), unit.Call("发送数据", "127.0.0.1", PortOf(peer), "hi")),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), "<62 63> <61> <> true");
    EXPECT_EQ(ReadSome(peer), std::string("hi", 3));
    const DesignedUnit designed("数据报", Stored(1, port));
    EXPECT_TRUE(Socket::BoundTo(SOCK_DGRAM, port)) << "neither the ended run nor the designer holds the port";
}

TEST_F(Network, ClientHearsTheLastBytesBeforeTheCloseAndMayReconnect) {
    const Socket listener = Listening();
    FormUnit& client = form.Add("客户");
    const Expr connect = client.Call("连接", "localhost", PortOf(listener));
    client.On("数据到达", Print(client.Call("取回数据")));
    client.On("连接断开", {Print(client.Call("发送数据", 1), connect), counted});
    const Outcome outcome = program.Run({
        form.Load(),
        Print(client.Call("连接", "127.0.0.1", FreePort()), connect),
        Do([&] { send(Socket(accept(listener.Get(), nullptr, nullptr)).Get(), "z", 1, 0); }),
        WaitUntil(count == 1),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), "false true <7a> false true");
}

TEST_F(Network, TenMegabytesCrossInOrderThoughTheSenderHangsUpAtOnce) {
    const int port = FreePort();
    FormUnit &server = form.Add("服务器").WithBlock(Stored(1, port)), &client = form.Add("客户");
    const Expr half = program.Global(kByteSetType), file = program.Global(kIntType);
    server.On("数据到达", Cmd("写出字节集", file, server.Call("取回数据")));
    server.On("客户离开", counted);
    const Outcome outcome = program.Run({
        form.Load(),
        Set(file, Cmd("打开内存文件")),
        Set(half, Cmd("取重复字节集", 750'000, Bytes{1, 2, 3, 4, 5, 6, 7})),
        Print(client.Call("连接", "127.0.0.1", port), client.Call("发送数据", half), client.Call("发送数据", half)),
        client.Call("断开连接"),
        WaitUntil(count == 1),
        Cmd("移到文件首", file),
        Print(Cmd("读入字节集", file, 20'000'000) == half + half),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), "true true true true");
}

TEST_F(Network, ServerServesTwoHundredClients) {
    const int port = FreePort();
    FormUnit& server = form.Add("服务器").WithBlock(Stored(1, port));
    const Expr name = server.Call("取回客户"), left = program.Global(kIntType);
    server.On("客户进入", {server.Call("发送数据", name, name, 0), counted,
                           If(count == 200, {server.Call("断开客户", name), Print(name != "")})});
    server.On("客户离开", Set(left, left + 1));
    std::vector<Socket> peers;
    const Block check = Do([&] {
        for (const Socket& peer : peers) EXPECT_EQ(ReadSome(peer), "127.0.0.1:" + std::to_string(PortOf(peer)) + '\0');
        peers.clear();
    });
    const Outcome outcome = program.Run({
        form.Load(),
        Repeat(200, {Do([&] { peers.push_back(Connected(port)); }), Cmd("处理事件")}),
        WaitUntil(count == 200),
        If(count == 200, check),
        WaitUntil(left == 200),
        Print(left, name, server.Call("发送数据", "nobody", 1)),
        form.Call("销毁"),
    });
    EXPECT_EQ(Summary(outcome), R"(true 200 "" false)");
}

TEST_F(Network, TwoClientsOfOneNameCanBothBeDisconnected) {
    const int port = FreePort();
    FormUnit& server = form.Add("服务器").WithBlock(Stored(1, port));
    server.On("客户进入", counted).On("客户离开", counted);
    const sockaddr_in from = Loopback(FreePort());
    std::vector<Socket> peers;
    const Block connectTwice = Do([&] {
        for (const char* host : {"127.0.0.1", "127.0.0.2"}) {
            const SOCKET peer = peers.emplace_back(socket(AF_INET, SOCK_STREAM, 0)).Get();
            const sockaddr_in to = ResolveAddress(host, port).value();
            setsockopt(peer, SOL_SOCKET, SO_REUSEADDR, AsChars(BytesOf(TRUE)).data(), sizeof(BOOL));
            EXPECT_EQ(bind(peer, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
            EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        }
    });
    const Expr disconnect = server.Call("断开客户", "127.0.0.1:" + std::to_string(ntohs(from.sin_port)));
    EXPECT_EQ(Summary(program.Run({form.Load(), connectTwice, WaitUntil(count == 2), Repeat(3, disconnect),
                                   Print(count), form.Call("销毁")})),
              "4");
}

TEST_F(Network, AFloodLeavesRoomForTimersAndAHandlerMayCloseTheWindow) {
    const int port = FreePort();
    FormUnit& server = form.Add("服务器").WithBlock(Stored(1, port));
    form.Add("时钟").WithBlock(Stored(1, 20)).On("周期事件", counted);
    server.On("数据到达", If(count >= 10, form.Call("销毁")));
    std::jthread flood;
    const Block start = Do([&] {
        flood = std::jthread([peer = Connected(port), noise = std::string(1 << 16, 'x')] {
            while (send(peer.Get(), noise.data(), noise.size(), 0) > 0) continue;
        });
    });
    EXPECT_EQ(program.Run({form.Load(), start, Return(7)}).exitValue, 7);
}

TEST(SerialPort, SendsStopsAndRestartsFromInsideItsHandler) {
    Program program;
    Form& form = program.AddForm();
    FormUnit& port = form.Add("端口").WithBlock(Stored(1, 12, 9600, 8, 1, 0, 1000, 0, ""));
    const Expr isOpen = Cmd("是否已创建", form);
    port.On("数据到达", [&](auto& arguments) {
        const Expr& byte = arguments[0];
        return Block{Print(byte), Switch({{byte == 0, Print(port.Call("发送数据", Byte(200)))},
                                          {byte == 200,
                                           {port.Call("停止"), Print(port.Call("发送数据", 1), port.Call("启动")),
                                            port.Call("发送数据", Byte(9))}},
                                          {byte == 9, form.Call("销毁")}})};
    });
    port.On("收到信号", [](auto& arguments) { return Print(arguments[0]); });
    const Outcome outcome = program.Run({
        form.Load(),
        Do([&] { SendMessageA(port.Handle(), WM_USER + 8, 0, 0); }),
        Print(port.Call("发送数据", "a"), port.Call("启动"), port.Call("发送数据", "a")),
        WaitUntil(!isOpen),
        If(isOpen, form.Call("销毁")),
    });
    EXPECT_EQ(Summary(outcome), "7 false true true 97 0 true 200 false true 9");
}

TEST(SerialPort, AMissingPortOnlyAnswersFalse) {
    Program program;
    Form& form = program.AddForm();
    FormUnit& port = form.Add("端口");
    EXPECT_EQ(Summary(program.Run(
                  {form.Load(), Set(port["端口号"], 20), Print(port["端口号"], port.Call("启动")), form.Call("销毁")})),
              "16 false");
    EXPECT_EQ(DesignedUnit("端口").Save(), Stored(2, 1, 19200, 8, 1, 0, 1000, 0, "", 0));
}

}  // namespace
}  // namespace corl::test
