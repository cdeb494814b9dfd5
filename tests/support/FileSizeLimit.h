// Test helper for a full disk: while a FileSizeLimit lives, this process cannot make any regular file
// longer than the limit. A write that crosses it stops at the limit and returns the bytes it wrote,
// the next one fails with EFBIG, as writes on a disk that fills up part way do (the signal the kernel
// raises for it is ignored meanwhile). Everything is put back when it ends.
#pragma once

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace Engine::Testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &_before) != 0) throw std::runtime_error("cannot read the file size limit");
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _before;
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      std::signal(SIGXFSZ, _signal);
      throw std::runtime_error("cannot set the file size limit");
    }
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _before{};
  void (*_signal)(int) = SIG_DFL;
};

}  // namespace Engine::Testing
