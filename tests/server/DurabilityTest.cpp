/*
 * Kills the server with SIGKILL while six threads post saves, restarts it on the same data folder
 * and checks which save each player gets back. Each thread writes for its own player and records
 * in its Writer the last number sent and the last one answered with 200. After the restart these
 * two numbers bound the saves that may be found, and the body must equal one of them byte for
 * byte.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ServerProcess.h"
#include "tests/support/ServerRequests.h"
#include "tests/support/TempFolder.h"

namespace {

using tests::ServerRequests;

constexpr int PLAYERS = 6;

// Save number `seq` of player `player`: 16 KB that tell both apart in every byte, so any torn or
// mixed write would show.
std::string Payload(int player, int seq) {
    // The filler depends on the offset too: for player 1, save 2, the byte at offset 100 is 31 +
    // 14 + 100 = 145.
    std::string bytes = "player " + std::to_string(player) + " save " + std::to_string(seq) + ";";
    while (bytes.size() < 16384) bytes += static_cast<char>((player * 31 + seq * 7 + bytes.size()) & 0xFF);
    return bytes;
}

// Written by one thread and polled by the test while it runs, hence the atomics; -1 means no save
// yet.
struct Writer {
    ServerRequests::SignedIn player;
    std::atomic<int> lastAcked{-1};
    std::atomic<int> lastSent{-1};
};

void WriteUntilRefused(const ServerRequests& requests, int index, Writer& writer, std::atomic<bool>& stop) {
    for (int seq = 0; !stop; ++seq) {
        writer.lastSent = seq;
        const auto response = requests.Post("/players/" + writer.player.id + "/save", Payload(index, seq),
                                            writer.player.token, {{"X-Progress", std::to_string(seq)}});
        // Returning here leaves lastSent one ahead of lastAcked: with 7 acknowledged and 8 cut
        // off, either may be stored.
        if (response.status != 200) return;
        writer.lastAcked = seq;
    }
}

TEST(ServerKilledMidWrite, KeepsEveryAcknowledgedSaveAndNoHalfMadeOne) {
    tests::TempFolder data{"durability"};
    tests::ServerProcess process{data.Path(), {"--rate", "0"}};
    process.Start();
    ServerRequests requests{process};
    std::vector<Writer> writers(PLAYERS);
    for (auto& writer : writers) writer.player = requests.SignIn();

    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < PLAYERS; ++i) {
        threads.emplace_back([&, i] { WriteUntilRefused(requests, i, writers[i], stop); });
    }
    // Kill once every player has a few saves acknowledged, while their next ones are in flight.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto enoughAcked = [&] {
        for (auto& writer : writers) {
            // Numbers start at 0, so 3 means four acknowledged saves.
            if (writer.lastAcked < 3) return false;
        }
        return true;
    };
    while (!enoughAcked() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    process.Kill(SIGKILL);
    stop = true;
    // Joined before the assertion below, which may leave the test: destroying a joinable thread
    // would terminate the whole program.
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(enoughAcked()) << "the writers never got going";

    process.Start();
    for (int i = 0; i < PLAYERS; ++i) {
        const auto response = requests.Get("/players/" + writers[i].player.id + "/save", writers[i].player.token);
        ASSERT_EQ(response.status, 200) << "player " << i;
        const std::string body = response.BodyText();
        const int acked = writers[i].lastAcked;
        const int sent = writers[i].lastSent;
        bool matched = false;
        // The stored save is the last acknowledged one, or one sent after it whose answer was cut off.
        for (int seq = acked; seq <= sent && !matched; ++seq) matched = body == Payload(i, seq);
        EXPECT_TRUE(matched) << "player " << i << ": stored save is none of saves " << acked << " to " << sent;
    }
}

} // namespace
