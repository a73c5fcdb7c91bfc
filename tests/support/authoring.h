#pragma once

#include "engine/base/files.h"
#include "pack/pack.h"
#include "pack/yaml.h"
#include "support/test_run.h"

namespace tide {

/// Adds a component with the fields of a YAML text. Unlike packed content, it may name a test's own classes.
template <class T>
Handle<T> Author(const std::string& yaml, Handle<SceneObject> object = SceneObject::Create("Authored")) {
  object->SetActive(false);
  const Handle<T> component = object->AddComponent<T>();
  JsonReader({.shorthands = true, .onError = nullptr}).Read(ParseYaml(yaml, "test").front(), *component);
  object->SetActive(true);
  return component;
}

/// What the packer finds wrong in a file of that text. Not for use while a `Runtime` exists.
inline List<std::string> MistakesIn(const std::string& yaml) {
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/sources/a.yaml";
  Files::Write(file, yaml);
  const List<std::string> mistakes = Pack(folder.path() + "/sources", "", folder.path()).Run();
  return mistakes.Where([&](const std::string& line) { return line.starts_with(file); });
}

}  // namespace tide
