// Background work on real threads.
#pragma once

#include <chrono>
#include <future>
#include <vector>

#include "platform/services/task_pool.hpp"

namespace Vusk {

/// Jobs are rare and short, so each gets a thread of its own and none waits behind an abandoned one. The destructor
/// waits for those still running.
class ThreadPool final : public TaskPool {
 public:
  void Submit(std::function<void()> job) override {
    std::erase_if(running, [](const std::future<void>& started) {
      return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running.push_back(std::async(std::launch::async, std::move(job)));
  }

 private:
  std::vector<std::future<void>> running;
};

}  // namespace Vusk
