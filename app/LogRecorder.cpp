/*
 * A log sink appends to a bounded, mutex-guarded queue, which the query methods read under the
 * same lock.
 */
#include "app/LogRecorder.h"

#include <algorithm>

namespace Vexalo::App {

LogRecorder::LogRecorder()
    : _sink(Engine::Log::AddSink(
          [lines = _lines](const Engine::LogLine& line) {
            std::lock_guard lock(lines->Mutex);
            lines->Kept.push_back(line.Text);
            if (lines->Kept.size() > MaxLines) lines->Kept.pop_front();
          },
          true)) {}

LogRecorder::~LogRecorder() { Engine::Log::RemoveSink(_sink); }

bool LogRecorder::AnyContains(std::string_view text) const {
  std::lock_guard lock(_lines->Mutex);
  return std::any_of(_lines->Kept.begin(), _lines->Kept.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::size_t LogRecorder::Count() const {
  std::lock_guard lock(_lines->Mutex);
  return _lines->Kept.size();
}

std::string LogRecorder::Newest() const {
  std::lock_guard lock(_lines->Mutex);
  return _lines->Kept.empty() ? std::string() : _lines->Kept.back();
}

}  // namespace Vexalo::App
