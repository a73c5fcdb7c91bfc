#pragma once

#include <string>

/// Small values by key, kept in the data folder. Each change is written at once.
namespace tide::Preferences {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
void DeleteAll();

}  // namespace tide::Preferences
