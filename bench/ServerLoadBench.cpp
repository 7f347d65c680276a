// 50 clients at once against the game's server: each signs in, then reports rising scores and
// fetches the time over one kept-alive HTTPS connection. Reports requests a second, the latency's
// median and p99, and the scores that did not arrive (lost writes, read back from the board).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"

namespace {

constexpr int CLIENTS = 50;
// Clients start no new round after this long, but a round already begun runs to its end, so the
// rate is worked out from measured time.
constexpr auto RUN = std::chrono::seconds(5);

// Each client thread writes only its own record, and the records are read after the join, so they
// need no lock.
struct Client {
    std::string name;
    std::string id;
    std::string token;
    // The highest score answered with status 200, as scores only rise; 0 if none was.
    int64_t lastAcked = 0;
    // Two entries a round, the score report and then the time request, failed ones included.
    std::vector<double> latencies;  // milliseconds
    int failures = 0;
};

// A kept-alive connection that checks the server's certificate against `caFile`.
std::unique_ptr<httplib::SSLClient> Connect(int port, const std::string& caFile) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    client->set_ca_cert_path(caFile.c_str());
    client->enable_server_certificate_verification(true);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    return client;
}

// Signs in, then loops until `end`. The deadline is shared by the clients and set before sign-in,
// so signing in uses up part of the run.
void RunClient(int port, const std::string& caFile, Client& me, std::chrono::steady_clock::time_point end) {
    auto http = Connect(port, caFile);
    auto signIn = http->Post("/players", nlohmann::json{{"name", me.name}}.dump(), "application/json");
    if (!signIn || signIn->status != 201) return void(++me.failures);
    const auto answer = nlohmann::json::parse(signIn->body);
    me.id = answer["id"];
    me.token = answer["token"];
    const httplib::Headers auth{{"Authorization", "Bearer " + me.token}};
    // The score goes up even after a failed report, so no value is sent twice and one number per
    // player is enough to check the board.
    for (int64_t score = 1; std::chrono::steady_clock::now() < end; ++score) {
        const auto start = std::chrono::steady_clock::now();
        auto put = http->Post("/players/" + me.id + "/scores/0", auth, nlohmann::json{{"score", score}}.dump(),
                             "application/json");
        // Ends the first timing and starts the second: start 0, mid 3 and done 5 ms record 3 and
        // 2.
        const auto mid = std::chrono::steady_clock::now();
        auto time = http->Get("/time.php", auth);
        const auto done = std::chrono::steady_clock::now();
        if (put && put->status == 200) me.lastAcked = score;
        else ++me.failures;
        if (!time || time->status != 200) ++me.failures;
        me.latencies.push_back(std::chrono::duration<double, std::milli>(mid - start).count());
        me.latencies.push_back(std::chrono::duration<double, std::milli>(done - mid).count());
    }
}

// Players whose score on the board is below what the server acknowledged to them.
int LostWrites(int port, const std::string& caFile, const std::vector<Client>& clients) {
    auto http = Connect(port, caFile);
    const auto board = http->Get("/leaderboards/0?count=100");
    // A board that cannot be read counts as a loss for every client.
    if (!board || board->status != 200) return CLIENTS;
    const auto entries = nlohmann::json::parse(board->body)["entries"];
    int lost = 0;
    for (const Client& client : clients) {
        // Below even the starting 0 of lastAcked, so a client without a row on the board counts as
        // lost.
        int64_t stored = -1;
        for (const auto& entry : entries) {
            if (entry["name"] == client.name) stored = entry["score"];
        }
        // A higher stored score is no loss: the server may have saved a report whose answer never
        // came back.
        if (stored < client.lastAcked) ++lost;
    }
    return lost;
}

void ServerLoad(benchmark::State& state) {
    // The process id keeps runs at the same time apart, and clearing the directory keeps old
    // scores off the board.
    const auto data = std::filesystem::temp_directory_path() / ("bench-server-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    server::ServerOptions options;
    options.dataDir = data;
    options.port = 0;
    options.rate = 0;
    options.threads = CLIENTS + 14;
    server::GameServer gameServer(options);
    // Binding comes before the listener thread starts, so the port is known by the time the
    // clients need it.
    const int port = gameServer.Bind();
    std::thread listener([&] { gameServer.Listen(); });
    const std::string caFile = (data / "server-cert.pem").string();

    for (auto _ : state) {
        std::vector<Client> clients(CLIENTS);
        // LostWrites finds players by name, so the names must differ.
        for (int i = 0; i < CLIENTS; ++i) clients[i].name = "bench-" + std::to_string(i);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        // The threads hold references into the vector, which must not be resized until they are
        // joined.
        for (auto& client : clients) threads.emplace_back(RunClient, port, caFile, std::ref(client), start + RUN);
        for (auto& thread : threads) thread.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        std::vector<double> latencies;
        int failures = 0;
        for (const Client& client : clients) {
            latencies.insert(latencies.end(), client.latencies.begin(), client.latencies.end());
            failures += client.failures;
        }
        std::sort(latencies.begin(), latencies.end());
        // The index is rounded down: with 1000 latencies, 0.99 * 999 = 989.01 picks entry 989 of
        // the sorted list. An empty list gives 0.
        const auto at = [&](double share) { return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(share * (latencies.size() - 1))]; };
        state.counters["requests_per_second"] = static_cast<double>(latencies.size()) / seconds;
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["failed_requests"] = failures;
        state.counters["lost_writes"] = LostWrites(port, caFile, clients);
    }
    // Listen runs on the other thread, so the server is stopped before the join, and the data goes
    // only after both.
    gameServer.Stop();
    listener.join();
    std::filesystem::remove_all(data);
}

// One iteration is already a whole timed run. Real time is used because the work happens on other
// threads while this one waits.
BENCHMARK(ServerLoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
