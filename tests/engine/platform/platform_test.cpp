/*
 * Exercises the platform layer piece by piece: byte encoding, digests, saved preferences,
 * settings, archives, parsers, web requests, sockets, links, ads and work posted to the main
 * thread. Much of it feeds in damaged, missing or refused input and checks that the answer is an
 * error or an empty value and that earlier data survives. Tests that depend on time run a
 * TestWorld for long enough, while network tests poll real loopback connections with a time limit.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/ad_service.h"
#include "engine/platform/application.h"
#include "engine/platform/archive.h"
#include "engine/platform/config.h"
#include "engine/platform/digest.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/links.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/obj.h"
#include "engine/platform/preferences.h"
#include "engine/platform/sockets.h"
#include "support/test_world.h"
#include "support/zip.h"
#include "test-host/host/web_server.h"

namespace skerry::engine {
namespace {

const Path& dataDir() {
    return Application::options.dataDir;
}

TEST(Bytes, AreLittleEndianAndNeverReadPastTheirEnd) {
    const std::string longText(200, 'x');
    const Bytes bytes = ByteWriter().i16(-2).u8(300).f32(1).string(longText).data();
    // -2 is feff, 300 keeps its low byte 2c, 1.0 is 0000803f, and the length 200 takes two bytes,
    // c8 and 01, with seven bits in each.
    EXPECT_EQ(toHex(ByteSpan(bytes).first(9)), "feff2c0000803fc801");

    ByteReader in(bytes);
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.u8(), 44);
    EXPECT_EQ(in.f32(), 1);
    // The span starts at the string's length but holds just 98 of the 200 characters it announces.
    EXPECT_THROW(ByteReader(ByteSpan(bytes).subspan(7, 100)).string(), DataError);
    EXPECT_EQ(in.string(), longText);
    EXPECT_THROW(in.u8(), DataError);
    // Every byte says that the length goes on, so it has no end to find.
    EXPECT_THROW(ByteReader(Bytes(9, 0xFF)).string(), DataError);
}

TEST(Bytes, AreWrittenWhereTheWriterStands) {
    ByteWriter out;
    out.u32(0x04030201);
    // Going back overwrites bytes 1 and 2 and leaves the fourth as it was. Seeking to 6, past the
    // end at 4, fills the two bytes between with zeros.
    out.seek(1);
    out.u16(0xBBAA);
    EXPECT_EQ(out.position(), 3u);
    out.seek(6);
    out.u8(0xCC);
    EXPECT_EQ(toHex(out.data()), "01aabb040000cc");
}

TEST(Digests, MatchThePublishedCheckValues) {
    EXPECT_EQ(crc32(asBytes("123456789")), 0xCBF43926);
    EXPECT_EQ(toHex(md5(asBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Preferences, ReachTheDiskByThemselves) {
    TestWorld world;
    Preferences::setInt("kills", -7);
    Preferences::setFloat("scale", 0.3f);
    Preferences::setString("name", "Åsa\n");
    // Nothing calls flush, so the values reach the file only if they are saved in the course of
    // this second.
    world.run(1.1f);

    // This 0 is still unsaved when the file is opened again, so reading -7 shows that the value
    // came from the disk.
    Preferences::setInt("kills", 0);
    Preferences::open(dataDir() / "preferences.bin");
    EXPECT_EQ(Preferences::getInt("kills"), -7);
    EXPECT_EQ(Preferences::getFloat("scale"), 0.3f);
    EXPECT_EQ(Preferences::getString("name"), "Åsa\n");
    // The name is stored as text, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::getInt("name", 5), 5);
}

TEST(Preferences, SayOnceThatTheyCannotBeWrittenUntilTheyCan) {
    TestWorld world;
    int warnings = 0;
    const int receiver = Log::addReceiver([&](const LogLine& line) { warnings += line.kind == LogKind::Warning; });
    const Path file = dataDir() / "blocked" / "preferences.bin";
    // A folder with something in it stands where the file should go, so that the file cannot
    // simply replace it.
    std::filesystem::create_directories(file / "in the way");
    Preferences::open(file);
    for (const int value : {1, 2, 3}) {
        Preferences::setInt("gold", value);
        world.run(1.1f);
    }
    EXPECT_EQ(warnings, 1);
    std::filesystem::remove_all(file);
    // No value is set after the way is cleared: the write that failed has to be tried again by
    // itself.
    world.run(1.1f);
    EXPECT_TRUE(fileExists(file));
    // A failure after a good write is news again.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
    Preferences::setInt("gold", 4);
    world.run(1.1f);
    // The receiver refers to a local variable, so it must be gone before the test returns.
    Log::removeReceiver(receiver);
    EXPECT_EQ(warnings, 2);
}

TEST(Preferences, KeepEveryDamagedFile) {
    TestWorld world;
    const Path file = dataDir() / "profile" / "preferences.bin";
    for (const int round : {1, 2}) {
        Preferences::open(file);
        Preferences::setInt("gold", round);
        Preferences::flush();
        Bytes damaged = readFile(file).value();
        // One flipped bit is enough for the whole file to be refused.
        damaged.back() ^= 1;
        // The result is an error if there is one, so false means written.
        ASSERT_FALSE(writeFile(file, damaged));

        Preferences::open(file);
        EXPECT_FALSE(Preferences::has("gold"));
        // The second round must not overwrite what the first one kept, hence the rising number.
        // The path is copied before the ending is added, so file itself stays the same.
        EXPECT_EQ(readFile(Path(file) += format(".damaged-{}", round)), damaged);
    }
}

TEST(Config, NamesTheLineOfABadSetting) {
    TestWorld world;
    const Path file = dataDir() / "mine.yaml";
    for (const auto& [line, complaint] : {std::pair{"master.lobby_port: 70000", "must be a port"},
                                          {"master.address: ::1", "must be an IPv4 address"},
                                          {"ads.answer: maybe", "must be one of finished, skipped"},
                                          {"master.adress: 10.0.0.1", "there is no setting"}}) {
        ASSERT_FALSE(writeFile(file, asBytes(format("ads.seconds: 9\n{}\n", line))));
        try {
            Config::load(file);
            // Reached only if the bad line was accepted.
            ADD_FAILURE() << line;
        } catch (const ConfigError& error) {
            EXPECT_TRUE(contains(error.what(), "mine.yaml:2: ") && contains(error.what(), complaint)) << error.what();
        }
    }
    // The good line before the bad one has taken effect, while the port 70000, above the limit of
    // 65535, has not.
    EXPECT_EQ(Config::number("ads.seconds"), 9);
    EXPECT_EQ(Config::port("master.lobby_port"), 12345);
}

TEST(ZipArchive, UnpacksOnlyInsideItsFolder) {
    TestWorld world;
    const Path folder = dataDir() / "deep" / "unpacked";
    // The first name has dots but stays inside the folder and is unpacked as b.txt. The next three
    // would land outside by climbing, by climbing with backslashes, or by an absolute path; the
    // folder entry yields no file.
    const ZipArchive archive(makeZip({{"a/../b.txt", "b"},
                                      {"../up.txt", "x"},
                                      {"a\\..\\..\\up.txt", "x"},
                                      {(dataDir() / "absolute.txt").string(), "x"},
                                      {"empty/", ""},
                                      {"c/d.txt", "d"}}));
    EXPECT_EQ(archive.extractAll(folder), (std::vector{folder / "b.txt", folder / "c/d.txt"}));
    EXPECT_EQ(readFile(folder / "c/d.txt"), Bytes{'d'});
    // Both climbing names would have left up.txt here, one level above the folder.
    EXPECT_TRUE(listFiles(dataDir() / "deep").empty());
    EXPECT_FALSE(fileExists(dataDir() / "absolute.txt"));
    EXPECT_THROW(ZipArchive(Bytes{'P', 'K', 3, 4}), DataError);
}

TEST(Inflate, RefusesWhatIsCutShortOrTooLarge) {
    const Bytes thousandZeros{0x78, 0x9C, 0x63, 0x60, 0x18, 0x05, 0xA3, 0x60, 0x14,
                              0x0C, 0x77, 0x00, 0x00, 0x03, 0xE8, 0x00, 0x01};
    EXPECT_EQ(inflate(thousandZeros, 1000), Bytes(1000));
    // The limit is inclusive: 1000 bytes fit into 1000, and with 999 the call throws instead of
    // returning a shortened result.
    EXPECT_THROW(inflate(thousandZeros, 999), DataError);
    EXPECT_THROW(inflate(ByteSpan(thousandZeros).first(10), 1000), DataError);
}

TEST(Obj, MirrorsIntoOurSpaceAndSkipsBadFaces) {
    // The first face names a vertex that does not exist and the second uses one twice, so both are
    // dropped. The third has four corners and becomes two triangles, hence six positions.
    const auto shapes = parseObj("v 0 0 0\nv 0 0 1\nv 1 0 1\nv 1 0 0\nf 1 2 99\nf 1 1 2\nf 1 2 3 4\n");
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_EQ(shapes[0].positions.size(), 6U);
    // This is the third vertex, (1, 0, 1), with x negated. Mirroring turns a face over, so its
    // corners also change order, which keeps the normal pointing up.
    EXPECT_EQ(shapes[0].positions[1], Vec3(-1, 0, 1));
    EXPECT_EQ(shapes[0].normals[0], kUp);
    EXPECT_TRUE(parseObj("<html>Not found</html>").empty());
}

TEST(Json, GivesNullForWhatIsNotThere) {
    const Json version = Json::parse(R"({"results": [{"version": "1.4"}]})")["results"][0]["version"];
    EXPECT_EQ(version.text(), "1.4");
    // Empty and cut-off text, a null, a list in place of an object, an empty list, and a number
    // where text is expected: the chain of lookups must get through them all without throwing.
    for (const char* text : {"", "{", "null", "[1]", R"({"results": []})", R"({"results": [{"version": 1}]})"}) {
        EXPECT_FALSE(Json::parse(text)["results"][0]["version"].text()) << text;
    }
}

TEST(HttpRequest, FetchesFromTheWebAndNowhereElse) {
    host::WebServer server;
    const std::string hello = server.serve("/hello", asBytes("hello"));
    const std::string localFile = "file://" __FILE__;
    for (const auto& [url, body] : {std::pair{hello, "hello"},
                                    {server.redirect("/moved", hello), "hello"},
                                    {server.addressOf("/missing"), ""},
                                    {localFile, ""},
                                    {server.redirect("/sneaky", localFile), ""}}) {
        HttpRequest request(url);
        while (!request.isDone()) std::this_thread::yield();
        EXPECT_EQ(asText(request.body()), body) << url;
        // Holds for good and failed requests alike: there is an error text exactly when the
        // request did not succeed.
        EXPECT_EQ(request.succeeded(), request.error().empty()) << url;
    }
}

/// A plain blocking socket on the loopback address, for the other end of a connection.
class LoopbackPeer {
public:
    LoopbackPeer(IpFamily family, int type) : family(family), descriptor(socket(domain(), type, 0)) {
        // Port 0 lets the system choose a free one, and getsockname below reads back which it was.
        sockaddr_storage address = loopback(0);
        socklen_t length = sizeof address;
        // Stops at the first call that fails and leaves bound false. Datagram sockets skip listen,
        // which is for streams.
        bound = descriptor >= 0 && bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                (type != SOCK_STREAM || listen(descriptor, 1) == 0);
        const auto& in4 = reinterpret_cast<const sockaddr_in&>(address);
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        endpoint = {*IpAddress::parse(family == IpFamily::V4 ? "127.0.0.1" : "::1"),
                    ntohs(family == IpFamily::V4 ? in4.sin_port : in6.sin6_port)};
        // Makes a receive that gets nothing fail after five seconds instead of hanging the test.
        timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~LoopbackPeer() { close(descriptor); }

    int domain() const { return family == IpFamily::V4 ? AF_INET : AF_INET6; }
    sockaddr_storage loopback(std::uint16_t port) const {
        sockaddr_storage address{};
        if (family == IpFamily::V4) {
            auto& in4 = reinterpret_cast<sockaddr_in&>(address);
            in4 = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        } else {
            auto& in6 = reinterpret_cast<sockaddr_in6&>(address);
            in6.sin6_family = AF_INET6;
            in6.sin6_port = htons(port);
            in6.sin6_addr = in6addr_loopback;
        }
        return address;
    }

    // Must be declared before descriptor: members are initialised in this order, and opening the
    // socket asks domain(), which reads the family.
    IpFamily family;
    int descriptor;
    bool bound = false;
    Endpoint endpoint;
};

/// Polls until the condition holds, for a few seconds at most.
bool eventually(const std::function<bool()>& condition) {
    // 500 tries, 10 ms apart, make about five seconds.
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(Sockets, CarryDatagramsAndStreamsOverBothFamiliesWithoutBlocking) {
    for (const IpFamily family : {IpFamily::V4, IpFamily::V6}) {
        LoopbackPeer server(family, SOCK_DGRAM);
        if (!server.bound) continue;  // A machine without IPv6 on its loopback.
        UdpSocket socket(family);
        EXPECT_FALSE(socket.receive()) << "nothing has come yet";
        // As with files, the result is an error, so false means sent.
        EXPECT_FALSE(socket.send(server.endpoint, asBytes("ping")));
        char text[16]{};
        sockaddr_storage sender{};
        socklen_t length = sizeof sender;
        // Fills in the sender's address and its length, which sendto needs to answer a socket
        // whose port the test does not know.
        ASSERT_EQ(recvfrom(server.descriptor, text, sizeof text, 0, reinterpret_cast<sockaddr*>(&sender), &length), 4);
        EXPECT_EQ(std::string_view(text, 4), "ping");
        sendto(server.descriptor, "pong", 4, 0, reinterpret_cast<sockaddr*>(&sender), length);
        std::optional<UdpSocket::Datagram> answer;
        EXPECT_TRUE(eventually([&] { return (answer = socket.receive()).has_value(); }));
        EXPECT_EQ(asText(answer->bytes), "pong");
        EXPECT_EQ(answer->sender, server.endpoint);

        LoopbackPeer listener(family, SOCK_STREAM);
        TcpConnection connection(listener.endpoint);
        // Sent before the connection is known to be open, so the bytes have to wait and go out
        // once it is.
        connection.send(asBytes("hello"));
        const int accepted = accept(listener.descriptor, nullptr, nullptr);
        ASSERT_GE(accepted, 0);
        EXPECT_TRUE(eventually([&] { return connection.poll() == TcpConnection::State::Open; }));
        // Waits for all five bytes, since a stream may deliver them in pieces.
        ASSERT_EQ(recv(accepted, text, 5, MSG_WAITALL), 5);
        EXPECT_EQ(std::string_view(text, 5), "hello");
        send(accepted, "world", 5, 0);
        close(accepted);
        std::string received;
        EXPECT_TRUE(eventually([&] {
            // Receiving comes before the look at the state, so the last bytes are collected in the
            // same round that finds the connection closed.
            received += asText(connection.receive());
            return connection.state() == TcpConnection::State::Closed;
        }));
        EXPECT_EQ(received, "world");

        Endpoint nobody = listener.endpoint;
        // With the listener gone, its port refuses connections. The -1 keeps the destructor from
        // closing a descriptor number that may belong to another socket by then.
        close(std::exchange(listener.descriptor, -1));
        TcpConnection refused(nobody);
        EXPECT_TRUE(eventually([&] { return refused.poll() == TcpConnection::State::Failed; }));
        EXPECT_TRUE(refused.error());
    }
}

TEST(Links, OpenOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    Links::opener = [&](const std::string& url) { opened.push_back(url); };
    // An empty address, a local file and something that reads like a command-line option are to be
    // dropped; the web and store addresses go through unchanged and in order.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org", "market://details?id=x"}) {
        Links::open(url);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org", "market://details?id=x"}));
}

TEST(AdService, AnswersLaterAsItsSettingSays) {
    TestWorld world;
    for (const auto& [answer, expected] : {std::pair{"finished", std::vector{AdResult::Finished}},
                                           {"skipped", {AdResult::Skipped}},
                                           {"failed", {AdResult::Failed}},
                                           {"never", {}}}) {
        Config::set("ads.answer", answer);
        std::vector<AdResult> results;
        AdService::show("video", [&](AdResult result) { results.push_back(result); });
        // The answer must not come from inside show, before the caller has gone on.
        EXPECT_TRUE(results.empty());
        world.run(3);
        EXPECT_EQ(results, expected) << answer;
        // This holds for "never" too: no result arrives, yet the ad is no longer showing.
        EXPECT_FALSE(AdService::showing());
    }
}

TEST(MainThread, RunsWhatOtherThreadsPost) {
    TestWorld world;
    std::thread::id ranOn;
    // Joining first makes sure that the work has been posted before the step, which then has to
    // run it on the test's own thread.
    std::thread([&] { MainThread::post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    world.step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace skerry::engine
