/*
 * Gathers writes from many threads into shared transactions run by one thread. Run queues a job
 * and blocks on its future; the loop takes the whole queue, commits it and then answers each
 * promise. A write must not call Run itself, since the writer thread would wait for itself.
 */
#include "server/WriteQueue.h"

#include <vector>

namespace server {

// The thread member is declared last, so the members its loop uses are built before it starts.
WriteQueue::WriteQueue(const std::filesystem::path& path) : db(path), writer([this] { WriterLoop(); }) {}

WriteQueue::~WriteQueue() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    writer.join();
}

void WriteQueue::Run(Write write) {
    std::future<void> done;
    {
        std::lock_guard lock(mutex);
        jobs.push_back({std::move(write), {}});
        done = jobs.back().done.get_future();
    }
    wake.notify_one();
    done.get();
}

void WriteQueue::WriterLoop() {
    for (;;) {
        std::deque<Job> batch;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Stopping alone does not end the loop: jobs still queued are committed first.
            if (jobs.empty()) return;
            // Emptying the queue here lets callers add jobs during the commit.
            batch.swap(jobs);
        }
        CommitBatch(batch);
    }
}

void WriteQueue::CommitBatch(std::deque<Job>& batch) {
    std::vector<std::exception_ptr> errors(batch.size());
    try {
        db.Exec("BEGIN IMMEDIATE");
        for (std::size_t i = 0; i < batch.size(); ++i) {
            db.Exec("SAVEPOINT job");
            try {
                batch[i].write(db);
                db.Exec("RELEASE job");
            } catch (...) {
                errors[i] = std::current_exception();
                // ROLLBACK TO undoes the job but keeps its savepoint open; RELEASE then removes
                // it.
                db.Exec("ROLLBACK TO job; RELEASE job");
            }
        }
        db.Exec("COMMIT");
    } catch (...) {
        // The transaction as a whole failed: nothing of it is on disk, and every caller hears so.
        const auto failure = std::current_exception();
        try {
            db.Exec("ROLLBACK");
        } catch (...) {
        }
        for (auto& error : errors) error = failure;
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (errors[i]) batch[i].done.set_exception(errors[i]);
        else batch[i].done.set_value();
    }
}

} // namespace server
