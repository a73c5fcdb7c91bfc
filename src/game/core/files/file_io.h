#pragma once

#include "engine/engine.h"

/// Save containers, which hold one text or one byte array as a binary record stream, and small text files.
namespace tide::FileIO {

std::string EncodeContainer(std::string_view text);
std::string EncodeContainer(const Bytes& bytes);

/// Whole or not at all. Throws `FileError`.
void SaveDataToFile(const std::string& path, std::string_view text);
void SaveDataToFile(const std::string& path, const Bytes& bytes);

/// `T` is `std::string` or `Bytes`. A missing file is created empty. None for an empty file, and after an error
/// line for a damaged one. Throws if the file holds the other kind.
template <class T>
std::optional<T> LoadFileData(const std::string& path);

/// The text of a container; none for an empty, damaged or byte-array one. Logs nothing.
std::optional<std::string> DecodeText(std::string_view container);

/// Moves a file that cannot be read to the first free name of the form "PlayerSaveFile.sav.damaged1".
void KeepAside(const std::string& path);

bool Exists(const std::string& path);
void DeleteFile(const std::string& path);
void CreateMissingFolder(const std::string& path);
/// Whole seconds since 1970. Throws `FileError`.
int64_t GetModifiedDate(const std::string& path);

/// False on any error.
bool WriteStringToFile(const std::string& path, std::string_view text, bool append);
/// The lines with nothing between them. These two answer nothing for a file that cannot be read.
std::string ReadFileToStrings(const std::string& path);
List<std::string> ReadFileToStringsArray(const std::string& path);
/// The columns of the first row make the header line.
void SaveDictToCSV(const std::string& path, const Map<std::string, Map<std::string, std::string>>& rows);

}  // namespace tide::FileIO
