#pragma once
// A reader at the far end of a named pipe, so a writer that opened it does not hang the test;
// it counts what reached it.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace sparvik_test {

class DrainedPipe {
public:
    explicit DrainedPipe(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK))
    {
        thread_ = std::thread([this] {
            char buffer[4096];
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (fd_ < 0 || ::poll(&p, 1, 20) <= 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0)
                    bytes_ += static_cast<std::size_t>(n);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~DrainedPipe() { Stop(); }
    DrainedPipe(const DrainedPipe&) = delete;
    DrainedPipe& operator=(const DrainedPipe&) = delete;

    // Bytes the writer put into the pipe.
    std::size_t Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        return bytes_;
    }

private:
    int fd_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> bytes_{0};
    std::thread thread_;
};

} // namespace sparvik_test
