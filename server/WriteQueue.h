#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "server/Database.h"

namespace server {

// Every write of the server goes through here: one writer thread with its own connection takes all
// the writes waiting at that moment, runs each inside its own savepoint of one transaction, and
// commits them together (one disk sync for many requests). Run returns only after the commit, so
// an answered request is on disk; a write that throws is rolled back alone and its error rethrown
// to its caller.
class WriteQueue {
public:
    using Write = std::function<void(Database&)>;

    explicit WriteQueue(const std::filesystem::path& path);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Runs `write` in the next transaction and waits for its commit.
    void Run(Write write);

private:
    struct Job {
        Write write;
        std::promise<void> done;
    };

    void WriterLoop();
    void CommitBatch(std::deque<Job>& batch);

    Database db;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread writer;
};

} // namespace server
