// The preference store: small typed values (32-bit integer, 32-bit float, text) by key, kept in one
// file of the data folder and written durably on Flush.
//
// The file ("preferences.json" in the data folder) is a JSON object that a person can read and edit:
//
//   {
//     "format": "vexalo-preferences",
//     "version": 1,
//     "values": {
//       "Level": {"int": 3},
//       "Location": {"text": "forest"},
//       "Volume": {"float": "0.75"}
//     }
//   }
//
// Each value is an object with one member naming its type. Integers must fit in 32 bits. A float is
// its shortest exact decimal text, or "inf", "-inf", "nan" (a JSON number is accepted too). Texts and
// keys are UTF-8; invalid UTF-8 is written as U+FFFD. Members other than these three are ignored.
//
// Reading: a missing file is an empty store. A file that cannot be read or is not such an object is
// moved aside to "<file>.unreadable-<date>-<time>" (never replacing anything), an error naming both
// files goes to the log, and the store starts empty. If even moving it aside fails, the store starts
// empty and does not write the file in this run, so the unreadable file stays as it was.
// A file that is such an object but holds some values that cannot be used (an "int" beyond 32 bits,
// an unknown type, ...) keeps every usable value: only the bad keys are dropped, each named in the
// log, and the original file is still copied aside as above so nothing of it is lost; the next
// write (at the latest when the store closes) leaves the dropped keys out.
//
// Writing: Set* change the values in memory; Flush writes the whole file durably (write to a
// temporary file, sync, rename over the old file, sync the folder) when something changed since the
// last write. A failed write is logged (once until a write succeeds again), the changes stay
// pending, and the next Flush tries again.
// The destructor flushes pending changes.
//
// Batches: a Batch groups the changes of one player action (a purchase, a skip, the first launch).
// While one is open Flush writes nothing; the end of the outermost batch writes every change in one
// durable replace, so a crash keeps all of the action or none of it. Batches nest.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class PreferenceStore {
 public:
  /// One stored value.
  using Entry = std::variant<std::int32_t, float, std::string>;
  /// All values by key.
  using Values = std::map<std::string, Entry, std::less<>>;

  /// A preference file larger than this is treated as unreadable.
  static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

  /// The values in the text of a preference file; nothing, with `error` set, when the text is not
  /// a preference file.
  static std::optional<Values> Parse(std::string_view text, std::string& error);
  /// The text of a preference file holding `values`, one value per line, keys in order. Parse gives
  /// the same values back (texts with invalid UTF-8 aside).
  static std::string Format(const Values& values);

  /// A scope whose changes reach the file together, in one durable write at its end (see above).
  class Batch {
   public:
    explicit Batch(PreferenceStore& store);
    /// Ends the batch; the outermost one flushes.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PreferenceStore& _store;
  };

  /// The values in the text of a preference file, dropping values that cannot be used: each dropped
  /// key goes to `dropped` with the reason. Nothing, with `error` set, when the text is not a
  /// preference file at all.
  static std::optional<Values> Parse(std::string_view text, std::string& error, std::vector<std::string>& dropped);

  /// Opens the store kept in `file`, reading it now (see the top of this file).
  explicit PreferenceStore(std::filesystem::path file);
  /// Flushes pending changes.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// True when a value of any type is stored under `key`.
  bool HasKey(std::string_view key) const;
  /// The integer under `key`; `defaultValue` when there is none or the value is of another type.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  /// The float under `key`; `defaultValue` when there is none or the value is of another type.
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  /// The text under `key`; `defaultValue` when there is none or the value is of another type.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// Stores a value under `key`, replacing any value of any type. Nothing is written until Flush.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// Writes the file durably if anything changed since the last write. Returns true when the file
  /// holds every value; false (and an error in the log) when the write failed or writing is off
  /// for this run because an unreadable file could not be moved aside. Inside a batch it writes
  /// nothing and returns whether nothing is pending.
  bool Flush();

  /// True when some change is not in the file: the last write failed, writing is off for this run,
  /// or a batch is still open. What a caller checks at the end of a run before reporting success.
  bool HasUnsavedChanges() const { return _dirty; }

  /// The store's file.
  const std::filesystem::path& File() const { return _file; }
  /// Every value, for inspection.
  const Values& All() const { return _values; }

 private:
  void Load();
  void KeepOriginal(const std::string& text, const std::vector<std::string>& dropped);
  void Store(std::string_view key, Entry entry);

  std::filesystem::path _file;
  Values _values;
  bool _dirty = false;
  bool _writable = true;
  bool _failing = false;  // the last write failed (and said so)
  int _openBatches = 0;
};

}  // namespace Engine
