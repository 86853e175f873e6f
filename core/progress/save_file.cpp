/*
 * Loads one save from JSON text and writes it back, keeping on disk whatever it cannot read. Read
 * hands the text to Parse, which accepts it whole, salvages its good fields or falls back to
 * defaults; damaged text goes through SetAside, which tries to move the old file away. If that
 * move fails, damagedInPlace carries the fact to Write, which must move the file before it may
 * write there.
 */
#include "core/progress/save_file.hpp"

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/record.hpp"
#include "base/text.hpp"

namespace Vusk::Core {
namespace {

constexpr std::string_view FileName = "vusk-save-v3.json";

/// A blank text or a lone null: there is nothing to lose in it.
bool HoldsNothing(std::string_view text) {
  const auto document = JsonDocument::Parse(text);
  return document ? document->Root().IsNull() : IsBlank(text);
}

}  // namespace

std::string SaveFile::DefaultPath(std::string_view dataFolder,
                                  [[maybe_unused]] const std::vector<std::string>& arguments) {
  std::string chosen = JoinPath(dataFolder, FileName);
#if VUSK_DEVELOPMENT
  constexpr std::string_view Option = "--vusk-save=";
  // The loop runs to the end, so the last matching argument wins; a bare option with no path after
  // it is ignored.
  for (const std::string& argument : arguments) {
    if (argument.starts_with(Option) && argument.size() > Option.size()) {
      chosen = std::filesystem::absolute(argument.substr(Option.size())).lexically_normal().string();
    }
  }
#endif
  return chosen;
}

SaveFile::SaveFile(Files& fileSystem, const Log& gameLog, std::string filePath)
    : files(&fileSystem), log(&gameLog), path(std::move(filePath)) {}

SaveData SaveFile::Read() {
  // The empty path is tested first because a default-constructed SaveFile has no files object to
  // ask.
  if (path.empty() || !files->Exists(path)) {
    return {};
  }
  try {
    return Parse(files->Read(path));
  } catch (const FileError& error) {
    SetAside(error.what());
    return {};
  }
}

SaveData SaveFile::Parse(std::string_view text) {
  if (auto whole = FromJson<SaveData>(text, OnMismatch::Fail)) {
    return std::move(*whole);
  }
  if (auto salvaged = FromJson<SaveData>(text, OnMismatch::KeepDefault)) {
    // One bad field should not cost the player the rest, even if the game ends before it next saves.
    SetAside("a field has the wrong type");
    // SetAside replaces the whole damage record, so the flag can only be set after it. SetAside
    // must also come before Write, which would otherwise overwrite the damaged original.
    damage->salvaged = true;
    Write(*salvaged);
    return std::move(*salvaged);
  }
  if (!HoldsNothing(text)) {
    SetAside("the text is not a JSON object");
  }
  return {};
}

bool SaveFile::HoldsAlready(std::string_view bytes) const {
  try {
    return files->Exists(path) && files->Read(path) == bytes;
  } catch (const FileError&) {
    return false;
  }
}

void SaveFile::SetAside(std::string_view reason) {
  log->Warning(fmt::format("Не удалось прочитать сохранение ВУСК: {}", reason));
  std::string movedTo;
  damagedInPlace = !MoveAside(*files, path, &movedTo);
  damage = SaveDamage{.movedTo = std::move(movedTo)};
}

bool SaveFile::Write(const SaveData& data) {
  if (path.empty()) {
    return true;
  }
  tried = true;
  try {
    // A failed move throws before the flag is cleared, so nothing is overwritten and the next
    // Write tries the move again.
    if (damagedInPlace && !MoveAside(*files, path)) {
      throw FileError("the unreadable save could not be moved aside");
    }
    damagedInPlace = false;
    const std::string bytes = ToJson(data);
    // The game saves at every level it opens, also when nothing has changed; a durable write costs a flush to disk.
    if (!HoldsAlready(bytes)) {
      WriteDurably(*files, path, bytes);
    }
    failing = false;
    failureReason.clear();
    return true;
  } catch (const FileError& error) {
    log->Warning(fmt::format("Не удалось записать сохранение ВУСК: {}", error.what()));
    failing = true;
    failureReason = error.Code();
    return false;
  }
}

}  // namespace Vusk::Core
